// The level overview of the largest level (184 x 178 at one pixel a cell): drawing it again for
// a key, from the picture made when it opened, against memcpy of the frame, also where the
// map pans; and opening it (the picture made from the level, then drawn).
#include <benchmark/benchmark.h>

#include "compare.h"
#include "level/editstate.h"
#include "level/level.h"
#include "screen/images.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "ui/overview.h"

namespace {

// Tiles with a pattern, every sprite slot filled, and a level of 50 different tiles with a
// sprite on every 7th cell, as the view's benchmark has it.
void SetUpLevel() {
    ResetPalette();
    for (int t = 0; t < MaxTiles; t++) {
        TileImages[t][0] = 16;
        TileImages[t][1] = 16;
        for (int i = 0; i < 256; i++)
            TileImages[t][2 + i] = static_cast<uint8_t>(t * 3 + i);
        TileSlotFilled[t] = true;
    }
    TileCount = 520;
    LevelWidth = 184;
    LevelHeight = 178;
    TilePlane.assign(184 * 178 + 1, 0);
    SpritePlane.assign(184 * 178 + 1, 0);
    for (size_t i = 0; i < 184 * 178; i++) {
        TilePlane[i] = static_cast<int16_t>(143 + i % 50);
        SpritePlane[i] = static_cast<int16_t>(i % 7 == 0 ? 1 + i % MaxSprites : 0);
    }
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

// The worst key: on a level wider than the screen (400 x 81) the rectangle jumps between the
// level's two ends, so that the map is made again from the picture for every key.
void BM_OverviewDrawPanning(benchmark::State& state) {
    SetUpLevel();
    LevelWidth = 400;
    LevelHeight = 81;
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

} // namespace
