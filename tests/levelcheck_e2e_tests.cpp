// The level check in the real editor: F9 and the main menu's "Check Level" list what is wrong
// with the level, Enter takes the cursor to a finding's cell and Esc leaves everything as it
// was; and a save of a level with errors says how many it has, and saves all the same.
#include "editor_script.h"

using namespace e2e;

namespace {

class LevelCheckEditorTest : public EditorScriptTest {};

// 20 x 13 inside: the player start and an exit on the floor, the exit left out when told, and
// `floorTiles` put on the floor row by column.
RefLevel CheckFixture(bool exit, std::vector<std::pair<int, uint16_t>> floorTiles = {}) {
    RefLevel level = EmptyLevel(24, 17);
    SetSprite(level, 4, 14, 255);
    if (exit) SetTile(level, 8, 14, 176);
    for (const auto& [col, tile] : floorTiles)
        SetTile(level, col, 14, tile);
    return level;
}

// Whether any row of the dump holds `text`.
bool DumpHolds(const Dump& d, const std::string& text) {
    for (const std::string& row : d.rows)
        if (row.find(text) != std::string::npos) return true;
    return false;
}

// Each case opens its level (the cursor on interior cell 0,0) unless it has none, gives the
// keys that show the check, dumps the screen, gives the key that leaves it and dumps the
// screen again: what the check showed, and where the cursor is afterwards in the status line.
TEST_F(LevelCheckEditorTest, TheFindingsListLeadsToTheCell) {
    // Red and blue locked doors with no key: two errors, on interior cells 10,12 and 14,12.
    const RefLevel doors = CheckFixture(true, {{12, 237}, {16, 239}});
    const RefLevel clean = CheckFixture(true);
    struct Case {
        const char* name;
        const RefLevel* level; // none: the program starts without a level
        std::string show, leave;
        const char* shown;    // a line of what the check shows
        const char* position; // the status line's x,y afterwards; "" for no editor
        bool sameScreen;      // the editor's screen as before the check
    } cases[] = {
        {"F9, Enter", &doors, Key("F9"), Key("Enter"), "> E 10,12 red locked door", "x10  y12 ",
         false},
        {"F9, Down, Enter", &doors, Key("F9") + Key("Down", 2), Key("Enter"),
         "> E 14,12 blue locked door", "x14  y12 ", false},
        {"F9, Down, Up, Enter", &doors, Key("F9") + Key("Down") + Key("Up"), Key("Enter"),
         "> E 10,12 red locked door", "x10  y12 ", false},
        {"F9, Esc", &doors, Key("F9") + Key("Down"), Key("Esc"), "2 errors, 0 warnings",
         "x0   y0  ", true},
        {"menu, Enter", &doors, Key("Esc") + MenuItem(11) + Key("Down"), Key("Enter"),
         "> E 14,12 blue locked door", "x14  y12 ", false},
        {"clean level", &clean, Key("F9"), Key("Space"), "No problems found", "x0   y0  ", true},
        {"menu without a level", nullptr, MenuItem(11), Key("Space"),
         "You must create or open a level!", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.level) WriteAll(dir / "start.zt1", FileBytes(*c.level));
        RunResult r = Run(Start() + (c.level ? Open("start") : "") + Text("before.txt") + c.show +
                          Text("shown.txt") + c.leave + Text("after.txt"));
        ASSERT_EQ(r.status, 0) << r.err;
        const Dump shown = DumpOf("shown.txt"), after = DumpOf("after.txt");
        EXPECT_TRUE(DumpHolds(shown, c.shown)) << "not shown: " << c.shown;
        if (*c.position) {
            EXPECT_EQ(after.at(16, 24, 9), c.position);
        }
        if (c.sameScreen) {
            EXPECT_EQ(after.rows, DumpOf("before.txt").rows);
        }
    }
}

// Saving never refuses; after a save the message says how many errors the level has, on its
// second line, and nothing more when it has none.
TEST_F(LevelCheckEditorTest, SavingALevelWithErrorsSaysHowMany) {
    struct Case {
        const char* name;
        RefLevel level;
        const char* second; // the message's second line, as far as it goes
    } cases[] = {
        {"no start, no exit", EmptyLevel(24, 17), "(2 problems, F9 lists them)"},
        {"no exit", CheckFixture(false), "(1 problem, F9 lists them)"},
        {"clean", CheckFixture(true), ""},
        // A key with no door is a warning: the level can be played.
        {"a warning only", CheckFixture(true, {{12, 241}}), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(dir / "start.zt1", FileBytes(c.level));
        RefLevel placed = c.level;
        SetTile(placed, 2, 2, 144);
        RunResult r = Run(Start() + Open("start") + Key("+") + Key("Space") + Key("Esc") +
                          MenuItem(3) + Text("saved.txt") + Key("Space"));
        ASSERT_EQ(r.status, 0) << r.err;
        const Dump saved = DumpOf("saved.txt");
        EXPECT_TRUE(ShowsMessage(saved, "Level saved: start.zt1")) << saved.row(12);
        if (*c.second)
            EXPECT_NE(saved.row(13).find(c.second), std::string::npos) << saved.row(13);
        else
            EXPECT_EQ(saved.row(13).find("problem"), std::string::npos) << saved.row(13);
        EXPECT_TRUE(FileOf("start.zt1") == FileBytes(placed)) << "the saved level differs";
    }
}

} // namespace
