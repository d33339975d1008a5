// Frame presentation in the SDL window: the palette conversion of the 320x200 frame into the
// streaming texture and the present, the work done for every frame that changed. Needs a
// display (`make bench` runs it under Xvfb).
#include <benchmark/benchmark.h>

#include <cstring>

#include "backend/sdl_backend.h"
#include "compare.h"
#include "platform/platform.h"
#include "screen/screen.h"

namespace {

bool Started() {
    static const bool started = [] {
        if (SdlBackendStart() != 0) return false;
        PlatformGraphicsMode();
        ResetPalette();
        for (int i = 0; i < ScreenWidth * ScreenHeight; i++)
            ScreenPixels[i] = static_cast<uint8_t>(i * 7 + i / ScreenWidth);
        return true;
    }();
    return started;
}

// The whole frame converted through the palette and shown, as after a palette change or
// a dialog that repaints everything.
void BM_PresentWholeFrame(benchmark::State& state) {
    if (!Started()) {
        state.SkipWithError("no display");
        return;
    }
    for (auto _ : state)
        SdlPresentNow(true);
}
BENCHMARK(BM_PresentWholeFrame)->Unit(benchmark::kMicrosecond);

// One tile changed, the usual frame while editing: only its rectangle is converted and shown.
void BM_PresentOneTile(benchmark::State& state) {
    if (!Started()) {
        state.SkipWithError("no display");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        for (int y = 0; y < 16; y++)
            ScreenPixels[(64 + y) * ScreenWidth + 96 + i % 16] ^= 1;
        i++;
        SdlPresentNow(false);
    }
}
BENCHMARK(BM_PresentOneTile)->Unit(benchmark::kMicrosecond);

GOAL_TIME("BM_PresentWholeFrame", 1000, "presenting the whole frame");
GOAL_TIME("BM_PresentOneTile", 1000, "presenting a changed tile");

} // namespace
