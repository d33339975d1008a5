// The material brush: a refit of the largest level (184 x 178) against one plain pass over
// its cells that reads each cell's four neighbours, and a stroke across the view painted with
// the brush on against the same stroke with it off.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "compare.h"
#include "editor/brush.h"
#include "editor/view.h"
#include "level/editstate.h"
#include "level/history.h"
#include "level/level.h"
#include "level/materials.h"
#include "patterned_level.h"
#include "screen/tilenames.h"

namespace {

constexpr int Width = 184;
constexpr int Height = 178;
constexpr int16_t Wall = 144, Air = 143;

// The rules of three materials as the names text gives them.
const char* const Rules = "fit blocks 0 1 6 1 4 2 7 2 5 3 8 3 9 9 9 9\n"
                          "material 0 0-12 blocks 10=0\n"
                          "material 0 13-25 blocks 10=0\n"
                          "material 0 65-77 blocks 10=0\n";

// Storeys six rows high of rock floors two cells thick, brick pillars and plank ledges, all
// drawn in their plain pieces, so that a refit has every edge to put in.
Level BenchLevel() {
    Level level = BlankLevel(Width, Height);
    for (int r = 0; r < Height; r++)
        for (int c = 0; c < Width; c++) {
            int16_t tile = Air;
            if (c < 2 || r < 2 || c >= Width - 2 || r >= Height - 2)
                tile = Wall;
            else if (r % 6 >= 4 && c % 23 > 2)
                tile = 0; // rock
            else if (c % 17 < 2)
                tile = 13; // brick
            else if (r % 6 == 1 && c % 11 < 5)
                tile = 65; // planks
            level.TilePlane[level.Index(c, r)] = tile;
        }
    return level;
}

struct BenchSetup {
    MaterialRules rules = ParseMaterialRules(Rules, 0);
    Level level = BenchLevel();
};
const BenchSetup& Setup() {
    static const BenchSetup setup;
    return setup;
}

// The baseline: one pass over the inside in which each cell reads its four neighbours and
// looks up what each holds (here whether it is solid, as the level check's baseline does),
// the count written out.
void BM_PlainNeighbourPass(benchmark::State& state) {
    const BenchSetup& s = Setup();
    std::vector<uint8_t> solid(65536, 0);
    for (int t = 0; t < 78; t++)
        solid[static_cast<size_t>(t)] = 1;
    std::vector<uint8_t> out(static_cast<size_t>(Width) * Height);
    for (auto _ : state) {
        const int16_t* t = s.level.TilePlane.data();
        for (int r = 2; r < Height - 2; r++)
            for (int c = 2; c < Width - 2; c++) {
                const int i = r * Width + c;
                auto is = [&](int n) { return solid[static_cast<uint16_t>(t[n])]; };
                out[static_cast<size_t>(i)] =
                    static_cast<uint8_t>(is(i - Width) + is(i + Width) + is(i - 1) + is(i + 1));
            }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainNeighbourPass);

// For comparison, without a goal: the same pass comparing the neighbours' tile numbers with
// the cell's, which needs no look-up and which the compiler does eight cells at a time.
void BM_TileComparePass(benchmark::State& state) {
    const BenchSetup& s = Setup();
    std::vector<uint8_t> out(static_cast<size_t>(Width) * Height);
    for (auto _ : state) {
        const int16_t* t = s.level.TilePlane.data();
        for (int r = 2; r < Height - 2; r++)
            for (int c = 2; c < Width - 2; c++) {
                const int i = r * Width + c;
                out[static_cast<size_t>(i)] =
                    static_cast<uint8_t>((t[i - Width] != t[i]) | (t[i + Width] != t[i]) << 1 |
                                         (t[i - 1] != t[i]) << 2 | (t[i + 1] != t[i]) << 3);
            }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TileComparePass);

// A refit of the whole level in place, as quortool fit does; the level is put back between
// runs, outside the time.
void BM_RefitLevel(benchmark::State& state) {
    const BenchSetup& s = Setup();
    Level level = s.level;
    int32_t changed = 0;
    for (auto _ : state) {
        changed = FitLevel(level, s.rules);
        benchmark::DoNotOptimize(level.TilePlane.data());
        state.PauseTiming();
        level.TilePlane = s.level.TilePlane;
        state.ResumeTiming();
    }
    state.counters["changed"] = changed;
}
// What W works out without a pending block: the list of the cells to change, which the
// editor writes through the undo history.
void BM_RefitList(benchmark::State& state) {
    const BenchSetup& s = Setup();
    for (auto _ : state) {
        std::vector<CellFit> fits = FitRegion(s.level, s.rules, 0, 0, Width - 1, Height - 1);
        benchmark::DoNotOptimize(fits.data());
    }
}
BENCHMARK(BM_RefitList);
BENCHMARK(BM_RefitLevel);

// A stroke along a row of the view, one undo step, as the mouse paints it: each cell placed
// and drawn, and with the brush on fitted with its neighbours at once. The row crosses brick
// pillars and lies along a floor, so that the fits change cells around it.
void Stroke(benchmark::State& state, int16_t brush) {
    SetUpPatternedLevel();
    SetNames(Rules);
    TheLevel.TilesetIndex = 0;
    const Level level = BenchLevel();
    SetCurrentLevel(level);
    Edit.ViewLeft = 30;
    Edit.ViewTop = 60;
    Edit.CurrentTile = 0;
    Edit.BrushOn = brush;
    const int16_t row = 63; // above a rock floor
    for (auto _ : state) {
        HistoryBeginStep(30, row);
        for (int16_t col = 30; col < 30 + ViewColumns(); col++) {
            PutTile(col, row, Edit.CurrentTile);
            FitAroundCell(col, row);
        }
        HistoryEndStep();
        state.PauseTiming();
        HistoryClear();
        SetCurrentLevel(level);
        state.ResumeTiming();
    }
    Edit.BrushOn = 0;
    ResetNames();
}
void BM_PlainStroke(benchmark::State& state) {
    Stroke(state, 0);
}
void BM_BrushStroke(benchmark::State& state) {
    Stroke(state, 1);
}
BENCHMARK(BM_PlainStroke);
BENCHMARK(BM_BrushStroke);

GOAL_RATIO("BM_RefitLevel", "BM_PlainNeighbourPass", 3,
           "refit of 184x178 / a plain pass reading four neighbours");
// A stroke crosses at most the view's width between two frames; with its fits it must still
// be drawn within a frame.
GOAL_TIME("BM_BrushStroke", 16000, "a brush stroke across the view, fitted");

} // namespace
