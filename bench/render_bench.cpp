// Rendering the largest level to a PNG picture (the whole level drawn with the view's code,
// then encoded) against libpng encoding the same finished picture alone: the drawing must
// cost little beside the compression.
#include <benchmark/benchmark.h>

#include <vector>

#include "compare.h"
#include "editor/levelpicture.h"
#include "level/level.h"
#include "platform/png.h"
#include "screen/datafile.h"
#include "screen/images.h"
#include "screen/screen.h"

namespace {

// The built-in pictures of the first tile set and a largest level laid out like a real one:
// walls round it, platforms of several materials, scenery and a sprite here and there.
void SetUpLevel() {
    static bool done = false;
    if (done) return;
    done = true;
    DataFile.DataFileDirectory = "C:\\nonexistent-directory-for-the-benchmark\\";
    TheLevel.TilesetIndex = 0;
    LoadGlyphs();
    LoadTileImages();
    LoadSpriteImages();
    ResetPalette();
    SetPaletteEntry(255, 63, 63, 63);
    TheLevel.LevelWidth = 184;
    TheLevel.LevelHeight = 178;
    TheLevel.TilePlane.assign(184 * 178 + 1, EmptyTile);
    TheLevel.SpritePlane.assign(184 * 178 + 1, 0);
    for (int r = 0; r < 178; r++) {
        for (int c = 0; c < 184; c++) {
            const size_t i = static_cast<size_t>(r) * 184 + static_cast<size_t>(c);
            if (r < 2 || c < 2 || r >= 176 || c >= 182)
                TheLevel.TilePlane[i] = 144;
            else if (r % 6 == 0 && (c / 9) % 3 != 1)
                TheLevel.TilePlane[i] = static_cast<int16_t>(13 * ((c / 27) % 8) + c % 5);
            else if ((r * 31 + c * 17) % 97 == 0)
                TheLevel.TilePlane[i] = static_cast<int16_t>(150 + (r + c) % 60);
            if (r % 6 == 5 && (c * 7 + r) % 23 == 0)
                TheLevel.SpritePlane[i] = static_cast<int16_t>(1 + (r + c) % Pictures.SpriteCount);
        }
    }
    TheLevel.RawSpriteMode = 0;
}

void BM_RenderLargestLevel(benchmark::State& state) {
    SetUpLevel();
    std::vector<uint8_t> pixels, png;
    for (auto _ : state) {
        DrawLevelPicture(pixels, 1, 0, 0);
        EncodePng(184 * 16, 178 * 16, pixels.data(), Palette, nullptr, png);
        benchmark::DoNotOptimize(png.data());
    }
}
BENCHMARK(BM_RenderLargestLevel)->Unit(benchmark::kMillisecond);

void BM_EncodeFinishedPicture(benchmark::State& state) {
    SetUpLevel();
    std::vector<uint8_t> pixels, png;
    DrawLevelPicture(pixels, 1, 0, 0);
    for (auto _ : state) {
        EncodePng(184 * 16, 178 * 16, pixels.data(), Palette, nullptr, png);
        benchmark::DoNotOptimize(png.data());
    }
}
BENCHMARK(BM_EncodeFinishedPicture)->Unit(benchmark::kMillisecond);

} // namespace

GOAL_RATIO("BM_RenderLargestLevel", "BM_EncodeFinishedPicture", 1.5,
           "render 184x178 to PNG / encoding the finished picture");
