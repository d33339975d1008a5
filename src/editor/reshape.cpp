// The reshape menu: each choice builds the new level as a value (level/levelshape.h), puts it
// in place and tells the undo history both levels, so that one undo gives back the size and
// every cell.
#include "editor/reshape.h"

#include <algorithm>
#include <string>

#include "editor/view.h"
#include "level/editstate.h"
#include "level/history.h"
#include "level/level.h"
#include "level/levelshape.h"
#include "screen/text.h"
#include "ui/newlevel.h"
#include "ui/widgets.h"

namespace {

const char* const ReshapeItems[] = {"Insert column here", "Insert row here", "Delete this column",
                                    "Delete this row", "Level size..."};
constexpr int16_t ReshapeItemCount = 5;
const char* const EdgeItems[] = {"Right and bottom", "Left and bottom", "Right and top",
                                 "Left and top", "All round equally"};
constexpr int16_t EdgeItemCount = 5;
// A level may not get smaller inside than New Level offers.
constexpr int MinInsideWidth = 20, MinInsideHeight = 13;

// A titled list in a frame over the view; the item chosen, -1 for Esc.
int16_t ChooseFrom(const char* title, const char* const* items, int16_t count) {
    const std::string saved = ScreenText;
    DrawFrame(9, 4, 22, static_cast<int16_t>(count + 4));
    DrawText(title, 10, 5);
    for (int16_t i = 0; i < count; i++)
        DrawText(std::string("  ") + items[i], 10, static_cast<int16_t>(7 + i));
    const int16_t choice = SelectItem(10, 7, count, 0);
    RestoreScreen(saved);
    return choice;
}

// Puts `after` in place of the level and notes the step; a level whose size did not change
// was refused and changes nothing.
void PutShape(const Level& before, Level after) {
    if (after.LevelWidth == before.LevelWidth && after.LevelHeight == before.LevelHeight) return;
    HistoryNoteLevel(before, after);
    SetCurrentLevel(std::move(after));
    // A pending rectangle, line or block was marked on cells that have moved: it goes.
    Edit.AreaMode = 0;
    // The cursor stays on its cell of the view; the view keeps within the new size.
    if (Edit.ViewLeft > 0 && Edit.ViewLeft + 20 > TheLevel.LevelWidth)
        Edit.ViewLeft = static_cast<int16_t>(std::max(0, TheLevel.LevelWidth - 20));
    if (Edit.ViewTop > 0 && Edit.ViewTop + 10 > TheLevel.LevelHeight)
        Edit.ViewTop = static_cast<int16_t>(std::max(0, TheLevel.LevelHeight - 10));
}

bool FitsALevel(int width, int height) {
    return width > 0 && height > 0 && width <= INT16_MAX && height <= INT16_MAX &&
           static_cast<int32_t>(width) * height <= MaxLevelCells;
}

void AskNewSize(const Level& before) {
    int16_t width = static_cast<int16_t>(before.LevelWidth - 2 * LevelBorder);
    int16_t height = static_cast<int16_t>(before.LevelHeight - 2 * LevelBorder);
    if (AskLevelSize(width, height, "  LEVEL SIZE") == 0) return;
    if (!FitsALevel(width, height) || width - 2 * LevelBorder < 1 || height - 2 * LevelBorder < 1) {
        ShowMessage("Too big or too small!");
        return;
    }
    const int16_t edge = ChooseFrom("  GROW OR SHRINK AT", EdgeItems, EdgeItemCount);
    if (edge < 0) return;
    const int colEdge = edge == 4 ? kEdgeBoth : (edge % 2 == 1 ? kEdgeStart : kEdgeEnd);
    const int rowEdge = edge == 4 ? kEdgeBoth : (edge >= 2 ? kEdgeStart : kEdgeEnd);
    PutShape(before, ResizeLevel(before, width, height, colEdge, rowEdge, BorderTile()));
}

} // namespace

void ReshapeMenu() {
    const int16_t choice = ChooseFrom("  LEVEL SHAPE", ReshapeItems, ReshapeItemCount);
    if (choice < 0) return;
    const Level before = CurrentLevelValue();
    const int col = CursorCellCol(), row = CursorCellRow();
    const int16_t border = BorderTile();
    switch (choice) {
    case 0:
        if (!FitsALevel(before.LevelWidth + 1, before.LevelHeight)) break;
        PutShape(before, InsertLevelColumn(before, col, border));
        break;
    case 1:
        if (!FitsALevel(before.LevelWidth, before.LevelHeight + 1)) break;
        PutShape(before, InsertLevelRow(before, row, border));
        break;
    case 2:
        if (before.LevelWidth - 2 * LevelBorder <= MinInsideWidth) break;
        PutShape(before, DeleteLevelColumn(before, col, border));
        break;
    case 3:
        if (before.LevelHeight - 2 * LevelBorder <= MinInsideHeight) break;
        PutShape(before, DeleteLevelRow(before, row, border));
        break;
    default:
        AskNewSize(before);
        break;
    }
}
