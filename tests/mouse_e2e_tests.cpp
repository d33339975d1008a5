// The mouse end to end: strokes, pointing with an area pending, the wheel, the strip, the
// slots, both pickers, the menus and the file browser, driven by the replay script's mouse
// directives and checked through the level files the real program saves, byte for byte.
#include "editor_script.h"

using namespace e2e;

namespace {

// A frame pixel in the middle of view cell (col, row), as a directive's "X Y".
std::string Cell(int col, int row) {
    return std::to_string(col * 16 + 8) + " " + std::to_string(row * 16 + 8);
}
std::string Click(const std::string& at) {
    return "click " + at + "\n";
}
std::string RightClick(const std::string& at) {
    return "rclick " + at + "\n";
}
std::string Drag(const std::string& from, const std::string& to) {
    return "drag " + from + " " + to + "\n";
}
std::string Wheel(int notches, bool shift = false) {
    return "wheel " + std::to_string(notches) + (shift ? " shift" : "") + "\n";
}

using MouseTest = EditorScriptTest;

// A drag paints every cell the pointer passes, a diagonal without gaps, and is one step of
// the history: one undo takes the whole stroke back, with the cursor where it began, and a
// redo brings it back whole.
TEST_F(MouseTest, ADragPaintsEveryCellItPassesAsOneUndoStep) {
    const RefLevel start = EmptyLevel(24, 17);
    RefLevel diagonal = start;
    for (int i = 2; i <= 8; i++)
        SetTile(diagonal, i, i, 144);
    RefLevel along = start;
    for (int c = 3; c <= 17; c++)
        SetTile(along, c, 4, 144);

    EXPECT_EQ(EditAndSave(start, Key("+") + Drag(Cell(2, 2), Cell(8, 8))), FileBytes(diagonal));
    EXPECT_EQ(EditAndSave(start, Key("+") + Drag("48 64", "287 79")), FileBytes(along));

    WriteAll(dir / "start.zt1", FileBytes(start));
    RunResult r =
        Run(Start() + Open("start") + Key("+") + Drag(Cell(2, 2), Cell(8, 8)) + Text("drawn.txt") +
            Key("u") + Text("undone.txt") + SaveAs("undone") + Key("Ctrl+R") + SaveAs("redone"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(DumpOf("drawn.txt").at(16, 24, 9), "x6   y6  ") << "the cursor ends where it let go";
    EXPECT_EQ(DumpOf("undone.txt").at(16, 24, 9), "x0   y0  ") << "the stroke began at (2, 2)";
    EXPECT_EQ(FileOf("undone.zt1"), FileBytes(start));
    EXPECT_EQ(FileOf("redone.zt1"), FileBytes(diagonal));
}

// A click places the current tile on the cell under the pointer; the right button only moves
// the cursor. With a rectangle or a line pending, the left button only moves the cursor too
// (a drag takes the second corner along) and Enter finishes the area there.
TEST_F(MouseTest, ClicksPlaceOrPointAndPointAtAPendingAreasCorner) {
    const RefLevel start = EmptyLevel(24, 17);
    RefLevel placed = start;
    SetTile(placed, 5, 7, 144);
    SetTile(placed, 12, 3, 144);
    EXPECT_EQ(
        EditAndSave(start, Key("+") + Click(Cell(5, 7)) + RightClick(Cell(12, 3)) + Key("Space")),
        FileBytes(placed));

    RefLevel rectangle = start;
    for (int r = 3; r <= 6; r++)
        for (int c = 4; c <= 9; c++)
            SetTile(rectangle, c, r, 144);
    EXPECT_EQ(EditAndSave(start, Key("+") + RightClick(Cell(4, 3)) + Key("r") + Click(Cell(15, 8)) +
                                     Drag(Cell(15, 8), Cell(9, 6)) + Key("Enter")),
              FileBytes(rectangle));

    RefLevel line = start;
    for (int c = 2; c <= 11; c++)
        SetTile(line, c, 5, 144);
    EXPECT_EQ(EditAndSave(start, Key("+") + Click(Cell(2, 5)) + Key("l") + RightClick(Cell(11, 5)) +
                                     Key("Enter")),
              FileBytes(line));
}

// A drag beyond the view's edge scrolls the view as the arrow keys do, cell by cell, never
// past the level's edge; the stroke paints the cells it reaches there.
TEST_F(MouseTest, ADragBeyondTheViewScrollsIt) {
    const RefLevel start = EmptyLevel(24, 17);
    RefLevel right = start;
    for (int c = 10; c <= 23; c++)
        SetTile(right, c, 3, 144);
    // Dragged 40 pixels past the right edge: each move beyond it scrolls once more, until the
    // view shows the level's last column.
    EXPECT_EQ(EditAndSave(start, Key("+") + Drag(Cell(10, 3), "359 56")), FileBytes(right));
    // Up and left beyond the frame, from the view that Ctrl+End leaves at (2, 5): diagonally
    // while the view can scroll both ways, then up the level's first column.
    RefLevel back = start;
    for (int i = 0; i <= 3; i++)
        SetTile(back, i, 3 + i, 145);
    for (int r = 0; r <= 2; r++)
        SetTile(back, 0, r, 145);
    EXPECT_EQ(EditAndSave(start, Key("+", 2) + Key("Ctrl+End") + Drag(Cell(1, 1), "-100 -100")),
              FileBytes(back));
}

// The wheel scrolls the view three cells a notch, sideways with Shift, and stops at the
// level's edges; a click on the view's top-left cell shows where the view stands. The cursor
// keeps its cell while it stays in sight, else it stays at the edge its cell left by.
TEST_F(MouseTest, TheWheelScrollsTheViewWithinTheLevel) {
    const RefLevel start = EmptyLevel(24, 17); // the view can move 4 across and 7 down
    RefLevel painted = start;
    SetTile(painted, 0, 0, 145); // wheel up at the top: no move
    SetTile(painted, 0, 7, 145); // down by far more than there is
    SetTile(painted, 4, 7, 145); // right as far as there is
    SetTile(painted, 1, 4, 145); // one notch back each way: three cells
    SetTile(painted, 3, 4, 145); // the cursor's own cell, kept while in sight
    SetTile(painted, 4, 4, 145); // out of sight on the left: at the view's left edge
    const std::string corner = Click("0 0");
    EXPECT_EQ(EditAndSave(start, Key("+", 2) + Wheel(3) + corner + Wheel(-100) + Wheel(-1) +
                                     corner + Wheel(-9, true) + corner + Wheel(1) + Wheel(1, true) +
                                     corner + RightClick(Cell(1, 0)) + Key("Right") + Wheel(4) +
                                     Key("Space") + Wheel(-1, true) + Key("Space")),
              FileBytes(painted));

    // A level smaller than the view does not scroll at all.
    const RefLevel small = EmptyLevel(12, 8);
    RefLevel smallPainted = small;
    SetTile(smallPainted, 0, 0, 145);
    EXPECT_EQ(
        EditAndSave(small, Key("+", 2) + Wheel(-3) + Wheel(-3, true) + corner + Click(Cell(19, 9))),
        FileBytes(smallPainted));
}

// Under the view: a click on a tile of the strip makes it current, a click on a quick slot
// makes that slot's tile current.
TEST_F(MouseTest, TheStripAndTheSlotsChooseTheCurrentTile) {
    const RefLevel start = EmptyLevel(24, 17);
    RefLevel placed = start;
    SetTile(placed, 2, 2, 146); // strip position +3 from 143
    SetTile(placed, 3, 2, 139); // then position -7 (the strip's first)
    SetTile(placed, 4, 2, 144); // slot X, filled from the border with Ctrl+X
    // Strip position i has its tile at pixel 124 + 17i, row 166.
    const std::string strip = [](int i) { return std::to_string(124 + 17 * i + 8) + " 170"; }(3);
    EXPECT_EQ(EditAndSave(start, Click(strip) + Key("Space") + Key("Right") + Click("5 170") +
                                     Key("Space") + Key("Up") + Key("Ctrl+X") + Key("Down") +
                                     Key("Right") + Click("41 190") + Key("Space")),
              FileBytes(placed));
}

// Tile picker: a click on a tile takes it, the wheel scrolls the sheet (not past its ends), a
// right click moves the cursor and a click on a slot fills it with the tile under the
// cursor, and a click outside the frame leaves. Sprite picker: a click on a sprite takes it,
// a click outside leaves without a change.
TEST_F(MouseTest, ClicksChooseInBothPickers) {
    const RefLevel start = EmptyLevel(24, 17);
    RefLevel placed = start;
    // The picker opens with the current tile in its middle row: on 143, sheet row 7 is at the
    // top and grid cell (2, 5) is 122; on 122, sheet row 5, and two notches down make grid
    // cell (0, 0) 91; on 91, more notches up than there are rows make it 0; on 0, after the
    // wheel both ways, slot Z gets 14 from the cursor put on grid cell (1, 1).
    SetTile(placed, 2, 2, 122);
    SetTile(placed, 3, 2, 91);
    SetTile(placed, 4, 2, 0);
    SetTile(placed, 5, 2, 14);
    SetSprite(placed, 6, 2, 2);
    SetSprite(placed, 7, 2, 2);
    auto grid = [](int r, int c) {
        return std::to_string(17 * c + 49 + 8) + " " + std::to_string(17 * r + 9 + 8);
    };
    auto sprite = [](int r, int c) {
        return std::to_string(33 * c + 57 + 8) + " " + std::to_string(33 * r + 49 + 8);
    };
    const std::string edits = Key("t") + Click(grid(2, 5)) + Key("Space") + Key("Right") + //
                              Key("t") + Wheel(-2) + Click(grid(0, 0)) + Key("Space") +
                              Key("Right") + Key("t") + Wheel(50) + Click(grid(0, 0)) +
                              Key("Space") + Key("Right") + Key("t") + Wheel(-100) + Wheel(100) +
                              RightClick(grid(1, 1)) + Click("100 178") + Click("10 100") +
                              Key("z") + Key("Right") + //
                              Key("s") + Click(sprite(0, 1)) + Key("a") + Key("Right") + Key("s") +
                              Click("20 20") + Key("a");
    EXPECT_EQ(EditAndSave(start, edits), FileBytes(placed));
}

// Menus: a click on an item chooses it, a right click only moves the pointer there. File
// browser: a click highlights an entry, a click on the highlighted entry opens it (a level
// file, a directory, a drive), the wheel scrolls the list with the highlight kept in sight,
// and a click outside the frame cancels.
TEST_F(MouseTest, ClicksChooseInTheMenuAndTheBrowser) {
    fs::create_directories(dir / "sub");
    const RefLevel level = EmptyLevel(24, 17);
    WriteAll(dir / "a.zt1", FileBytes(level));
    WriteAll(dir / "b.zt1", FileBytes(level));
    WriteAll(dir / "sub" / "c.zt1", FileBytes(level));
    // The menu's items stand on text rows 8 to 20 from column 10; browser entries on rows 2
    // to 21, three to a row, ten columns each from column 5.
    auto item = [](int i) { return "100 " + std::to_string((8 + i) * 8 + 4); };
    auto entry = [](int k) {
        return std::to_string((5 + (k % 3) * 10 + 3) * 8) + " " +
               std::to_string((2 + k / 3) * 8 + 4);
    };
    // Entries at the root: SUB, a, b, [C:]. Open Level, a click on b and another on it; then
    // Save Level through the menu, chosen by clicks.
    RunResult r =
        Run(Start() + RightClick(item(5)) + Text("pointed.txt") + Click(item(1)) + Click(entry(2)) +
            Text("highlighted.txt") + Click(entry(2)) + "title opened.txt\n" + Key("+") +
            Key("Space") + Key("Esc") + Click(item(3)) + Key("Space") +
            // SUB is highlighted when the browser opens: one click enters it. There:
            // .., c, [C:].
            Key("Esc") + Click(item(1)) + Click(entry(0)) + Text("sub.txt") + Click(entry(1)) +
            Click(entry(1)) + "title c.txt\n" +
            // A click left of the frame cancels the browser.
            Key("Esc") + Click(item(1)) + Click("10 100") + Text("cancelled.txt"));
    ASSERT_EQ(r.status, 0) << r.err;
    const char pointer = DumpOf("pointed.txt").cell(10, 13);
    EXPECT_TRUE(pointer >= 9 && pointer <= 12) << "the pointer moved to item 5";
    EXPECT_EQ(DumpOf("pointed.txt").cell(10, 8), ' ');
    EXPECT_EQ(DumpOf("highlighted.txt").at(25, 2, 5), "\x09 b  ");
    EXPECT_EQ(DumpOf("highlighted.txt").at(15, 23, 2), "b_");
    EXPECT_EQ(ReadAll(dir / "opened.txt"), "quoredit - b.zt1\n");
    RefLevel saved = level;
    SetTile(saved, 2, 2, 144);
    EXPECT_EQ(FileOf("b.zt1"), FileBytes(saved));
    EXPECT_EQ(DumpOf("sub.txt").at(5, 1, 7), "C:\\SUB ");
    EXPECT_EQ(ReadAll(dir / "c.txt"), "quoredit - c.zt1\n");
    EXPECT_EQ(DumpOf("cancelled.txt").at(12, 8, 9), "New Level") << "back in the menu";

    // Seventy levels more in SUB (.., c, f00 to f69, [C:]): the wheel scrolls two rows, taking
    // the highlight from c to the first visible row, onto f05, and a click there opens it.
    for (int i = 0; i < 70; i++) {
        char name[16];
        std::snprintf(name, sizeof name, "f%02d.zt1", i);
        WriteAll(dir / "sub" / name, FileBytes(level));
    }
    r = Run(Start() + Click(item(1)) + Click(entry(0)) + Click(entry(1)) + Wheel(-2) +
            Text("scrolled.txt") + Click(entry(1)) + "title f.txt\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(DumpOf("scrolled.txt").at(5, 2, 15), "  f04     \x09 f05");
    EXPECT_EQ(ReadAll(dir / "f.txt"), "quoredit - f05.zt1\n");
}

// The rest of a double click that chose belongs to what it chose from: a double click on the
// highlighted level in the browser opens it and does not paint into it, and neither does a
// double click that takes a tile in the picker.
TEST_F(MouseTest, TheSecondClickOfADoubleClickThatChoseEditsNothing) {
    const RefLevel level = EmptyLevel(24, 17);
    WriteAll(dir / "a.zt1", FileBytes(level));
    // Browser entries at the root: a, [C:]; "a" is highlighted when the browser opens.
    const std::string a = std::to_string((5 + 3) * 8) + " " + std::to_string(2 * 8 + 4);
    // The tile picker's first tile, at its grid's top-left corner.
    RunResult r = Run(Start() + Key("Down") + Key("Enter") + "dclick " + a + "\n" +
                      "title opened.txt\n" + Key("t") + "dclick 56 16\n" + "title picked.txt\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadAll(dir / "opened.txt"), "quoredit - a.zt1\n");
    EXPECT_EQ(ReadAll(dir / "picked.txt"), "quoredit - a.zt1\n");
}

// Turns of the wheel that come while the editor is busy are added up, not dropped.
TEST_F(MouseTest, FastWheelTurnsAreAllTaken) {
    const RefLevel start = EmptyLevel(60, 30);
    RefLevel painted = start;
    SetTile(painted, 30, 12, 145);
    EXPECT_EQ(EditAndSave(start, Key("+", 2) + "wheel -1 shift times 10\n" + "wheel -1 times 4\n" +
                                     Click("0 0")),
              FileBytes(painted));
}

} // namespace
