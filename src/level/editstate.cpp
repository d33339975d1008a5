// The editing state of the level being edited, and where a new or opened level starts it.
#include "level/editstate.h"

#include "level/level.h"

EditState Edit;

bool CursorOnLevel() {
    return CellInLevel(CursorCellCol(), CursorCellRow());
}

size_t CursorCellIndex() {
    return static_cast<size_t>(CursorCellRow()) * TheLevel.LevelWidth + CursorCellCol();
}

void ResetEditState() {
    Edit = EditState();
}

void ResetEditing() {
    Edit.CurrentTile = EmptyTile;
    for (int16_t& slot : Edit.TileSlots)
        slot = EmptyTile;
    Edit.CursorCol = 2;
    Edit.CursorRow = 2;
    Edit.ViewLeft = 0;
    Edit.ViewTop = 0;
}
