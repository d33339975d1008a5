// The level file codec and the directory search on the largest level and a full directory:
// what the user waits for when saving, opening and browsing.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "filesys/filefunc.h"
#include "level/level.h"
#include "level/levelfile.h"
#include "platform/dos_host.h"

#include "compare.h"
#include "patterned_level.h"
#include "scratch_drive.h"

namespace {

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

// Baselines: the same bytes read and written with plain system calls, the write going the
// same way as a save (a temporary file, flushed to the disk, then renamed over the level).
std::vector<char> ReadWhole(const std::string& path) {
    std::vector<char> bytes;
    int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return bytes;
    char chunk[65536];
    ssize_t n;
    while ((n = read(fd, chunk, sizeof chunk)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    close(fd);
    return bytes;
}

void BM_PlainReadSameBytes(benchmark::State& state) {
    ScratchDrive drive;
    MakeLargestLevel();
    WriteLevelFile("D:\\BIG.ZT1");
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadWhole(drive.root + "/BIG.ZT1").data());
}
BENCHMARK(BM_PlainReadSameBytes)->Unit(benchmark::kMillisecond);

void BM_PlainWriteSameBytes(benchmark::State& state) {
    ScratchDrive drive;
    MakeLargestLevel();
    WriteLevelFile("D:\\BIG.ZT1");
    const std::vector<char> bytes = ReadWhole(drive.root + "/BIG.ZT1");
    const std::string temp = drive.root + "/.BIG.ZT1.tmp", path = drive.root + "/BIG.ZT1";
    for (auto _ : state) {
        int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        benchmark::DoNotOptimize(write(fd, bytes.data(), bytes.size()));
        fsync(fd);
        close(fd);
        rename(temp.c_str(), path.c_str());
    }
}
BENCHMARK(BM_PlainWriteSameBytes)->Unit(benchmark::kMillisecond);

GOAL_RATIO("BM_ReadLargestLevel", "BM_PlainReadSameBytes", 3, "ReadLevelFile 184x178 / plain read");
GOAL_RATIO("BM_WriteLargestLevel", "BM_PlainWriteSameBytes", 3,
           "WriteLevelFile 184x178 / plain write");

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
