// Finding cells by their tile or sprite, and replacing one tile by another in the whole level.
#pragma once

#include <cstdint>

// "n" / Ctrl+N: moves the cursor to the next cell in reading order after the cursor cell,
// wrapping round at the level's end, whose tile is CurrentTile / whose sprite is
// CurrentSprite. The view scrolls the least needed. When no other cell matches, nothing moves.
void FindNextTile();
void FindNextSprite();

// The next cell after (col, row) in reading order, wrapping round, whose element of `plane`
// (TilePlane or SpritePlane) is `value`; a position beyond the level's last column or row
// counts as lying after that column or row; neither is negative. Returns the cell's index, or -1
// when no cell other than (col, row) itself holds the value.
int32_t NextCellHolding(const int16_t* plane, int16_t value, int col, int row);

// "e": after asking "Replace N tiles (Y/N)?", puts CurrentTile into every cell whose tile is
// the cursor cell's tile. Nothing is asked when no cell would change. Draws the view again.
void ReplaceTiles();
// How many cells hold tile `from`; 0 when `from` is `to`, as none of them would change.
int32_t CountReplaced(int16_t from, int16_t to);
