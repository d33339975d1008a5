// The level codec over bytes in memory: levels that go round through their bytes, the sizes
// the format cannot hold, and files that end early, with how many cell values they lack.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <vector>

#include "level/levelcodec.h"
#include "level_codec.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A level of the given size whose cells hold values from `values`, cycled, the sprites in
// another order than the tiles.
Level CycledLevel(int16_t w, int16_t h, const std::vector<int16_t>& values) {
    Level level = BlankLevel(w, h);
    for (size_t i = 0; i < static_cast<size_t>(level.Cells()); i++) {
        level.tiles[i] = values[i % values.size()];
        level.sprites[i] = values[(i * 7 + 3) % values.size()];
    }
    return level;
}

// The same level in the reference codec's terms.
levelcodec::Level Reference(const Level& level) {
    levelcodec::Level ref{level.width, level.height, {}, {}};
    for (int32_t i = 0; i < level.Cells(); i++) {
        ref.tiles.push_back(static_cast<uint16_t>(level.tiles[static_cast<size_t>(i)]));
        ref.sprites.push_back(static_cast<uint16_t>(level.sprites[static_cast<size_t>(i)]));
    }
    return ref;
}

// The decoded level's cells, as the reference reader decodes the same bytes.
void ExpectSameCells(const Bytes& bytes, const Level& level) {
    levelcodec::Level ref;
    ASSERT_TRUE(levelcodec::DecodeLevel(bytes, ref));
    EXPECT_EQ(level.width, ref.width);
    EXPECT_EQ(level.height, ref.height);
    ASSERT_EQ(level.tiles.size(), ref.tiles.size() + 1);
    ASSERT_EQ(level.sprites.size(), ref.sprites.size() + 1);
    for (size_t i = 0; i < ref.tiles.size(); i++) {
        ASSERT_EQ(static_cast<uint16_t>(level.tiles[i]), ref.tiles[i]) << "tile " << i;
        ASSERT_EQ(static_cast<uint16_t>(level.sprites[i]), ref.sprites[i]) << "sprite " << i;
    }
    EXPECT_EQ(level.tiles.back(), 0);
    EXPECT_EQ(level.sprites.back(), 0);
}

TEST(LevelCodecTest, LevelsGoRoundThroughTheirBytes) {
    const std::vector<int16_t> values = {
        0, 1, 143, 144, -1, 32767, -32768, 255, -258 /* 0xFEFE */, -257, 0x7EFE};
    struct Case {
        int16_t w, h;
    } sizes[] = {{1, 1}, {2, 3}, {23, 5}, {24, 17}, {184, 178}, {8, 4095}, {32760, 1}};
    for (const Case& s : sizes) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        const Level level = CycledLevel(s.w, s.h, values);
        Bytes bytes;
        ASSERT_EQ(EncodeLevel(level, bytes), 1);
        // The bytes are those a save must write, and decode to the level itself.
        EXPECT_EQ(bytes, levelcodec::EncodeLevel(Reference(level)));
        Level back = BlankLevel(3, 3);
        const LevelDecodeResult result = DecodeLevel(bytes, back);
        EXPECT_EQ(result.status, kLevelDecoded);
        EXPECT_EQ(result.missingCells, 0);
        EXPECT_EQ(back.width, s.w);
        EXPECT_EQ(back.height, s.h);
        EXPECT_EQ(back.tiles, level.tiles);
        EXPECT_EQ(back.sprites, level.sprites);
    }
}

TEST(LevelCodecTest, SizesTheFormatCannotHoldAreNoLevels) {
    struct Case {
        const char* what;
        Bytes bytes;
        LevelDecodeStatus status;
    } cases[] = {
        {"width 0", levelcodec::LevelBytes(0, 5, {}), kLevelSizeNotPositive},
        {"height below 0", levelcodec::LevelBytes(4, -3, {}), kLevelSizeNotPositive},
        {"both below 0", levelcodec::LevelBytes(-4, -3, {}), kLevelSizeNotPositive},
        {"fewer than 8 bytes, height missing", {0x10, 0, 0, 0, 5}, kLevelSizeNotPositive},
        {"empty", {}, kLevelSizeNotPositive},
        {"181 x 181 = 32761 cells", levelcodec::LevelBytes(181, 181, {}), kLevelTooManyCells},
        {"7 x 4681 = 32767 cells", levelcodec::LevelBytes(7, 4681, {}), kLevelTooManyCells},
        {"32767 x 32767", levelcodec::LevelBytes(32767, 32767, {}), kLevelTooManyCells},
    };
    const Level before = CycledLevel(6, 6, {42, 7});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level level = before;
        EXPECT_EQ(DecodeLevel(c.bytes, level).status, c.status);
        EXPECT_EQ(level.width, before.width);
        EXPECT_EQ(level.tiles, before.tiles);
        EXPECT_EQ(level.sprites, before.sprites);
    }

    struct Unwritable {
        const char* what;
        Level level;
    } unwritable[] = {
        {"181 x 181", BlankLevel(181, 181)},
        {"width 0", BlankLevel(0, 5)},
        {"height below 0", BlankLevel(5, -1)},
        {"planes shorter than the size", Level{4, 4, std::vector<int16_t>(15), {}}},
    };
    for (const Unwritable& u : unwritable) {
        SCOPED_TRACE(u.what);
        Bytes out = {1, 2, 3};
        EXPECT_EQ(EncodeLevel(u.level, out), 0);
        EXPECT_EQ(out, (Bytes{1, 2, 3}));
    }
}

// A 3 x 3 level has 9 cells and 7 padding words in each plane: 18 cell values in all.
TEST(LevelCodecTest, FilesThatEndEarlyCountTheCellValuesTheyLack) {
    struct Case {
        const char* what;
        int16_t w, h;
        std::vector<uint16_t> coded;
        Bytes tail; // bytes after the coded words
        int32_t missing;
    } cases[] = {
        {"a whole file", 3, 3, {0xFEFE, 8, 0, 0xFEFE, 9 + 7 + 9, 4}, {}, 0},
        {"a whole file with bytes after the last cell",
         3,
         3,
         {0xFEFE, 8, 0, 0xFEFE, 9 + 7 + 9, 4, 1, 2},
         {0x33},
         0},
        {"a run past the last sprite cell", 3, 3, {0xFEFE, 60000, 5}, {}, 0},
        {"only the header", 3, 3, {}, {}, 18},
        {"only the header words 8 to 15", 3, 3, {0xFEFE, 8, 0}, {}, 18},
        {"the tile plane and its padding", 3, 3, {0xFEFE, 8 + 9 + 7, 1}, {}, 9},
        {"the tile plane without its padding", 3, 3, {0xFEFE, 8 + 9, 1}, {}, 9},
        {"four sprite cells", 3, 3, {0xFEFE, 8 + 9 + 7 + 4, 1}, {}, 5},
        {"eight sprite cells and half a word", 3, 3, {0xFEFE, 8 + 9 + 7 + 8, 1}, {0x44}, 1},
        {"two tile cells, then a run marker", 3, 3, {0xFEFE, 8, 0, 1, 2, 0xFEFE}, {}, 16},
        {"a marker with half a count", 3, 3, {0xFEFE, 8, 0, 1, 0xFEFE}, {0x00}, 17},
        // The count's 3 copies of the missing value are no cells the file held.
        {"a marker and its count, no value", 3, 3, {0xFEFE, 8, 0, 1, 0xFEFE, 3}, {}, 17},
        {"a run over every cell whose value lost a byte",
         3,
         3,
         {0xFEFE, 8, 0, 0xFEFE, 9 + 7 + 9},
         {0x05},
         18},
        {"a run of count 0 at the end", 3, 3, {0xFEFE, 8, 0, 0xFEFE, 0, 5}, {}, 18},
        {"the first 1000 cells of a 40 x 40 level", 40, 40, {}, {}, 2 * 1600 - 1000},
    };
    cases[std::size(cases) - 1].coded = {0xFEFE, 8, 0};
    for (int i = 0; i < 1000; i++)
        cases[std::size(cases) - 1].coded.push_back(static_cast<uint16_t>(i + 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = levelcodec::LevelBytes(c.w, c.h, c.coded, 0xDEAD, 0xBEEF);
        bytes.insert(bytes.end(), c.tail.begin(), c.tail.end());
        Level level;
        const LevelDecodeResult result = DecodeLevel(bytes, level);
        ASSERT_EQ(result.status, kLevelDecoded);
        EXPECT_EQ(result.missingCells, c.missing);
        ExpectSameCells(bytes, level);
    }

    // A file of fewer than 8 bytes whose size bytes are there: a level with no cells held.
    Level level;
    const LevelDecodeResult result = DecodeLevel(Bytes{0, 0, 0, 0, 5, 0, 3}, level);
    ASSERT_EQ(result.status, kLevelDecoded);
    EXPECT_EQ(level.width, 5);
    EXPECT_EQ(level.height, 3);
    EXPECT_EQ(result.missingCells, 30);
    EXPECT_EQ(level.tiles, std::vector<int16_t>(16, 0));
}

} // namespace
