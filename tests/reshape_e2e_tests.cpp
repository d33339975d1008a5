// The level's shape end to end: "i" and its menu put a column or a row in at the cursor or
// take one out, or give the level a new size, each one undo step; checked through the
// levels the real program saves.
#include "editor_script.h"

using namespace e2e;

namespace {

// The start level: 30 x 20 (26 x 16 inside), each inside cell a tile of its own place and
// a sprite on every fifth, so that every move of a cell shows.
RefLevel ReshapeStart() {
    RefLevel level = EmptyLevel(30, 20);
    for (int r = 2; r < 18; r++)
        for (int c = 2; c < 28; c++) {
            SetTile(level, c, r, static_cast<uint16_t>((c * 7 + r * 3) % 140));
            if ((c + r) % 5 == 0) SetSprite(level, c, r, static_cast<uint16_t>(1 + c % 12));
        }
    return level;
}

// A level of `width` x `height` whose inside cell (c, r) is the start level's inside cell
// (c - colShift, r - rowShift) where there is one, else the empty tile; `col` and `row`, when
// not -1, are the start level's column and row that are left out (the cells after them move
// back one) or, with `insert`, where a new one comes in (the cells from there move on one).
RefLevel Reshaped(int width, int height, int col, int row, bool insert, int colShift = 0,
                  int rowShift = 0) {
    const RefLevel start = ReshapeStart();
    RefLevel level = EmptyLevel(width, height);
    for (int r = 2; r < height - 2; r++)
        for (int c = 2; c < width - 2; c++) {
            int fromCol = c - colShift, fromRow = r - rowShift;
            if (col >= 0 && fromCol >= col) fromCol += insert ? -1 : 1;
            if (row >= 0 && fromRow >= row) fromRow += insert ? -1 : 1;
            const bool isNew = (insert && (c == col || r == row)) || fromCol < 2 || fromRow < 2 ||
                               fromCol >= start.width - 2 || fromRow >= start.height - 2;
            if (isNew) continue;
            SetTile(level, c, r, start.Tile(fromCol, fromRow));
            SetSprite(level, c, r, start.Sprite(fromCol, fromRow));
        }
    return level;
}

class ReshapeTest : public EditorScriptTest {
  protected:
    void SetUp() override {
        EditorScriptTest::SetUp();
        WriteAll(dir / "start.zt1", FileBytes(ReshapeStart()));
    }
};

// The menu's items, from its first: "i", then Down as often as needed and Enter.
std::string Choose(int item) {
    return Key("i") + (item > 0 ? Key("Down", item) : "") + Key("Enter");
}
// Level size: the inside width and height typed, then where the level grows or shrinks.
std::string NewSize(int width, int height, int edge) {
    return Choose(4) + Type(std::to_string(width)) + Key("Enter") + Type(std::to_string(height)) +
           Key("Enter") + (edge > 0 ? Key("Down", edge) : "") + Key("Enter");
}

TEST_F(ReshapeTest, RowsColumnsAndSizeMoveEveryCell) {
    struct Case {
        const char* name;
        std::string keys;
        RefLevel expected;
    };
    // The cursor starts on (2, 2); (5, 4) is three right and two down.
    const std::string at54 = Key("Right", 3) + Key("Down", 2);
    const Case cases[] = {
        {"insert a column", at54 + Choose(0), Reshaped(31, 20, 5, -1, true)},
        {"insert a row", at54 + Choose(1), Reshaped(30, 21, -1, 4, true)},
        {"delete a column", at54 + Choose(2), Reshaped(29, 20, 5, -1, false)},
        {"delete a row", at54 + Choose(3), Reshaped(30, 19, -1, 4, false)},
        {"a column in and out again", at54 + Choose(0) + Choose(2), ReshapeStart()},
        // On the border a column comes in at the first inside one; the ring stays whole.
        {"insert on the border", Key("Home") + Choose(0), Reshaped(31, 20, 2, -1, true)},
        {"delete on the border does nothing", Key("Home") + Choose(2), ReshapeStart()},
        // The block marked before the column came in is dropped: Enter copies nothing and
        // the clipboard stays empty.
        {"a pending block is dropped", Key("b") + at54 + Choose(0) + Key("Enter") + Key("p"),
         Reshaped(31, 20, 5, -1, true)},
        {"Esc leaves the menu", at54 + Key("i") + Key("Esc"), ReshapeStart()},
        {"an insert is one step undone", at54 + Choose(0) + Key("u"), ReshapeStart()},
        {"a delete undone and redone", at54 + Choose(3) + Key("u") + Key("Ctrl+R"),
         Reshaped(30, 19, -1, 4, false)},
        {"a placed tile undone after an insert",
         at54 + Choose(0) + Key("Right") + Key("Space") + Key("u"), Reshaped(31, 20, 5, -1, true)},
        {"grown at the right and bottom", NewSize(30, 20, 0), Reshaped(34, 24, -1, -1, false)},
        {"grown at the left and top", NewSize(30, 20, 3), Reshaped(34, 24, -1, -1, false, 4, 4)},
        {"grown at the left, bottom", NewSize(28, 16, 1), Reshaped(32, 20, -1, -1, false, 2, 0)},
        {"shrunk at the right and bottom", NewSize(21, 14, 0), Reshaped(25, 18, -1, -1, false)},
        {"shrunk all round", NewSize(20, 14, 4), Reshaped(24, 18, -1, -1, false, -3, -1)},
        {"a new size undone", NewSize(21, 14, 3) + Key("u"), ReshapeStart()},
        {"Esc in the size box", Choose(4) + Key("Esc"), ReshapeStart()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir / "saved.zt1");
        RunResult r = Run(Start() + Open("start") + c.keys + SaveAs("saved"));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(LevelDifference(FileOf("saved.zt1"), c.expected), "");
    }
}

} // namespace
