// The level view: the 20 x 10 cells of the level shown in the top 320 x 160 pixels, the
// sprite layer over them, the optional grid, one-cell scrolling and the blinking cursor.
#include "editor/view.h"

#include <algorithm>
#include <string>

#include "editor/editor.h"
#include "level/history.h"
#include "level/level.h"
#include "platform/platform.h"
#include "ui/keys.h"
#include "screen/images.h"
#include "screen/screen.h"
#include "screen/text.h"

int16_t CursorShown = 0;
uint8_t CursorSave[256];

static constexpr int ViewColumns = 20;
static constexpr int ViewRows = 10;
static constexpr uint8_t GridColour = 8;
static constexpr uint8_t RawSpriteColour = 14;
static constexpr uint8_t CursorDotColour = 7;

// Whether (col, row) is a cell of the level. A level smaller than the view leaves view cells
// that belong to no level cell; nothing may read or write the planes for those.
static bool CellInLevel(int col, int row) {
    return col >= 0 && row >= 0 && col < LevelWidth && row < LevelHeight &&
           static_cast<size_t>(row) * LevelWidth + col < TilePlane.size() &&
           static_cast<size_t>(row) * LevelWidth + col < SpritePlane.size();
}

void RedrawView(int16_t viewLeft, int16_t viewTop, int16_t col, int16_t row, int16_t grid) {
    const int firstCol = col == -1 ? viewLeft : viewLeft + col;
    const int lastCol = col == -1 ? viewLeft + ViewColumns - 1 : firstCol;
    const int firstRow = row == -1 ? viewTop : viewTop + row;
    const int lastRow = row == -1 ? viewTop + ViewRows - 1 : firstRow;

    for (int r = firstRow; r <= lastRow; r++) {
        for (int c = firstCol; c <= lastCol; c++) {
            if (!CellInLevel(c, r)) continue;
            DrawTile(static_cast<int16_t>((c - viewLeft) * 16),
                     static_cast<int16_t>((r - viewTop) * 16),
                     TilePlane[static_cast<size_t>(r) * LevelWidth + c]);
        }
    }

    DrawSprites(viewLeft, viewTop);

    if (grid != 0) {
        // The grid marks the top pixel row and left pixel column of each drawn cell.
        for (int r = firstRow; r <= lastRow; r++) {
            const int16_t y = static_cast<int16_t>((r - viewTop) * 16);
            DrawLine(0, y, 319, y, GridColour);
        }
        for (int c = firstCol; c <= lastCol; c++) {
            const int16_t x = static_cast<int16_t>((c - viewLeft) * 16);
            DrawLine(x, 0, x, 159, GridColour);
        }
    }
}

void DrawSprites(int16_t viewLeft, int16_t viewTop) {
    for (int vr = 0; vr < ViewRows; vr++) {
        for (int vc = 0; vc < ViewColumns; vc++) {
            const int col = viewLeft + vc;
            const int row = viewTop + vr;
            if (!CellInLevel(col, row)) continue;
            const int16_t value = SpritePlane[static_cast<size_t>(row) * LevelWidth + col];
            const int16_t x = static_cast<int16_t>(vc * 16);
            const int16_t y = static_cast<int16_t>(vr * 16);

            if (RawSpriteMode != 0) {
                if (value != 0) DrawBox(x, y, x + 15, y + 15, RawSpriteColour);
                continue;
            }
            if (value == 0) continue;

            const std::vector<uint8_t>* picture = nullptr;
            if (value == 255) {
                picture = &Sprite255Image;
            } else if (value >= 1 && value <= SpriteCount && value <= MaxSprites) {
                picture = &SpriteImages[value - 1];
            }
            if (picture == nullptr) {
                // A value without a picture is shown as its number so it is not lost from sight.
                // In the rightmost column the number is cut at the screen's edge rather than
                // wrapped into the first cell of the next text row.
                std::string number = std::to_string(value);
                number.resize(std::min<size_t>(number.size(), 40 - 2 * vc));
                DrawText(number, static_cast<int16_t>(2 * vc), static_cast<int16_t>(2 * vr));
            } else if (vr == ViewRows - 1) {
                // Sprites in the bottom row must not reach into the status area below the view.
                DrawImageRows(x, y, *picture, 255, 16);
            } else {
                DrawImage(x, y, *picture, 255);
            }
        }
    }
}

void ScrollView(int16_t direction) {
    switch (direction) {
    case 0:
        CopyScreenRect(0, 16, 0, 0, 320, 144);
        break;
    case 1:
        CopyScreenRect(16, 0, 0, 0, 304, 160);
        break;
    case 2:
        CopyScreenRect(0, 0, 0, 16, 320, 144);
        break;
    case 3:
        CopyScreenRect(0, 0, 16, 0, 304, 160);
        break;
    default:
        break;
    }
}

void DrawCursor(int16_t x, int16_t y, int16_t mode) {
    if (mode == -1) {
        CursorShown = CursorShown == 0 ? 1 : 0;
    } else {
        CursorShown = mode;
    }
    if (CursorShown == 1) {
        SaveBlock(x, y, CursorSave);
        PutPixel(x, y, CursorDotColour);
        PutPixel(static_cast<int16_t>(x + 15), static_cast<int16_t>(y + 15), CursorDotColour);
        PutPixel(x, static_cast<int16_t>(y + 15), CursorDotColour);
        PutPixel(static_cast<int16_t>(x + 15), y, CursorDotColour);
        // The glyph tells whether a rectangle or a line is waiting for its second corner.
        const int glyph = AreaMode == 1 ? 'R' : AreaMode == 2 ? 'L' : 9;
        DrawImage(static_cast<int16_t>(x + 4), static_cast<int16_t>(y + 4), GlyphImages[glyph], 15);
    } else {
        RestoreBlock(x, y, CursorSave);
    }
}

void PutTile(int16_t col, int16_t row, int16_t tile) {
    if (!CellInLevel(col, row)) return;
    const int32_t index = row * LevelWidth + col;
    // Every tile a command places comes through here, so the undo history learns of it here.
    HistoryNoteCell(kTilePlane, index, TilePlane[static_cast<size_t>(index)], tile);
    TilePlane[static_cast<size_t>(index)] = tile;
    if (col >= ViewLeft && col <= ViewLeft + ViewColumns - 1 && row >= ViewTop &&
        row <= ViewTop + ViewRows - 1) {
        const int16_t x = static_cast<int16_t>((col - ViewLeft) * 16);
        const int16_t y = static_cast<int16_t>((row - ViewTop) * 16);
        DrawTile(x, y, tile);
        if (GridShown != 0) {
            DrawLine(x, y, static_cast<int16_t>(x + 15), y, GridColour);
            DrawLine(x, y, x, static_cast<int16_t>(y + 15), GridColour);
        }
    }
}

std::string WaitWithCursor(int16_t x, int16_t y) {
    constexpr double BlinkSeconds = 0.25;
    DrawCursor(x, y, 1);
    std::string key;
    double t0 = PlatformClock();
    while (key.empty()) {
        key = PollKey();
        const double now = PlatformClock();
        // The clock starts again from 0 at midnight; the blink timing starts again with it.
        if (now < t0) t0 = now;
        if (now - t0 >= BlinkSeconds) {
            t0 = now;
            DrawCursor(x, y, -1);
        }
    }
    DrawCursor(x, y, 0);
    return key;
}
