// The level statistics screen: counts, score, mark pictures and sprite counts per tile set;
// the second page's keys and doors by colour, exits, starts, creatures and the check's counts,
// and the keys that turn the pages.
#include "ui/stats.h"

#include "screen/tilenames.h"

#include "editor_fixture.h"

namespace editortest {
namespace {

class StatsTest : public EditorFixture {
  protected:
    void SetUp() override {
        EditorFixture::SetUp();
        SetSprites(13);
    }
    static void Show() {
        RunScript("key Up\n", [] { ShowLevelStatistics(); });
    }
    static std::string Number(int col, int row) {
        std::string text = TextAt(col, row, 8);
        return text.substr(0, text.find(' '));
    }
};

TEST_F(StatsTest, EmptyLevelShowsZerosAndAllCountPictures) {
    Show();
    for (const auto& [col, row] : std::vector<std::pair<int, int>>{{4, 1},
                                                                   {4, 4},
                                                                   {4, 7},
                                                                   {4, 10},
                                                                   {4, 13},
                                                                   {12, 1},
                                                                   {21, 3},
                                                                   {21, 7},
                                                                   {21, 12},
                                                                   {28, 2},
                                                                   {28, 5},
                                                                   {28, 9},
                                                                   {28, 12}})
        EXPECT_EQ(Number(col, row), "0") << col << "," << row;
    EXPECT_EQ(TextAt(2, 18, 15), "Total Score: 0 ");
    EXPECT_EQ(Pixel(8 + 8, 4 + 8), TileColour(202));
    EXPECT_EQ(Pixel(8 + 8, 100 + 8), TileColour(205));
    EXPECT_EQ(Pixel(72 + 8, 4 + 8), TileColour(175));
    EXPECT_EQ(Pixel(72 + 8, 28 + 8), 15) << "marks are drawn only when their tiles occur";
    EXPECT_EQ(Pixel(140 + 8, 4 + 8), SpriteColour(0));
    EXPECT_EQ(Pixel(140, 4 + 8), 15) << "sprites are drawn with colour 255 transparent";
    EXPECT_EQ(Pixel(200 + 8, 92 + 8), SpriteColour(9));
}

TEST_F(StatsTest, CountsAndScorePerTileSet) {
    struct Cell {
        int col, row;
        int16_t tile, sprite;
    };
    struct Expect {
        int col, row;
        const char* number;
    };
    struct Case {
        const char* name;
        int16_t tileset;
        std::vector<Cell> cells;
        std::vector<Expect> numbers;
        const char* score;
    };
    const Case cases[] = {
        {"set 0 points",
         0,
         {{2, 2, 202, 6}, {3, 2, 202, 9}, {4, 2, 202, 10}, {5, 2, 205, 8}, {6, 2, 175, 11}},
         {{4, 1, "3"}, {4, 13, "1"}, {12, 1, "1"}, {28, 9, "3"}, {28, 12, "1"}},
         "5300"},
        {"set 1 counts 201 and 306 together",
         1,
         {{2, 2, 201, 8}, {3, 2, 306, 7}, {4, 2, 203, 0}, {5, 2, 204, -1}},
         {{4, 7, "2"}, {4, 4, "1"}, {4, 10, "1"}, {28, 12, "1"}},
         "2200"},
        {"set 2 counts the 144 border as items",
         2,
         {{2, 2, 157, 11}, {3, 2, 216, 1}, {4, 2, 203, 13}, {5, 2, 150, 12}},
         {{4, 1, "49"}, {12, 4, "2"}, {12, 7, "1"}, {21, 2, "2"}, {28, 9, "1"}, {28, 12, "1"}},
         "4900"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TheLevel.TilesetIndex = k.tileset;
        MakeLevel(24, 17);
        if (k.tileset == 2) MakeLevel(8, 8); // 48 border cells of 144
        for (const Cell& c : k.cells) {
            SetTile(c.col, c.row, c.tile);
            SetSprite(c.col, c.row, c.sprite);
        }
        Show();
        for (const Expect& e : k.numbers)
            EXPECT_EQ(Number(e.col, e.row), e.number) << e.col << "," << e.row;
        EXPECT_EQ(TextAt(2, 18, 13), "Total Score: ");
        EXPECT_EQ(Number(15, 18), k.score);
    }
}

// Every count and sprite row of the three screens: row i gets i + 1 cells, so a number in the
// wrong place, a value counted by the wrong row or a picture from the wrong slot shows.
TEST_F(StatsTest, EveryRowOfEveryScreenInItsPlace) {
    struct Row {
        int16_t value; // a tile or sprite value the row counts
        int x, y;      // its picture
        int col, row;  // its number
        int picture;   // tile number or sprite slot drawn
    };
    struct Screen {
        int16_t tileset;
        std::vector<Row> tiles, sprites;
        const char* score;
    };
    const Screen screens[] = {
        {0,
         {{202, 8, 4, 4, 1, 202},
          {203, 8, 28, 4, 4, 203},
          {201, 8, 52, 4, 7, 201},
          {204, 8, 76, 4, 10, 204},
          {205, 8, 100, 4, 13, 205},
          {175, 72, 4, 12, 1, 175}},
         {{1, 140, 4, 21, 3, 0},
          {2, 136, 44, 21, 7, 1},
          {3, 136, 84, 21, 12, 2},
          {4, 200, 12, 28, 2, 3},
          {5, 200, 28, 28, 5, 4},
          {7, 200, 68, 28, 9, 5},
          {10, 200, 92, 28, 12, 9}},
         "31000"},
        {1,
         {{202, 8, 4, 4, 1, 202},
          {203, 8, 28, 4, 4, 203},
          {306, 8, 52, 4, 7, 201},
          {204, 8, 76, 4, 10, 204},
          {205, 8, 100, 4, 13, 205},
          {175, 72, 4, 12, 1, 175}},
         {{1, 136, 4, 21, 3, 0},
          {2, 144, 36, 21, 7, 1},
          {3, 136, 84, 21, 12, 2},
          {4, 200, 12, 28, 2, 3},
          {5, 200, 28, 28, 5, 4},
          {6, 188, 68, 28, 9, 5},
          {7, 200, 92, 28, 12, 6}},
         "31000"},
        {2,
         {{209, 8, 4, 4, 1, 209},
          {172, 8, 28, 4, 4, 211},
          {145, 8, 52, 4, 7, 210},
          {199, 8, 76, 4, 10, 212},
          {161, 8, 100, 4, 13, 213},
          {149, 72, 4, 12, 1, 214},
          {216, 72, 28, 12, 4, 216},
          {189, 72, 52, 12, 7, 215}},
         {{11, 136, 4, 21, 2, 0},
          {2, 144, 28, 21, 6, 1},
          {3, 136, 60, 21, 9, 2},
          {4, 144, 92, 21, 13, 3},
          {5, 200, 4, 28, 2, 4},
          {6, 200, 44, 28, 6, 5},
          {12, 200, 68, 28, 9, 11},
          {13, 200, 92, 28, 12, 12}},
         "31000"},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE("tile set " + std::to_string(screen.tileset));
        TheLevel.TilesetIndex = screen.tileset;
        MakeLevel(24, 17);
        for (int16_t& tile : TheLevel.TilePlane)
            tile = 143; // counted by no row of any set
        int cell = 0;
        for (size_t i = 0; i < screen.tiles.size(); i++)
            for (size_t n = 0; n <= i; n++)
                TheLevel.TilePlane[static_cast<size_t>(cell++)] = screen.tiles[i].value;
        cell = 0;
        for (size_t i = 0; i < screen.sprites.size(); i++)
            for (size_t n = 0; n <= i; n++)
                TheLevel.SpritePlane[static_cast<size_t>(cell++)] = screen.sprites[i].value;
        Show();
        for (size_t i = 0; i < screen.tiles.size(); i++) {
            const Row& r = screen.tiles[i];
            EXPECT_EQ(Number(r.col, r.row), std::to_string(i + 1)) << "tile " << r.value;
            EXPECT_EQ(Pixel(r.x + 8, r.y + 8), TileColour(r.picture)) << "tile " << r.value;
        }
        for (size_t i = 0; i < screen.sprites.size(); i++) {
            const Row& r = screen.sprites[i];
            EXPECT_EQ(Number(r.col, r.row), std::to_string(i + 1)) << "sprite " << r.value;
            EXPECT_EQ(Pixel(r.x + 8, r.y + 2), SpriteColour(r.picture)) << "sprite " << r.value;
        }
        EXPECT_EQ(Number(15, 18), screen.score);
    }
}

TEST_F(StatsTest, MarkPicturesShowWhenTheirTilesOccur) {
    SetTile(3, 3, 223);
    SetTile(4, 3, 176);
    Show();
    EXPECT_EQ(Pixel(72 + 8, 52 + 8), TileColour(222));
    EXPECT_EQ(Pixel(72 + 8, 28 + 8), TileColour(176));
    EXPECT_EQ(Pixel(96 + 8, 52 + 8), 15);
    EXPECT_EQ(Pixel(96 + 8, 76 + 8), 15);
}

// A sprite row whose slot the tile set has no picture for shows its count but no picture.
TEST_F(StatsTest, SpriteRowWithoutAPictureShowsOnlyTheCount) {
    TheLevel.TilesetIndex = 2;
    SetSprites(12);
    SetSprite(3, 3, 13);
    Show();
    EXPECT_EQ(Number(28, 12), "1");
    EXPECT_EQ(Pixel(200 + 8, 92 + 8), 15);
    EXPECT_EQ(Pixel(200 + 8, 68 + 8), SpriteColour(11));
}

TEST_F(StatsTest, AnyKeyEndsTheScreen) {
    for (const char* key : {"key Up\n", "key q\n", "key F1\n"}) {
        bool returned = false;
        RunScript(key, [&] {
            ShowLevelStatistics();
            returned = true;
        });
        EXPECT_TRUE(returned) << key;
    }
}

// The second page from classes of the test's own: two colours, an exit, the start and two
// creatures, one of them named. PgDn turns to it, PgUp back to the first page as it was, and
// any other key leaves from either.
TEST_F(StatsTest, SecondPageCountsByColourKindAndCheck) {
    SetNames("class 0 0-9 solid\n"
             "class 0 10 key red\nclass 0 11 door red\nclass 0 12 door blue\n"
             "class 0 13 exit\n"
             "spriteclass 0 1-12 creature\nspriteclass 0 255 start\n"
             "sprite 0 2 bat\n");
    // A solid border two cells deep around an open inside, as the check wants it.
    for (int r = 0; r < 17; r++)
        for (int c = 0; c < 24; c++)
            SetTile(c, r, c < 2 || r < 2 || c >= 22 || r >= 15 ? 0 : 143);
    SetTile(3, 5, 10);
    SetTile(4, 5, 11);
    SetTile(5, 5, 11);
    SetTile(6, 5, 12);
    SetTile(7, 5, 13);
    SetSprite(3, 3, 255);
    SetSprite(4, 3, 2);
    SetSprite(5, 3, 2);
    SetSprite(6, 3, 4);
    const std::vector<std::string> second = {
        "Keys and doors by colour",
        "  red       keys 1     doors 2",
        "  blue      keys 0     doors 1",
        "",
        "Exits: 1",
        "Player starts: 1",
        "",
        "Creatures by kind",
        "  bat: 2",
        "  sprite 4: 1",
        "",
    };
    struct Case {
        const char* keys;
        bool onSecond;
    } cases[] = {
        {"key PgDn\n", true},
        {"key PgDn\nkey PgDn\n", true},
        {"key PgDn\nkey PgUp\n", false},
        {"key PgUp\n", false}, // the first page has no page before it: PgUp leaves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        bool returned = false;
        // The screen stays as the last page drew it when the screen is left.
        RunScript(std::string(c.keys) + "key q\n", [&] {
            ShowLevelStatistics();
            returned = true;
        });
        EXPECT_TRUE(returned);
        if (c.onSecond) {
            for (size_t r = 0; r < second.size(); r++)
                EXPECT_EQ(TextAt(0, static_cast<int>(r), 40),
                          second[r] + std::string(40 - second[r].size(), ' '))
                    << r;
            // The blue door has no key: the one error.
            EXPECT_EQ(TextAt(0, 11, 11), "Check: 1 er") << TextAt(0, 11, 40);
            EXPECT_EQ(TextAt(0, 24, 8), "PgUp: fi");
        } else {
            EXPECT_EQ(TextAt(2, 18, 15), "Total Score: 0 ");
            EXPECT_EQ(Pixel(8 + 8, 4 + 8), TileColour(202));
        }
    }
}

// A set of eight colours leaves seven rows for the creatures: twelve kinds go two a line, the
// names cut so that the counts show; thirteen more kinds than fit end in "and more", and the
// check's line stays.
TEST_F(StatsTest, SecondPageFitsManyCreatureKinds) {
    std::string names;
    for (int k = 0; k < 8; k++)
        names += "class 0 " + std::to_string(20 + k) + " key c" + std::to_string(k) + "\n";
    names += "spriteclass 0 1-40 creature\nsprite 0 1 robot going down\n";
    SetNames(names);
    SetSprites(40);
    for (int kinds : {12, 20}) {
        SCOPED_TRACE(kinds);
        for (int16_t& sprite : TheLevel.SpritePlane)
            sprite = 0;
        for (int v = 1; v <= kinds; v++)
            SetSprite(v, 3, static_cast<int16_t>(v));
        RunScript("key PgDn\nkey q\n", [] { ShowLevelStatistics(); });
        EXPECT_EQ(TextAt(0, 14, 40), "  robot going do: 1   sprite 2: 1       ");
        const int check = kinds == 12 ? 21 : 22;
        EXPECT_EQ(TextAt(0, check, 6), "Check:");
        if (kinds == 20) {
            EXPECT_EQ(TextAt(0, 20, 12), "  and more  ");
        }
    }
}

} // namespace
} // namespace editortest
