// The tile and sprite pickers: opening positions, scrolling, slots, the custom value field.
#include "editor/pickers.h"

#include "editor/recenttiles.h"
#include "screen/tilenames.h"

#include "editor_fixture.h"
#include "key_script.h"

namespace editortest {
namespace {

class PickerTest : public EditorFixture {
  protected:
    // Whether the picker's cursor is shown on the 16x16 cell at (x, y).
    static bool CursorAt(int x, int y) {
        return Pixel(x, y) == 7 && Pixel(x + 15, y + 15) == 7 && Pixel(x + 7, y + 7) == 9;
    }
    static bool TileCursorAt(int row, int col) { return CursorAt(17 * col + 49, 17 * row + 9); }
    static bool SpriteCursorAt(int row, int col) { return CursorAt(33 * col + 57, 33 * row + 49); }
};

TEST_F(PickerTest, TilePickerOpensOnTheCurrentTile) {
    struct Case {
        int tileCount, current;
        int row, col, firstShown; // cursor and the tile in the top-left grid cell
        const char* number;
        char above, below;
    };
    const Case cases[] = {
        {520, 143, 4, 0, 91, "143 ", '\x0f', '\x13'},
        {520, 0, 0, 0, 0, "0   ", ' ', '\x13'},
        {520, 519, 8, 12, 403, "519 ", '\x0f', ' '},
        // The partial last row never comes into view; its tiles open one row below the grid.
        {529, 525, 9, 5, 403, "525 ", '\x0f', ' '},
        // A number outside the set opens on the nearest tile of the set.
        {520, 600, 8, 12, 403, "519 ", '\x0f', ' '},
        {520, -3, 0, 0, 0, "0   ", ' ', '\x13'},
        // A set of fewer than nine rows shows what it has, the partial row included.
        {50, 143, 3, 10, 0, "49  ", ' ', ' '},
        {50, 40, 3, 1, 0, "40  ", ' ', ' '},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.tileCount) + " tiles, current " + std::to_string(k.current));
        SetTiles(k.tileCount);
        Edit.CurrentTile = static_cast<int16_t>(k.current);
        std::memset(ScreenPixels, 1, sizeof ScreenPixels);
        RunScript("", [] { PickTile(); });
        EXPECT_TRUE(TileCursorAt(k.row, k.col));
        EXPECT_EQ(Pixel(49 + 8, 9 + 8), TileColour(k.firstShown));
        EXPECT_EQ(TextAt(6, 21, 5), std::string("\x09") + k.number);
        EXPECT_EQ(TextAt(33, 21, 1), std::string(1, k.above));
        EXPECT_EQ(TextAt(33, 22, 1), std::string(1, k.below));
        EXPECT_EQ(TextAt(5, 0, 1), "\x17") << "the frame";
        EXPECT_EQ(Edit.CurrentTile, k.current) << "nothing is chosen yet";
    }
    // Cells past a small set are not drawn: the frame's blank interior stays.
    EXPECT_EQ(Pixel(17 * 11 + 49 + 8, 17 * 3 + 9 + 8), 255);
}

// While a picker waits in its grid the cursor blinks every quarter second, and is hidden
// again when the key arrives: the cell underneath comes back unchanged.
TEST_F(PickerTest, PickerCursorsBlink) {
    struct Case {
        const char* wait;
        bool shown;
    };
    const Case cases[] = {{"wait 0.1\n", true},
                          {"wait 0.3\n", false},
                          {"wait 0.55\n", true},
                          {"wait 0.8\n", false},
                          {"clock 86399.9\nwait 0.5\n", true}}; // a clock set far on
    for (const Case& k : cases) {
        SCOPED_TRACE(k.wait);
        Edit.CurrentTile = 143;
        RunScript(k.wait, [] { PickTile(); });
        EXPECT_EQ(TileCursorAt(4, 0), k.shown);
        EXPECT_EQ(Pixel(49 + 8, 17 * 4 + 9 + 8), TileColour(143)) << "the tile under the cursor";

        Edit.CurrentSprite = 2;
        RunScript(k.wait, [] { PickSprite(); });
        EXPECT_EQ(SpriteCursorAt(0, 1), k.shown);
    }
    // A key hides the cursor: the sprite grid is drawn transparent over what is there, so a
    // cursor left behind would stay visible on the cell it came from.
    Edit.CurrentSprite = 2;
    RunScript("wait 0.1\nkey Right\n", [] { PickSprite(); });
    EXPECT_FALSE(SpriteCursorAt(0, 1));
    EXPECT_EQ(Pixel(33 * 1 + 57, 49), 255) << "the white under the sprite's transparent column";
    EXPECT_TRUE(SpriteCursorAt(0, 2));
}

TEST_F(PickerTest, TilePickerMovesAndScrolls) {
    struct Case {
        int tileCount, current;
        std::string keys;
        int row, col, firstShown;
        char below;
    };
    const std::string down39 = keyscript::Key("Down", 40);
    const Case cases[] = {
        {520, 0, down39, 8, 0, 403, ' '},
        {520, 143, "key Up\nkey Up\nkey Up\nkey Up\nkey Up\nkey Up\n", 0, 0, 65, '\x13'},
        {520, 12, "key Right\nkey Left\nkey Right\n", 0, 12, 0, '\x13'},
        {520, 13, "key Left\n", 1, 0, 0, '\x13'},
        {529, 525, "key Up\n", 8, 5, 403, ' '},
        {50, 36, "key Right\nkey Right\nkey Right\nkey Right\nkey Down\nkey Down\n", 2, 12, 0, ' '},
        {50, 45, "key Down\nkey Right\nkey Right\nkey Right\nkey Right\n", 3, 10, 0, ' '},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.tileCount) + " tiles from " + std::to_string(k.current) +
                     ": " + k.keys);
        SetTiles(k.tileCount);
        Edit.CurrentTile = static_cast<int16_t>(k.current);
        RunScript(k.keys, [] { PickTile(); });
        EXPECT_TRUE(TileCursorAt(k.row, k.col));
        EXPECT_EQ(Pixel(49 + 8, 9 + 8), TileColour(k.firstShown));
        EXPECT_EQ(TextAt(33, 22, 1), std::string(1, k.below));
    }
}

TEST_F(PickerTest, TilePickerSlotsEnterAndEsc) {
    ScreenText.assign(1000, 'q');
    const std::string before = ScreenText;
    Edit.TileSlots[0] = Edit.TileSlots[1] = Edit.TileSlots[2] = 0;
    RunScript("key z\nkey Right\nkey X\nkey Down\nkey c\nkey Esc\n", [] { PickTile(); });
    EXPECT_EQ(Edit.TileSlots[0], 143);
    EXPECT_EQ(Edit.TileSlots[1], 144);
    EXPECT_EQ(Edit.TileSlots[2], 157);
    EXPECT_EQ(Edit.CurrentTile, 143);
    EXPECT_EQ(ScreenText, before) << "the screen text is put back";

    RunScript("key Right\nkey Right\nkey Enter\n", [] { PickTile(); });
    EXPECT_EQ(Edit.CurrentTile, 145);
    EXPECT_EQ(ScreenText, before);

    // The slot line shows the new slots at once.
    RunScript("key Left\nkey x\n", [] { PickTile(); });
    EXPECT_EQ(Edit.TileSlots[1], 144);
    EXPECT_EQ(Pixel(129 + 8, 168 + 8), TileColour(144));
    EXPECT_EQ(TextAt(11, 22, 11), "Z   X   C  ");
}

TEST_F(PickerTest, SpritePickerOpensInTheGridOrTheCustomField) {
    struct Case {
        int16_t current, raw;
        int row, col;      // row 3 = the custom field
        const char* field; // what the field shows
    };
    const Case cases[] = {
        {3, 0, 0, 2, "3"},
        {7, 0, 1, 0, "7"},
        {0, 0, 3, 0, "0"},
        {255, 0, 3, 0, "255"},
        {8, 0, 3, 0, "8"},
        {3, 1, 3, 0, "3"},
        {static_cast<int16_t>(0x800c), 1, 3, 0, "12*"},
        {static_cast<int16_t>(0x800c), 0, 3, 0, "-32756"},
        {-32768, 0, 3, 0, "-32768"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.current) + (k.raw ? " raw" : ""));
        Edit.CurrentSprite = k.current;
        TheLevel.RawSpriteMode = k.raw;
        std::memset(ScreenPixels, 1, sizeof ScreenPixels);
        RunScript("", [] { PickSprite(); });
        const std::string field = k.field;
        EXPECT_EQ(TextAt(17, 20, static_cast<int>(field.size())), field);
        EXPECT_EQ(TextAt(8, 20, 9), " Custom: ");
        if (k.row == 3) {
            EXPECT_EQ(TextAt(7, 20, 1), "\x09");
        } else {
            EXPECT_TRUE(SpriteCursorAt(k.row, k.col));
            EXPECT_EQ(TextAt(7, 20, 1), " ");
        }
        // Seven sprites in the grid, drawn with their transparent column.
        EXPECT_EQ(Pixel(33 * 0 + 57 + 8, 33 * 1 + 49 + 20), SpriteColour(6));
        EXPECT_NE(Pixel(33 * 0 + 57, 33 * 1 + 49 + 20), SpriteColour(6));
        EXPECT_NE(Pixel(33 * 1 + 57 + 8, 33 * 1 + 49 + 20), SpriteColour(7))
            << "no sprite past the set";
    }
}

TEST_F(PickerTest, SpritePickerKeysAndTheCustomField) {
    struct Case {
        const char* name;
        int16_t current, raw, spriteCount;
        std::string keys;
        int16_t chosen;
    };
    const Case cases[] = {
        {"down with no sprite below opens the field", 3, 0, 7, "key Down\nkey Enter\n", 3},
        {"down to the next grid row", 1, 0, 7, "key Down\nkey Enter\n", 7},
        {"right stops at the grid's edge", 6, 0, 7, "key Right\nkey Right\nkey Enter\n", 6},
        {"right stops at the last sprite", 7, 0, 7, "key Right\nkey Enter\n", 7},
        {"left and up in the grid", 7, 0, 7, "key Up\nkey Right\nkey Left\nkey Left\nkey Enter\n",
         1},
        {"esc keeps the value", 3, 0, 7, "key Right\nkey Esc\n", 3},
        {"raw asterisk sets bit 15", 0, 1, 7, "type 12*\nkey Enter\n",
         static_cast<int16_t>(0x800c)},
        {"asterisk ignored without raw mode", 0, 0, 7, "type 12*\nkey Enter\n", 12},
        {"not a number gives 0", 255, 0, 7,
         "key Backspace\nkey Backspace\nkey Backspace\ntype abc\nkey Enter\n", 0},
        {"six nines are dropped", 255, 0, 7,
         "key Backspace\nkey Backspace\nkey Backspace\ntype 999999\nkey Enter\n", 255},
        {"the lowest value is dropped", 255, 0, 7,
         "key Backspace\nkey Backspace\nkey Backspace\ntype -32768\nkey Enter\n", 255},
        {"a value past 32767 wraps", 255, 0, 7,
         "key Backspace\nkey Backspace\nkey Backspace\ntype 32768\nkey Enter\n", -32768},
        {"negative values", 255, 0, 7,
         "key Backspace\nkey Backspace\nkey Backspace\ntype -5\nkey Enter\n", -5},
        {"halves go to the even neighbour", 255, 0, 7,
         "key Backspace\nkey Backspace\nkey Backspace\ntype 2.5\nkey Enter\n", 3},
        {"halves go to the even neighbour 2", 255, 0, 7,
         "key Backspace\nkey Backspace\nkey Backspace\ntype 3.5\nkey Enter\n", 3},
        {"fractions round", 255, 0, 7,
         "key Backspace\nkey Backspace\nkey Backspace\ntype 4.7\nkey Enter\n", 5},
        {"up from the field jumps to the last sprite", 0, 0, 7, "type 44\nkey Up\nkey Enter\n", 7},
        {"up from the field with 18 sprites", 0, 0, 18, "key Up\nkey Enter\n", 18},
        {"up with no sprites stays in the field", 0, 0, 0, "key Up\ntype 5\nkey Enter\n", 5},
        {"down in the field stays", 0, 0, 7, "key Down\ntype 2\nkey Enter\n", 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SetSprites(k.spriteCount);
        Edit.CurrentSprite = k.current;
        TheLevel.RawSpriteMode = k.raw;
        ScreenText.assign(1000, 'q');
        RunScript(k.keys, [] { PickSprite(); });
        EXPECT_EQ(Edit.CurrentSprite, k.chosen);
        EXPECT_EQ(ScreenText, std::string(1000, 'q')) << "the picker did not close";
    }
}

// Leaving the custom field for the grid takes its mark away and shows the chosen sprite's
// number in the field, blanks erasing the longer text typed before.
TEST_F(PickerTest, LeavingTheCustomFieldForTheGrid) {
    Edit.CurrentSprite = 0;
    RunScript("type 4444\nkey Up\n", [] { PickSprite(); });
    EXPECT_TRUE(SpriteCursorAt(1, 0));
    EXPECT_EQ(TextAt(7, 20, 1), " ");
    EXPECT_EQ(TextAt(17, 20, 7), "7      ");
}

// A raw value with bit 15 shows as its low bits and "*" when the picker is opened again.
TEST_F(PickerTest, RawValueShowsAgainOnReopening) {
    TheLevel.RawSpriteMode = 1;
    RunScript("type 12*\nkey Enter\n", [] { PickSprite(); });
    EXPECT_EQ(static_cast<uint16_t>(Edit.CurrentSprite), 0x800cu);
    RunScript("", [] { PickSprite(); });
    EXPECT_EQ(TextAt(17, 20, 3), "12*");
}

// Typed digits go to that tile number as they come; typed letters to the first tile whose name
// holds them, Tab to the next; z, x and c still fill the slots unless a name is being typed.
// The typed text starts again after a pause or a key that moves otherwise.
TEST_F(PickerTest, TypingInTheTilePickerFindsATile) {
    struct Case {
        const char* name;
        std::string keys;
        int chosen;
        int slotZ; // quick slot Z afterwards (143 at the start)
    };
    const Case cases[] = {
        {"a number", "type 176\n", 176, 143},
        {"a number as far as it is typed", "type 17\n", 17, 143},
        {"backspace takes a digit back", "type 176\nkey Backspace\n", 17, 143},
        {"a number past the set stays at its last tile", "type 5199\n", 519, 143},
        {"leading zeros", "type 007\n", 7, 143},
        {"a part of a name", "type ledge\n", 12, 143},
        {"without regard to case", "type LEDGE\n", 12, 143},
        {"tab goes to the next match", "type ledge\nkey Tab\n", 25, 143},
        {"tab goes round to the first", "type ledge\nkey Tab\nkey Tab\n", 12, 143},
        {"a name that holds a blank and a comma", "type rock, le\n", 25, 143},
        {"a name nothing holds leaves the cursor", "type ledge\ntype q\n", 12, 143},
        {"backspace in a name", "type ledgq\nkey Backspace\nkey Tab\n", 25, 143},
        {"digits after a letter are part of the name", "type cup 1\n", 204, 143},
        {"z fills a slot when nothing is typed", "key Right\nkey z\n", 144, 144},
        {"z is a letter within a name", "type bla\nkey z\n", 300, 143},
        {"a pause starts the typing again", "type 17\nwait 2\ntype 6\n", 6, 143},
        {"a pause before z makes it a slot key", "type bla\nwait 2\nkey z\n", 300, 300},
        {"a move starts the typing again", "type 17\nkey Right\ntype 6\n", 6, 143},
        {"tab with a number typed does nothing", "type 17\nkey Tab\n", 17, 143},
    };
    SetNames("tile 0 12 red brick, ledge\ntile 0 25 grey rock, ledge\ntile 0 204 golden cup 1000\n"
             "tile 0 300 blaze\n");
    TheLevel.TilesetIndex = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Edit.CurrentTile = 143;
        Edit.TileSlots[0] = 143;
        RunScript(k.keys + "key Enter\n", [] { PickTile(); });
        EXPECT_EQ(Edit.CurrentTile, k.chosen);
        EXPECT_EQ(Edit.TileSlots[0], k.slotZ);
    }
}

// The typed text shows beside the slots with a mark where the next key goes, and only its end
// when it is longer than the room.
TEST_F(PickerTest, TheTilePickerShowsWhatIsTyped) {
    const struct {
        std::string keys;
        const char* shown;
        const char* number;
    } cases[] = {
        {"type 17\n", "17_       ", "17  "},
        {"type 17\nkey Right\n", "          ", "18  "},
        {"type a long bit of a name\n", "of a name_", "143 "},
        {"type 1\nkey Backspace\n", "          ", "1   "},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.keys);
        Edit.CurrentTile = 143;
        RunScript(k.keys, [] { PickTile(); });
        EXPECT_EQ(TextAt(23, 21, 10), k.shown);
        EXPECT_EQ(TextAt(7, 21, 4), k.number);
    }
}

// PgUp and PgDn move a page of nine rows, sheet and cursor together, stopping at the first and
// last tile; Home and End go to the first and last tile.
TEST_F(PickerTest, TilePickerPagesAndEnds) {
    struct Case {
        int current;
        std::string keys;
        int row, col, firstShown;
        int chosen;
    };
    const Case cases[] = {
        {143, "key PgDn\n", 4, 0, 208, 260},  {143, "key PgDn\nkey PgUp\n", 4, 0, 91, 143},
        {143, "key PgUp\n", 2, 0, 0, 26},     {0, "key PgUp\n", 0, 0, 0, 0},
        {500, "key PgDn\n", 8, 12, 403, 519}, {460, "key PgDn\n", 8, 12, 403, 519},
        {143, "key End\n", 8, 12, 403, 519},  {143, "key End\nkey Home\n", 0, 0, 0, 0},
        {20, "key End\n", 8, 12, 403, 519},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.current) + ": " + k.keys);
        Edit.CurrentTile = static_cast<int16_t>(k.current);
        RunScript(k.keys, [] { PickTile(); });
        EXPECT_TRUE(TileCursorAt(k.row, k.col));
        EXPECT_EQ(Pixel(49 + 8, 9 + 8), TileColour(k.firstShown));
        RunScript(k.keys + "key Enter\n", [] { PickTile(); });
        EXPECT_EQ(Edit.CurrentTile, k.chosen);
    }
}

// The recent tiles stand in a column right of the sheet, latest on top; Right from the sheet's
// last column goes there, Up and Down move in it, Left goes back, Enter or a click takes one.
TEST_F(PickerTest, TheColumnOfRecentTiles) {
    struct Case {
        const char* name;
        std::string keys;
        int chosen;
    };
    // Each run waits before its clicks: the picker before it dropped the mouse events of its
    // moment, as after a double click.
    const Case cases[] = {
        // The cursor opens in grid row 4, beside the column's last entry of three.
        {"right from the last column", "key Right\nkey Enter\n", 42},
        {"up in the column", "key Right\nkey Up\nkey Enter\n", 300},
        {"up stops at the first", "key Right\nkey Up\nkey Up\nkey Up\nkey Enter\n", 7},
        {"down stops at the last", "key Right\nkey Down\nkey Enter\n", 42},
        {"the row beside the cursor", "key Up\nkey Up\nkey Up\nkey Up\nkey Right\nkey Enter\n", 7},
        {"left goes back to the sheet", "key Right\nkey Left\nkey Enter\n", 155},
        {"typing goes back to the sheet", "key Right\ntype 9\nkey Enter\n", 9},
        {"a click on an entry", "wait 0.1\nclick 290 30\n", 300},
        {"a right click points at it", "wait 0.1\nrclick 290 30\nkey Enter\n", 300},
        {"a click below the last entry does nothing", "wait 0.1\nclick 290 70\nkey Enter\n", 155},
        {"the slot takes the entry", "key Right\nkey z\nkey Esc\n", 155},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Edit.CurrentTile = 155; // sheet row 11, shown in grid row 4, column 12
        Edit.RecentCount = 3;
        Edit.RecentTiles[0] = 7;
        Edit.RecentTiles[1] = 300;
        Edit.RecentTiles[2] = 42;
        Edit.TileSlots[0] = 143;
        std::memset(ScreenPixels, 1, sizeof ScreenPixels);
        RunScript("", [] { PickTile(); });
        EXPECT_EQ(Pixel(288 + 8, 9 + 17 + 8), TileColour(300));
        RunScript(k.keys, [] { PickTile(); });
        EXPECT_EQ(Edit.CurrentTile, k.chosen);
    }
    EXPECT_EQ(Edit.TileSlots[0], 42) << "z in the column";
}

// The sprite picker finds a sprite by a part of its name; digits still open the custom field.
TEST_F(PickerTest, TypingInTheSpritePickerFindsASprite) {
    struct Case {
        const char* name;
        int16_t current; // 0 opens the picker in the custom field, which offers its value
        std::string keys;
        int16_t chosen;
    };
    const Case cases[] = {
        {"a part of a name", 1, "type slime\n", 2},
        {"tab to the next", 1, "type slime\nkey Tab\n", 4},
        {"tab round to the first", 1, "type slime\nkey Tab\nkey Tab\n", 2},
        {"nothing found keeps the cursor", 1, "type yeti\n", 1},
        {"a digit opens the field", 1, "type 6\n", 6},
        {"a digit after a letter is part of the name", 1, "type robot 2\n", 7},
        {"a pause starts again", 1, "type slime\nwait 2\ntype bat\n", 1},
        {"a name typed into the offered field", 0, "type slime\n", 2},
        {"a name typed into the field taken over", 0, "type 5\ntype slime\n", 5},
        {"nothing found stays in the field", 0, "type yeti\ntype 3\n", 3},
    };
    SetNames("sprite 0 1 bat\nsprite 0 2 big green slime\nsprite 0 4 small blue slime\n"
             "sprite 0 6 robot 1\nsprite 0 7 robot 2\n");
    TheLevel.TilesetIndex = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Edit.CurrentSprite = k.current;
        RunScript(k.keys + "key Enter\n", [] { PickSprite(); });
        EXPECT_EQ(Edit.CurrentSprite, k.chosen);
    }
}

// q walks back through the tiles made current, latest first, without reordering them; any other
// key ends the walk, and the tile it reached is then the latest.
TEST_F(PickerTest, QWalksBackThroughTheRecentTiles) {
    struct Case {
        const char* name;
        std::string keys;
        int current;
    };
    const Case cases[] = {
        {"once", "key +\nkey +\nkey +\ntype q\n", 145},
        {"twice", "key +\nkey +\nkey +\ntype qq\n", 144},
        {"to the oldest and no further", "key +\nkey +\nkey +\ntype qqqqq\n", 143},
        {"a move ends the walk", "key +\nkey +\nkey +\ntype qq\nkey Right\ntype q\n", 146},
        {"two tiles in turn", "key +\ntype q\nkey Right\ntype q\nkey Right\ntype q\n", 143},
        {"nothing to go back to", "type q\n", 143},
        {"a tile used twice is listed once", "key +\nkey -\nkey +\ntype q\n", 143},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ResetEditState();
        Edit.CurrentTile = 143;
        Edit.CursorCol = Edit.CursorRow = 2;
        RunEditor(k.keys);
        EXPECT_EQ(Edit.CurrentTile, k.current);
    }
    // Nine tiles made current: the list keeps the last eight.
    ResetEditState();
    Edit.CurrentTile = 0;
    RunEditor(keyscript::Key("+", 9) + keyscript::Key("q", 9));
    EXPECT_EQ(Edit.RecentCount, RecentTileCount);
    EXPECT_EQ(Edit.CurrentTile, 2);
}

} // namespace
} // namespace editortest
