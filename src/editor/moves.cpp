// Moving the cursor: a cell at a time with the view scrolling at its edge, a view's height at a
// time, to the level's edges, eight cells at a time, and to a typed position. The view follows
// the least it has to.
#include "editor/moves.h"

#include <string>

#include "editor/view.h"
#include "level/editstate.h"
#include "level/level.h"
#include "screen/text.h"
#include "ui/keys.h"
#include "ui/widgets.h"

// ---- A cell at a time -------------------------------------------------------------------

// At the view's edge the view scrolls by one cell and only the cells it brings in are drawn.
void MoveUp() {
    if (Edit.CursorRow > 0) {
        Edit.CursorRow--;
    } else if (Edit.ViewTop > 0) {
        Edit.ViewTop--;
        ScrollView(2);
        RedrawView(Edit.ViewLeft, Edit.ViewTop, -1, 0, Edit.GridShown);
    }
}

void MoveLeft() {
    if (Edit.CursorCol > 0) {
        Edit.CursorCol--;
    } else if (Edit.ViewLeft > 0) {
        Edit.ViewLeft--;
        ScrollView(3);
        RedrawView(Edit.ViewLeft, Edit.ViewTop, 0, -1, Edit.GridShown);
    }
}

void MoveRight() {
    if (Edit.CursorCol < ViewColumns() - 1) {
        Edit.CursorCol++;
    } else if (Edit.ViewLeft < TheLevel.LevelWidth - ViewColumns()) {
        Edit.ViewLeft++;
        ScrollView(1);
        RedrawView(Edit.ViewLeft, Edit.ViewTop, ViewColumns() - 1, -1, Edit.GridShown);
    }
}

void MoveDown() {
    if (Edit.CursorRow < ViewRows() - 1) {
        Edit.CursorRow++;
    } else if (Edit.ViewTop < TheLevel.LevelHeight - ViewRows()) {
        Edit.ViewTop++;
        ScrollView(0);
        RedrawView(Edit.ViewLeft, Edit.ViewTop, -1, ViewRows() - 1, Edit.GridShown);
    }
}

// ---- Further ----------------------------------------------------------------------------

// Ctrl with an arrow moves this many cells.
static constexpr int StrideCells = 8;

static int Clamp(int value, int low, int high) {
    return value < low ? low : value > high ? high : value;
}

// The largest view position that still shows the level's last column or row; 0 for a level
// smaller than the view.
static int LastViewLeft() {
    return TheLevel.LevelWidth > ViewColumns() ? TheLevel.LevelWidth - ViewColumns() : 0;
}
static int LastViewTop() {
    return TheLevel.LevelHeight > ViewRows() ? TheLevel.LevelHeight - ViewRows() : 0;
}

// Puts the cursor on level cell (col, row), held to the level, with the view at (viewLeft,
// viewTop) held to the level's edges and then moved the least needed to show the cell. The
// view is drawn again only when it moved.
static void PlaceCursor(int col, int row, int viewLeft, int viewTop) {
    col = Clamp(col, 0, TheLevel.LevelWidth > 0 ? TheLevel.LevelWidth - 1 : 0);
    row = Clamp(row, 0, TheLevel.LevelHeight > 0 ? TheLevel.LevelHeight - 1 : 0);
    viewLeft = Clamp(viewLeft, 0, LastViewLeft());
    viewTop = Clamp(viewTop, 0, LastViewTop());
    if (col < viewLeft) viewLeft = col;
    if (col > viewLeft + ViewColumns() - 1) viewLeft = col - (ViewColumns() - 1);
    if (row < viewTop) viewTop = row;
    if (row > viewTop + ViewRows() - 1) viewTop = row - (ViewRows() - 1);
    const bool moved = viewLeft != Edit.ViewLeft || viewTop != Edit.ViewTop;
    Edit.ViewLeft = static_cast<int16_t>(viewLeft);
    Edit.ViewTop = static_cast<int16_t>(viewTop);
    Edit.CursorCol = static_cast<int16_t>(col - viewLeft);
    Edit.CursorRow = static_cast<int16_t>(row - viewTop);
    if (moved) RedrawView(Edit.ViewLeft, Edit.ViewTop, -1, -1, Edit.GridShown);
}

void MoveCursorTo(int col, int row) {
    PlaceCursor(col, row, Edit.ViewLeft, Edit.ViewTop);
}

// Moves the cursor by (dCol, dRow) cells, the view staying where it is unless it has to move.
static void MoveBy(int dCol, int dRow) {
    PlaceCursor(CursorCellCol() + dCol, CursorCellRow() + dRow, Edit.ViewLeft, Edit.ViewTop);
}

void MovePageUp() {
    PlaceCursor(CursorCellCol(), CursorCellRow() - ViewRows(), Edit.ViewLeft,
                Edit.ViewTop - ViewRows());
}

void MovePageDown() {
    PlaceCursor(CursorCellCol(), CursorCellRow() + ViewRows(), Edit.ViewLeft,
                Edit.ViewTop + ViewRows());
}

void MoveToFirstColumn() {
    PlaceCursor(0, CursorCellRow(), Edit.ViewLeft, Edit.ViewTop);
}

void MoveToLastColumn() {
    PlaceCursor(TheLevel.LevelWidth - 1, CursorCellRow(), Edit.ViewLeft, Edit.ViewTop);
}

// The interior starts after the two-cell border and ends before it.
void MoveToFirstInterior() {
    PlaceCursor(LevelBorder, LevelBorder, Edit.ViewLeft, Edit.ViewTop);
}

void MoveToLastInterior() {
    PlaceCursor(TheLevel.LevelWidth - 1 - LevelBorder, TheLevel.LevelHeight - 1 - LevelBorder,
                Edit.ViewLeft, Edit.ViewTop);
}

void MoveStrideLeft() {
    MoveBy(-StrideCells, 0);
}
void MoveStrideRight() {
    MoveBy(StrideCells, 0);
}
void MoveStrideUp() {
    MoveBy(0, -StrideCells);
}
void MoveStrideDown() {
    MoveBy(0, StrideCells);
}

// ---- Go to ------------------------------------------------------------------------------

// The question's box: "Go to x,y:" and a field of GoToFieldLength cells, centred on row 12.
static constexpr int16_t GoToFieldLength = 9;
static constexpr int16_t GoToLeft = 10;
static constexpr int16_t GoToFieldCol = GoToLeft + 11; // covers the label's trailing blank

// Reads "x,y" into interior positions: two whole numbers with optional signs, parted by a
// comma, blanks or both, blanks allowed around them. Returns false for any other text.
bool ParseGoTo(const std::string& text, int32_t& x, int32_t& y) {
    size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && text[i] == ' ')
            i++;
    };
    const auto number = [&](int32_t& out) {
        bool negative = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
        size_t digits = 0;
        int32_t value = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // Positions far outside any level all go to its edge; cap them before they grow.
            if (value < 100000) value = value * 10 + (text[i] - '0');
            i++;
            digits++;
        }
        out = negative ? -value : value;
        return digits > 0;
    };
    skipBlanks();
    if (!number(x)) return false;
    const size_t afterX = i;
    skipBlanks();
    if (i < text.size() && text[i] == ',') i++;
    if (i == afterX) return false;
    skipBlanks();
    if (!number(y)) return false;
    skipBlanks();
    return i == text.size();
}

void GoToCell() {
    const std::string saved = ScreenText;
    DrawFrame(GoToLeft - 1, 11, GoToFieldLength + 14, 3); // the field, a blank, the edge
    DrawText("Go to x,y: ", GoToLeft, 12);
    // The field offers the cursor's own position, so Enter alone changes nothing.
    std::string text = std::to_string(CursorCellCol() - LevelBorder) + "," +
                       std::to_string(CursorCellRow() - LevelBorder);
    bool offered = true;
    std::string key;
    int32_t x = 0, y = 0;
    for (;;) {
        key = EditText(text, GoToFieldLength, GoToFieldCol, 12, &offered);
        if (key == KeyEsc) break;
        if (key == KeyEnter && ParseGoTo(text, x, y)) break;
    }
    RestoreScreen(saved);
    // The view under the box is drawn again whether or not the cursor moves.
    RedrawView(Edit.ViewLeft, Edit.ViewTop, -1, -1, Edit.GridShown);
    if (key == KeyEnter) PlaceCursor(x + LevelBorder, y + LevelBorder, Edit.ViewLeft, Edit.ViewTop);
}
