// The tile and sprite pickers: opening positions, scrolling, slots, the custom value field.
#include "editor/pickers.h"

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

} // namespace
} // namespace editortest
