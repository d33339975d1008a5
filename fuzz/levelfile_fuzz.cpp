// Level files of any content: reading one must never touch memory outside the planes, and a
// level that was read must save and read back to exactly the same size and planes.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "fuzz_dir.h"
#include "level/level.h"
#include "level/levelfile.h"
#include "level_codec.h"

static void Fail(const char* what) {
    std::fprintf(stderr, "levelfile_fuzz: %s\n", what);
    std::abort();
}

// The reference reader of the tests, with the planes in the editor's shape: signed values
// and one spare element of 0 after the last cell.
static bool ReferenceRead(const uint8_t* data, size_t size, int32_t& width, int32_t& height,
                          std::vector<int16_t>& tiles, std::vector<int16_t>& sprites) {
    levelcodec::Level level;
    if (!levelcodec::DecodeLevel(data, size, level)) return false;
    width = level.width;
    height = level.height;
    tiles.assign(level.tiles.begin(), level.tiles.end());
    sprites.assign(level.sprites.begin(), level.sprites.end());
    tiles.push_back(0);
    sprites.push_back(0);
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
