// The editing state of the level being edited, and where a new or opened level starts it.
#include "level/editstate.h"

#include "level/level.h"

int16_t CursorCol = 0, CursorRow = 0;
int16_t ViewLeft = 0, ViewTop = 0;
int16_t CurrentTile = 0;
int16_t TileSlots[3] = {0, 0, 0};
int16_t CurrentSprite = 0;
int16_t GridShown = 0;
int16_t AreaMode = 0;
int16_t AreaAnchorCol = 0, AreaAnchorRow = 0;

bool CursorOnLevel() {
    return CellInLevel(CursorCellCol(), CursorCellRow());
}

size_t CursorCellIndex() {
    return static_cast<size_t>(CursorCellRow()) * LevelWidth + CursorCellCol();
}

void ResetEditState() {
    CursorCol = CursorRow = 0;
    ViewLeft = ViewTop = 0;
    CurrentTile = 0;
    for (int16_t& slot : TileSlots)
        slot = 0;
    CurrentSprite = 0;
    GridShown = 0;
    AreaMode = 0;
    AreaAnchorCol = AreaAnchorRow = 0;
}

void ResetEditing() {
    CurrentTile = EmptyTile;
    for (int16_t& slot : TileSlots)
        slot = EmptyTile;
    CursorCol = 2;
    CursorRow = 2;
    ViewLeft = 0;
    ViewTop = 0;
}
