// The mouse in the editor: pointing at cells, painting strokes, scrolling with the wheel, and
// choosing the current tile in the strip and the quick slots.
#include "editor/mouse.h"

#include <algorithm>
#include <string>
#include <vector>

#include "editor/brush.h"
#include "editor/fill.h"
#include "editor/moves.h"
#include "editor/preview.h"
#include "editor/status.h"
#include "editor/view.h"
#include "level/history.h"
#include "level/level.h"
#include "platform/floordiv.h"
#include "screen/images.h"
#include "screen/screen.h"
#include "ui/keys.h"
#include "ui/recovery.h"

static bool InView(int x, int y) {
    return x >= 0 && x < ViewWidthPixels && y >= 0 && y < ViewHeightPixels;
}

// One step of the cursor towards a neighbouring cell, taken as the arrow keys take it: at the
// view's edge the view scrolls, at the level's edge the cursor stays. Returns whether the
// cursor moved.
static bool StepCursor(int dCol, int dRow) {
    const int col = CursorCellCol(), row = CursorCellRow();
    if (dCol < 0) MoveLeft();
    if (dCol > 0) MoveRight();
    if (dRow < 0) MoveUp();
    if (dRow > 0) MoveDown();
    return CursorCellCol() != col || CursorCellRow() != row;
}

// A stroke's cell gets the current tile; with the material brush on, it and its neighbours are
// fitted at once, so the stroke shows its pieces as it is drawn.
static void PaintCursorCell() {
    const int16_t col = static_cast<int16_t>(CursorCellCol());
    const int16_t row = static_cast<int16_t>(CursorCellRow());
    PutTile(col, row, Edit.CurrentTile);
    FitAroundCell(col, row);
}

// Takes the cursor cell by cell to the cell under frame pixel (x, y), along the straight way
// there, so that a pointer that moved far between two events leaves no gap; with `paint`
// each cell reached gets the current tile. A pointer beyond the view's edge stands for the
// cell just beyond it: reaching that cell scrolls the view by one.
static void FollowPointer(int x, int y, bool paint) {
    const int col = Edit.ViewLeft + std::clamp(FloorDiv(x, CellPixels()), -1, ViewColumns());
    const int row = Edit.ViewTop + std::clamp(FloorDiv(y, CellPixels()), -1, ViewRows());
    // The way from the cursor: LineCells lists the far end first, then the cells from the
    // near end on.
    std::vector<LineCell> way =
        LineCells(static_cast<int16_t>(CursorCellCol()), static_cast<int16_t>(CursorCellRow()),
                  static_cast<int16_t>(col), static_cast<int16_t>(row));
    if (way.size() < 2) return;
    way.push_back(way.front());
    for (size_t i = 2; i < way.size(); i++) {
        if (!StepCursor(std::clamp(way[i].col - CursorCellCol(), -1, 1),
                        std::clamp(way[i].row - CursorCellRow(), -1, 1)))
            break;
        if (paint) PaintCursorCell();
    }
}

// While the pointer stays beyond the view's edge with the button held, the view scrolls on
// by a cell this often, whether or not the mouse moves.
static constexpr double ScrollRepeatSeconds = 0.05;

// While `button` stays down, the cursor follows the pointer (painting with `paint`), shown
// without blinking, with the status area and a pending area's preview kept up to date. A
// pointer held beyond the view's edge takes the cursor on a cell every ScrollRepeatSeconds,
// scrolling the view, until it comes back or the button is let go. Keys pressed meanwhile are
// dropped.
static void FollowWhileHeld(int16_t button, bool paint, int pointerX, int pointerY) {
    double lastStep = PlatformClock();
    for (;;) {
        DrawStatusArea();
        const int16_t side = static_cast<int16_t>(CellPixels());
        const int16_t x = static_cast<int16_t>(Edit.CursorCol * side);
        const int16_t y = static_cast<int16_t>(Edit.CursorRow * side);
        DrawCursor(x, y, 1, side);
        const bool beyond = !InView(pointerX, pointerY);
        MouseEvent event;
        std::string key;
        bool due = false;
        while (key.empty() && event.kind == kMouseNone && !due) {
            if (beyond) WakeAt(lastStep + ScrollRepeatSeconds);
            key = PollInput(event);
            due = beyond && PlatformClock() >= lastStep + ScrollRepeatSeconds;
        }
        DrawCursor(x, y, 0, side);
        // A close, a stop or a dropped file ends the stroke; the editor's loop answers it.
        if (LeaveRequested() || DropPending()) return;
        if (!key.empty()) continue;
        if (event.kind == kMouseMove || (event.kind == kMouseRelease && event.button == button)) {
            pointerX = event.x;
            pointerY = event.y;
        } else if (event.kind != kMouseNone || !due) {
            if ((event.buttons & button) == 0) return;
            continue;
        }
        // A move, the release, or the time for the next step beyond the edge.
        const int col = CursorCellCol(), row = CursorCellRow();
        FollowPointer(pointerX, pointerY, paint);
        UpdateAreaPreview();
        if (CursorCellCol() != col || CursorCellRow() != row || due) lastStep = PlatformClock();
        if (event.kind != kMouseNone && (event.buttons & button) == 0) return;
    }
}

// The wheel: `cells` cells up (down when negative), or left with `sideways`, within the
// level. The cursor keeps its cell while that stays in sight, else it stays at the edge the
// cell left by.
static void ScrollByWheel(int cells, bool sideways) {
    const int lastLeft = std::max(TheLevel.LevelWidth - ViewColumns(), 0);
    const int lastTop = std::max(TheLevel.LevelHeight - ViewRows(), 0);
    const int col = CursorCellCol(), row = CursorCellRow();
    int left = Edit.ViewLeft, top = Edit.ViewTop;
    if (sideways)
        left = std::clamp(left - cells, 0, lastLeft);
    else
        top = std::clamp(top - cells, 0, lastTop);
    if (left == Edit.ViewLeft && top == Edit.ViewTop) return;
    Edit.ViewLeft = static_cast<int16_t>(left);
    Edit.ViewTop = static_cast<int16_t>(top);
    Edit.CursorCol = static_cast<int16_t>(std::clamp(col - left, 0, ViewColumns() - 1));
    Edit.CursorRow = static_cast<int16_t>(std::clamp(row - top, 0, ViewRows() - 1));
    RedrawView(Edit.ViewLeft, Edit.ViewTop, -1, -1, Edit.GridShown);
}

// A click under the view: a tile of the strip or a quick slot becomes the current tile.
static void ChooseTileAt(int x, int y) {
    if (y >= StripTop - 1 && y <= StripTop + 16) {
        const int i = FloorDiv(x - StripLeft, StripPitch);
        const int tile = Edit.CurrentTile + i;
        if (i >= -StripReach && i <= StripReach && tile >= 0 && tile < Pictures.TileCount)
            Edit.CurrentTile = static_cast<int16_t>(tile);
    } else if (y >= QuickSlotTop && y < ScreenHeight && x >= 0) {
        const int slot = x / QuickSlotPitch;
        if (slot < 3 && x % QuickSlotPitch < QuickSlotTileOffset + 16)
            Edit.CurrentTile = Edit.TileSlots[slot];
    }
}

// A notch of the wheel scrolls this many cells, as text views do.
static constexpr int WheelCells = 3;

std::string EditorMouse(const MouseEvent& event) {
    if (event.kind == kMouseWheel) {
        // Ctrl with the wheel zooms: away from the user in, towards the user out.
        if (event.ctrl != 0)
            SetZoom(std::clamp(Edit.Zoom - event.wheel, 0, ZoomSteps - 1));
        else
            ScrollByWheel(event.wheel * WheelCells, event.shift != 0);
        return "";
    }
    if (event.kind != kMousePress) return "";
    if (!InView(event.x, event.y)) {
        if (event.button == kMouseLeft) ChooseTileAt(event.x, event.y);
        return "";
    }
    Edit.CursorCol = static_cast<int16_t>(event.x / CellPixels());
    Edit.CursorRow = static_cast<int16_t>(event.y / CellPixels());
    // The middle button places the current sprite, Shift with the left one takes the cell's
    // tile: the keys' own commands, run on the cell under the pointer.
    if (event.button == kMouseMiddle) return "a";
    if (event.button == kMouseLeft && event.shift != 0) return ".";
    if (event.button != kMouseLeft || Edit.AreaMode != 0) {
        // Pointing only: the cursor, and a pending area's second corner, follow the pointer.
        UpdateAreaPreview();
        FollowWhileHeld(event.button, false, event.x, event.y);
        return "";
    }
    // A stroke is one command: its cells are one step of the history, given at the cell
    // where the button went down.
    HistoryBeginStep(static_cast<int16_t>(CursorCellCol()), static_cast<int16_t>(CursorCellRow()));
    PaintCursorCell();
    FollowWhileHeld(kMouseLeft, true, event.x, event.y);
    if (HistoryEndStep() == 1) NoteLevelChange();
    return "";
}
