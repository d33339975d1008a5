// The material brush: while it is on, the tiles that Space, the line, the rectangle, the fill
// and mouse strokes place are fitted, and so are their neighbours, each cell getting the piece
// of its material that its neighbours call for (level/materials.h). W fits a pending block or
// the whole level.
#pragma once

#include <cstdint>

// w: the brush on or off.
void ToggleBrush();

// With the brush on, fits the cells the open undo step has written so far, and their
// neighbours, within that step. The editor calls it after each drawing command.
void FitStepCells();

// With the brush on, fits cell (col, row) and its neighbours: a mouse stroke fits as it goes.
void FitAroundCell(int16_t col, int16_t row);

// W: every cell of a pending block, or without one of the whole level, gets the piece its
// neighbours call for. The block is no longer pending afterwards.
void RefitLevelOrBlock();
