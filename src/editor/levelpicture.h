// How one cell is drawn, shared by the level view and the whole level as one picture (for
// quortool render and anything else that shows more than the view's 20 x 10 cells). Nothing
// here waits for keys, so programs without a keyboard can draw levels too.
#pragma once

#include <cstdint>
#include <vector>

// Draws the level into `out`, LevelWidth * 16 pixels wide and LevelHeight * 16 high, row by
// row: every cell's tile, then the sprite layer when `sprites` is not 0 (raw-value boxes when
// RawSpriteMode is on), then the grid when `grid` is not 0. Pictures keep their size and
// hang from their cell's top-left pixel, later cells covering earlier ones, as in the view;
// what reaches past the level's edge is cut off. Pixels where nothing is drawn (a negative
// tile number, a slot no tile set has filled) keep colour `background`.
// The drawing goes through the frame buffer a window at a time, so the screen's pixels and
// ScreenText are left changed.
void DrawLevelPicture(std::vector<uint8_t>& out, int16_t sprites, int16_t grid, uint8_t background);

// One cell of the sprite layer, whose top-left pixel is (x, y), with sprite value `value`:
// the raw-value box when RawSpriteMode is on, else the picture (at most `rows` rows of it; -1
// for all) or, for a value without one, the value as a number cut at the screen's right
// edge. The number is text, so (x, y) must then lie on the screen.
void DrawSpriteCell(int16_t x, int16_t y, int16_t value, int16_t rows);
