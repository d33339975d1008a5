// The level overview of the largest level (184 x 178 at one pixel a cell): drawing it again for
// a key, from the picture made when it opened, against memcpy of the frame, also where the
// map pans; and opening it (the picture made from the level, then drawn), also with the level
// check's marks.
#include <benchmark/benchmark.h>

#include <vector>

#include "compare.h"
#include "level/editstate.h"
#include "level/level.h"
#include "level/levelcheck.h"
#include "patterned_level.h"
#include "screen/images.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "ui/overview.h"

namespace {

// The patterned level of the view's benchmark, with the default palette.
void SetUpLevel() {
    ResetPalette();
    SetUpPatternedLevel();
}

// What each key in the overview costs: the whole screen drawn again from the level's picture,
// the rectangle moving back and forth.
void BM_OverviewDraw(benchmark::State& state) {
    SetUpLevel();
    MakeOverviewPicture();
    int16_t left = 40;
    for (auto _ : state) {
        DrawOverview(left, 40);
        left = left == 40 ? 41 : 40;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OverviewDraw);

// Opening it: the blocks of the level's tiles, the picture of every cell, then the screen.
void BM_OverviewOpen(benchmark::State& state) {
    SetUpLevel();
    for (auto _ : state) {
        MakeOverviewPicture();
        DrawOverview(40, 40);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OverviewOpen);

// Opening it with the level check's marks, a third of the cells marked: the check itself is
// measured in the level check's benchmark.
void BM_OverviewOpenMarked(benchmark::State& state) {
    SetUpLevel();
    std::vector<uint8_t> reach(static_cast<size_t>(TheLevel.LevelWidth) * TheLevel.LevelHeight);
    for (size_t i = 0; i < reach.size(); i++)
        reach[i] = static_cast<uint8_t>(i % 3 == 0   ? kCellSealed
                                        : i % 3 == 1 ? kCellOutOfModel
                                                     : kCellReached);
    for (auto _ : state) {
        MakeOverviewPicture(reach);
        DrawOverview(40, 40);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OverviewOpenMarked);

// The worst key: on a level wider than the screen (400 x 81) the rectangle jumps between the
// level's two ends, so that the map is made again from the picture for every key.
void BM_OverviewDrawPanning(benchmark::State& state) {
    SetUpLevel();
    TheLevel.LevelWidth = 400;
    TheLevel.LevelHeight = 81;
    MakeOverviewPicture();
    int16_t left = 0;
    for (auto _ : state) {
        DrawOverview(left, 40);
        left = left == 0 ? 380 : 0;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OverviewDrawPanning);

void BM_MemcpyFrame(benchmark::State& state) {
    MemcpyIntoFrame(state, sizeof ScreenPixels);
}
BENCHMARK(BM_MemcpyFrame);

GOAL_RATIO("BM_OverviewDraw", "BM_MemcpyFrame", 5, "overview 184 x 178, a key / memcpy of frame");
GOAL_RATIO("BM_OverviewDrawPanning", "BM_MemcpyFrame", 5, "overview 400 x 81 panning / memcpy");
// Opening makes the picture from every cell, which no copy of the frame can match; it is held
// to a millisecond, well within one frame of the display.
GOAL_TIME("BM_OverviewOpen", 1000, "opening the overview of 184 x 178");
GOAL_TIME("BM_OverviewOpenMarked", 1000, "opening it with the check's marks");

} // namespace
