// The level view: tiles, sprite layer, grid, scrolling, zoom and the blinking cursor.
#pragma once

#include <cstdint>
#include <string>

#include "level/editstate.h" // ViewColumns, ViewRows, the zoom
#include "platform/platform.h"

// The view's geometry: ViewColumns() x ViewRows() cells of CellPixels() pixels a side in the
// screen's top 160 rows: 16 at full size, 8 and 4 zoomed out.
inline int CellPixels() {
    return 16 >> Edit.Zoom;
}
// The grid marks the top pixel row and left pixel column of each cell in this colour.
constexpr uint8_t GridColour = 8;
// Zoomed out, cells beyond a level smaller than the view show this colour.
constexpr uint8_t BeyondLevelColour = 0;

void RedrawView(int16_t viewLeft, int16_t viewTop, int16_t col, int16_t row, int16_t grid);
void DrawSprites(int16_t viewLeft, int16_t viewTop);

void ScrollView(int16_t direction); // 0 content up, 1 left, 2 down, 3 right, by one cell
// The cursor on the cell of `side` pixels whose top-left pixel is (x, y): 1 show, 0 hide,
// -1 toggle. At 16 and 8 pixels it is a dot at each corner with the pointer (or the glyph of
// a pending area) over the cell; at 4 pixels a frame around the cell, kept within the view.
void DrawCursor(int16_t x, int16_t y, int16_t mode, int16_t side = 16);
void PutTile(int16_t col, int16_t row, int16_t tile);
// Writes `sprite` into the level cell (col, row), telling the undo history; nothing is drawn,
// as the sprite layer is drawn after the tiles of the command.
void PutSprite(int16_t col, int16_t row, int16_t sprite);
// Zooms the view to `zoom` (0..ZoomSteps - 1; others do nothing) around the cursor: the
// cursor keeps its level cell, which stays where it was on the screen as far as the level's
// edges allow, so zooming out and back in returns to the same view. Draws the whole view.
void SetZoom(int zoom);
// Shows the cursor on the cell at (x, y), waits for a key while blinking it every quarter
// second, hides it again and returns the key. The editor and both pickers wait this way.
// With `mouse`, a click or a turn of the wheel ends the wait too: "" is returned and the
// event is in `mouse`. With `endWait`, the wait also ends, returning "" without a mouse
// event, as soon as it returns true. `side` is the cursor's cell size, as for DrawCursor.
std::string WaitWithCursor(int16_t x, int16_t y, MouseEvent* mouse = nullptr,
                           bool (*endWait)() = nullptr, int16_t side = 16);
