// The level view: the cells of the level shown in the top 320 x 160 pixels (20 x 10 of them,
// or 40 x 20 or 80 x 40 zoomed out), the sprite layer over them, the optional grid, one-cell
// scrolling, the zoom and the blinking cursor.
#include "editor/view.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "editor/levelpicture.h"
#include "editor/zoomedlevel.h"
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
    const int side = CellPixels();
    const int firstCol = col == -1 ? viewLeft : viewLeft + col;
    const int lastCol = col == -1 ? viewLeft + ViewColumns() - 1 : firstCol;
    const int firstRow = row == -1 ? viewTop : viewTop + row;
    const int lastRow = row == -1 ? viewTop + ViewRows() - 1 : firstRow;

    if (side != 16) {
        // Zoomed out, the cells and their sprites come from the kept picture of the level.
        DrawZoomedCells(viewLeft, viewTop, firstCol, firstRow, lastCol, lastRow);
    } else {
        for (int r = firstRow; r <= lastRow; r++) {
            for (int c = firstCol; c <= lastCol; c++) {
                if (!CellInLevel(c, r)) continue;
                DrawTile(static_cast<int16_t>((c - viewLeft) * side),
                         static_cast<int16_t>((r - viewTop) * side),
                         TheLevel.TilePlane[static_cast<size_t>(r) * TheLevel.LevelWidth + c]);
            }
        }
        DrawSprites(viewLeft, viewTop);
    }

    if (grid != 0) {
        // The grid marks the top pixel row and left pixel column of each drawn cell.
        for (int r = firstRow; r <= lastRow; r++) {
            const int16_t y = static_cast<int16_t>((r - viewTop) * side);
            DrawLine(0, y, ViewWidthPixels - 1, y, GridColour);
        }
        for (int c = firstCol; c <= lastCol; c++) {
            const int16_t x = static_cast<int16_t>((c - viewLeft) * side);
            DrawLine(x, 0, x, ViewHeightPixels - 1, GridColour);
        }
    }
}

void DrawSprites(int16_t viewLeft, int16_t viewTop) {
    const int side = CellPixels();
    // Zoomed out, the sprites are part of the kept picture, which the whole view copies.
    if (side != 16) {
        RedrawView(viewLeft, viewTop, -1, -1, Edit.GridShown);
        return;
    }
    const int columns = ViewColumns(), rows = ViewRows();
    for (int vr = 0; vr < rows; vr++) {
        const int row = viewTop + vr;
        if (row < 0 || row >= TheLevel.LevelHeight) continue;
        const int16_t* values =
            TheLevel.SpritePlane.data() + static_cast<size_t>(row) * TheLevel.LevelWidth;
        for (int vc = 0; vc < columns; vc++) {
            const int col = viewLeft + vc;
            if (col < 0 || col >= TheLevel.LevelWidth || values[col] == 0) continue;
            // Sprites in the bottom row must not reach into the status area below the view.
            DrawSpriteCell(static_cast<int16_t>(vc * side), static_cast<int16_t>(vr * side),
                           values[col], static_cast<int16_t>(vr == rows - 1 ? side : -1),
                           static_cast<int16_t>(side));
        }
    }
}

void ScrollView(int16_t direction) {
    const int16_t side = static_cast<int16_t>(CellPixels());
    const int16_t width = ViewWidthPixels, height = ViewHeightPixels;
    switch (direction) {
    case 0:
        CopyScreenRect(0, side, 0, 0, width, static_cast<int16_t>(height - side));
        break;
    case 1:
        CopyScreenRect(side, 0, 0, 0, static_cast<int16_t>(width - side), height);
        break;
    case 2:
        CopyScreenRect(0, 0, 0, side, width, static_cast<int16_t>(height - side));
        break;
    case 3:
        CopyScreenRect(0, 0, side, 0, static_cast<int16_t>(width - side), height);
        break;
    default:
        break;
    }
}

// A pixel of the cursor's frame, drawn only inside the view: the frame of a cell at the
// view's edge must not reach the status area.
static void PutViewPixel(int x, int y, uint8_t colour) {
    if (x >= 0 && x < ViewWidthPixels && y >= 0 && y < ViewHeightPixels)
        PutPixel(static_cast<int16_t>(x), static_cast<int16_t>(y), colour);
}

void DrawCursor(int16_t x, int16_t y, int16_t mode, int16_t side) {
    if (mode == -1) {
        Edit.CursorShown = Edit.CursorShown == 0 ? 1 : 0;
    } else {
        Edit.CursorShown = mode;
    }
    // The saved block covers the cell and, for the smallest cells, the frame around it.
    const int16_t saveX = static_cast<int16_t>(side < 8 ? x - 1 : x);
    const int16_t saveY = static_cast<int16_t>(side < 8 ? y - 1 : y);
    if (Edit.CursorShown != 1) {
        RestoreBlock(saveX, saveY, Edit.CursorSave);
        return;
    }
    SaveBlock(saveX, saveY, Edit.CursorSave);
    if (side < 8) {
        // Four pixels leave no room for dots and a glyph: a frame around the cell instead.
        for (int i = -1; i <= side; i++) {
            PutViewPixel(x + i, y - 1, CursorDotColour);
            PutViewPixel(x + i, y + side, CursorDotColour);
            PutViewPixel(x - 1, y + i, CursorDotColour);
            PutViewPixel(x + side, y + i, CursorDotColour);
        }
        return;
    }
    const int16_t last = static_cast<int16_t>(side - 1);
    PutPixel(x, y, CursorDotColour);
    PutPixel(static_cast<int16_t>(x + last), static_cast<int16_t>(y + last), CursorDotColour);
    PutPixel(x, static_cast<int16_t>(y + last), CursorDotColour);
    PutPixel(static_cast<int16_t>(x + last), y, CursorDotColour);
    // The glyph tells whether a rectangle, a line or a block is waiting for its second
    // corner; it stands in the middle of a full-size cell and covers a smaller one.
    const int glyph = Edit.AreaMode == 1   ? 'R'
                      : Edit.AreaMode == 2 ? 'L'
                      : Edit.AreaMode == 3 ? 'B'
                                           : GlyphPointer;
    const int16_t inset = static_cast<int16_t>((side - 8) / 2);
    DrawImage(static_cast<int16_t>(x + inset), static_cast<int16_t>(y + inset),
              Pictures.GlyphImages[glyph], 15);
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
    if (col >= Edit.ViewLeft && col <= Edit.ViewLeft + ViewColumns() - 1 && row >= Edit.ViewTop &&
        row <= Edit.ViewTop + ViewRows() - 1) {
        const int side = CellPixels();
        const int16_t x = static_cast<int16_t>((col - Edit.ViewLeft) * side);
        const int16_t y = static_cast<int16_t>((row - Edit.ViewTop) * side);
        if (side == 16)
            DrawTile(x, y, tile);
        else
            DrawZoomedCells(Edit.ViewLeft, Edit.ViewTop, col, row, col, row);
        if (Edit.GridShown != 0) {
            DrawLine(x, y, static_cast<int16_t>(x + side - 1), y, GridColour);
            DrawLine(x, y, x, static_cast<int16_t>(y + side - 1), GridColour);
        }
    }
}

void SetZoom(int zoom) {
    if (zoom < 0 || zoom >= ZoomSteps || zoom == Edit.Zoom) return;
    // A cursor beyond a level smaller than the view comes back to the level's last cell.
    const int col = std::clamp(CursorCellCol(), 0, std::max(TheLevel.LevelWidth - 1, 0));
    const int row = std::clamp(CursorCellRow(), 0, std::max(TheLevel.LevelHeight - 1, 0));
    // The cursor's place in the view, scaled as the cells are.
    const int shift = zoom - Edit.Zoom;
    const int placeCol = shift > 0 ? Edit.CursorCol << shift : Edit.CursorCol >> -shift;
    const int placeRow = shift > 0 ? Edit.CursorRow << shift : Edit.CursorRow >> -shift;
    Edit.Zoom = static_cast<int16_t>(zoom);
    PlatformNoteZoom(zoom);
    const int left =
        std::clamp(col - placeCol, 0, std::max(TheLevel.LevelWidth - ViewColumns(), 0));
    const int top = std::clamp(row - placeRow, 0, std::max(TheLevel.LevelHeight - ViewRows(), 0));
    Edit.ViewLeft = static_cast<int16_t>(left);
    Edit.ViewTop = static_cast<int16_t>(top);
    Edit.CursorCol = static_cast<int16_t>(std::clamp(col - left, 0, ViewColumns() - 1));
    Edit.CursorRow = static_cast<int16_t>(std::clamp(row - top, 0, ViewRows() - 1));
    RedrawView(Edit.ViewLeft, Edit.ViewTop, -1, -1, Edit.GridShown);
}

std::string WaitWithCursor(int16_t x, int16_t y, MouseEvent* mouse, bool (*endWait)(),
                           int16_t side) {
    constexpr double BlinkSeconds = 0.25;
    DrawCursor(x, y, 1, side);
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
            DrawCursor(x, y, -1, side);
        }
    }
    DrawCursor(x, y, 0, side);
    return key;
}
