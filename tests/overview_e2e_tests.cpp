// The level overview end to end: opened with "o" or from the menu, its rectangle moved by the
// keys, Enter landing the editor's view where the rectangle stood and Esc leaving it; on a
// small level, on the largest one and on a one-row level wider than the screen. Where the view
// landed is read from the status area and from the level saved after a placed tile.
#include "editor_script.h"

using namespace e2e;

namespace {

class OverviewTest : public EditorScriptTest {};

// Each case opens its level (the view at its top-left corner, the cursor on view cell 2, 2),
// gives its keys, and then: the overview's status line as the last overview showed it, the
// editor's position fields and, where the cursor stands on the level, the saved level with
// tile 144 ("+" and Space) on the cursor's cell. The cursor keeps its place within the view.
TEST_F(OverviewTest, EnterTakesTheViewToTheRectangleAndEscLeavesIt) {
    struct Case {
        const char* name;
        int width, height;
        std::string keys;
        const char* status; // the overview's status line, as far as it goes
        int x, y;           // the editor's position fields afterwards
    } cases[] = {
        // 24 x 17: the view can move 4 columns and 7 rows.
        {"small, arrows", 24, 17, Key("o") + Key("Right", 2) + Key("Down", 3) + Key("Enter"),
         "Level 20x13  View at x0 y1", 2, 3},
        {"small, held at the edges", 24, 17,
         Key("o") + Key("End") + Key("PgDn") + Key("Right") + Key("Down") + Key("Enter"),
         "Level 20x13  View at x2 y5", 4, 7},
        {"small, back", 24, 17,
         Key("o") + Key("End") + Key("PgDn") + Key("Home") + Key("PgUp") + Key("Left") + Key("Up") +
             Key("Enter"),
         "Level 20x13  View at x-2 y-2", 0, 0},
        {"small, Esc", 24, 17, Key("o") + Key("Right", 2) + Key("Down", 3) + Key("Esc"),
         "Level 20x13  View at x0 y1", 0, 0},
        // The overview starts where the view stands.
        {"small, twice", 24, 17,
         Key("o") + Key("Right") + Key("Enter") + Key("o") + Key("Right") + Key("Enter"),
         "Level 20x13  View at x0 y-2", 2, 0},
        {"from the menu", 24, 17, Key("Esc") + MenuItem(5) + Key("Down") + Key("Enter"),
         "Level 20x13  View at x-2 y-1", 0, 1},
        {"from the menu, Esc", 24, 17, Key("Esc") + MenuItem(5) + Key("Down") + Key("Esc"),
         "Level 20x13  View at x-2 y-1", 0, 0},
        // 184 x 178, the largest: the view can move 164 columns and 168 rows.
        {"largest", 184, 178,
         Key("o") + Key("End", 3) + Key("PgDn", 2) + Key("Left") + Key("Up") + Key("Enter"),
         "Level 180x174  View at x57 y17", 59, 19},
        {"largest, far corner", 184, 178, Key("o") + Key("End", 9) + Key("PgDn", 17) + Key("Enter"),
         "Level 180x174  View at x162 y166", 164, 168},
        // 400 x 1: wider than the screen at a pixel a cell, so the overview pans; the view never
        // moves down, and the cursor (view row 2) stands below the level's only row.
        {"one row, wide", 400, 1, Key("o") + Key("End", 15) + Key("Down") + Key("Enter"),
         "Level 396x0  View at x298 y-2", 300, 0},
        {"one row, to its end", 400, 1, Key("o") + Key("End", 25) + Key("Enter"),
         "Level 396x0  View at x378 y-2", 380, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RefLevel level = EmptyLevel(c.width, c.height);
        WriteAll(dir / "start.zt1", FileBytes(level));
        fs::remove(dir / "placed.zt1");
        // The keys up to the overview's last key, a dump of it, then that key.
        const size_t last = c.keys.rfind("key ");
        RunResult r = Run(Start() + Open("start") + c.keys.substr(0, last) + Text("overview.txt") +
                          c.keys.substr(last) + Text("editor.txt") + Key("+") + Key("Space") +
                          SaveAs("placed"));
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string status = DumpOf("overview.txt").row(24);
        EXPECT_EQ(status.substr(0, std::string(c.status).size()), c.status) << status;
        char position[32];
        std::snprintf(position, sizeof position, "x%-3d y%-3d", c.x, c.y);
        EXPECT_EQ(DumpOf("editor.txt").at(16, 24, 9), position);
        RefLevel placed = level;
        if (c.y + 2 < c.height) SetTile(placed, c.x + 2, c.y + 2, 144);
        EXPECT_TRUE(FileOf("placed.zt1") == FileBytes(placed)) << "the saved level differs";
    }
}

// The mouse in the overview of a 60 x 40 level, 4 pixels a cell with the picture at (40, 16):
// a click on a cell moves the rectangle's middle there, a drag moves it along, a click on the
// rectangle that does not move it goes there as Enter does, a click beside the level leaves
// as Esc does, and the wheel moves the rectangle three cells a notch. Each case gives its
// mouse after "o"; the overview's status line then (empty once the overview has left), the
// keys after it and the editor's position fields at the end.
TEST_F(OverviewTest, TheMouseMovesTheRectangle) {
    // The middle pixel of level cell (col, row) on the screen.
    const auto cell = [](int col, int row) {
        return std::to_string(40 + 4 * col + 2) + " " + std::to_string(16 + 4 * row + 2);
    };
    struct Case {
        const char* name;
        std::string mouse;
        const char* status;
        std::string keys;
        int x, y;
    } cases[] = {
        {"a click on a cell", "click " + cell(30, 20) + "\n", "View at x18 y13", Key("Enter"), 20,
         15},
        {"a click near the edge", "click " + cell(58, 39) + "\n", "View at x38 y28", Key("Enter"),
         40, 30},
        {"a second click, on the rectangle",
         "click " + cell(30, 20) + "\nclick " + cell(25, 17) + "\n", "", "", 20, 15},
        {"a click on the rectangle where it stands", Key("Right", 3) + "click " + cell(5, 5) + "\n",
         "", "", 3, 0},
        {"a drag of the rectangle", "drag " + cell(5, 5) + " " + cell(15, 12) + "\n",
         "View at x8 y5", Key("Enter"), 10, 7},
        {"a drag from beside the rectangle", "drag " + cell(40, 30) + " " + cell(45, 32) + "\n",
         "View at x33 y25", Key("Enter"), 35, 27},
        {"a drag held at the level's edge", "drag " + cell(5, 5) + " 319 30\n", "View at x38 y-2",
         Key("Enter"), 40, 0},
        {"a drag that comes back is no click",
         "drag " + cell(5, 5) + " " + cell(9, 5) + "\ndrag " + cell(9, 5) + " " + cell(5, 5) + "\n",
         "View at x-2 y-2", Key("Right") + Key("Enter"), 1, 0},
        {"the wheel", "wheel -2\nwheel -1 shift\n", "View at x1 y4", Key("Enter"), 3, 6},
        {"the wheel held at the edges", "wheel 5\nwheel 2 shift\n", "View at x-2 y-2", Key("Enter"),
         0, 0},
        {"a right click moves but does not go there",
         "rclick " + cell(30, 20) + "\nrclick " + cell(30, 20) + "\n", "View at x18 y13",
         Key("Enter"), 20, 15},
        {"a click beside the level", Key("Right", 3) + "click 10 100\n", "", "", 0, 0},
        {"a click on the status line", Key("Right", 3) + "click 100 195\n", "", "", 0, 0},
        {"a right click beside the level stays", Key("Right", 3) + "rclick 10 100\n",
         "View at x1 y-2", Key("Enter"), 3, 0},
    };
    const RefLevel level = EmptyLevel(60, 40);
    WriteAll(dir / "start.zt1", FileBytes(level));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunResult r = Run(Start() + Open("start") + Key("o") + c.mouse + Text("overview.txt") +
                          c.keys + Text("editor.txt"));
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string status = DumpOf("overview.txt").row(24);
        if (*c.status == '\0') {
            EXPECT_EQ(status.find("Level 56x36"), std::string::npos) << "the overview has left";
        } else {
            EXPECT_EQ(status.substr(0, 13 + std::string(c.status).size()),
                      "Level 56x36  " + std::string(c.status));
        }
        char position[32];
        std::snprintf(position, sizeof position, "x%-3d y%-3d", c.x, c.y);
        EXPECT_EQ(DumpOf("editor.txt").at(16, 24, 9), position);
    }
}

// On a level small enough for 16 pixels a cell, each block is the tile's own picture: the
// overview shows the cells exactly as the view does, centred on the map; a sprite's cell
// carries the mark instead. The rectangle's yellow line runs around the view's cells.
TEST_F(OverviewTest, SmallLevelShowsTheTilesAsTheViewDoes) {
    RefLevel level = EmptyLevel(14, 9); // 224 x 144 pixels at (48, 24)
    for (int c = 2; c < 12; c++)
        SetTile(level, c, 4, static_cast<uint16_t>(200 + c));
    SetSprite(level, 9, 6, 3);
    WriteAll(dir / "start.zt1", FileBytes(level));
    RunResult r =
        Run(Start() + Open("start") + Key("Right", 17) + "wait 0.01\nshot view.png\n" + Key("o") +
            "wait 0.01\nshot overview.png\n" + Key("Esc") + "wait 0.01\nshot back.png\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<uint8_t> view = ShotPixels(dir / "view.png");
    const std::vector<uint8_t> overview = ShotPixels(dir / "overview.png");
    ASSERT_EQ(view.size(), 320u * 200u);
    ASSERT_EQ(overview.size(), 320u * 200u);
    for (int r = 0; r < 9; r++)
        for (int c = 0; c < 14; c++) {
            // The sprite's cell and the cells its picture reaches into in the view.
            if (c >= 9 && c <= 11 && r >= 6 && r <= 8) continue;
            int differ = 0;
            for (int y = 0; y < 16; y++)
                for (int x = 0; x < 16; x++)
                    differ += view[size_t(r * 16 + y) * 320 + c * 16 + x] !=
                              overview[size_t(24 + r * 16 + y) * 320 + 48 + c * 16 + x];
            EXPECT_EQ(differ, 0) << "cell " << c << "," << r;
        }
    EXPECT_EQ(overview[size_t(24 + 6 * 16 + 8) * 320 + 48 + 9 * 16 + 8], 13) << "the sprite mark";
    // The view (20 x 10 cells) is larger than the level: its rectangle starts just outside
    // the level's top-left corner and its right side, 320 pixels further, is drawn on the
    // map's edge.
    EXPECT_EQ(overview[100 * 320 + 47], 14);
    EXPECT_EQ(overview[100 * 320 + 46], 0);
    EXPECT_EQ(overview[23 * 320 + 100], 14);
    EXPECT_EQ(overview[100 * 320 + 319], 14);
    EXPECT_EQ(overview[184 * 320 + 100], 14);
    // Esc: the editor's screen again, as before.
    EXPECT_EQ(ShotPixels(dir / "back.png"), view);
}

// The marks come from the level check of the level as it is edited: on a level with the
// player start on the floor, a cell walled in all round is sealed off and a cell high above
// the floor is out of reach of walking and jumping; the cell beside the start is neither.
TEST_F(OverviewTest, CellsNoPlayerReachesAreMarkedFromTheCheck) {
    RefLevel level = EmptyLevel(24, 17); // 11 pixels a cell, the picture at (28, 2)
    SetSprite(level, 4, 14, 255);
    SetTile(level, 8, 14, 176);
    for (int r = 4; r <= 6; r++)
        for (int c = 17; c <= 19; c++)
            if (r != 5 || c != 18) SetTile(level, c, r, 144);
    WriteAll(dir / "start.zt1", FileBytes(level));
    RunResult r = Run(Start() + Open("start") + Key("o") + "wait 0.01\nshot overview.png\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<uint8_t> shot = ShotPixels(dir / "overview.png");
    ASSERT_EQ(shot.size(), 320u * 200u);
    auto corner = [&](int c, int row) { return shot[size_t(2 + row * 11) * 320 + 28 + c * 11]; };
    EXPECT_EQ(corner(18, 5), 12) << "sealed off";
    EXPECT_EQ(corner(10, 3), 11) << "out of the model's reach";
    EXPECT_NE(corner(5, 14), 12);
    EXPECT_NE(corner(5, 14), 11);
}

} // namespace
