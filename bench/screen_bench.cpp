// The pixel traffic of the display: single blocks, a whole level view of tiles, a repaint of
// every text cell and a one-tile scroll of the view.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "screen/images.h"
#include "screen/screen.h"
#include "screen/text.h"

#include "compare.h"

namespace {

// Fills every tile slot with a 16 x 16 picture whose bytes differ from tile to tile, and the first
// 128 glyphs with 8 x 8 pictures in which two of every three pixels are 255.
void FillStore() {
    for (int t = 0; t < MaxTiles; t++) {
        Pictures.TileImages[t][0] = 16;
        Pictures.TileImages[t][1] = 16;
        for (int i = 0; i < 256; i++)
            Pictures.TileImages[t][2 + i] = static_cast<uint8_t>(t + i);
        Pictures.TileSlotFilled[t] = true;
    }
    Pictures.TileCount = MaxTiles;
    for (int c = 0; c < 128; c++) {
        Pictures.GlyphImages[c][0] = 8;
        Pictures.GlyphImages[c][1] = 8;
        for (int i = 0; i < 64; i++)
            Pictures.GlyphImages[c][2 + i] = static_cast<uint8_t>(i % 3 ? 255 : c);
    }
}

void BM_BlitBlock16(benchmark::State& state) {
    FillStore();
    for (auto _ : state) {
        // Tile 5's pixels start after its two size bytes, hence the + 2.
        BlitBlock(100, 60, 16, 16, Pictures.TileImages[5] + 2, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BlitBlock16);

void BM_BlitBlockTransparent16(benchmark::State& state) {
    FillStore();
    for (auto _ : state) {
        BlitBlockTransparent(100, 60, 16, 16, Pictures.TileImages[5] + 2, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BlitBlockTransparent16);

void BM_BlitBlockClipped(benchmark::State& state) {
    FillStore();
    for (auto _ : state) {
        // Placed 4 pixels left of the screen and at row 195, so on the 200-row frame only 12 of
        // its 16 columns and 5 of its 16 rows land, which exercises clipping on two edges at once.
        BlitBlock(-4, 195, 16, 16, Pictures.TileImages[5] + 2, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BlitBlockClipped);

// The 20 x 10 tiles of a full level view.
void BM_DrawTileView(benchmark::State& state) {
    FillStore();
    for (auto _ : state) {
        for (int row = 0; row < 10; row++) {
            for (int col = 0; col < 20; col++) {
                // Tile numbers 0 to 199, one per cell, so no two cells draw the same picture.
                DrawTile(static_cast<int16_t>(col * 16), static_cast<int16_t>(row * 16),
                         static_cast<int16_t>(row * 20 + col));
            }
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawTileView);

void BM_RestoreScreen(benchmark::State& state) {
    FillStore();
    // 1000 cells of 'A', a code below 128 and so within the glyphs FillStore made.
    std::string saved(1000, 'A');
    for (auto _ : state) {
        RestoreScreen(saved);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RestoreScreen);

void BM_ScrollView(benchmark::State& state) {
    std::memset(ScreenPixels, 3, sizeof ScreenPixels);
    for (auto _ : state) {
        // Widths 304 and 144 are the 320 x 160 view less one 16-pixel tile, so both copies stay
        // inside the view.
        CopyScreenRect(0, 0, 16, 0, 304, 160);
        CopyScreenRect(0, 0, 0, 16, 320, 144);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ScrollView);

// Baselines: the same bytes moved by memcpy, a tile's 16 rows of 16 and a whole frame.

void BM_MemcpyTileRows(benchmark::State& state) {
    FillStore();
    for (auto _ : state) {
        // The same 16 rows of tile 5 to the same place as BM_BlitBlock16, stepping a whole screen
        // row each time.
        for (int y = 0; y < 16; y++)
            std::memcpy(ScreenPixels + (60 + y) * ScreenWidth + 100,
                        Pictures.TileImages[5] + 2 + y * 16, 16);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyTileRows);

void BM_MemcpyFrame(benchmark::State& state) {
    MemcpyIntoFrame(state, sizeof ScreenPixels);
}
BENCHMARK(BM_MemcpyFrame);

GOAL_RATIO("BM_BlitBlock16", "BM_MemcpyTileRows", 2, "BlitBlock of a tile / memcpy of its rows");
GOAL_RATIO("BM_RestoreScreen", "BM_MemcpyFrame", 5, "RestoreScreen / memcpy of the frame");

} // namespace
