// The 20 x 10-cell level view: tiles, sprite layer, grid, scrolling and the blinking cursor.
#pragma once

#include <cstdint>
#include <string>

#include "level/editstate.h" // ViewColumns, ViewRows
#include "platform/platform.h"

// The view's geometry: ViewColumns x ViewRows cells of 16 x 16 pixels in the screen's top
// 160 rows.
constexpr int CellPixels = 16;
// The grid marks the top pixel row and left pixel column of each cell in this colour.
constexpr uint8_t GridColour = 8;

void RedrawView(int16_t viewLeft, int16_t viewTop, int16_t col, int16_t row, int16_t grid);
void DrawSprites(int16_t viewLeft, int16_t viewTop);

void ScrollView(int16_t direction);                  // 0 content up, 1 left, 2 down, 3 right
void DrawCursor(int16_t x, int16_t y, int16_t mode); // 1 show, 0 hide, -1 toggle
void PutTile(int16_t col, int16_t row, int16_t tile);
// Writes `sprite` into the level cell (col, row), telling the undo history; nothing is drawn,
// as the sprite layer is drawn after the tiles of the command.
void PutSprite(int16_t col, int16_t row, int16_t sprite);
// Shows the cursor on the cell at (x, y), waits for a key while blinking it every quarter
// second, hides it again and returns the key. The editor and both pickers wait this way.
// With `mouse`, a click or a turn of the wheel ends the wait too: "" is returned and the
// event is in `mouse`. With `endWait`, the wait also ends, returning "" without a mouse
// event, as soon as it returns true.
std::string WaitWithCursor(int16_t x, int16_t y, MouseEvent* mouse = nullptr,
                           bool (*endWait)() = nullptr);
