// The level's undo history: every command that changed cells is one step that can be taken
// back and done again, and the point of the history that was last saved, which tells whether
// the level has unsaved changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "level/levelvalue.h"

// The most bytes the steps may hold before the oldest are dropped (a step counts a small
// constant plus 8 bytes per changed cell), unless HistorySetLimit says otherwise. Tests lower
// it.
constexpr size_t DefaultHistoryLimit = size_t{64} << 20;
void HistorySetLimit(size_t bytes);

// Puts the history as it is at start-up: empty, saved, the default limit.
void ResetHistory();

// New Level and Open Level: the history starts empty on the level now in memory.
void HistoryClear();

// A command that may change cells opens a step with the cursor cell it was given at, and
// closes it when it is done. Cells written between the two are noted by their writers
// (HistoryNoteCell); a step that changed nothing (no cell noted, or each written back to what
// it held) is not kept. Closing returns 1 when a step was kept. Writes outside an open step
// are not noted.
void HistoryBeginStep(int16_t col, int16_t row);
int16_t HistoryEndStep();
// Planes for HistoryNoteCell.
enum HistoryPlane { kTilePlane = 0, kSpritePlane = 1 };
void HistoryNoteCell(int plane, int32_t index, int16_t oldValue, int16_t newValue);
// The tile cells noted so far in the open step, by index, in the order they were written (a
// cell written twice comes twice); none without an open step.
std::vector<int32_t> HistoryStepTileCells();

// Inside an open step: the level changed size as a whole (rows or columns in or out), from
// `before` to `after`, which is the level in memory now. The step keeps both levels; undoing
// and redoing it put back the size and every cell. Such a step notes no cells besides.
void HistoryNoteLevel(const Level& before, const Level& after);

// Takes the last step back / does the last undone step again, writing the planes directly.
// Returns 1 and the cell where that step's command was given, or 0 when there is nothing to
// undo or redo.
int16_t HistoryUndo(int16_t& col, int16_t& row);
int16_t HistoryRedo(int16_t& col, int16_t& row);

// The bytes the history holds in memory now.
size_t HistoryBytes();

// ---- Unsaved changes ----------------------------------------------------------------------

// The level as it stands now equals the level as it was last read or written.
void HistoryMarkSaved();
// The level in memory differs from its file whatever the history does (a recovered level).
void HistoryMarkUnsaved();
// 1 while the level in memory differs from its file: it was made by New Level and never
// written (LevelSaved is 0), or its cells are not those last read or written.
int16_t LevelHasUnsavedChanges();
// 1 while cells were changed since the level was last read, written or made: the part of the
// unsaved state that an empty new level does not have.
int16_t LevelHasUnsavedEdits();
