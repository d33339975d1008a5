// Undo and redo end to end: every kind of changing command taken back and done again, checked
// through the level files the real program saves, byte for byte.
#include "e2e_support.h"

using namespace e2e;

namespace {

// A level as the tests build it, and its file exactly as the editor writes it: plain words,
// the header's eight zeros as one run (the tests' values never hold the run marker).
struct Level {
    int width = 0, height = 0;
    std::vector<uint16_t> tiles, sprites;
    uint16_t& Tile(int c, int r) { return tiles[static_cast<size_t>(r) * width + c]; }
    uint16_t& Sprite(int c, int r) { return sprites[static_cast<size_t>(r) * width + c]; }
};

Level EmptyLevel(int width, int height) {
    Level level{width, height, {}, {}};
    for (int r = 0; r < height; r++)
        for (int c = 0; c < width; c++)
            level.tiles.push_back(c < 2 || r < 2 || c >= width - 2 || r >= height - 2 ? 144 : 143);
    level.sprites.assign(level.tiles.size(), 0);
    return level;
}

std::string LevelBytes(const Level& level) {
    const uint32_t cells = static_cast<uint32_t>(level.width * level.height);
    const uint32_t padded = (cells + 7) / 8 * 8;
    std::string b;
    auto put16 = [&](uint32_t v) { b += char(v & 255), b += char((v >> 8) & 255); };
    put16((32 + 4 * padded) & 0xFFFF), put16((32 + 4 * padded) >> 16);
    for (uint32_t w : {uint32_t(level.width), uint32_t(level.height), 2u, 0u, 0u, 0u, 0u,
                       2 * padded, 0xFEFEu, 8u, 0u})
        put16(w);
    for (const auto* plane : {&level.tiles, &level.sprites})
        for (uint32_t i = 0; i < padded; i++)
            put16(i < cells ? (*plane)[i] : 0);
    return b;
}

// Scripts start with drive C: mapped to the test's own directory, where the program starts.
class UndoTest : public E2eTest {
  protected:
    void SetUp() override {
        E2eTest::SetUp();
        InstallDataFile();
    }
    std::string Start() { return "drive C " + dir.string() + "\n"; }
    static std::string Open(const std::string& name) {
        return MenuItem(1) + ClearField() + Type(name) + Key("Enter");
    }
    // From the editor: Save Level As under `name`, the message answered, back in the editor.
    static std::string SaveAs(const std::string& name) {
        return Key("Esc") + MenuItem(3) + ClearField() + Type(name) + Key("Enter") + Key("Space");
    }
    // From the editor: Save Level to the level's own file.
    static std::string Save() { return Key("Esc") + MenuItem(2) + Key("Space"); }
};

// The start level of the table: a sprite 5 at (3, 2) and a wall of tile 7 across column 6, so
// fills stop somewhere inside.
Level StartLevel() {
    Level level = EmptyLevel(24, 17);
    level.Sprite(3, 2) = 5;
    for (int r = 2; r < 15; r++)
        level.Tile(6, r) = 7;
    return level;
}

// Each command in turn: after the set-up keys the level is saved as "before", after the
// command as "done"; then undo, redo with Ctrl+R, undo and redo with Ctrl+Y, each saved.
// Undone must be exactly "before", redone exactly "done", and the cursor must be back on the
// cell where the command was given.
TEST_F(UndoTest, EveryChangingCommandIsUndoneAndRedone) {
    struct Case {
        const char* name;
        Level level;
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(dir / "start.zt1", LevelBytes(c.level));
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
    Level level = StartLevel();
    WriteAll(dir / "start.zt1", LevelBytes(level));
    // Three placements of tile 144 at (2,2), (3,2), (4,2); two undos; then more undos than
    // there are steps, and more redos than there are.
    ASSERT_EQ(Run(Start() + Open("start") + Key("+") + Key("Space") + Key("Right") + Key("Space") +
                  Key("Right") + Key("Space") + Key("u", 2) + SaveAs("one") + Key("u", 5) +
                  SaveAs("none") + Key("Ctrl+R", 9) + SaveAs("all"))
                  .status,
              0);
    Level one = level;
    one.Tile(2, 2) = 144;
    EXPECT_EQ(FileOf("one.zt1"), LevelBytes(one));
    EXPECT_EQ(FileOf("none.zt1"), LevelBytes(level));
    Level all = one;
    all.Tile(3, 2) = all.Tile(4, 2) = 144;
    EXPECT_EQ(FileOf("all.zt1"), LevelBytes(all));
}

// A change after an undo ends the steps that could have been redone; a command that changes
// nothing (the same tile placed again, a fill with the tile already there) is no step and
// does not end them.
TEST_F(UndoTest, ANewChangeDropsTheRedoSteps) {
    Level level = StartLevel();
    WriteAll(dir / "start.zt1", LevelBytes(level));
    ASSERT_EQ(Run(Start() + Open("start") + Key("+") + Key("Space") + Key("u") +
                  // No change: 143 placed on 143, a fill of 143 with 143. Redo still works.
                  Key("-") + Key("Space") + Key("f") + Key("Ctrl+R") + SaveAs("redone") +
                  // A real change after an undo: redo has nothing left.
                  Key("u") + Key("Right") + Key("k") + Key("Ctrl+R") + Key("Ctrl+Y") +
                  SaveAs("dropped"))
                  .status,
              0);
    Level redone = level;
    redone.Tile(2, 2) = 144;
    EXPECT_EQ(FileOf("redone.zt1"), LevelBytes(redone));
    Level dropped = level;
    dropped.Sprite(3, 2) = 255;
    EXPECT_EQ(FileOf("dropped.zt1"), LevelBytes(dropped));
}

// Saving keeps the history: a change saved, undone and saved again leaves the file as it was
// before the change; redo and a third save bring the change back.
TEST_F(UndoTest, UndoAfterSaveThenSaveAgain) {
    Level level = StartLevel();
    WriteAll(dir / "start.zt1", LevelBytes(level));
    const std::string original = LevelBytes(level);
    ASSERT_EQ(
        Run(Start() + Open("start") + Key("-") + Key("f") + Save() + Key("u") + Save()).status, 0);
    EXPECT_EQ(FileOf("start.zt1"), original);
    ASSERT_EQ(Run(Start() + Open("start") + Key("-") + Key("f") + Save() + Key("u") + Save() +
                  Key("Ctrl+R") + SaveAs("again"))
                  .status,
              0);
    Level filled = level;
    for (int r = 2; r < 15; r++)
        for (int c = 2; c < 6; c++)
            filled.Tile(c, r) = 142;
    EXPECT_EQ(FileOf("again.zt1"), LevelBytes(filled));
}

// New Level and Open Level start an empty history; Change Tileset keeps it. The change is
// tile 143 placed over the wall at (6, 2), which an undo carried over into another level
// would put back.
TEST_F(UndoTest, TheHistoryBelongsToTheLevel) {
    const Level level = StartLevel();
    Level placed = level;
    placed.Tile(6, 2) = 143;
    struct Case {
        const char* name;
        std::string between; // from the editor back to the editor
        Level expected;      // the level after the undo
    } cases[] = {
        {"New Level",
         Key("Esc") + MenuItem(0) + ClearField(3) + Type("20") + Key("Enter") + ClearField(3) +
             Type("13") + Key("Enter"),
         EmptyLevel(24, 17)},
        {"Open Level", Key("Esc") + Open("start"), placed},
        {"Change Tileset", Key("Esc") + MenuItem(6) + Key("Enter") + Key("Esc"), level},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(dir / "start.zt1", LevelBytes(level));
        fs::remove(dir / "after.zt1");
        ASSERT_EQ(Run(Start() + Open("start") + Key("Right", 4) + Key("Space") + Save() +
                      c.between + Key("u") + SaveAs("after"))
                      .status,
                  0);
        EXPECT_EQ(FileOf("after.zt1"), LevelBytes(c.expected));
    }
}

} // namespace
