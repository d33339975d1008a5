// The level check on the largest level (184 x 178) laid out as a game's level is: floors,
// ladders, gaps to jump, items, a door and its key. The flood without physics and the whole
// check against a plain breadth-first search over the same non-solid cells.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "compare.h"
#include "level/level.h"
#include "level/levelcheck.h"
#include "level/tileclasses.h"

namespace {

constexpr int Width = 184;
constexpr int Height = 178;
constexpr int16_t Wall = 1, Floor = 12, Ladder = 101, Air = 143, Exit = 176, Item = 201, Door = 237,
                  Key = 241;

TileClasses BenchClasses() {
    TileClasses classes = ParseTileClasses("class 0 0-11 solid\n"
                                           "class 0 12 platform\n"
                                           "class 0 101 ladder\n"
                                           "class 0 176 exit\n"
                                           "class 0 201 item 500\n"
                                           "class 0 237 door red\n"
                                           "class 0 241 key red\n"
                                           "spriteclass 0 1-12 creature\n"
                                           "spriteclass 0 255 start\n",
                                           0);
    classes.tileCount = 520;
    classes.spriteCount = 12;
    return classes;
}

// A wall two cells deep around storeys six rows high: each floor has a gap every 23 columns
// to jump or fall through and a ladder every 31; a point item on every 9th cell above a
// floor, a creature on every 17th; the start at the bottom left, the exit behind the red
// door at the top right and the key in the middle.
Level BenchLevel() {
    Level level;
    level.LevelWidth = Width;
    level.LevelHeight = Height;
    level.TilePlane.assign(Width * Height + 1, Air);
    level.SpritePlane.assign(Width * Height + 1, 0);
    auto at = [&](int c, int r) -> int16_t& { return level.TilePlane[r * Width + c]; };
    for (int r = 0; r < Height; r++)
        for (int c = 0; c < Width; c++) {
            if (c < 2 || r < 2 || c >= Width - 2 || r >= Height - 2) {
                at(c, r) = Wall;
                continue;
            }
            const bool floorRow = r % 6 == 1 && r < Height - 3;
            if (floorRow && c % 23 > 2) at(c, r) = Floor;
            if (c % 31 == 5 && r > 7) at(c, r) = Ladder;
            if (!floorRow && (r + 1) % 6 == 1 && c % 9 == 0 && at(c, r) == Air) at(c, r) = Item;
            if (!floorRow && (r + 1) % 6 == 1 && c % 17 == 3)
                level.SpritePlane[r * Width + c] = static_cast<int16_t>(1 + c % 12);
        }
    level.SpritePlane[(Height - 3) * Width + 3] = 255;
    at(Width / 2, Height / 2 - 1) = Key;
    at(Width - 5, 6) = Door;
    at(Width - 3, 6) = Exit;
    return level;
}

struct BenchSetup {
    TileClasses classes = BenchClasses();
    Level level = BenchLevel();
};
const BenchSetup& Setup() {
    static const BenchSetup setup;
    return setup;
}

// The baseline: every non-solid cell reached from the start through its four neighbours,
// with nothing else to know.
void BM_PlainBfs(benchmark::State& state) {
    const BenchSetup& s = Setup();
    std::vector<uint8_t> solid(65536, 0);
    for (int t = 0; t < 12; t++)
        solid[t] = 1;
    const int32_t start = (Height - 3) * Width + 3;
    for (auto _ : state) {
        std::vector<uint8_t> seen(Width * Height, 0);
        std::vector<int32_t> queue;
        queue.reserve(Width * Height);
        queue.push_back(start);
        seen[start] = 1;
        for (size_t head = 0; head < queue.size(); head++) {
            const int32_t cell = queue[head];
            const int32_t c = cell % Width;
            const int32_t next[4] = {c > 0 ? cell - 1 : -1, c < Width - 1 ? cell + 1 : -1,
                                     cell - Width, cell + Width};
            for (int32_t n : next) {
                if (n < 0 || n >= Width * Height || seen[n]) continue;
                if (solid[static_cast<uint16_t>(s.level.TilePlane[n])]) continue;
                seen[n] = 1;
                queue.push_back(n);
            }
        }
        benchmark::DoNotOptimize(seen.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainBfs);

void BM_FloodWithoutPhysics(benchmark::State& state) {
    const BenchSetup& s = Setup();
    for (auto _ : state) {
        std::vector<uint8_t> reached = FloodWithoutPhysics(s.level, s.classes, 3, Height - 3);
        benchmark::DoNotOptimize(reached.data());
    }
}
BENCHMARK(BM_FloodWithoutPhysics);

// The whole check: the flood, the movement model's search and every other finding.
void BM_CheckLevel(benchmark::State& state) {
    const BenchSetup& s = Setup();
    for (auto _ : state) {
        CheckResult result = CheckLevel(s.level, s.classes);
        benchmark::DoNotOptimize(result.reach.data());
    }
}
BENCHMARK(BM_CheckLevel);

GOAL_RATIO("BM_FloodWithoutPhysics", "BM_PlainBfs", 3, "check without physics 184x178 / plain BFS");
GOAL_RATIO("BM_CheckLevel", "BM_PlainBfs", 20, "whole check with the model 184x178 / plain BFS");
// A check runs when F9 is pressed, the overview opens and a level is saved: one frame at most.
GOAL_TIME("BM_CheckLevel", 16000, "the whole check of 184 x 178");

} // namespace
