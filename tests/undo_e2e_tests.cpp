// Undo and redo end to end: every kind of changing command taken back and done again, checked
// through the level files the real program saves, byte for byte.
#include "editor_script.h"

using namespace e2e;

namespace {

class UndoTest : public EditorScriptTest {};

// The start level of the table: a sprite 5 at (3, 2) and a wall of tile 7 across column 6, so
// fills stop somewhere inside.
RefLevel StartLevel() {
    RefLevel level = EmptyLevel(24, 17);
    SetSprite(level, 3, 2, 5);
    for (int r = 2; r < 15; r++)
        SetTile(level, 6, r, 7);
    return level;
}

// Each command in turn: after the set-up keys the level is saved as "before", after the
// command as "done"; then undo, redo with Ctrl+R, undo and redo with Ctrl+Y, each saved.
// Undone must be exactly "before", redone exactly "done", and the cursor must be back on the
// cell where the command was given.
TEST_F(UndoTest, EveryChangingCommandIsUndoneAndRedone) {
    struct Case {
        const char* name;
        RefLevel level;
        std::string setUp, command;
        const char* cell; // the status area's position fields after the undo
    } cases[] = {
        {"Space", StartLevel(), Key("+"), Key("Space"), "x0   y0  "},
        {"z", StartLevel(), Key("Left") + Key("Ctrl+Z") + Key("Right"), Key("z"), "x0   y0  "},
        {"x", StartLevel(), Key("Left") + Key("Ctrl+X") + Key("Right"), Key("x"), "x0   y0  "},
        {"c", StartLevel(), Key("Left") + Key("Ctrl+C") + Key("Right"), Key("c"), "x0   y0  "},
        {"a", StartLevel(), Key("Right") + Key("Ctrl+A") + Key("Down"), Key("a"), "x1   y1  "},
        {"a with sprite 0", StartLevel(), Key("Right"), Key("a"), "x1   y0  "},
        {"A", StartLevel(), Key("Right"), Key("A"), "x1   y0  "},
        {"K", StartLevel(), Key("Right"), Key("K"), "x1   y0  "},
        {"S", StartLevel(), Key("Right"), Key("S"), "x1   y0  "},
        {"k", StartLevel(), Key("Down"), Key("k"), "x0   y1  "},
        {"f", StartLevel(), Key("-"), Key("f"), "x0   y0  "},
        {"f on the border", StartLevel(), Key("-") + Key("Up"), Key("f"), "x0   y-1 "},
        {"rectangle", StartLevel(), Key("+"),
         Key("r") + Key("Right", 5) + Key("Down", 3) + Key("Enter"), "x5   y3  "},
        {"line", StartLevel(), Key("+"), Key("l") + Key("Right", 7) + Key("Down", 2) + Key("Enter"),
         "x7   y2  "},
        {"f of the largest level", EmptyLevel(184, 178), Key("-"), Key("f"), "x0   y0  "},
        // The material brush: the rock of the wall placed and fitted, and the wall refitted.
        {"Space with the brush", StartLevel(),
         Key("Right", 4) + Key(".") + Key("Left", 4) + Key("w"), Key("Space"), "x0   y0  "},
        {"W", StartLevel(), "", Key("W"), "x0   y0  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(dir / "start.zt1", FileBytes(c.level));
        for (const char* name : {"before", "done", "undone", "redone", "redone2"})
            fs::remove(dir / (std::string(name) + ".zt1"));
        // After the command the cursor moves away, so the undo has to bring it back.
        RunResult r =
            Run(Start() + Open("start") + c.setUp + SaveAs("before") + c.command + SaveAs("done") +
                Key("Right", 3) + Key("Down") + Key("u") + Text("undone.txt") + SaveAs("undone") +
                Key("Ctrl+R") + SaveAs("redone") + Key("u") + Key("Ctrl+Y") + SaveAs("redone2"));
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string before = FileOf("before.zt1"), done = FileOf("done.zt1");
        ASSERT_FALSE(before.empty());
        EXPECT_NE(done, before) << "the command changed nothing";
        EXPECT_EQ(FileOf("undone.zt1"), before);
        EXPECT_EQ(FileOf("redone.zt1"), done);
        EXPECT_EQ(FileOf("redone2.zt1"), done);
        EXPECT_EQ(DumpOf("undone.txt").at(16, 24, 9), c.cell);
    }
}

// Steps are taken back newest first, one per key, and undo and redo stop at the ends of the
// history without harm.
TEST_F(UndoTest, StepsGoBackInOrderAndStopAtTheEnds) {
    RefLevel level = StartLevel();
    WriteAll(dir / "start.zt1", FileBytes(level));
    // Three placements of tile 144 at (2,2), (3,2), (4,2); two undos; then more undos than
    // there are steps, and more redos than there are.
    ASSERT_EQ(Run(Start() + Open("start") + Key("+") + Key("Space") + Key("Right") + Key("Space") +
                  Key("Right") + Key("Space") + Key("u", 2) + SaveAs("one") + Key("u", 5) +
                  SaveAs("none") + Key("Ctrl+R", 9) + SaveAs("all"))
                  .status,
              0);
    RefLevel one = level;
    SetTile(one, 2, 2, 144);
    EXPECT_EQ(FileOf("one.zt1"), FileBytes(one));
    EXPECT_EQ(FileOf("none.zt1"), FileBytes(level));
    RefLevel all = one;
    SetTile(all, 3, 2, 144);
    SetTile(all, 4, 2, 144);
    EXPECT_EQ(FileOf("all.zt1"), FileBytes(all));
}

// A change after an undo ends the steps that could have been redone; a command that changes
// nothing (the same tile placed again, a fill with the tile already there) is no step and
// does not end them.
TEST_F(UndoTest, ANewChangeDropsTheRedoSteps) {
    RefLevel level = StartLevel();
    WriteAll(dir / "start.zt1", FileBytes(level));
    ASSERT_EQ(Run(Start() + Open("start") + Key("+") + Key("Space") + Key("u") +
                  // No change: 143 placed on 143, a fill of 143 with 143. Redo still works.
                  Key("-") + Key("Space") + Key("f") + Key("Ctrl+R") + SaveAs("redone") +
                  // A real change after an undo: redo has nothing left.
                  Key("u") + Key("Right") + Key("k") + Key("Ctrl+R") + Key("Ctrl+Y") +
                  SaveAs("dropped"))
                  .status,
              0);
    RefLevel redone = level;
    SetTile(redone, 2, 2, 144);
    EXPECT_EQ(FileOf("redone.zt1"), FileBytes(redone));
    RefLevel dropped = level;
    SetSprite(dropped, 3, 2, 255);
    EXPECT_EQ(FileOf("dropped.zt1"), FileBytes(dropped));
}

// Saving keeps the history: a change saved, undone and saved again leaves the file as it was
// before the change; redo and a third save bring the change back.
TEST_F(UndoTest, UndoAfterSaveThenSaveAgain) {
    RefLevel level = StartLevel();
    WriteAll(dir / "start.zt1", FileBytes(level));
    const std::string original = FileBytes(level);
    ASSERT_EQ(
        Run(Start() + Open("start") + Key("-") + Key("f") + Save() + Key("u") + Save()).status, 0);
    EXPECT_EQ(FileOf("start.zt1"), original);
    ASSERT_EQ(Run(Start() + Open("start") + Key("-") + Key("f") + Save() + Key("u") + Save() +
                  Key("Ctrl+R") + SaveAs("again"))
                  .status,
              0);
    RefLevel filled = level;
    for (int r = 2; r < 15; r++)
        for (int c = 2; c < 6; c++)
            SetTile(filled, c, r, 142);
    EXPECT_EQ(FileOf("again.zt1"), FileBytes(filled));
}

// New Level and Open Level start an empty history; Change Tileset keeps it. The change is
// tile 143 placed over the wall at (6, 2), which an undo carried over into another level
// would put back.
TEST_F(UndoTest, TheHistoryBelongsToTheLevel) {
    const RefLevel level = StartLevel();
    RefLevel placed = level;
    SetTile(placed, 6, 2, 143);
    struct Case {
        const char* name;
        std::string between; // from the editor back to the editor
        RefLevel expected;   // the level after the undo
    } cases[] = {
        {"New Level",
         Key("Esc") + MenuItem(0) + ClearField(3) + Type("20") + Key("Enter") + ClearField(3) +
             Type("13") + Key("Enter"),
         EmptyLevel(24, 17)},
        {"Open Level", Key("Esc") + Open("start"), placed},
        {"Change Tileset", Key("Esc") + MenuItem(7) + Key("Enter") + Key("Esc"), level},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(dir / "start.zt1", FileBytes(level));
        fs::remove(dir / "after.zt1");
        ASSERT_EQ(Run(Start() + Open("start") + Key("Right", 4) + Key("Space") + Save() +
                      c.between + Key("u") + SaveAs("after"))
                      .status,
                  0);
        EXPECT_EQ(FileOf("after.zt1"), FileBytes(c.expected));
    }
}

} // namespace
