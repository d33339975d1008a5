// The whole level as one picture. It is drawn with the view's own operations (DrawTile,
// DrawSpriteCell, the grid lines) onto the frame buffer, one window of the level at a time,
// and each window is copied into the picture, so the picture shows every cell exactly as the
// view shows it.
#include "editor/levelpicture.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "editor/view.h"
#include "level/level.h"
#include "screen/images.h"
#include "screen/screen.h"
#include "screen/text.h"

static constexpr uint8_t RawSpriteColour = 14;

// A number shown for a sprite value without a picture runs up to six glyphs ("-32768", 48
// pixels) to the right of its cell, and it is text, which is drawn only on the screen. So
// each window keeps three cells to its left on the screen, and a number from there still
// reaches into the window.
static constexpr int Margin = 48;
static constexpr int WindowWidth = ScreenWidth - Margin; // 17 cells
static constexpr int WindowHeight = 192;                 // 12 cells

static bool InLevel(int col, int row) {
    return col >= 0 && row >= 0 && col < LevelWidth && row < LevelHeight;
}

static size_t CellIndex(int col, int row) {
    return static_cast<size_t>(row) * static_cast<size_t>(LevelWidth) + static_cast<size_t>(col);
}

void DrawSpriteCell(int16_t x, int16_t y, int16_t value, int16_t rows) {
    if (RawSpriteMode != 0) {
        if (value != 0) DrawBox(x, y, x + 15, y + 15, RawSpriteColour);
        return;
    }
    if (value == 0) return;
    const std::vector<uint8_t>* picture = SpritePicture(value);
    if (picture == nullptr) {
        // A value without a picture is shown as its number so it is not lost from sight. At
        // the screen's right edge the number is cut rather than wrapped into the first cell
        // of the next text row.
        const int col = x / 8;
        std::string number = std::to_string(value);
        number.resize(std::min<size_t>(number.size(), static_cast<size_t>(40 - col)));
        DrawText(number, static_cast<int16_t>(col), static_cast<int16_t>(y / 8));
    } else if (rows >= 0) {
        DrawImageRows(x, y, *picture, 255, rows);
    } else {
        DrawImage(x, y, *picture, 255);
    }
}

// How many cells beyond its own the largest sprite picture reaches, to the right and down:
// sprites of cells that far left of or above a window can still show in it.
static void SpriteReach(int& cols, int& rows) {
    int width = 16, height = 16;
    for (int16_t value = 1; value <= 255; value++) {
        const std::vector<uint8_t>* picture = SpritePicture(value);
        if (picture == nullptr || picture->size() < 2) continue;
        width = std::max<int>(width, (*picture)[0]);
        height = std::max<int>(height, (*picture)[1]);
    }
    cols = (width + 15) / 16 - 1;
    rows = (height + 15) / 16 - 1;
}

// One window: the level pixels from (left, top) on, WindowWidth x WindowHeight, drawn so
// that level pixel (left - Margin, top) lands on screen pixel (0, 0).
static void DrawWindow(int left, int top, int16_t sprites, int16_t grid, uint8_t background,
                       int reachCols, int reachRows) {
    const int originX = left - Margin;
    const int firstCol = originX / 16; // windows start on whole cells
    const int lastCol = firstCol + ScreenWidth / 16 - 1;
    const int firstRow = top / 16;
    const int lastRow = firstRow + WindowHeight / 16 - 1;
    FillBox(0, 0, ScreenWidth - 1, ScreenHeight - 1, background);

    for (int r = firstRow; r <= lastRow; r++)
        for (int c = firstCol; c <= lastCol; c++)
            if (InLevel(c, r))
                DrawTile(static_cast<int16_t>(c * 16 - originX), static_cast<int16_t>(r * 16 - top),
                         TilePlane[CellIndex(c, r)]);

    if (sprites != 0) {
        for (int r = firstRow - reachRows; r <= lastRow; r++) {
            for (int c = firstCol - reachCols; c <= lastCol; c++) {
                if (!InLevel(c, r)) continue;
                const int16_t value = SpritePlane[CellIndex(c, r)];
                if (value == 0) continue;
                const int x = c * 16 - originX, y = r * 16 - top;
                // Pictures are clipped by the blitter wherever they start; a number is text
                // and is drawn only from a cell on the screen.
                if (RawSpriteMode == 0 && SpritePicture(value) == nullptr &&
                    (x < 0 || y < 0 || y >= WindowHeight))
                    continue;
                DrawSpriteCell(static_cast<int16_t>(x), static_cast<int16_t>(y), value, -1);
            }
        }
    }

    if (grid != 0) {
        for (int r = firstRow; r <= lastRow && r < LevelHeight; r++) {
            const int16_t y = static_cast<int16_t>(r * 16 - top);
            DrawLine(0, y, ScreenWidth - 1, y, GridColour);
        }
        for (int c = std::max(firstCol, 0); c <= lastCol && c < LevelWidth; c++) {
            const int16_t x = static_cast<int16_t>(c * 16 - originX);
            DrawLine(x, 0, x, WindowHeight - 1, GridColour);
        }
    }
}

void DrawLevelPicture(std::vector<uint8_t>& out, int16_t sprites, int16_t grid,
                      uint8_t background) {
    const int width = std::max<int>(LevelWidth, 0) * 16;
    const int height = std::max<int>(LevelHeight, 0) * 16;
    out.assign(static_cast<size_t>(width) * static_cast<size_t>(height), background);
    if (TilePlane.size() < CellIndex(0, LevelHeight) ||
        SpritePlane.size() < CellIndex(0, LevelHeight))
        return;
    int reachCols = 0, reachRows = 0;
    SpriteReach(reachCols, reachRows);
    for (int top = 0; top < height; top += WindowHeight) {
        for (int left = 0; left < width; left += WindowWidth) {
            DrawWindow(left, top, sprites, grid, background, reachCols, reachRows);
            const int rows = std::min(WindowHeight, height - top);
            const int columns = std::min(WindowWidth, width - left);
            for (int y = 0; y < rows; y++)
                std::memcpy(out.data() + static_cast<size_t>(top + y) * static_cast<size_t>(width) +
                                static_cast<size_t>(left),
                            ScreenPixels + y * ScreenWidth + Margin, static_cast<size_t>(columns));
        }
    }
}
