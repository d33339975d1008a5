// The level view: the 20 x 10 cells of the level shown in the top 320 x 160 pixels, the
// sprite layer over them, the optional grid, one-cell scrolling and the blinking cursor.
#include "editor/view.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "editor/levelpicture.h"
#include "level/editstate.h"
#include "level/history.h"
#include "level/level.h"
#include "platform/platform.h"
#include "screen/glyphs.h"
#include "screen/images.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "ui/keys.h"

static constexpr uint8_t CursorDotColour = 7;

void RedrawView(int16_t viewLeft, int16_t viewTop, int16_t col, int16_t row, int16_t grid) {
    const int firstCol = col == -1 ? viewLeft : viewLeft + col;
    const int lastCol = col == -1 ? viewLeft + ViewColumns - 1 : firstCol;
    const int firstRow = row == -1 ? viewTop : viewTop + row;
    const int lastRow = row == -1 ? viewTop + ViewRows - 1 : firstRow;

    for (int r = firstRow; r <= lastRow; r++) {
        for (int c = firstCol; c <= lastCol; c++) {
            if (!CellInLevel(c, r)) continue;
            DrawTile(static_cast<int16_t>((c - viewLeft) * CellPixels),
                     static_cast<int16_t>((r - viewTop) * CellPixels),
                     TheLevel.TilePlane[static_cast<size_t>(r) * TheLevel.LevelWidth + c]);
        }
    }

    DrawSprites(viewLeft, viewTop);

    if (grid != 0) {
        // The grid marks the top pixel row and left pixel column of each drawn cell.
        for (int r = firstRow; r <= lastRow; r++) {
            const int16_t y = static_cast<int16_t>((r - viewTop) * CellPixels);
            DrawLine(0, y, 319, y, GridColour);
        }
        for (int c = firstCol; c <= lastCol; c++) {
            const int16_t x = static_cast<int16_t>((c - viewLeft) * CellPixels);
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
            const int16_t value =
                TheLevel.SpritePlane[static_cast<size_t>(row) * TheLevel.LevelWidth + col];
            // Sprites in the bottom row must not reach into the status area below the view.
            DrawSpriteCell(static_cast<int16_t>(vc * CellPixels),
                           static_cast<int16_t>(vr * CellPixels), value,
                           vr == ViewRows - 1 ? 16 : -1);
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
        Edit.CursorShown = Edit.CursorShown == 0 ? 1 : 0;
    } else {
        Edit.CursorShown = mode;
    }
    if (Edit.CursorShown == 1) {
        SaveBlock(x, y, Edit.CursorSave);
        PutPixel(x, y, CursorDotColour);
        PutPixel(static_cast<int16_t>(x + 15), static_cast<int16_t>(y + 15), CursorDotColour);
        PutPixel(x, static_cast<int16_t>(y + 15), CursorDotColour);
        PutPixel(static_cast<int16_t>(x + 15), y, CursorDotColour);
        // The glyph tells whether a rectangle, a line or a block is waiting for its second
        // corner.
        const int glyph = Edit.AreaMode == 1   ? 'R'
                          : Edit.AreaMode == 2 ? 'L'
                          : Edit.AreaMode == 3 ? 'B'
                                               : GlyphPointer;
        DrawImage(static_cast<int16_t>(x + 4), static_cast<int16_t>(y + 4),
                  Pictures.GlyphImages[glyph], 15);
    } else {
        RestoreBlock(x, y, Edit.CursorSave);
    }
}

void PutSprite(int16_t col, int16_t row, int16_t sprite) {
    if (!CellInLevel(col, row)) return;
    const int32_t index = row * TheLevel.LevelWidth + col;
    HistoryNoteCell(kSpritePlane, index, TheLevel.SpritePlane[static_cast<size_t>(index)], sprite);
    TheLevel.SpritePlane[static_cast<size_t>(index)] = sprite;
}

void PutTile(int16_t col, int16_t row, int16_t tile) {
    if (!CellInLevel(col, row)) return;
    const int32_t index = row * TheLevel.LevelWidth + col;
    // Every tile a command places comes through here, so the undo history learns of it here.
    HistoryNoteCell(kTilePlane, index, TheLevel.TilePlane[static_cast<size_t>(index)], tile);
    TheLevel.TilePlane[static_cast<size_t>(index)] = tile;
    if (col >= Edit.ViewLeft && col <= Edit.ViewLeft + ViewColumns - 1 && row >= Edit.ViewTop &&
        row <= Edit.ViewTop + ViewRows - 1) {
        const int16_t x = static_cast<int16_t>((col - Edit.ViewLeft) * CellPixels);
        const int16_t y = static_cast<int16_t>((row - Edit.ViewTop) * CellPixels);
        DrawTile(x, y, tile);
        if (Edit.GridShown != 0) {
            DrawLine(x, y, static_cast<int16_t>(x + 15), y, GridColour);
            DrawLine(x, y, x, static_cast<int16_t>(y + 15), GridColour);
        }
    }
}

std::string WaitWithCursor(int16_t x, int16_t y, MouseEvent* mouse, bool (*endWait)()) {
    constexpr double BlinkSeconds = 0.25;
    DrawCursor(x, y, 1);
    std::string key;
    double t0 = PlatformClock();
    while (key.empty()) {
        WakeAt(t0 + BlinkSeconds);
        MouseEvent event;
        key = mouse ? PollInput(event) : PollKey();
        // A click or a turn of the wheel ends the wait as a key does; moves and releases
        // outside a drag mean nothing here.
        if (mouse && key.empty() && MouseEndsWait(event)) {
            *mouse = event;
            break;
        }
        if (key.empty() && endWait != nullptr && endWait()) break;
        const double now = PlatformClock();
        if (now - t0 >= BlinkSeconds) {
            t0 = now;
            DrawCursor(x, y, -1);
        }
    }
    DrawCursor(x, y, 0);
    return key;
}
