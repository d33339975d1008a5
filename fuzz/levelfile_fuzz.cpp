// Level files of any content through the codec: decoding must never touch memory outside the
// planes and must agree with the reference reader, and a level that was decoded must encode
// and decode back to exactly the same size and planes, with no cell missing.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "level/level.h"
#include "level/levelcodec.h"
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
    int32_t refWidth, refHeight;
    std::vector<int16_t> refTiles, refSprites;
    const bool readable = ReferenceRead(data, size, refWidth, refHeight, refTiles, refSprites);
    // Another level in the value first, so that a decode has to deliver everything itself
    // and a refused one can be seen to leave it alone.
    Level level = BlankLevel(1, 1);
    level.tiles.assign(2, 7);
    const LevelDecodeResult result = DecodeLevel(data, size, level);
    if ((result.status == kLevelDecoded) != readable)
        Fail("decoded where it should not, or not where it should");
    if (!readable) {
        if (level.width != 1 || level.height != 1 || level.tiles != std::vector<int16_t>(2, 7))
            Fail("a refused decode changed the level");
        return 0;
    }
    if (level.width != refWidth || level.height != refHeight || level.tiles != refTiles ||
        level.sprites != refSprites)
        Fail("the planes decoded differ from the file's content");

    const int32_t cells = level.Cells();
    if (level.width < 1 || level.height < 1 || cells > MaxLevelCells) Fail("size out of range");
    if (level.tiles.size() != static_cast<size_t>(cells) + 1 ||
        level.sprites.size() != static_cast<size_t>(cells) + 1)
        Fail("planes do not match the size");
    if (level.tiles[static_cast<size_t>(cells)] != 0 ||
        level.sprites[static_cast<size_t>(cells)] != 0)
        Fail("spare element not 0");
    if (result.missingCells < 0 || result.missingCells > 2 * cells)
        Fail("more cells missing than the level has");

    std::vector<uint8_t> bytes;
    if (EncodeLevel(level, bytes) != 1) Fail("a level that was decoded could not be encoded");
    Level back = BlankLevel(1, 1);
    const LevelDecodeResult again = DecodeLevel(bytes, back);
    if (again.status != kLevelDecoded) Fail("an encoded level could not be decoded");
    if (again.missingCells != 0) Fail("an encoded level lacks cells");
    if (back.width != level.width || back.height != level.height) Fail("size changed");
    if (back.tiles != level.tiles || back.sprites != level.sprites) Fail("planes changed");
    return 0;
}
