// The material brush in the editor: the fitting of level/materials.cpp on the level being
// edited, written through PutTile so that the undo history notes it and the view shows it.
#include "editor/brush.h"

#include <vector>

#include "editor/view.h"
#include "level/editstate.h"
#include "level/history.h"
#include "level/level.h"
#include "level/materials.h"
#include "screen/tilenames.h"

static const MaterialRules& Rules() {
    return TileClassesOf(TheLevel.TilesetIndex).materials;
}

static void Write(const std::vector<CellFit>& fits) {
    const int w = TheLevel.LevelWidth;
    for (const CellFit& fit : fits)
        PutTile(static_cast<int16_t>(fit.index % w), static_cast<int16_t>(fit.index / w), fit.tile);
    // A fitted neighbour may carry a sprite, which its new tile has just covered on the screen.
    if (!fits.empty()) DrawSprites(Edit.ViewLeft, Edit.ViewTop);
}

void ToggleBrush() {
    Edit.BrushOn = Edit.BrushOn == 0 ? 1 : 0;
}

void FitStepCells() {
    if (Edit.BrushOn == 0) return;
    Write(FitAround(TheLevel, Rules(), HistoryStepTileCells()));
}

void FitAroundCell(int16_t col, int16_t row) {
    if (Edit.BrushOn == 0 || !CellInLevel(col, row)) return;
    Write(FitAround(TheLevel, Rules(), {row * TheLevel.LevelWidth + col}));
}

void RefitLevelOrBlock() {
    if (Edit.AreaMode == 3) {
        Write(FitRegion(TheLevel, Rules(), Edit.AreaAnchorCol, Edit.AreaAnchorRow, CursorCellCol(),
                        CursorCellRow()));
        Edit.AreaMode = 0;
        return;
    }
    Write(FitRegion(TheLevel, Rules(), 0, 0, TheLevel.LevelWidth - 1, TheLevel.LevelHeight - 1));
}
