// The reference codec of the level file format for the tests and fuzzers: level files built
// from planes or from raw words, and a reader that follows the format's rules as plainly as
// possible, kept apart from the editor's own codec so that each can hold the other to them;
// and the levels the tests build (bordered or filled with one tile) and change cell by cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace levelcodec {

// The most cells a level file can describe: its plane-size word holds twice the padded cell
// count in 16 bits, and the padding makes that a multiple of eight.
constexpr int64_t MostCells = 32760;
constexpr uint16_t RunMarker = 0xFEFE;

// A level as the tests see it: size and the two planes, row-major, width * height cells each.
struct RefLevel {
    int32_t width = 0, height = 0;
    std::vector<uint16_t> tiles, sprites;
    int16_t Tile(int c, int r) const {
        return static_cast<int16_t>(tiles[static_cast<size_t>(r) * width + c]);
    }
    int16_t Sprite(int c, int r) const {
        return static_cast<int16_t>(sprites[static_cast<size_t>(r) * width + c]);
    }
};

inline void PutWord(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

// A level file with the given size and header numbers, and `coded` as the words from byte 20
// on, taken as they are: for files that no save would write.
inline std::vector<uint8_t> LevelBytes(int16_t width, int16_t height,
                                       const std::vector<uint16_t>& coded, uint32_t lengthField = 0,
                                       uint16_t planeSize = 0) {
    std::vector<uint8_t> out;
    PutWord(out, lengthField & 0xFFFF);
    PutWord(out, lengthField >> 16);
    PutWord(out, static_cast<uint16_t>(width));
    PutWord(out, static_cast<uint16_t>(height));
    PutWord(out, 2);
    for (int i = 0; i < 4; i++)
        PutWord(out, 0);
    PutWord(out, planeSize);
    for (uint16_t v : coded)
        PutWord(out, v);
    return out;
}

// The bytes a save must produce: plain words throughout, the header's eight zeros as one run,
// and 0xFEFE (which would read as a run marker) as a run of one.
inline std::vector<uint8_t> EncodeLevel(const RefLevel& level) {
    const uint32_t cells = static_cast<uint32_t>(level.width * level.height);
    const uint32_t padded = (cells + 7) / 8 * 8;
    std::vector<uint16_t> coded = {RunMarker, 8, 0};
    for (const std::vector<uint16_t>* plane : {&level.tiles, &level.sprites}) {
        for (uint16_t v : *plane) {
            if (v == RunMarker) {
                coded.push_back(RunMarker);
                coded.push_back(1);
            }
            coded.push_back(v);
        }
        for (uint32_t i = cells; i < padded; i++)
            coded.push_back(0);
    }
    return LevelBytes(static_cast<int16_t>(level.width), static_cast<int16_t>(level.height), coded,
                      32 + 4 * padded, static_cast<uint16_t>(2 * padded));
}

// Reads a level the way the editor must: size at bytes 4 and 6 (signed), words from byte 20
// on, a marker followed by a count (0 to 65535) and a value, missing count or value bytes read
// as 0, a partial plain word ends the file; eight header words, the tile plane, its padding
// and the sprite plane in that order, anything after them ignored, anything missing 0.
// False, with the planes untouched, for a size the format cannot hold.
inline bool DecodeLevel(const uint8_t* data, size_t size, RefLevel& level) {
    auto word = [&](size_t at) -> uint16_t {
        const uint32_t lo = at < size ? data[at] : 0;
        const uint32_t hi = at + 1 < size ? data[at + 1] : 0;
        return static_cast<uint16_t>(lo | hi << 8);
    };
    level.width = static_cast<int16_t>(word(4));
    level.height = static_cast<int16_t>(word(6));
    const int64_t cells = int64_t{level.width} * level.height;
    if (level.width < 1 || level.height < 1 || cells > MostCells) return false;
    const int64_t padded = (cells + 7) / 8 * 8;
    level.tiles.assign(static_cast<size_t>(cells), 0);
    level.sprites.assign(static_cast<size_t>(cells), 0);
    int64_t k = -8; // position in the planes; the header's words come first
    auto place = [&](uint16_t v) {
        if (k >= 0 && k < cells) level.tiles[static_cast<size_t>(k)] = v;
        if (k >= padded) level.sprites[static_cast<size_t>(k - padded)] = v;
        return ++k < padded + cells;
    };
    for (size_t at = 20; at + 2 <= size;) {
        const uint16_t v = word(at);
        at += 2;
        if (v != RunMarker) {
            if (!place(v)) break;
            continue;
        }
        const uint16_t count = word(at), value = word(at + 2);
        at += 4;
        bool more = true;
        for (uint32_t i = 0; i < count && more; i++)
            more = place(value);
        if (!more) break;
    }
    return true;
}

inline bool DecodeLevel(const std::vector<uint8_t>& bytes, RefLevel& level) {
    return DecodeLevel(bytes.data(), bytes.size(), level);
}

// The same bytes as a string, for tests that keep files as strings.
inline std::string AsString(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The file a save of `level` writes, as a string, to compare with a file read back whole.
inline std::string FileBytes(const RefLevel& level) {
    return AsString(EncodeLevel(level));
}

// A level of `width` x `height` cells all of `tile`, no sprites.
inline RefLevel FilledLevel(int32_t width, int32_t height, uint16_t tile) {
    const size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height);
    return RefLevel{width, height, std::vector<uint16_t>(cells, tile),
                    std::vector<uint16_t>(cells, 0)};
}

// The levels the tests start from: `width` x `height` cells, a border two cells deep of
// `border` (the wall, 144, unless told otherwise) around an inside of the empty tile 143, and
// no sprites.
inline RefLevel EmptyLevel(int32_t width, int32_t height, uint16_t border = 144) {
    RefLevel level{width, height, {}, {}};
    for (int32_t r = 0; r < height; r++)
        for (int32_t c = 0; c < width; c++)
            level.tiles.push_back(c < 2 || r < 2 || c >= width - 2 || r >= height - 2 ? border
                                                                                      : 143);
    level.sprites.assign(level.tiles.size(), 0);
    return level;
}

inline void SetTile(RefLevel& level, int c, int r, uint16_t tile) {
    level.tiles[static_cast<size_t>(r) * level.width + c] = tile;
}
inline void SetSprite(RefLevel& level, int c, int r, uint16_t sprite) {
    level.sprites[static_cast<size_t>(r) * level.width + c] = sprite;
}

// "" when `file` holds exactly the bytes a save of `expected` writes; else what differs first:
// no level, its size, the first cell that differs, or the coding of the same cells.
inline std::string LevelDifference(const std::string& file, const RefLevel& expected) {
    if (file == FileBytes(expected)) return "";
    RefLevel saved;
    if (!DecodeLevel(std::vector<uint8_t>(file.begin(), file.end()), saved))
        return "no level saved";
    if (saved.width != expected.width || saved.height != expected.height)
        return "size " + std::to_string(saved.width) + "x" + std::to_string(saved.height);
    for (int r = 0; r < saved.height; r++)
        for (int c = 0; c < saved.width; c++)
            if (saved.Tile(c, r) != expected.Tile(c, r) ||
                saved.Sprite(c, r) != expected.Sprite(c, r))
                return "cell " + std::to_string(c) + "," + std::to_string(r) + ": tile " +
                       std::to_string(saved.Tile(c, r)) + " sprite " +
                       std::to_string(saved.Sprite(c, r));
    return "the same cells, coded otherwise";
}

} // namespace levelcodec
