// The layout of the data file quoredit.dat, named once: the editor's loaders read it, and the
// tools that build, unpack and pack data files write and check it.
#pragma once

#include <cstdint>

// The header: eight little-endian 32-bit offsets, each to a section that starts with a 32-bit
// count. Set s (0, 1, 2) has its sprites' section offset at 4 s and its tiles' at 16 + 4 s;
// the two shared pictures' offset is at 12, the font's at 28.
constexpr int32_t DatHeaderSize = 32;
constexpr int32_t DatSharedField = 12;
constexpr int32_t DatFontField = 28;
constexpr int32_t DatSpriteField(int32_t set) {
    return 4 * set;
}
constexpr int32_t DatTileField(int32_t set) {
    return 16 + 4 * set;
}
// A section's count comes before its records.
constexpr int32_t DatCountSize = 4;

// Records: an ImageRecord is a width byte, a height byte and width x height pixels.
constexpr int32_t DatTileRecordSize = 2 + 16 * 16;
constexpr int32_t DatGlyphRecordSize = 2 + 8 * 8;
constexpr int32_t DatGlyphCount = 128;
constexpr int32_t DatMaxTiles = 690;
constexpr int32_t DatMaxSprites = 18;
constexpr int32_t DatMaxPictureArea = 32767;

// The exit screen: the file's last bytes, 80 x 23 character and attribute pairs.
constexpr int32_t DatExitScreenCells = 80 * 23;
constexpr int32_t DatExitScreenSize = 2 * DatExitScreenCells;

// The names of tiles and sprites (text, as data/names.txt holds it) may stand just before the
// exit screen, followed by their length in bytes (32 bits) and these four bytes. The pictures'
// loaders never read there, so a file without names keeps the layout above exactly.
constexpr char DatNamesMark[4] = {'Q', 'N', 'A', 'M'};
constexpr int32_t DatNamesTrailerSize = 8;
constexpr int32_t DatMaxNamesSize = 1 << 20;
