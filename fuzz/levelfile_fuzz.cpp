// Level files of any content: reading one must never touch memory outside the planes, and a
// level that was read must save and read back to exactly the same size and planes.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "fuzz_dir.h"
#include "level/level.h"
#include "level/levelfile.h"

static void Fail(const char* what) {
    std::fprintf(stderr, "levelfile_fuzz: %s\n", what);
    std::abort();
}

// The reading rules, written as plainly as possible to hold the fast reader to them: size at
// bytes 4 and 6, words from byte 20 on, a marker followed by a count (0 to 65535) and a
// value, missing count or value bytes read as 0, a partial plain word ends the file; eight
// header words, the tile plane, its padding and the sprite plane in that order.
static bool ReferenceRead(const uint8_t* data, size_t size, int32_t& width, int32_t& height,
                          std::vector<int16_t>& tiles, std::vector<int16_t>& sprites) {
    auto byte = [&](size_t at) -> uint32_t { return at < size ? data[at] : 0; };
    auto word = [&](size_t at) -> uint16_t {
        return static_cast<uint16_t>(byte(at) | byte(at + 1) << 8);
    };
    width = static_cast<int16_t>(word(4));
    height = static_cast<int16_t>(word(6));
    const int64_t cells = int64_t{width} * height;
    if (width < 1 || height < 1 || cells > MaxLevelCells) return false;
    const int64_t padded = (cells + 7) / 8 * 8;
    tiles.assign(static_cast<size_t>(cells) + 1, 0);
    sprites.assign(static_cast<size_t>(cells) + 1, 0);
    int64_t k = -8;
    auto place = [&](uint16_t v) {
        if (k >= 0 && k < cells) tiles[static_cast<size_t>(k)] = static_cast<int16_t>(v);
        if (k >= padded) sprites[static_cast<size_t>(k - padded)] = static_cast<int16_t>(v);
        return ++k < padded + cells;
    };
    for (size_t at = 20; at + 2 <= size;) {
        const uint16_t v = word(at);
        at += 2;
        if (v != 0xFEFE) {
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteFuzzFile("INPUT.ZT1", data, size);
    int32_t refWidth, refHeight;
    std::vector<int16_t> refTiles, refSprites;
    const bool readable = ReferenceRead(data, size, refWidth, refHeight, refTiles, refSprites);
    if (ReadLevelFile("D:\\INPUT.ZT1") != (readable ? 1 : 0))
        Fail("read where it should not, or not where it should");
    if (!readable) return 0;
    if (LevelWidth != refWidth || LevelHeight != refHeight || TilePlane != refTiles ||
        SpritePlane != refSprites)
        Fail("the planes read differ from the file's content");

    const int32_t cells = static_cast<int32_t>(LevelWidth) * LevelHeight;
    if (LevelWidth < 1 || LevelHeight < 1 || cells > MaxLevelCells) Fail("size out of range");
    if (TilePlane.size() != static_cast<size_t>(cells) + 1 ||
        SpritePlane.size() != static_cast<size_t>(cells) + 1)
        Fail("planes do not match the size");
    if (TilePlane[static_cast<size_t>(cells)] != 0 || SpritePlane[static_cast<size_t>(cells)] != 0)
        Fail("spare element not 0");

    const int16_t width = LevelWidth, height = LevelHeight;
    const std::vector<int16_t> tiles = TilePlane, sprites = SpritePlane;
    if (WriteLevelFile("D:\\COPY.ZT1") != 1) Fail("a level that was read could not be saved");
    // Another level in memory first, so the second read has to deliver everything itself.
    LevelWidth = 1;
    LevelHeight = 1;
    TilePlane.assign(2, 7);
    SpritePlane.assign(2, 7);
    if (ReadLevelFile("D:\\COPY.ZT1") != 1) Fail("a saved level could not be read");
    if (LevelWidth != width || LevelHeight != height) Fail("size changed on the way round");
    if (TilePlane != tiles || SpritePlane != sprites) Fail("planes changed on the way round");
    return 0;
}
