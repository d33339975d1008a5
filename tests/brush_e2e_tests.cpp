// The material brush end to end: with "w" on, Space, the line, the rectangle, the fill and a
// mouse stroke place red brick with its edges and corners, an erased cell fixes the pieces
// around the hole, "W" fits a pending block or the whole level, each one undo step; checked
// through the levels the real program saves.
#include "editor_script.h"

using namespace e2e;

namespace {

constexpr uint16_t kBrick = 13; // red brick, the first piece of its row: plain
constexpr uint16_t kLadder = 101;

// `level` with `rows` drawn from cell (col, row): a digit or 'a' is that piece of red brick,
// '#' plain brick, 'L' a ladder, '.' the empty tile; a blank leaves the cell as it is.
RefLevel Painted(RefLevel level, int col, int row, const std::vector<std::string>& rows) {
    for (size_t r = 0; r < rows.size(); r++)
        for (size_t c = 0; c < rows[r].size(); c++) {
            const char k = rows[r][c];
            const int x = col + static_cast<int>(c), y = row + static_cast<int>(r);
            if (k >= '0' && k <= '9') SetTile(level, x, y, static_cast<uint16_t>(kBrick + k - '0'));
            if (k == '#') SetTile(level, x, y, kBrick);
            if (k == 'L') SetTile(level, x, y, kLadder);
            if (k == '.') SetTile(level, x, y, 143);
        }
    return level;
}

// The start level: 24 x 17, a plain brick in the border's corner to take as the current tile.
RefLevel Start0() {
    RefLevel level = EmptyLevel(24, 17);
    SetTile(level, 0, 0, kBrick);
    return level;
}

// A room of ladders around three by two empty cells at (5, 5), for the fill.
RefLevel LadderRoom() {
    return Painted(Start0(), 4, 4, {"LLLLL", "L...L", "L...L", "LLLLL"});
}

// Two squares of plain brick, not yet fitted, at (3, 3) and (9, 3).
RefLevel TwoSquares() {
    return Painted(Start0(), 3, 3, {"###   ###", "###   ###", "###   ###"});
}

// A fitted square of five with a cell to erase in its middle, at (3, 3).
RefLevel FittedSquare() {
    return Painted(Start0(), 3, 3, {"21113", "40005", "40005", "40005", "76668"});
}

// From the first cell inside the border: take the corner's brick as the current tile and
// come back.
const std::string kTakeBrick = Key("Up", 2) + Key("Left", 2) + Key(".") + Key("Ctrl+Home");

// A frame pixel in the middle of view cell (col, row), as a directive's "X Y".
std::string Cell(int col, int row) {
    return std::to_string(col * 16 + 8) + " " + std::to_string(row * 16 + 8);
}

class BrushTest : public EditorScriptTest {};

TEST_F(BrushTest, DrawingCommandsPlaceTheMaterialWithItsEdges) {
    struct Case {
        const char* name;
        RefLevel start;
        std::string keys;
        RefLevel expected;
    };
    const std::string to33 = Key("Right") + Key("Down");
    const Case cases[] = {
        {"a rectangle", Start0(),
         kTakeBrick + Key("w") + to33 + Key("r") + Key("Right", 3) + Key("Down", 2) + Key("Enter"),
         Painted(Start0(), 3, 3, {"2113", "4005", "7668"})},
        {"Space along a row", Start0(),
         kTakeBrick + Key("w") + to33 + Key("Space") + Key("Right") + Key("Space") + Key("Right") +
             Key("Space"),
         Painted(Start0(), 3, 3, {"213"})},
        // The line's left end touches the border, which counts as the material.
        {"a line from the border", Start0(),
         kTakeBrick + Key("w") + Key("Down") + Key("l") + Key("Right", 4) + Key("Enter"),
         Painted(Start0(), 2, 3, {"11113"})},
        {"a fill", LadderRoom(),
         kTakeBrick + Key("w") + Key("Right", 3) + Key("Down", 3) + Key("f"),
         Painted(LadderRoom(), 5, 5, {"213", "768"})},
        {"a mouse stroke", Start0(),
         kTakeBrick + Key("w") + "drag " + Cell(3, 3) + " " + Cell(5, 3) + "\n",
         Painted(Start0(), 3, 3, {"213"})},
        // The empty tile is the current one at the start.
        {"an erased cell fixes the pieces around the hole", FittedSquare(),
         Key("w") + Key("Right", 3) + Key("Down", 3) + Key("Space"),
         Painted(FittedSquare(), 3, 3, {"21113", "40605", "45.45", "40105", "76668"})},
        {"the brush turned off again", Start0(),
         kTakeBrick + Key("w") + Key("w") + to33 + Key("Space") + Key("Right") + Key("Space"),
         Painted(Start0(), 3, 3, {"##"})},
        // Quick slots place their tile as it is.
        {"z is not the brush", Start0(),
         Key("Up", 2) + Key("Left", 2) + Key("Ctrl+Z") + Key("Ctrl+Home") + Key("w") + to33 +
             Key("z"),
         Painted(Start0(), 3, 3, {"#"})},
        {"a rectangle and its fit are one undo step", Start0(),
         kTakeBrick + Key("w") + to33 + Key("r") + Key("Right", 3) + Key("Down", 2) + Key("Enter") +
             Key("u"),
         Start0()},
        {"an erase and its fit are one undo step", FittedSquare(),
         Key("w") + Key("Right", 3) + Key("Down", 3) + Key("Space") + Key("u"), FittedSquare()},
        {"W fits the pending block only", TwoSquares(),
         Key("Right") + Key("Down") + Key("b") + Key("Right", 2) + Key("Down", 2) + Key("W"),
         Painted(TwoSquares(), 3, 3, {"213", "405", "768"})},
        {"W fits the whole level", TwoSquares(), Key("W"),
         Painted(TwoSquares(), 3, 3, {"213   213", "405   405", "768   768"})},
        {"W is one undo step", TwoSquares(), Key("W") + Key("u"), TwoSquares()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(dir / "start.zt1", FileBytes(c.start));
        fs::remove(dir / "out.zt1");
        RunResult r = Run(Start() + Open("start") + c.keys + SaveAs("out"));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(FileOf("out.zt1"), FileBytes(c.expected));
    }
}

// A piece placed where the fit puts back what was there changes nothing: the level has no
// unsaved changes afterwards, where a plain tile placed has.
TEST_F(BrushTest, APiecePlacedBackIsNoChange) {
    WriteAll(dir / "start.zt1", FileBytes(FittedSquare()));
    const std::string toCorner = Key("Right") + Key("Down");
    ASSERT_EQ(Run(Start() + Open("start") + kTakeBrick + Key("w") + toCorner + Key("Space") +
                  "title same.txt\n" + Key("w") + Key("Space") + "title changed.txt\n")
                  .status,
              0);
    EXPECT_EQ(FileOf("same.txt"), "quoredit - start.zt1\n");
    EXPECT_EQ(FileOf("changed.txt"), "quoredit - start.zt1 *\n");
}

// The status area shows a W while the brush is on.
TEST_F(BrushTest, TheStatusAreaShowsTheBrush) {
    WriteAll(dir / "start.zt1", FileBytes(Start0()));
    ASSERT_EQ(Run(Start() + Open("start") + Text("off.txt") + Key("w") + Text("on.txt") + Key("w") +
                  Text("off2.txt"))
                  .status,
              0);
    EXPECT_EQ(DumpOf("off.txt").at(12, 24, 1), " ");
    EXPECT_EQ(DumpOf("on.txt").at(12, 24, 1), "W");
    EXPECT_EQ(DumpOf("off2.txt").at(12, 24, 1), " ");
}

} // namespace
