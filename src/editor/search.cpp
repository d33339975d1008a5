// Finding and replacing: the next cell holding the current tile or sprite, and every cell of
// one tile changed to the current tile at once.
#include "editor/search.h"

#include <algorithm>
#include <string>

#include "editor/moves.h"
#include "editor/view.h"
#include "level/editstate.h"
#include "level/level.h"
#include "ui/widgets.h"

int32_t NextCellHolding(const int16_t* plane, int16_t value, int col, int row) {
    const int32_t cells = static_cast<int32_t>(TheLevel.LevelWidth) * TheLevel.LevelHeight;
    if (cells <= 0) return -1;
    // The cell the search starts after: a cursor beyond the last column stands after that
    // row's last cell, one below the last row after the level's last cell.
    const int32_t from =
        row >= TheLevel.LevelHeight
            ? cells - 1
            : row * TheLevel.LevelWidth + std::min<int>(col, TheLevel.LevelWidth - 1);
    const bool onLevel = CellInLevel(col, row);
    for (int32_t step = 1; step <= cells; step++) {
        int32_t index = from + step;
        if (index >= cells) index -= cells;
        if (plane[index] != value) continue;
        if (onLevel && index == row * TheLevel.LevelWidth + col) return -1;
        return index;
    }
    return -1;
}

static void FindNext(const int16_t* plane, int16_t value) {
    const int32_t index = NextCellHolding(plane, value, CursorCellCol(), CursorCellRow());
    if (index >= 0) MoveCursorTo(index % TheLevel.LevelWidth, index / TheLevel.LevelWidth);
}

void FindNextTile() {
    FindNext(TheLevel.TilePlane.data(), Edit.CurrentTile);
}

void FindNextSprite() {
    FindNext(TheLevel.SpritePlane.data(), Edit.CurrentSprite);
}

int32_t CountReplaced(int16_t from, int16_t to) {
    if (from == to) return 0;
    const size_t cells = static_cast<size_t>(TheLevel.LevelWidth) * TheLevel.LevelHeight;
    int32_t count = 0;
    for (size_t i = 0; i < cells; i++)
        count += TheLevel.TilePlane[i] == from;
    return count;
}

void ReplaceTiles() {
    const int col = CursorCellCol(), row = CursorCellRow();
    if (!CellInLevel(col, row)) return;
    const int16_t from = TheLevel.TilePlane[static_cast<size_t>(row) * TheLevel.LevelWidth + col];
    const int32_t count = CountReplaced(from, Edit.CurrentTile);
    if (count == 0) return;
    const std::string answer = ShowMessage("Replace " + std::to_string(count) + " tiles (Y/N)?");
    if (answer == "y" || answer == "Y") {
        for (int r = 0; r < TheLevel.LevelHeight; r++)
            for (int c = 0; c < TheLevel.LevelWidth; c++)
                if (TheLevel.TilePlane[static_cast<size_t>(r) * TheLevel.LevelWidth + c] == from)
                    PutTile(static_cast<int16_t>(c), static_cast<int16_t>(r), Edit.CurrentTile);
    }
    // The message box was drawn over the view; the new tiles may also cover sprites.
    RedrawView(Edit.ViewLeft, Edit.ViewTop, -1, -1, Edit.GridShown);
}
