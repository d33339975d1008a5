// The level model: empty levels with their border, the cell accessor, the size limits.
#include <gtest/gtest.h>

#include <algorithm>

#include "backend/replay.h"
#include "level/level.h"
#include "screen/datafile.h"
#include "screen/text.h"

// Thrown when the program waits for a key the script does not hold, to get back to the test.
struct WaitingForKey {};
static void ThrowWaiting() {
    throw WaitingForKey{};
}

class LevelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Any message box that waits for a key not in the script ends the test's call.
        ReplaySetEndHandler(ThrowWaiting);
        ReplayLoadScriptText("");
        ScreenText.assign(1000, ' ');
        TheLevel.TilesetIndex = 0;
        TheLevel.LevelFileName = "C:\\KEEP\\ME.ZT1";
        TheLevel.LevelSaved = 1;
    }
    void TearDown() override {
        ReplaySetEndHandler(nullptr);
        TheLevel.TilesetIndex = 0;
        TheLevel.LevelWidth = 20;
        TheLevel.LevelHeight = 13;
        TheLevel.LevelFileName.clear();
        TheLevel.LevelSaved = 1;
    }
};

// Counts the border and interior cells of the level in memory and checks every cell holds
// the tile its place calls for.
static void ExpectEmptyLevel(int16_t border) {
    const int32_t cells = TheLevel.LevelWidth * TheLevel.LevelHeight;
    ASSERT_EQ(TheLevel.TilePlane.size(), static_cast<size_t>(cells) + 1);
    ASSERT_EQ(TheLevel.SpritePlane.size(), static_cast<size_t>(cells) + 1);
    for (int16_t row = 0; row < TheLevel.LevelHeight; row++) {
        for (int16_t col = 0; col < TheLevel.LevelWidth; col++) {
            bool edge = col < 2 || row < 2 || col >= TheLevel.LevelWidth - 2 ||
                        row >= TheLevel.LevelHeight - 2;
            ASSERT_EQ(TileAt(col, row), edge ? border : EmptyTile) << col << "," << row;
            ASSERT_EQ(TheLevel.SpritePlane[row * TheLevel.LevelWidth + col], 0);
        }
    }
    EXPECT_EQ(TheLevel.TilePlane[cells], 0) << "the spare element";
    EXPECT_EQ(TheLevel.SpritePlane[cells], 0);
}

TEST_F(LevelTest, NewLevelHasATwoCellBorderOfTheTileSetsBorderTile) {
    struct Case {
        int16_t tileset, border;
    } cases[] = {{0, 144}, {1, 144}, {2, 245}};
    for (const Case& c : cases) {
        TheLevel.TilesetIndex = c.tileset;
        TheLevel.LevelWidth = 24;
        TheLevel.LevelHeight = 17;
        // Leftovers of an earlier level must not survive.
        TheLevel.TilePlane.assign(24 * 17 + 1, 7);
        TheLevel.SpritePlane.assign(24 * 17 + 1, 7);
        TheLevel.LevelSaved = 1;
        BuildEmptyLevel();
        ASSERT_EQ(TheLevel.LevelWidth, 24);
        ASSERT_EQ(TheLevel.LevelHeight, 17);
        ExpectEmptyLevel(c.border);
        EXPECT_EQ(BorderTile(), c.border);
        EXPECT_EQ(TileAt(2, 2), 143);
        EXPECT_EQ(TileAt(0, 0), c.border);
        EXPECT_EQ(TileAt(21, 14), 143);
        EXPECT_EQ(TileAt(22, 14), c.border);
        EXPECT_EQ(std::count(TheLevel.TilePlane.begin(), TheLevel.TilePlane.end() - 1, 143), 260);
        EXPECT_EQ(TheLevel.LevelSaved, 0);
        EXPECT_EQ(TheLevel.LevelFileName, "C:\\KEEP\\ME.ZT1");
    }
}

TEST_F(LevelTest, SmallAndLargeSizesThatFitAreBuiltAsAsked) {
    struct Case {
        int16_t w, h; // as set before the build
        int16_t wOut, hOut;
    } cases[] = {
        {1, 1, 1, 1},
        {4, 4, 4, 4},
        {3, 7, 3, 7},
        {5, 5, 5, 5},
        {184, 178, 184, 178},
        {8, 4095, 8, 4095}, // 32760 cells, the largest level
        // Sizes below 1 become 1, also when both are negative and their product is not.
        {0, 5, 1, 5},
        {-1, 6, 1, 6},
        {-5, -5, 1, 1},
        {-200, -200, 1, 1},
        {-32768, 4, 1, 4},
    };
    for (const Case& c : cases) {
        TheLevel.LevelWidth = c.w;
        TheLevel.LevelHeight = c.h;
        EXPECT_EQ(BuildEmptyLevel(), 0);
        ASSERT_EQ(TheLevel.LevelWidth, c.wOut) << c.w << "x" << c.h;
        ASSERT_EQ(TheLevel.LevelHeight, c.hOut) << c.w << "x" << c.h;
        ExpectEmptyLevel(144);
    }
}

TEST_F(LevelTest, TooBigLevelsFallBackToTheDefaultSize) {
    struct Case {
        int16_t w, h;
    } cases[] = {{184, 179}, {184, 184}, {181, 181}, {1, 32761}, {32767, 32767}, {-5, 32767}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // The build says the size was too big (the New Level dialog tells the user), and
        // the level is the default one.
        TheLevel.LevelWidth = c.w;
        TheLevel.LevelHeight = c.h;
        EXPECT_EQ(BuildEmptyLevel(), 1);
        EXPECT_EQ(TheLevel.LevelWidth, 24);
        EXPECT_EQ(TheLevel.LevelHeight, 17);
        ExpectEmptyLevel(144);
        EXPECT_EQ(TheLevel.LevelSaved, 0);
    }
}
