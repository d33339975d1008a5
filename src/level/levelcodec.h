// The level file codec over bytes in memory: a level file's bytes into a level value and a
// level value into the bytes of its file. No file is opened here; levelfile.cpp reads and
// writes the files, quortool and the fuzzer use these directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "level/levelvalue.h"

// What a decode found. A file that ends early is still a level: the cells it does not reach
// are 0, as the editor has always read them, and missingCells says how many there are.
enum LevelDecodeStatus : int16_t {
    kLevelDecoded = 0,
    kLevelSizeNotPositive, // width or height (bytes 4 to 7, missing bytes 0) below 1
    kLevelTooManyCells,    // more cells than the plane-size word can describe (MaxLevelCells)
};

struct LevelDecodeResult {
    LevelDecodeStatus status = kLevelDecoded;
    // Cell values of either plane that the bytes did not hold: those after the end of the
    // file, and the copies of a run whose value word the file cut off. 0 for a whole file,
    // at most 2 x width x height.
    int32_t missingCells = 0;
};

// Decodes the `size` bytes at `bytes` as a level file. On kLevelDecoded `level` holds the
// level (planes of width * height + 1 elements, the spare one 0); otherwise it is untouched.
LevelDecodeResult DecodeLevel(const uint8_t* bytes, size_t size, Level& level);
inline LevelDecodeResult DecodeLevel(const std::vector<uint8_t>& bytes, Level& level) {
    return DecodeLevel(bytes.data(), bytes.size(), level);
}

// The bytes of `level`'s file into `out`. 1 = done, 0 = a level the format cannot hold (a
// size below 1 or above MaxLevelCells cells, or planes shorter than the size), `out` then
// untouched.
int16_t EncodeLevel(const Level& level, std::vector<uint8_t>& out);
