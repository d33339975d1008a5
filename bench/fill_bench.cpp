// The flood fill on the largest level, open and winding, against a plain breadth-first search
// that writes the same cells through PutTile.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <utility>

#include "editor/editor.h"
#include "editor/fill.h"
#include "editor/view.h"
#include "level/level.h"
#include "screen/images.h"

#include "compare.h"
#include "patterned_level.h"

namespace {

constexpr int Width = 184;
constexpr int Height = 178;

void SetUpLevel(bool winding) {
    SetUpPlainLevel(143);
    if (winding) {
        // Walls in every other row, open at alternating ends: one corridor through all rows.
        for (int r = 1; r < Height; r += 2)
            for (int c = 0; c < Width; c++)
                if (c != ((r / 2) % 2 == 0 ? Width - 1 : 0)) TheLevel.TilePlane[r * Width + c] = 1;
    }
}

void BreadthFirstFill(int16_t col, int16_t row, int16_t tile) {
    const int16_t target = TileAt(col, row);
    if (target == tile) return;
    std::deque<std::pair<int16_t, int16_t>> queue{{col, row}};
    PutTile(col, row, tile);
    while (!queue.empty()) {
        const auto [c, r] = queue.front();
        queue.pop_front();
        const std::pair<int, int> next[] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
        for (const auto& [nc, nr] : next) {
            if (nc < 0 || nr < 0 || nc >= TheLevel.LevelWidth || nr >= TheLevel.LevelHeight)
                continue;
            if (TileAt(static_cast<int16_t>(nc), static_cast<int16_t>(nr)) != target) continue;
            PutTile(static_cast<int16_t>(nc), static_cast<int16_t>(nr), tile);
            queue.push_back({static_cast<int16_t>(nc), static_cast<int16_t>(nr)});
        }
    }
}

template <void (*Fill)(int16_t, int16_t, int16_t)> void BM_Fill(benchmark::State& state) {
    SetUpLevel(state.range(0) != 0);
    int16_t tile = 143;
    for (auto _ : state) {
        const int16_t next = tile == 143 ? 7 : 143; // fill back and forth over the same area
        Fill(0, 0, next);
        tile = next;
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_Fill<FloodFill>)->Arg(0)->Arg(1)->ArgName("winding");
BENCHMARK(BM_Fill<BreadthFirstFill>)->Arg(0)->Arg(1)->ArgName("winding");

GOAL_RATIO("BM_Fill<FloodFill>/winding:1", "BM_Fill<BreadthFirstFill>/winding:1", 3,
           "winding FloodFill 184x178 / plain BFS");
GOAL_RATIO("BM_Fill<FloodFill>/winding:0", "BM_Fill<BreadthFirstFill>/winding:0", 3,
           "open FloodFill 184x178 / plain BFS");

} // namespace
