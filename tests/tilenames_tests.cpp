// Reading the names of tiles and sprites from their text: single numbers and ranges, per tile
// set, comments and lines that are not names skipped, names cut to their longest.
#include <gtest/gtest.h>

#include "level/level.h"
#include "screen/tilenames.h"

namespace {

class TileNamesTest : public ::testing::Test {
  protected:
    // SetNames and TheLevel are shared by every test, so both are reset to no names and set 0
    // before the next test runs.
    void TearDown() override {
        SetNames("");
        TheLevel.TilesetIndex = 0;
    }
};

TEST_F(TileNamesTest, NamesAreReadPerTileSet) {
    // These lines expect a CRLF ending and trailing spaces to be stripped, and names to be cut to
    // 28 characters. Lines with no name, a set of 3, a non-number, a backwards or negative range,
    // or an unknown kind should add nothing.
    SetNames("; a comment\n"
             "tile 0 176 exit\r\n"
             "tile 0 10-12 grey rock\n"
             "tile 1 176 forest exit\n"
             "sprite 0 255 player start\n"
             "sprite 2 3   yeti  \n"
             "tile 0 20 a name much longer than twenty-six\n"
             "tile 0 30\n" // no name
             "tile 3 40 no such set\n"
             "tile 0 x exit\n"
             "tile 0 50-49 backwards\n"
             "tile 0 -5 negative\n"
             "thing 0 60 unknown kind\n");
    struct Case {
        int16_t set;
        bool tile;
        int16_t number;
        const char* name;
    } cases[] = {
        {0, true, 176, "exit"},
        {0, true, 10, "grey rock"},
        {0, true, 12, "grey rock"},
        {0, true, 13, ""},
        {0, true, 9, ""},
        {1, true, 176, "forest exit"},
        {2, true, 176, ""},
        {0, false, 255, "player start"},
        {1, false, 255, ""},
        {2, false, 3, "yeti"},
        {0, true, 20, "a name much longer than twen"},
        {0, true, 30, ""},
        {0, true, 40, ""},
        {0, true, 50, ""},
        {0, true, 49, ""},
        {0, true, 60, ""},
        {0, false, 176, ""},
    };
    // TileName and SpriteName take no set, so the set comes from TheLevel.TilesetIndex, which is
    // set before each lookup.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.set) + (c.tile ? " tile " : " sprite ") +
                     std::to_string(c.number));
        TheLevel.TilesetIndex = c.set;
        EXPECT_EQ(c.tile ? TileName(c.number) : SpriteName(c.number), c.name);
    }
}

// A second call replaces the whole table rather than adding to it, so tile 1 loses its name.
TEST_F(TileNamesTest, NewNamesReplaceTheOldOnes) {
    SetNames("tile 0 1 first\n");
    SetNames("tile 0 2 second\n");
    EXPECT_EQ(TileName(1), "");
    EXPECT_EQ(TileName(2), "second");
}

} // namespace
