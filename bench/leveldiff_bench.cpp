// Comparing and merging the largest levels, as quortool diff and merge do for git: what a
// designer waits for on every git diff and merge of a level, against opening the files.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "level/level.h"
#include "level/levelcodec.h"
#include "level/leveldiff.h"
#include "level/levelfile.h"
#include "platform/dos_host.h"

#include "compare.h"
#include "patterned_level.h"
#include "scratch_drive.h"

namespace {

// The largest level, 184 x 178, of 40 tiles with a sprite on every 17th cell, then edited
// the way `edit` says (0 none, 1 the left half's changes, 2 the right half's), and saved as
// D:\NAME: scattered single cells and a filled rectangle on each side, so that the diff has
// both many small areas and a large one to find.
void SaveVersion(const char* name, int edit) {
    MakeLargestLevel();
    if (edit != 0) {
        const int left = edit == 1 ? 2 : 92;
        for (int row = 2; row < 176; row += 3)
            for (int col = left; col < left + 90; col += 7)
                TheLevel.TilePlane[size_t(row) * 184 + size_t(col)] = 13;
        for (int row = 40; row < 80; row++)
            for (int col = left + 10; col < left + 60; col++)
                TheLevel.SpritePlane[size_t(row) * 184 + size_t(col)] = int16_t(edit);
    }
    if (WriteLevelFile(std::string("D:\\") + name) != 1) std::abort();
}

// A level file read whole and decoded straight into `level`, as quortool reads its inputs.
// The bytes and the level keep their memory from round to round, as the editor's level does
// for ReadLevelFile.
void Load(const std::string& root, const char* name, std::vector<uint8_t>& bytes, Level& level) {
    const int fd = open((root + "/" + name).c_str(), O_RDONLY);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0) std::abort();
    bytes.resize(size_t(st.st_size));
    if (read(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size())) std::abort();
    close(fd);
    if (DecodeLevel(bytes, level).status != kLevelDecoded) std::abort();
}

void BM_ReadTwoLargestLevels(benchmark::State& state) {
    ScratchDrive drive;
    SaveVersion("A.ZT1", 0);
    SaveVersion("B.ZT1", 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadLevelFile("D:\\A.ZT1"));
        benchmark::DoNotOptimize(ReadLevelFile("D:\\B.ZT1"));
    }
}
BENCHMARK(BM_ReadTwoLargestLevels)->Unit(benchmark::kMillisecond);

// Both files read into level values and compared, as quortool diff does before it prints.
void BM_DiffTwoLargestLevels(benchmark::State& state) {
    ScratchDrive drive;
    SaveVersion("A.ZT1", 0);
    SaveVersion("B.ZT1", 1);
    std::vector<uint8_t> bytes;
    Level a, b;
    for (auto _ : state) {
        Load(drive.root, "A.ZT1", bytes, a);
        Load(drive.root, "B.ZT1", bytes, b);
        benchmark::DoNotOptimize(DiffLevels(a, b).Areas.data());
    }
}
BENCHMARK(BM_DiffTwoLargestLevels)->Unit(benchmark::kMillisecond);

GOAL_RATIO("BM_DiffTwoLargestLevels", "BM_ReadTwoLargestLevels", 2,
           "diff of two 184x178 / reading both");

void BM_ReadThreeLargestLevels(benchmark::State& state) {
    ScratchDrive drive;
    SaveVersion("BASE.ZT1", 0);
    SaveVersion("OURS.ZT1", 1);
    SaveVersion("THEIRS.ZT1", 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadLevelFile("D:\\BASE.ZT1"));
        benchmark::DoNotOptimize(ReadLevelFile("D:\\OURS.ZT1"));
        benchmark::DoNotOptimize(ReadLevelFile("D:\\THEIRS.ZT1"));
    }
}
BENCHMARK(BM_ReadThreeLargestLevels)->Unit(benchmark::kMillisecond);

// The three read and merged, as the merge driver does before it saves the result over ours.
// The save is the editor's own (WriteLevelFile's codec and safe save), whose time
// levelfile_bench holds against a plain write; here it is measured apart.
void BM_MergeThreeLargestLevels(benchmark::State& state) {
    ScratchDrive drive;
    SaveVersion("BASE.ZT1", 0);
    SaveVersion("OURS.ZT1", 1);
    SaveVersion("THEIRS.ZT1", 2);
    std::vector<MergeConflict> conflicts;
    std::vector<uint8_t> bytes;
    Level base, merged, theirs;
    for (auto _ : state) {
        Load(drive.root, "BASE.ZT1", bytes, base);
        Load(drive.root, "OURS.ZT1", bytes, merged);
        Load(drive.root, "THEIRS.ZT1", bytes, theirs);
        benchmark::DoNotOptimize(MergeLevels(base, merged, theirs, conflicts));
    }
}
BENCHMARK(BM_MergeThreeLargestLevels)->Unit(benchmark::kMillisecond);

// The merged level encoded as the file the driver writes.
void BM_EncodeMergedLevel(benchmark::State& state) {
    ScratchDrive drive;
    SaveVersion("OURS.ZT1", 1);
    std::vector<uint8_t> bytes, out;
    Level level;
    Load(drive.root, "OURS.ZT1", bytes, level);
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncodeLevel(level, out));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_EncodeMergedLevel)->Unit(benchmark::kMillisecond);

GOAL_RATIO("BM_MergeThreeLargestLevels", "BM_ReadThreeLargestLevels", 3,
           "merge of three 184x178 / reading the three");

} // namespace
