// The level file's format, named once for the codec and the tools: a header of ten
// little-endian words, then the run-length-coded words of eight zero header words, the tile
// plane and the sprite plane, each plane padded with zeros to a multiple of 8 words.
#pragma once

#include <cstdint>

// Byte offsets of the header's fields.
constexpr int32_t LevelLengthField = 0;     // 32-bit: decoded length in bytes, 32 + 4 x padded
constexpr int32_t LevelWidthField = 4;      // 16-bit: columns, border included
constexpr int32_t LevelHeightField = 6;     // 16-bit: rows, border included
constexpr int32_t LevelPlanesField = 8;     // 16-bit: number of planes, 2
constexpr int32_t LevelPlaneSizeField = 18; // 16-bit: bytes of one padded plane
// The plain header ends here; the coded words follow.
constexpr int32_t LevelHeaderBytes = 20;
constexpr uint16_t LevelPlaneCount = 2;
// Header words 8 to 15 are all zero.
constexpr int32_t LevelZeroHeaderWords = 8;

// The most bytes of a file that are read as a level. A level's cells never need more than
// about 400 KB, even with every cell a run of its own; only a file padded with empty runs
// could hold cells past this point, and there they count as missing.
constexpr int32_t LevelFileReadLimit = 16 << 20;

// The word that starts a run: marker, count, value.
constexpr uint16_t LevelRunMarker = 0xFEFE;

// A plane's length in words: the cells, padded to a multiple of 8.
constexpr int32_t PaddedPlaneLength(int32_t cells) {
    return (cells + 7) / 8 * 8;
}
// The header's length field for a level of `cells` cells.
constexpr uint32_t LevelDecodedLength(int32_t cells) {
    return static_cast<uint32_t>(32 + 4 * PaddedPlaneLength(cells));
}
