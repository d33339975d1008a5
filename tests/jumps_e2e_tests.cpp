// The editor's long moves end to end: PgUp, PgDn, Home, End, Ctrl+Home, Ctrl+End, Ctrl with
// the arrows and "j", at the level's edges and on a level smaller than the view. Where the
// cursor lands is read from the status area and from the saved level after a placed tile;
// where the view stands, from the cursor's place in a screenshot.
#include "editor_script.h"

using namespace e2e;

namespace {

class JumpsTest : public EditorScriptTest {
  protected:
    // Opens `level`, gives `keys`, and checks: the status area's position (x, y), the cursor's
    // view cell `view` in a screenshot taken as the editor waits (the cursor shows for its
    // first quarter second), and, after "+" and Space, the saved level with tile 144 on exactly
    // that cell.
    void CheckMove(const RefLevel& level, const std::string& keys, int x, int y, const char* view) {
        WriteAll(dir / "start.zt1", FileBytes(level));
        fs::remove(dir / "placed.zt1");
        RunResult r = Run(Start() + Open("start") + keys + "wait 0.01\nshot moved.png\n" +
                          Text("moved.txt") + Key("+") + Key("Space") + SaveAs("placed"));
        ASSERT_EQ(r.status, 0) << r.err;
        char expected[16];
        std::snprintf(expected, sizeof expected, "x%-3d y%-3d", x, y);
        EXPECT_EQ(DumpOf("moved.txt").at(16, 24, 9), expected);
        EXPECT_EQ(CursorCell(ShotPixels(dir / "moved.png")), view);
        RefLevel placed = level;
        SetTile(placed, x + 2, y + 2, 144);
        EXPECT_EQ(FileOf("placed.zt1"), FileBytes(placed));
    }
};

// Each case opens its level, gives its keys and is checked as CheckMove checks.
TEST_F(JumpsTest, LongMovesLandWhereTheyShouldAndTheViewFollowsTheLeast) {
    struct Case {
        const char* name;
        int insideWidth, insideHeight;
        std::string keys;
        int x, y;         // the interior position the status area shows
        const char* view; // the cursor's view cell
    } cases[] = {
        // A 60 x 30 inside: the view can move 44 columns and 24 rows.
        {"PgDn", 60, 30, Key("PgDn"), 0, 10, "2,2"},
        {"PgDn to the bottom", 60, 30, Key("PgDn", 4), 0, 31, "2,9"},
        {"PgDn then PgUp", 60, 30, Key("PgDn", 2) + Key("PgUp"), 0, 10, "2,2"},
        {"PgUp at the top", 60, 30, Key("PgUp"), 0, -2, "2,0"},
        {"Home", 60, 30, Key("Right", 5) + Key("Home"), -2, 0, "0,2"},
        {"End", 60, 30, Key("End"), 61, 0, "19,2"},
        {"End then Home", 60, 30, Key("End") + Key("Home"), -2, 0, "0,2"},
        {"Ctrl+End", 60, 30, Key("Ctrl+End"), 59, 29, "19,9"},
        {"Ctrl+End then Ctrl+Home", 60, 30, Key("Ctrl+End") + Key("Ctrl+Home"), 0, 0, "0,0"},
        {"Ctrl+Right", 60, 30, Key("Ctrl+Right"), 8, 0, "10,2"},
        {"Ctrl+Right scrolls", 60, 30, Key("Ctrl+Right", 3), 24, 0, "19,2"},
        {"Ctrl+Right to the edge", 60, 30, Key("Ctrl+Right", 9), 61, 0, "19,2"},
        {"Ctrl+Left at the edge", 60, 30, Key("Ctrl+Left"), -2, 0, "0,2"},
        {"Ctrl+Down scrolls", 60, 30, Key("Ctrl+Down"), 0, 8, "2,9"},
        {"Ctrl+Down then Ctrl+Up", 60, 30, Key("Ctrl+Down", 2) + Key("Ctrl+Up"), 0, 8, "2,1"},
        {"Ctrl+Up at the edge", 60, 30, Key("Ctrl+Up"), 0, -2, "2,0"},
        // A 10 x 5 inside (14 x 9): smaller than the view both ways, which never scrolls.
        {"small PgDn", 10, 5, Key("PgDn"), 0, 6, "2,8"},
        {"small PgUp", 10, 5, Key("PgDn") + Key("PgUp"), 0, -2, "2,0"},
        {"small End", 10, 5, Key("End"), 11, 0, "13,2"},
        {"small Ctrl+End", 10, 5, Key("Ctrl+End"), 9, 4, "11,6"},
        {"small Ctrl+Right", 10, 5, Key("Ctrl+Right", 2), 11, 0, "13,2"},
        {"small Ctrl+Down", 10, 5, Key("Ctrl+Down"), 0, 6, "2,8"},
        // From beyond the small level's edge (the arrows can go there) back onto it.
        {"small Ctrl+Home from outside", 10, 5, Key("Right", 17) + Key("Ctrl+Home"), 0, 0, "2,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckMove(EmptyLevel(c.insideWidth + 4, c.insideHeight + 4), c.keys, c.x, c.y, c.view);
        if (HasFatalFailure()) return;
    }
}

// "j" offers the cursor's position; a typed position replaces it; a position outside the
// level goes to the nearest cell; Esc and a text that is no position leave all as it was.
// Each case opens a level with a 60 x 30 inside, gives its keys and is checked as CheckMove checks.
TEST_F(JumpsTest, GoToMovesTheCursorToATypedPosition) {
    struct Case {
        const char* name;
        std::string keys;
        int x, y;
        const char* view;
    } cases[] = {
        {"inside", Key("j") + Type("10,5") + Key("Enter"), 10, 5, "12,7"},
        {"inside, scrolled", Key("j") + Type("40,20") + Key("Enter"), 40, 20, "19,9"},
        {"blanks between", Key("j") + Type(" 3  4") + Key("Enter"), 3, 4, "5,6"},
        {"offer edited", Key("Ctrl+Right") + Key("j") + Key("Backspace") + Type("7") + Key("Enter"),
         8, 7, "10,9"},
        {"past the far corner", Key("j") + Type("100,99") + Key("Enter"), 61, 31, "19,9"},
        {"before the first cell", Key("j") + Type("-9,-3") + Key("Enter"), -2, -2, "0,0"},
        {"Esc", Key("j") + Type("30,20") + Key("Esc"), 0, 0, "2,2"},
        {"not a position, then Esc", Key("j") + Type("abc") + Key("Enter") + Key("Esc"), 0, 0,
         "2,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckMove(EmptyLevel(64, 34), c.keys, c.x, c.y, c.view);
        if (HasFatalFailure()) return;
    }
}

// The question as it stands on the screen, with the cursor's position offered.
TEST_F(JumpsTest, GoToAsksWithTheCurrentPosition) {
    WriteAll(dir / "start.zt1", FileBytes(EmptyLevel(64, 34)));
    RunResult r = Run(Start() + Open("start") + Key("Right", 3) + Key("Down") + Key("j") +
                      Text("asked.txt") + Key("Esc") + Text("after.txt"));
    ASSERT_EQ(r.status, 0) << r.err;
    Dump asked = DumpOf("asked.txt");
    EXPECT_EQ(asked.at(10, 12, 15), "Go to x,y: 3,1_");
    Dump after = DumpOf("after.txt");
    EXPECT_EQ(after.at(16, 24, 9), "x3   y1  ");
    EXPECT_EQ(after.row(12).find("Go to"), std::string::npos);
}

} // namespace
