// The classes of tiles and sprites: how their lines read, and that the data file's own text
// gives every tile of each set one class that agrees with what the statistics count.
#include <gtest/gtest.h>

#include <sstream>

#include "level/tileclasses.h"
#include "shipped_names.h"

namespace {

// Every line here is for set 0 except the one for set 1. Lines with a missing word, an unknown
// class or a backwards range are expected to be dropped whole, so their tiles stay open. The CRLF
// ending on the first class line must still read as solid.
TEST(TileClassesTest, LinesReadPerSetAndBadLinesAreSkipped) {
    const TileClasses c = ParseTileClasses("; comment\n"
                                           "class 0 0-2 solid\r\n"
                                           "class 0 3 door red\n"
                                           "class 0 4 key red\n"
                                           "class 0 5 key blue\n"
                                           "class 0 6 item 500\n"
                                           "class 0 7 item\n"      // no points
                                           "class 0 8 door\n"      // no colour
                                           "class 0 9 wobbly\n"    // no such class
                                           "class 0 12-10 solid\n" // backwards
                                           "class 1 11 solid\n"    // another set
                                           "spriteclass 0 255 start\n"
                                           "spriteclass 0 1-3 creature\n"
                                           "spriteclass 0 300 start\n",
                                           0);
    // The colour -1 stands for no colour and any other value is an index into c.colours; points
    // stay 0 for every kind but an item with a number.
    struct Case {
        int tile;
        TileKind kind;
        int colour, points;
    } cases[] = {
        {0, TileKind::Solid, -1, 0},   {2, TileKind::Solid, -1, 0}, {3, TileKind::Door, 0, 0},
        {4, TileKind::Key, 0, 0},      {5, TileKind::Key, 1, 0},    {6, TileKind::Item, -1, 500},
        {7, TileKind::Open, -1, 0},    {8, TileKind::Open, -1, 0},  {9, TileKind::Open, -1, 0},
        {10, TileKind::Open, -1, 0},   {11, TileKind::Open, -1, 0}, {-1, TileKind::Open, -1, 0},
        {5000, TileKind::Open, -1, 0},
    };
    // Tile 11 is classed only for set 1, and -1 and 5000 lie outside any line, so all three are
    // expected to come back open rather than fail.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.tile);
        EXPECT_EQ(c.Tile(k.tile).kind, k.kind);
        EXPECT_EQ(c.Tile(k.tile).colour, k.colour);
        EXPECT_EQ(c.Tile(k.tile).points, k.points);
    }
    // Colours are expected in order of first use, and the second "red" (on the key) reuses index 0
    // instead of adding an entry, so door 3 and key 4 match.
    EXPECT_EQ(c.colours, (std::vector<std::string>{"red", "blue"}));
    EXPECT_EQ(c.Sprite(255), SpriteKind::Start);
    EXPECT_EQ(c.Sprite(2), SpriteKind::Creature);
    // The range 1-3 ends at 3, so 4 has no class; the 300 line names a sprite that is never looked
    // up here.
    EXPECT_EQ(c.Sprite(4), SpriteKind::None);
    EXPECT_EQ(c.Sprite(-3), SpriteKind::None);
}

// Every tile of every set has exactly one class line, so no tile is open by being forgotten;
// the point items are worth what the statistics screen counts them at; each door's colour has
// a key.
TEST(TileClassesTest, TheDataFileClassesEveryTileOnce) {
    const std::string text = ShippedNamesText();
    ASSERT_FALSE(text.empty());
    const int tileCounts[3] = {260, 312, 260};
    for (int set = 0; set < 3; set++) {
        SCOPED_TRACE(set);
        // Counts are taken straight from the text rather than through ParseTileClasses, so a line
        // the parser drops still shows up as a tile classed twice or not at all.
        std::vector<int> lines(static_cast<size_t>(tileCounts[set]), 0);
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string kind, setWord, numbers;
            // Comments, spriteclass lines and other sets' lines fail this test and are passed
            // over; "spriteclass" does not equal "class".
            if (!(words >> kind >> setWord >> numbers) || kind != "class" ||
                setWord != std::to_string(set))
                continue;
            // For "3", find gives npos, substr takes the whole word and first = last = 3. For
            // "0-2", first is 0 and last is 2, so tiles 0, 1 and 2 are counted.
            const size_t dash = numbers.find('-');
            const int first = std::stoi(numbers.substr(0, dash));
            const int last =
                dash == std::string::npos ? first : std::stoi(numbers.substr(dash + 1));
            for (int t = first; t <= last; t++) {
                // Asserting before the increment keeps the index inside the vector and stops this
                // set at the first range that runs past its tiles.
                ASSERT_LT(t, tileCounts[set]) << line;
                lines[static_cast<size_t>(t)]++;
            }
        }
        // A count of 0 means a tile was left out, and 2 or more means ranges overlap.
        for (int t = 0; t < tileCounts[set]; t++)
            EXPECT_EQ(lines[static_cast<size_t>(t)], 1) << "tile " << t;
        const TileClasses c = ParseTileClasses(text, set);
        EXPECT_EQ(c.Sprite(255), SpriteKind::Start);
        EXPECT_EQ(c.Sprite(1), SpriteKind::Creature);
        EXPECT_EQ(c.Tile(143).kind, TileKind::Open);
        EXPECT_EQ(c.Tile(set == 2 ? 245 : 144).kind, TileKind::Solid);
        // Both vectors are sized by the parsed colour list, so every key's and door's colour must
        // be a valid index here.
        std::vector<bool> hasKey(c.colours.size()), hasDoor(c.colours.size());
        for (int t = 0; t < tileCounts[set]; t++) {
            const TileClass& k = c.Tile(t);
            if (k.kind == TileKind::Key) hasKey[static_cast<size_t>(k.colour)] = true;
            if (k.kind == TileKind::Door) hasDoor[static_cast<size_t>(k.colour)] = true;
        }
        // Only doors need a key of their colour; a key whose colour no door has still passes.
        for (size_t k = 0; k < c.colours.size(); k++)
            if (hasDoor[k]) {
                EXPECT_TRUE(hasKey[k]) << c.colours[k];
            }
    }
    // The statistics screen's point items, least to most valuable.
    struct Item {
        int set, tile, points;
    } items[] = {
        {0, 202, 100},  {0, 203, 200}, {0, 201, 500}, {0, 204, 1000}, {0, 205, 5000},
        {1, 202, 100},  {1, 203, 200}, {1, 201, 500}, {1, 306, 500},  {1, 204, 1000},
        {1, 205, 5000}, {2, 144, 100}, {2, 159, 200}, {2, 171, 500},  {2, 186, 1000},
        {2, 213, 5000}, {0, 175, 0},   {1, 175, 0},   {2, 214, 0},
    };
    // In the first test an item line without a number reads as open, so the zero-point entries
    // above need the file to give an explicit points value.
    for (const Item& i : items) {
        SCOPED_TRACE(std::to_string(i.set) + " " + std::to_string(i.tile));
        const TileClass k = ParseTileClasses(text, i.set).Tile(i.tile);
        EXPECT_EQ(k.kind, TileKind::Item);
        EXPECT_EQ(k.points, i.points);
    }
}

} // namespace
