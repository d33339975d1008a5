// The editing state that belongs with the level being edited: where the view and the cursor
// stand, what the editor places, and a pending rectangle or line. The editor owns its use;
// it lives here, below the dialogs, because New Level, Open Level and the tile-set choice
// reset it.
#pragma once

#include <cstddef>
#include <cstdint>

// The view shows 20 x 10 cells of the level; the cursor moves within it. The level overview,
// below the editor, shows where the view stands.
constexpr int ViewColumns = 20;
constexpr int ViewRows = 10;

extern int16_t CursorCol, CursorRow; // cursor inside the view: 0..19, 0..9
extern int16_t ViewLeft, ViewTop;    // level cell in the view's top-left corner

// The level cell under the cursor (it may lie beyond a level smaller than the view).
inline int CursorCellCol() {
    return ViewLeft + CursorCol;
}
inline int CursorCellRow() {
    return ViewTop + CursorRow;
}
// Whether the cursor stands on a level cell. On a level smaller than the view the cursor can
// reach view cells that belong to no level cell; commands on those do nothing.
bool CursorOnLevel();
// The index of the cursor's cell in the level's planes; only for a cursor on the level.
size_t CursorCellIndex();

extern int16_t CurrentTile;
extern int16_t TileSlots[3]; // quick slots Z, X, C
extern int16_t CurrentSprite;
extern int16_t GridShown;
extern int16_t AreaMode; // 0 none, 1 rectangle, 2 line, 3 block pending
extern int16_t AreaAnchorCol, AreaAnchorRow;

// Puts the editing state as it is at start-up, before any level: everything 0.
void ResetEditState();

// Puts the editing state where a new or freshly opened level starts: the view at the top-left
// corner, the cursor on the first interior cell, the empty tile as current tile and in the slots.
void ResetEditing();
