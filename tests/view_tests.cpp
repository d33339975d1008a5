// The level view: redrawing rows and columns, the sprite layer, the grid, scrolling, the
// cursor and placing single tiles.
#include "editor/view.h"

#include "screen/reduced.h"

#include "editor_fixture.h"

namespace editortest {
namespace {

class ViewTest : public EditorFixture {
  protected:
    void SetUp() override {
        EditorFixture::SetUp();
        MakePatternedLevel(40, 30);
        Edit.ViewLeft = 3;
        Edit.ViewTop = 4;
        std::memset(ScreenPixels, 1, sizeof ScreenPixels); // a colour nothing draws with
    }
    // The colour level cell (c, r) shows when it lies in the view.
    static uint8_t CellColour(int c, int r) { return TileColour(Tile(c, r)); }
};

TEST_F(ViewTest, RedrawOneRowWithGrid) {
    RedrawView(Edit.ViewLeft, Edit.ViewTop, -1, 0, 1);
    for (int vc = 0; vc < 20; vc++) {
        EXPECT_EQ(Pixel(vc * 16 + 8, 8), CellColour(Edit.ViewLeft + vc, Edit.ViewTop)) << vc;
        EXPECT_EQ(Pixel(vc * 16 + 8, 16 + 8), 1) << "row 1 is not drawn";
        // Vertical grid lines run the full height of the view, horizontal ones only for row 0.
        EXPECT_EQ(Pixel(vc * 16, 150), 8) << vc;
        EXPECT_EQ(Pixel(vc * 16 + 8, 0), 8) << vc;
        EXPECT_EQ(Pixel(vc * 16 + 8, 16), 1) << vc;
    }
    EXPECT_EQ(Pixel(0, 160), 1) << "the grid stays inside the view";
}

TEST_F(ViewTest, RedrawOneColumnAndTheWholeView) {
    RedrawView(Edit.ViewLeft, Edit.ViewTop, 19, -1, 0);
    for (int vr = 0; vr < 10; vr++) {
        EXPECT_EQ(Pixel(19 * 16 + 8, vr * 16 + 8),
                  CellColour(Edit.ViewLeft + 19, Edit.ViewTop + vr));
        EXPECT_EQ(Pixel(18 * 16 + 8, vr * 16 + 8), 1);
    }
    RedrawView(Edit.ViewLeft, Edit.ViewTop, -1, -1, 0);
    ExpectViewShowsLevel();
}

TEST_F(ViewTest, SpritePicturesNumbersAndRawOutlines) {
    SetSprites(18);
    struct Case {
        int vc, vr;
        int16_t value;
    };
    const Case cases[] = {{1, 5, 2},   {4, 9, 3},   {6, 2, 255},
                          {8, 2, 300}, {12, 2, -5}, {14, 2, static_cast<int16_t>(0x8001)},
                          {16, 2, 0}};
    for (const Case& k : cases)
        SetSprite(Edit.ViewLeft + k.vc, Edit.ViewTop + k.vr, k.value);
    RedrawView(Edit.ViewLeft, Edit.ViewTop, -1, -1, 0);

    // A 16 x 24 sprite in row 5 hangs 8 rows into the cell below it.
    EXPECT_EQ(Pixel(16 + 8, 5 * 16 + 4), SpriteColour(1));
    EXPECT_EQ(Pixel(16 + 8, 6 * 16 + 7), SpriteColour(1));
    EXPECT_EQ(Pixel(16 + 8, 6 * 16 + 8), CellColour(Edit.ViewLeft + 1, Edit.ViewTop + 6));
    EXPECT_EQ(Pixel(16, 5 * 16 + 4), CellColour(Edit.ViewLeft + 1, Edit.ViewTop + 5))
        << "colour 255 is transparent";
    // In the bottom row only 16 rows are drawn, so nothing reaches the status area.
    EXPECT_EQ(Pixel(4 * 16 + 8, 9 * 16 + 15), SpriteColour(2));
    EXPECT_EQ(Pixel(4 * 16 + 8, 160), 1);
    EXPECT_EQ(Pixel(6 * 16 + 8, 2 * 16 + 8), Sprite255Colour);
    // Values without a picture are written as numbers at the cell's top-left text cell.
    EXPECT_EQ(TextAt(16, 4, 3), "300");
    EXPECT_EQ(TextAt(24, 4, 2), "-5");
    EXPECT_EQ(TextAt(28, 4, 6), "-32767");

    TheLevel.RawSpriteMode = 1;
    ScreenText.assign(1000, ' ');
    RedrawView(Edit.ViewLeft, Edit.ViewTop, -1, -1, 0);
    for (const Case& k : cases) {
        const int x = k.vc * 16, y = k.vr * 16;
        const uint8_t outline =
            k.value != 0 ? 14 : CellColour(Edit.ViewLeft + k.vc, Edit.ViewTop + k.vr);
        EXPECT_EQ(Pixel(x, y + 7), outline) << k.value;
        EXPECT_EQ(Pixel(x + 15, y + 7), outline) << k.value;
        EXPECT_EQ(Pixel(x + 7, y + 15), outline) << k.value;
        EXPECT_EQ(Pixel(x + 8, y + 8), CellColour(Edit.ViewLeft + k.vc, Edit.ViewTop + k.vr))
            << k.value;
    }
    EXPECT_EQ(ScreenText, std::string(1000, ' ')) << "raw mode writes no numbers";
}

TEST_F(ViewTest, ScrollMovesTheViewPixels) {
    RedrawView(Edit.ViewLeft, Edit.ViewTop, -1, -1, 0);
    const std::vector<uint8_t> before(ScreenPixels, ScreenPixels + 320 * 200);
    const auto at = [&](int x, int y) { return before[static_cast<size_t>(y) * 320 + x]; };
    struct Case {
        int16_t direction;
        int dx, dy; // where a pixel moves
    };
    const Case cases[] = {{0, 0, -16}, {1, -16, 0}, {2, 0, 16}, {3, 16, 0}};
    for (const Case& k : cases) {
        std::copy(before.begin(), before.end(), ScreenPixels);
        ScrollView(k.direction);
        for (int y = 0; y < 160; y += 5)
            for (int x = 0; x < 320; x += 5) {
                const int sx = x - k.dx, sy = y - k.dy;
                const bool moved = sx >= 0 && sx < 320 && sy >= 0 && sy < 160;
                // The exposed strip keeps its old pixels until it is redrawn.
                ASSERT_EQ(Pixel(x, y), moved ? at(sx, sy) : at(x, y))
                    << "direction " << k.direction << " at " << x << "," << y;
            }
        EXPECT_EQ(Pixel(5, 170), at(5, 170)) << "the status area does not move";
    }
}

TEST_F(ViewTest, CursorShowToggleHideRestoresTheScreen) {
    RedrawView(Edit.ViewLeft, Edit.ViewTop, -1, -1, 0);
    const std::vector<uint8_t> before(ScreenPixels, ScreenPixels + 320 * 200);
    struct Case {
        int16_t areaMode;
        uint8_t glyph;
    };
    const Case cases[] = {{0, 9}, {1, 'R'}, {2, 'L'}, {3, 'B'}};
    for (const Case& k : cases) {
        Edit.AreaMode = k.areaMode;
        DrawCursor(48, 32, 1);
        EXPECT_EQ(Edit.CursorShown, 1);
        for (const auto& [x, y] :
             std::vector<std::pair<int, int>>{{48, 32}, {63, 47}, {48, 47}, {63, 32}})
            EXPECT_EQ(Pixel(x, y), 7);
        EXPECT_EQ(Pixel(48 + 7, 32 + 7), k.glyph);
        EXPECT_EQ(Pixel(48 + 6, 32 + 6), before[(32 + 6) * 320 + 48 + 6])
            << "glyph background is transparent";
        DrawCursor(48, 32, -1);
        EXPECT_EQ(Edit.CursorShown, 0);
        EXPECT_EQ(Pixel(48, 32), before[32 * 320 + 48]);
        DrawCursor(48, 32, -1);
        DrawCursor(48, 32, 0);
        DrawCursor(48, 32, 0);
        EXPECT_TRUE(std::equal(before.begin(), before.end(), ScreenPixels)) << k.areaMode;
    }
}

// The blinking wait of the editor and the pickers, on its own: the cursor shows at once and
// turns over every quarter second of the clock, also after the clock was set far on; the key
// that ends the wait is returned, and the cell is left as it was.
TEST_F(ViewTest, WaitWithCursorBlinksUntilAKeyAndReturnsIt) {
    struct Case {
        const char* script;
        int x, y;
        bool keyed;      // a key ends the wait; otherwise the script ends while it waits
        bool shown;      // the cursor is on the screen when the script ends the wait
        std::string key; // what the wait returns
    };
    const Case cases[] = {
        {"", 0, 0, false, true, ""},
        {"wait 0.1\n", 48, 32, false, true, ""},
        {"wait 0.3\n", 48, 32, false, false, ""},
        {"wait 0.55\n", 304, 144, false, true, ""},
        {"wait 0.8\n", 304, 144, false, false, ""},
        {"clock 86399.9\nwait 0.5\n", 16, 128, false, true, ""}, // the clock set far on
        {"key a\n", 0, 0, true, false, "a"},
        {"wait 0.3\nkey Right\n", 48, 32, true, false, std::string("\0M", 2)},
        {"wait 0.55\nkey Enter\n", 304, 144, true, false, "\r"},
    };
    RedrawView(Edit.ViewLeft, Edit.ViewTop, -1, -1, 0);
    const std::vector<uint8_t> before(ScreenPixels, ScreenPixels + 320 * 200);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.script);
        std::string key = "(none)";
        bool returned = false;
        RunScript(k.script, [&] {
            key = WaitWithCursor(static_cast<int16_t>(k.x), static_cast<int16_t>(k.y));
            returned = true;
        });
        EXPECT_EQ(returned, k.keyed);
        if (k.keyed) {
            EXPECT_EQ(key, k.key);
        }
        const bool cursorDrawn =
            Pixel(k.x, k.y) == 7 && Pixel(k.x + 15, k.y + 15) == 7 && Pixel(k.x + 7, k.y + 7) == 9;
        EXPECT_EQ(cursorDrawn, k.shown);
        EXPECT_EQ(Edit.CursorShown, k.shown ? 1 : 0);
        // Hidden, the cursor leaves the screen exactly as it found it; shown, it is taken away
        // the way the next turn of the blink would take it.
        if (k.shown) DrawCursor(static_cast<int16_t>(k.x), static_cast<int16_t>(k.y), 0);
        EXPECT_TRUE(std::equal(before.begin(), before.end(), ScreenPixels));
    }
}

TEST_F(ViewTest, PutTileDrawsOnlyCellsInTheView) {
    Edit.GridShown = 1;
    PutTile(Edit.ViewLeft + 2, Edit.ViewTop + 3, 77);
    EXPECT_EQ(Tile(Edit.ViewLeft + 2, Edit.ViewTop + 3), 77);
    EXPECT_EQ(Pixel(2 * 16 + 8, 3 * 16 + 8), TileColour(77));
    EXPECT_EQ(Pixel(2 * 16 + 8, 3 * 16), 8);
    EXPECT_EQ(Pixel(2 * 16, 3 * 16 + 8), 8);
    EXPECT_EQ(Pixel(2 * 16 + 15, 3 * 16 + 8), TileColour(77));

    const std::vector<uint8_t> before(ScreenPixels, ScreenPixels + 320 * 200);
    PutTile(Edit.ViewLeft + 2, Edit.ViewTop + 12, 78); // three rows below the view
    PutTile(Edit.ViewLeft - 1, Edit.ViewTop, 79);      // left of the view
    PutTile(40, 0, 80);                                // beyond the level: not stored at all
    EXPECT_EQ(Tile(Edit.ViewLeft + 2, Edit.ViewTop + 12), 78);
    EXPECT_EQ(Tile(Edit.ViewLeft - 1, Edit.ViewTop), 79);
    EXPECT_NE(Tile(0, 1), 80);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), ScreenPixels));
}

// A number in the rightmost view column stops at the screen's edge instead of wrapping into
// the first cell of the next text row.
TEST_F(ViewTest, NumbersInTheLastColumnDoNotWrap) {
    SetSprite(Edit.ViewLeft + 19, Edit.ViewTop + 2, -32763);
    ScreenText.assign(1000, ' ');
    DrawSprites(Edit.ViewLeft, Edit.ViewTop);
    EXPECT_EQ(TextAt(38, 4, 2), "-3");
    EXPECT_EQ(TextAt(0, 5, 4), "    ");
}

// Cells beyond a level smaller than the view keep whatever the screen had.
TEST_F(ViewTest, SmallLevelLeavesTheRestOfTheViewAlone) {
    MakeLevel(6, 5);
    SetSprite(5, 4, 300);
    Edit.ViewLeft = Edit.ViewTop = 0;
    RedrawView(0, 0, -1, -1, 1);
    EXPECT_EQ(Pixel(5 * 16 + 8, 4 * 16 + 8), TileColour(144));
    EXPECT_EQ(Pixel(6 * 16 + 8, 4 * 16 + 8), 1);
    EXPECT_EQ(Pixel(5 * 16 + 8, 5 * 16 + 8), 1);
    EXPECT_EQ(TextAt(10, 8, 3), "300");
}

// Two palette entries that show the same colour.
bool SameColour(uint8_t a, uint8_t b) {
    return Palette[a][0] == Palette[b][0] && Palette[a][1] == Palette[b][1] &&
           Palette[a][2] == Palette[b][2];
}

// Zoomed out, every cell of the 40 x 20 or 80 x 40 view shows its tile's colour (a plain
// tile keeps its look when reduced), sprites shrink with the cells and keep their colour,
// raw values are boxes of the cell's size, numbers stay text, cells
// beyond the level are cleared, and a changed cell shows at the next redraw, however it was
// changed.
TEST_F(ViewTest, ZoomedOutViewsShowEveryCellSmaller) {
    SetSprites(18);
    for (int zoom = 1; zoom < ZoomSteps; zoom++) {
        SCOPED_TRACE(zoom);
        Edit.Zoom = static_cast<int16_t>(zoom);
        const int side = 16 >> zoom;
        MakePatternedLevel(40, 30);
        PicturesChanged();
        Edit.ViewLeft = Edit.ViewTop = 0;
        SetSprite(1, 5, 2);
        std::memset(ScreenPixels, 1, sizeof ScreenPixels);
        RedrawView(0, 0, -1, -1, 0);
        int wrong = 0;
        for (int vr = 0; vr < ViewRows(); vr++)
            for (int vc = 0; vc < ViewColumns(); vc++) {
                const uint8_t shown = Pixel(vc * side + side - 1, vr * side + side - 1);
                if (vc == 1 && (vr == 5 || vr == 6)) continue; // under the sprite
                if (vc < 40 && vr < 30)
                    wrong += !SameColour(shown, TileColour(Tile(vc, vr)));
                else
                    wrong += shown != BeyondLevelColour;
            }
        EXPECT_EQ(wrong, 0);
        // The 16 x 24 sprite is side x 1.5 side; its transparent left column is less than half
        // of the reduced pixels it falls in, so those stay opaque.
        EXPECT_TRUE(SameColour(Pixel(side, 5 * side + side / 2), SpriteColour(1)));
        EXPECT_TRUE(SameColour(Pixel(side + 1, 6 * side + side / 2 - 1), SpriteColour(1)));
        EXPECT_TRUE(SameColour(Pixel(side + 1, 6 * side + side / 2), TileColour(Tile(1, 6))));
        SetSprite(6, 2, 300);
        RedrawView(0, 0, -1, -1, 0);
        EXPECT_EQ(TextAt(6 * side / 8, 2 * side / 8, 3), "300");
        EXPECT_EQ(Pixel(0, 160), 1) << "nothing reaches the status area";

        // Changed behind the view's back, drawn at the next redraw; a single cell by PutTile.
        SetTile(3, 3, 77);
        RedrawView(0, 0, -1, -1, 0);
        EXPECT_TRUE(SameColour(Pixel(3 * side + 1, 3 * side + 1), TileColour(77)));
        PutTile(4, 3, 78);
        EXPECT_TRUE(SameColour(Pixel(4 * side + 1, 3 * side + 1), TileColour(78)));

        TheLevel.RawSpriteMode = 1;
        ScreenText.assign(1000, ' ');
        RedrawView(0, 0, -1, -1, 0);
        EXPECT_EQ(Pixel(6 * side, 2 * side + 1), 14);
        EXPECT_EQ(Pixel(6 * side + side - 1, 2 * side + 1), 14);
        EXPECT_TRUE(SameColour(Pixel(7 * side, 2 * side + 1), TileColour(Tile(7, 2))));
        EXPECT_EQ(ScreenText, std::string(1000, ' '));
        TheLevel.RawSpriteMode = 0;
    }
}

// The cursor of smaller cells: dots in the corners of an 8-pixel cell with the glyph over
// it, a frame around a 4-pixel cell kept inside the view; hidden, it leaves the screen as it
// found it.
TEST_F(ViewTest, SmallerCellsCursorsShowAndHide) {
    RedrawView(Edit.ViewLeft, Edit.ViewTop, -1, -1, 0);
    const std::vector<uint8_t> before(ScreenPixels, ScreenPixels + 320 * 200);
    struct Case {
        int x, y, side;
        std::vector<std::pair<int, int>> cursorPixels, untouched;
    };
    const Case cases[] = {
        {40, 24, 8, {{40, 24}, {47, 24}, {40, 31}, {47, 31}}, {{39, 24}, {48, 31}}},
        {40, 24, 4, {{39, 23}, {44, 23}, {39, 28}, {44, 28}}, {{40, 24}, {45, 29}}},
        {316, 156, 4, {{315, 155}, {315, 159}}, {{316, 160}, {319, 160}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.side);
        SCOPED_TRACE(k.x);
        DrawCursor(static_cast<int16_t>(k.x), static_cast<int16_t>(k.y), 1,
                   static_cast<int16_t>(k.side));
        for (const auto& [x, y] : k.cursorPixels)
            EXPECT_EQ(Pixel(x, y), 7) << x << "," << y;
        for (const auto& [x, y] : k.untouched)
            EXPECT_EQ(Pixel(x, y), before[static_cast<size_t>(y) * 320 + x]) << x << "," << y;
        DrawCursor(static_cast<int16_t>(k.x), static_cast<int16_t>(k.y), 0,
                   static_cast<int16_t>(k.side));
        EXPECT_TRUE(std::equal(before.begin(), before.end(), ScreenPixels));
    }
}

} // namespace
} // namespace editortest
