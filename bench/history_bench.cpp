// The undo history: undo and redo of a fill of the largest level against the fill itself (as
// the editor runs it, recorded as one step), and the memory a long session of single
// placements holds.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "editor/editor.h"
#include "editor/fill.h"
#include "editor/view.h"
#include "level/history.h"
#include "level/level.h"
#include "screen/images.h"

#include "compare.h"
#include "patterned_level.h"

namespace {

constexpr int Width = 184;
constexpr int Height = 178;

// The largest level, its interior all one tile, the view in its middle.
void SetUpLevel() {
    SetUpPlainLevel(144);
    for (int r = 2; r < Height - 2; r++)
        for (int c = 2; c < Width - 2; c++)
            TheLevel.TilePlane[r * Width + c] = 143;
    Edit.CursorCol = Edit.CursorRow = 2;
    HistoryClear();
}

// The "f" key: the fill of the whole interior as one step of the history.
void FillStep(int16_t tile) {
    HistoryBeginStep(82, 82);
    FloodFill(82, 82, tile);
    HistoryEndStep();
}

void BM_FillStep(benchmark::State& state) {
    SetUpLevel();
    int16_t tile = 143;
    for (auto _ : state) {
        tile = tile == 143 ? 7 : 143;
        FillStep(tile);
        benchmark::ClobberMemory();
    }
    HistoryClear();
}

// Undo of the fill, timed; the redo that makes the next undo possible is not.
void BM_UndoFill(benchmark::State& state) {
    SetUpLevel();
    FillStep(7);
    for (auto _ : state) {
        UndoChange();
        benchmark::ClobberMemory();
        state.PauseTiming();
        RedoChange();
        state.ResumeTiming();
    }
    HistoryClear();
}

void BM_RedoFill(benchmark::State& state) {
    SetUpLevel();
    FillStep(7);
    for (auto _ : state) {
        state.PauseTiming();
        UndoChange();
        state.ResumeTiming();
        RedoChange();
        benchmark::ClobberMemory();
    }
    HistoryClear();
}

// 10,000 tiles placed one at a time, each a step; the history's bytes are the figure.
void BM_PlacementSession(benchmark::State& state) {
    SetUpLevel();
    for (auto _ : state) {
        HistoryClear();
        for (int i = 0; i < 10000; i++) {
            const int16_t col = static_cast<int16_t>(2 + i % 180),
                          row = static_cast<int16_t>(2 + i / 180);
            HistoryBeginStep(col, row);
            PutTile(col, row, static_cast<int16_t>(TileAt(col, row) == 7 ? 143 : 7));
            HistoryEndStep();
        }
        state.counters["history_bytes"] = static_cast<double>(HistoryBytes());
    }
    HistoryClear();
}

BENCHMARK(BM_FillStep);
BENCHMARK(BM_UndoFill);
BENCHMARK(BM_RedoFill);
BENCHMARK(BM_PlacementSession);

GOAL_RATIO("BM_UndoFill", "BM_FillStep", 2, "undo of a 184x178 fill / the fill");
GOAL_RATIO("BM_RedoFill", "BM_FillStep", 2, "redo of a 184x178 fill / the fill");
GOAL_COUNTER("BM_PlacementSession", "history_bytes", 1024 * 1024,
             "history of 10,000 placements (bytes)");

} // namespace
