// The level file codec and the directory search on the largest level and a full directory:
// what the user waits for when saving, opening and browsing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "filesys/filefunc.h"
#include "level/level.h"
#include "level/levelfile.h"
#include "platform/dos_host.h"

namespace {

// A scratch directory mapped as drive D for the length of one benchmark.
struct ScratchDrive {
    std::string root;
    ScratchDrive() {
        char pattern[] = "/tmp/quorbench-XXXXXX";
        root = mkdtemp(pattern);
        DosHostReset();
        DosMapDrive('D', root);
    }
    ~ScratchDrive() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        DosHostReset();
    }
};

void MakeLargestLevel() {
    LevelWidth = 184;
    LevelHeight = 178;
    TilePlane.assign(184 * 178 + 1, 0);
    SpritePlane.assign(184 * 178 + 1, 0);
    for (size_t i = 0; i < 184 * 178; i++) {
        TilePlane[i] = static_cast<int16_t>(143 + i % 40);
        SpritePlane[i] = static_cast<int16_t>(i % 17 == 0 ? 3 : 0);
    }
}

void BM_WriteLargestLevel(benchmark::State& state) {
    ScratchDrive drive;
    MakeLargestLevel();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteLevelFile("D:\\BIG.ZT1"));
}
BENCHMARK(BM_WriteLargestLevel)->Unit(benchmark::kMillisecond);

void BM_ReadLargestLevel(benchmark::State& state) {
    ScratchDrive drive;
    MakeLargestLevel();
    WriteLevelFile("D:\\BIG.ZT1");
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadLevelFile("D:\\big.zt1"));
}
BENCHMARK(BM_ReadLargestLevel)->Unit(benchmark::kMillisecond);

// Listing a directory of 500 level files and 50 subdirectories the way the file browser does.
void BM_ListDirectory(benchmark::State& state) {
    ScratchDrive drive;
    for (int i = 0; i < 500; i++)
        std::ofstream(drive.root + "/lvl" + std::to_string(i) + ".zt1");
    for (int i = 0; i < 50; i++)
        std::filesystem::create_directory(drive.root + "/d" + std::to_string(i));
    for (auto _ : state) {
        std::vector<std::string> names;
        for (std::string n = FindFile("D:\\*.*", 16); !n.empty(); n = FindFile("", 16))
            names.push_back(n);
        for (std::string n = FindFile("D:\\*.zt1", 0); !n.empty(); n = FindFile("", 0))
            names.push_back(n);
        SortStrings(names, 0, static_cast<int>(names.size()) - 1);
        benchmark::DoNotOptimize(names.data());
    }
}
BENCHMARK(BM_ListDirectory)->Unit(benchmark::kMillisecond);

} // namespace
