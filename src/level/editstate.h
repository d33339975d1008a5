// The editing state that belongs with the level being edited: where the view and the cursor
// stand, what the editor places, and a pending rectangle or line. The editor owns its use;
// it lives here, below the dialogs, because New Level, Open Level and the tile-set choice
// reset it.
#pragma once

#include <cstddef>
#include <cstdint>

// How many tiles the list of recent tiles keeps.
constexpr int RecentTileCount = 8;

// The view takes the screen's top 320 x 160 pixels. At full size it shows 20 x 10 cells of
// 16 pixels; zoomed out, 40 x 20 cells of 8 or 80 x 40 cells of 4 pixels in the same place.
// The cursor moves within it; the level overview, below the editor, shows where it stands.
constexpr int ViewWidthPixels = 320;
constexpr int ViewHeightPixels = 160;
// Zoom steps: 0 full size, each step halves the cells' side.
constexpr int ZoomSteps = 3;

// Everything the editor keeps about how the level is being edited.
struct EditState {
    int16_t CursorCol = 0, CursorRow = 0; // cursor inside the view: 0..ViewColumns() - 1, ...
    int16_t ViewLeft = 0, ViewTop = 0;    // level cell in the view's top-left corner
    int16_t CurrentTile = 0;
    int16_t TileSlots[3] = {0, 0, 0}; // quick slots Z, X, C
    // The tiles most recently made current, the latest first: the current tile leads the
    // list while no walk back with q is under way; RecentWalk is the place q has walked to.
    int16_t RecentTiles[RecentTileCount] = {};
    int16_t RecentCount = 0;
    int16_t RecentWalk = 0;
    int16_t CurrentSprite = 0;
    int16_t GridShown = 0;
    int16_t Zoom = 0;    // 0 cells of 16 pixels, 1 of 8, 2 of 4 (below ZoomSteps)
    int16_t BrushOn = 0; // the material brush: drawn tiles get the pieces their neighbours call for
    int16_t AreaMode = 0; // 0 none, 1 rectangle, 2 line, 3 block pending
    int16_t AreaAnchorCol = 0, AreaAnchorRow = 0;
    int16_t CursorShown = 0;       // the blinking cursor is drawn on the view
    uint8_t CursorSave[256] = {};  // the 16 x 16 pixels the drawn cursor covers
    bool AreaPreviewShown = false; // a pending area's preview is drawn on the view
};
extern EditState Edit;

// The view's size in cells at the current zoom.
inline int ViewColumns() {
    return 20 << Edit.Zoom;
}
inline int ViewRows() {
    return 10 << Edit.Zoom;
}

// The level cell under the cursor (it may lie beyond a level smaller than the view).
inline int CursorCellCol() {
    return Edit.ViewLeft + Edit.CursorCol;
}
inline int CursorCellRow() {
    return Edit.ViewTop + Edit.CursorRow;
}
// Whether the cursor stands on a level cell. On a level smaller than the view the cursor can
// reach view cells that belong to no level cell; commands on those do nothing.
bool CursorOnLevel();
// The index of the cursor's cell in the level's planes; only for a cursor on the level.
size_t CursorCellIndex();

// Puts the editing state as it is at start-up, before any level: everything 0.
void ResetEditState();

// Puts the editing state where a new or freshly opened level starts: the view at the top-left
// corner, the cursor on the first interior cell, the empty tile as current tile and in the slots.
// The zoom and the grid stay as they are: they are how the user likes to see levels.
void ResetEditing();
