// The editing loop driven by key scripts: cursor moves and scrolling, the status area, the
// tile, sprite and area commands, and levels smaller than the view.
#include "editor_fixture.h"
#include "key_script.h"

namespace editortest {
namespace {

class EditorTest : public EditorFixture {};

using keyscript::Key;

// Moves and scrolls at every edge; the whole view must show the right cells afterwards, which
// catches a scroll in the wrong direction or a redraw of the wrong row or column.
TEST_F(EditorTest, CursorMovesAndScrollsAtEveryEdge) {
    struct Case {
        const char* name;
        int width, height;
        int viewLeft, viewTop, col, row; // start
        std::string script;
        int endViewLeft, endViewTop, endCol, endRow;
    };
    const Case cases[] = {
        {"left and up stop at the corner", 30, 20, 0, 0, 0, 0, Key("Left", 2) + Key("Up", 2), 0, 0,
         0, 0},
        {"right scrolls to the last column", 30, 20, 0, 0, 0, 0, Key("Right", 31), 10, 0, 19, 0},
        {"down scrolls to the last row", 30, 20, 0, 0, 0, 0, Key("Down", 22), 0, 10, 0, 9},
        {"left scrolls back", 30, 20, 10, 10, 2, 5, Key("Left", 5), 7, 10, 0, 5},
        {"up scrolls back", 30, 20, 10, 10, 2, 5, Key("Up", 9), 10, 6, 2, 0},
        {"a level exactly 20 wide never scrolls sideways", 20, 20, 0, 0, 17, 3, Key("Right", 4), 0,
         0, 19, 3},
        {"a level exactly 10 high never scrolls down", 30, 10, 0, 0, 4, 8, Key("Down", 3), 0, 0, 4,
         9},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        MakePatternedLevel(k.width, k.height);
        Edit.ViewLeft = static_cast<int16_t>(k.viewLeft);
        Edit.ViewTop = static_cast<int16_t>(k.viewTop);
        Edit.CursorCol = static_cast<int16_t>(k.col);
        Edit.CursorRow = static_cast<int16_t>(k.row);
        RunEditor(k.script);
        EXPECT_EQ(Edit.ViewLeft, k.endViewLeft);
        EXPECT_EQ(Edit.ViewTop, k.endViewTop);
        EXPECT_EQ(Edit.CursorCol, k.endCol);
        EXPECT_EQ(Edit.CursorRow, k.endRow);
        ExpectViewShowsLevel();
        std::string x = std::to_string(k.endViewLeft + k.endCol - 2);
        x.resize(3, ' ');
        EXPECT_EQ(TextAt(16, 24, 4), "x" + x);
    }
}

TEST_F(EditorTest, ColumnAndRowFieldsShowInteriorPositions) {
    RunEditor("");
    EXPECT_EQ(TextAt(16, 24, 4), "x-2 ");
    EXPECT_EQ(TextAt(21, 24, 4), "y-2 ");
    RunEditor(Key("Right", 14) + Key("Down", 3));
    EXPECT_EQ(TextAt(16, 24, 4), "x12 ");
    EXPECT_EQ(TextAt(21, 24, 4), "y1  ");
}

// The strip shows CurrentTile - 7 .. CurrentTile + 7; numbers outside the set are white boxes.
TEST_F(EditorTest, TileStripShowsWhiteBoxesBeyondTheSet) {
    struct Case {
        int current;
        int firstTile, lastTile; // strip positions -7..7 that show a tile
    };
    const Case cases[] = {{3, -3, 7}, {519, -7, 0}, {143, -7, 7}, {0, 0, 7}};
    for (const Case& k : cases) {
        Edit.CurrentTile = static_cast<int16_t>(k.current);
        RunEditor("");
        for (int i = -7; i <= 7; i++) {
            const uint8_t expected =
                i >= k.firstTile && i <= k.lastTile ? TileColour(k.current + i) : 15;
            EXPECT_EQ(Pixel(124 + 17 * i + 8, 174), expected)
                << "tile " << k.current << " position " << i;
        }
        // The frame marks the middle position.
        EXPECT_EQ(Pixel(123, 170), 9);
        EXPECT_EQ(Pixel(140, 170), 9);
        EXPECT_EQ(Pixel(130, 165), 9);
    }
}

TEST_F(EditorTest, PlusAndMinusStopAtTheEndsOfTheSet) {
    struct Case {
        int start;
        const char* keys;
        int expected;
    };
    const Case cases[] = {
        {519, "key +\n", 519},    {518, "key +\nkey +\n", 519}, {0, "key -\n", 0},
        {5, "key -\nkey -\n", 3}, {600, "key +\n", 600},        {600, "key -\n", 599},
    };
    for (const Case& k : cases) {
        Edit.CurrentTile = static_cast<int16_t>(k.start);
        RunEditor(k.keys);
        EXPECT_EQ(Edit.CurrentTile, k.expected) << k.start << " " << k.keys;
    }
}

TEST_F(EditorTest, NumberFieldsArePaddedToTheirWidth) {
    struct Case {
        int16_t currentTile, cellTile, cellSprite, currentSprite;
        int16_t raw;
        std::string currentField, cellTileField, cellSpriteField, currentSpriteField;
    };
    const Case cases[] = {
        {7, 1234, 0, 0, 0, "7  ", "1234", "0     ", "0     "},
        {143, 5, static_cast<int16_t>(0x8005), 12, 1, "143", "5  ", "5*    ", "12    "},
        {143, 5, static_cast<int16_t>(0x8005), static_cast<int16_t>(0x800c), 0, "143", "5  ",
         "-32763", "-32756"},
        {-1, -20, 300, static_cast<int16_t>(0x800c), 1, "-1 ", "-20", "300   ", "12*   "},
    };
    for (const Case& k : cases) {
        Edit.CurrentTile = k.currentTile;
        Edit.CurrentSprite = k.currentSprite;
        TheLevel.RawSpriteMode = k.raw;
        SetTile(0, 0, k.cellTile);
        SetSprite(0, 0, k.cellSprite);
        // A longer number drawn before must not show through.
        DrawText(std::string(40, '8'), 0, 23);
        RunEditor("");
        EXPECT_EQ(TextAt(16, 23, 4), "\x0f" + k.currentField);
        EXPECT_EQ(TextAt(21, 23, 1 + static_cast<int>(k.cellTileField.size())),
                  "\x09" + k.cellTileField);
        EXPECT_EQ(TextAt(26, 23, 7), "\x7f" + k.cellSpriteField);
        EXPECT_EQ(TextAt(32, 24, 7), "\x11" + k.currentSpriteField);
    }
    EXPECT_EQ(TextAt(0, 24, 11), "Z   X   C  ");
    EXPECT_EQ(TextAt(0, 20, 40), std::string(40, '\x18'));
}

TEST_F(EditorTest, StatusAreaShowsSlotsAndTheCurrentSprite) {
    Edit.TileSlots[0] = 10;
    Edit.TileSlots[1] = 20;
    Edit.TileSlots[2] = 30;
    struct Case {
        int16_t sprite;
        uint8_t colour; // at a pixel of the sprite box
    };
    const Case cases[] = {{3, SpriteColour(2)}, {255, Sprite255Colour}, {0, 15}, {8, 15}, {-4, 15}};
    for (const Case& k : cases) {
        Edit.CurrentSprite = k.sprite;
        RunEditor("");
        EXPECT_EQ(Pixel(295, 175), k.colour) << k.sprite;
        // The current sprite is drawn opaque: its transparent column shows white, not the box.
        if (k.sprite == 3) {
            EXPECT_EQ(Pixel(287, 170), 255);
        }
    }
    EXPECT_EQ(Pixel(9 + 8, 183 + 8), TileColour(10));
    EXPECT_EQ(Pixel(41 + 8, 183 + 8), TileColour(20));
    EXPECT_EQ(Pixel(73 + 8, 183 + 8), TileColour(30));
}

TEST_F(EditorTest, TileKeysPlaceAndPickTiles) {
    Edit.CurrentTile = 7;
    Edit.TileSlots[0] = 10;
    Edit.TileSlots[1] = 20;
    Edit.TileSlots[2] = 30;
    // Space, z, x, c at columns 2..5 of row 2; "." takes the tile at (6,2); Ctrl keys fill slots.
    SetTile(6, 2, 77);
    SetTile(7, 2, 88);
    RunEditor(Key("Right", 2) + Key("Down", 2) +
              "key Space\nkey Right\nkey z\nkey Right\nkey x\n"
              "key Right\nkey c\nkey Right\nkey .\nkey Right\nkey Ctrl+Z\nkey Ctrl+X\nkey "
              "Left\nkey Ctrl+C\n"
              "key Z\nkey X\nkey C\n");
    EXPECT_EQ(Tile(2, 2), 7);
    EXPECT_EQ(Tile(3, 2), 10);
    EXPECT_EQ(Tile(4, 2), 20);
    EXPECT_EQ(Tile(5, 2), 30);
    EXPECT_EQ(Edit.CurrentTile, 77);
    EXPECT_EQ(Edit.TileSlots[0], 88);
    EXPECT_EQ(Edit.TileSlots[1], 88);
    EXPECT_EQ(Edit.TileSlots[2], 77);
    EXPECT_EQ(Tile(6, 2), 77) << "upper-case Z, X, C place nothing";
    EXPECT_EQ(Pixel(2 * 16 + 8, 2 * 16 + 8), TileColour(7));
    EXPECT_EQ(Pixel(5 * 16 + 8, 2 * 16 + 8), TileColour(30));
    EXPECT_EQ(TheLevel.LevelSaved, 1);
    EXPECT_EQ(TheLevel.LevelLoaded, 1);
}

TEST_F(EditorTest, SpriteKeys) {
    struct Case {
        const char* key;
        int16_t currentSprite, before, after;
    };
    const Case cases[] = {
        {"a", 5, 0, 5},   {"a", 0, 3, 0}, {"A", 5, 3, 0},      {"K", 5, 3, 0},      {"S", 5, 3, 0},
        {"k", 5, 3, 255}, {"B", 5, 3, 3}, {"Ctrl+A", 5, 3, 3}, {"Ctrl+S", 5, 3, 3},
    };
    for (const Case& k : cases) {
        MakeLevel(24, 17);
        Edit.CursorCol = Edit.CursorRow = 0;
        Edit.CurrentSprite = k.currentSprite;
        SetSprite(3, 2, k.before);
        RunEditor(Key("Right", 3) + Key("Down", 2) + "key " + k.key + "\n");
        EXPECT_EQ(Sprite(3, 2), k.after) << k.key;
        const std::string key = k.key;
        EXPECT_EQ(Edit.CurrentSprite, key.rfind("Ctrl", 0) == 0 ? k.before : k.currentSprite)
            << k.key;
        // What the view shows for the cell afterwards (pixel 8 rows down, away from the cursor).
        const uint8_t shown = Pixel(3 * 16 + 8, 2 * 16 + 12);
        const uint8_t expected = k.after == 0     ? TileColour(143)
                                 : k.after == 255 ? Sprite255Colour
                                                  : SpriteColour(k.after - 1);
        EXPECT_EQ(shown, expected) << k.key;
    }
}

TEST_F(EditorTest, RectangleAndLineWaitForEnter) {
    Edit.CurrentTile = 9;
    RunEditor("key r\n" + Key("Right", 2) + "key Down\n");
    EXPECT_EQ(Edit.AreaMode, 1);
    EXPECT_EQ(Tile(1, 1), 144) << "nothing is drawn before Enter";
    EXPECT_EQ(Pixel(2 * 16 + 7, 16 + 7), 'R') << "the cursor shows R while a rectangle waits";

    std::vector<int16_t> expected = TheLevel.TilePlane;
    for (int r = 0; r <= 1; r++)
        for (int c = 0; c <= 2; c++)
            expected[static_cast<size_t>(r) * 24 + c] = 9;
    RunEditor("key Enter\n");
    EXPECT_EQ(Edit.AreaMode, 0);
    EXPECT_EQ(TheLevel.TilePlane, expected);
    EXPECT_EQ(Pixel(1 * 16 + 8, 8), TileColour(9));
    EXPECT_EQ(Pixel(2 * 16 + 7, 16 + 7), 9) << "the plain cursor glyph is back";

    MakeLevel(24, 17);
    Edit.CursorCol = 0;
    Edit.CursorRow = 0;
    RunEditor("key l\n" + Key("Right", 4) + Key("Down", 2) + "key Enter\n");
    EXPECT_EQ(Edit.AreaMode, 0);
    for (const auto& [c, r] :
         std::vector<std::pair<int, int>>{{4, 2}, {0, 0}, {1, 0}, {2, 1}, {3, 1}})
        EXPECT_EQ(Tile(c, r), 9) << c << "," << r;
    EXPECT_EQ(Tile(1, 1), 144);
}

TEST_F(EditorTest, EscDropsAPendingAreaBeforeOpeningTheMenu) {
    Edit.CurrentTile = 9;
    const std::vector<int16_t> before = TheLevel.TilePlane;
    RunEditor("key r\nkey Right\nkey Esc\nkey Enter\n");
    EXPECT_EQ(Edit.AreaMode, 0);
    EXPECT_EQ(TheLevel.TilePlane, before);
    EXPECT_NE(TextAt(10, 6, 17), "  THE QUOR EDITOR");
    // With nothing pending, Esc opens the main menu; the run ends while it waits for a key.
    RunEditor("key Esc\n");
    EXPECT_EQ(TextAt(10, 6, 17), "  THE QUOR EDITOR");
}

// The menu and the pickers draw over the view; when they return, the editor draws the view
// again, so the level is what the user sees.
TEST_F(EditorTest, ViewIsDrawnAgainAfterTheMenuAndThePickers) {
    const char* scripts[] = {
        "key Esc\nkey 9\nkey Enter\n", // Resume Editing
        "key t\nkey Esc\n",
        "key s\nkey Esc\n",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        MakePatternedLevel(30, 20);
        Edit.CursorCol = Edit.CursorRow = 0;
        RunEditor(script);
        ExpectViewShowsLevel();
    }
}

TEST_F(EditorTest, FillRedrawsTheSpriteLayer) {
    SetSprite(4, 4, 2);
    Edit.CurrentTile = 9;
    RunEditor(Key("Right", 5) + Key("Down", 5) + "key f\n");
    EXPECT_EQ(Tile(2, 2), 9);
    EXPECT_EQ(Tile(21, 14), 9);
    EXPECT_EQ(Tile(1, 1), 144);
    EXPECT_EQ(Pixel(4 * 16 + 8, 4 * 16 + 8), SpriteColour(1))
        << "the sprite is drawn over the fill";
    EXPECT_EQ(Pixel(4 * 16, 4 * 16 + 8), TileColour(9)) << "through its transparent column";
}

TEST_F(EditorTest, GridAndRawModeToggle) {
    SetSprite(3, 3, 2);
    RunEditor("key g\n");
    EXPECT_EQ(Edit.GridShown, 1);
    EXPECT_EQ(Pixel(5 * 16, 100), 8);
    EXPECT_EQ(Pixel(100, 5 * 16), 8);
    RunEditor("key g\nkey m\n");
    EXPECT_EQ(Edit.GridShown, 0);
    EXPECT_EQ(TheLevel.RawSpriteMode, 1);
    EXPECT_EQ(Pixel(5 * 16, 100), TileColour(143));
    EXPECT_EQ(Pixel(3 * 16, 3 * 16 + 5), 14) << "raw mode outlines the sprite cell";
    EXPECT_EQ(Pixel(3 * 16 + 8, 3 * 16 + 8), TileColour(143));
}

// With the grid shown, the row or column a scroll brings into view gets its grid lines too.
TEST_F(EditorTest, ScrollingKeepsTheGrid) {
    struct Case {
        const char* key;
        int col, row;         // cursor start, at the view's edge
        int lineX, lineY;     // a pixel of the exposed strip's own grid line
        int acrossX, acrossY; // a pixel of a grid line running across the strip
    };
    const Case cases[] = {
        {"Right", 19, 1, 304, 100, 312, 80},
        {"Left", 0, 1, 0, 100, 8, 80},
        {"Up", 1, 0, 200, 0, 160, 8},
        {"Down", 1, 9, 200, 144, 160, 152},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        MakePatternedLevel(40, 30);
        Edit.GridShown = 1;
        Edit.ViewLeft = 5;
        Edit.ViewTop = 5;
        Edit.CursorCol = static_cast<int16_t>(k.col);
        Edit.CursorRow = static_cast<int16_t>(k.row);
        RunEditor(std::string("key ") + k.key + "\n");
        ASSERT_EQ(Edit.GridShown, 1);
        EXPECT_TRUE(Edit.ViewLeft != 5 || Edit.ViewTop != 5) << "the view scrolled";
        EXPECT_EQ(Pixel(k.lineX, k.lineY), 8);
        EXPECT_EQ(Pixel(k.acrossX, k.acrossY), 8);
    }
}

// The cursor blinks every quarter second while the editor waits.
TEST_F(EditorTest, CursorBlinks) {
    struct Case {
        const char* wait;
        bool shown;
    };
    // A clock set far forward is one long wait; the blinking goes on from there.
    const Case cases[] = {{"wait 0.1\n", true},
                          {"wait 0.3\n", false},
                          {"wait 0.55\n", true},
                          {"clock 86399.9\nwait 0.5\n", true}};
    for (const Case& k : cases) {
        Edit.CursorCol = 0;
        RunEditor(std::string("key Right\n") + k.wait);
        EXPECT_EQ(Pixel(16, 0) == 7, k.shown) << k.wait;
        EXPECT_EQ(Pixel(16 + 7, 7) == 9, k.shown) << k.wait;
    }
}

// The cursor is hidden before each command, so moving it leaves no trace on the cells it
// left, and a scroll does not carry its picture along with the view's pixels.
TEST_F(EditorTest, CursorLeavesNoTrace) {
    MakePatternedLevel(30, 20);
    const auto clean = [](int vc, int vr) {
        const uint8_t tile = TileColour(Tile(Edit.ViewLeft + vc, Edit.ViewTop + vr));
        const int x = vc * 16, y = vr * 16;
        return Pixel(x, y) == tile && Pixel(x + 15, y + 15) == tile && Pixel(x + 7, y + 7) == tile;
    };
    RunEditor(Key("Right", 3) + "key Down\n");
    for (int vc = 0; vc <= 3; vc++)
        EXPECT_TRUE(clean(vc, 0)) << "view cell " << vc << ",0";
    EXPECT_FALSE(clean(3, 1)) << "the cursor stands here now";

    Edit.ViewLeft = 0;
    Edit.CursorCol = 19;
    Edit.CursorRow = 1;
    RunEditor("key Right\n");
    EXPECT_EQ(Edit.ViewLeft, 1);
    EXPECT_TRUE(clean(18, 1)) << "the scrolled cell the cursor stood on";
    EXPECT_FALSE(clean(19, 1));
}

// On a level smaller than the view the cursor can stand beyond the level; nothing there may
// touch the planes, and the cell fields stay blank.
TEST_F(EditorTest, CellsBeyondASmallLevel) {
    MakeLevel(8, 6);
    SetSprite(7, 5, 4);
    const std::vector<int16_t> tiles = TheLevel.TilePlane;
    const std::vector<int16_t> sprites = TheLevel.SpritePlane;
    Edit.CurrentSprite = 3;
    Edit.CurrentTile = 9;
    RunEditor(Key("Right", 8) + Key("Down", 2) +
              "key Space\nkey z\nkey f\nkey a\nkey k\nkey A\nkey .\nkey Ctrl+Z\nkey Ctrl+A\n");
    EXPECT_EQ(Edit.CursorCol, 8);
    EXPECT_EQ(Edit.CursorRow, 2);
    EXPECT_EQ(TheLevel.TilePlane, tiles);
    EXPECT_EQ(TheLevel.SpritePlane, sprites);
    EXPECT_EQ(Edit.CurrentTile, 9);
    EXPECT_EQ(Edit.TileSlots[0], 143);
    EXPECT_EQ(Edit.CurrentSprite, 3);
    EXPECT_EQ(TextAt(21, 23, 4), "\x09   ");
    EXPECT_EQ(TextAt(26, 23, 7), "\x7f      ");
    EXPECT_EQ(TextAt(16, 24, 4), "x6  ");

    // Down past the last row and Right past column 19 still stop at the view's edge.
    RunEditor(Key("Right", 15) + Key("Down", 10));
    EXPECT_EQ(Edit.CursorCol, 19);
    EXPECT_EQ(Edit.CursorRow, 9);
    EXPECT_EQ(Edit.ViewLeft, 0);
    EXPECT_EQ(Edit.ViewTop, 0);

    // A rectangle from inside the level to a corner beyond it fills the level's part only.
    RunEditor(Key("Left", 13) + Key("Up", 5) + "key r\n" + Key("Right", 5) + Key("Down", 3) +
              "key Enter\n");
    for (int r = 0; r < 6; r++)
        for (int c = 0; c < 8; c++)
            EXPECT_EQ(Tile(c, r), (c >= 6 && r >= 4) ? 9 : tiles[static_cast<size_t>(r) * 8 + c])
                << c << "," << r;
    EXPECT_EQ(TheLevel.TilePlane.size(), tiles.size());
}

// Degenerate sizes a file or a typed size can produce: every command runs without touching
// anything outside the planes, and only a real cell under the cursor changes.
TEST_F(EditorTest, EveryCommandOnDegenerateLevels) {
    struct Case {
        int width, height;
    };
    const Case cases[] = {{0, 0}, {-3, 5}, {5, -3}, {1, 1}, {3, 2}};
    const std::string everything =
        "key Space\nkey z\nkey f\nkey a\nkey k\nkey A\nkey .\nkey Ctrl+Z\n"
        "key Ctrl+A\nkey r\nkey Right\nkey Down\nkey Enter\nkey l\nkey Left\n"
        "key Enter\nkey g\nkey m\nkey +\nkey -\n";
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.width) + " x " + std::to_string(k.height));
        MakeLevel(k.width, k.height);
        Edit.CursorCol = Edit.CursorRow = 0;
        Edit.CurrentTile = 9;
        Edit.CurrentSprite = 3;
        const size_t size = TheLevel.TilePlane.size();
        RunEditor(everything + everything + "key Right\nkey Down\n" + everything);
        EXPECT_EQ(TheLevel.TilePlane.size(), size);
        EXPECT_EQ(TheLevel.SpritePlane.size(), size);
        EXPECT_EQ(TheLevel.TilePlane.back(), 0) << "the spare element is no cell";
        EXPECT_EQ(TheLevel.SpritePlane.back(), 0);
    }
}

} // namespace
} // namespace editortest
