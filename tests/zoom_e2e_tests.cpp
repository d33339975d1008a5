// The zoomed-out view end to end: every command does at 8 and 4 pixels a cell what it does at
// full size, the cursor keeps its cell and place when the zoom changes, clicks land on the
// smaller cells, the middle button and Shift with a click, and a drag held beyond the view's
// edge, checked through the level files the real program saves.
#include "editor_script.h"

using namespace e2e;

namespace {

// `[` pressed `zoom` times: the view at 16 >> zoom pixels a cell.
std::string ZoomOut(int zoom) {
    return zoom > 0 ? Key("[", zoom) : std::string();
}
// A frame pixel inside view cell (col, row) of `side` pixels, as a directive's "X Y".
std::string CellAt(int col, int row, int side) {
    return std::to_string(col * side + side / 2) + " " + std::to_string(row * side + side / 2);
}

using ZoomTest = EditorScriptTest;

// Each command leaves the same level at every zoom as at full size, the zoom changed before
// it or while an area waits for its second corner.
TEST_F(ZoomTest, EveryCommandWorksAtEveryZoom) {
    const RefLevel start = EmptyLevel(64, 34);
    const struct {
        const char* what;
        std::string edits;
    } cases[] = {
        {"place", Key("+") + Key("Right", 30) + Key("Down", 12) + Key("Space")},
        {"rectangle", Key("+") + Key("r") + Key("Right", 25) + Key("Down", 15) + Key("Enter")},
        {"line", Key("+") + Key("l") + Key("Right", 45) + Key("Down", 5) + Key("Enter")},
        {"fill", Key("+") + Key("Right", 3) + Key("f")},
        {"block paste", Key("+") + Key("Space") + Key("Right") + Key("a") + Key("b") + Key("Down") +
                            Key("Enter") + Key("Right", 40) + Key("Down", 20) + Key("p")},
        {"moves to the edges", Key("+") + Key("Ctrl+End") + Key("Space") + Key("End") +
                                   Key("Space") + Key("Home") + Key("Space") + Key("Ctrl+Right") +
                                   Key("Ctrl+Down") + Key("Space")},
        {"undo and redo", Key("+") + Key("Ctrl+End") + Key("Space") + Key("Ctrl+Home") + Key("u") +
                              Key("Ctrl+R") + Key("Space")},
        {"go to", Key("+") + Key("j") + Type("50,25") + Key("Enter") + Key("Space")},
        {"zoom changed while a rectangle waits", Key("+") + Key("r") + Key("[") + Key("Right", 50) +
                                                     Key("Down", 25) + Key("]") + Key("Enter")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string full = EditAndSave(start, c.edits);
        EXPECT_NE(full, FileBytes(start)) << "the command changed nothing";
        for (int zoom = 1; zoom <= 2; zoom++)
            EXPECT_EQ(EditAndSave(start, ZoomOut(zoom) + c.edits), full) << "zoom " << zoom;
    }
}

// The cursor keeps its level cell when the zoom changes, shown at the same place on the
// screen as far as the level allows, so zooming out and in again shows the same view; the
// status line shows the zoom. A click lands on the cell under the pointer at every zoom.
TEST_F(ZoomTest, TheViewStaysAroundTheCursorAndClicksFindTheSmallerCells) {
    const RefLevel start = EmptyLevel(184, 178);
    // "j 80,60" puts the cursor on level cell (82, 62), at the full-size view's bottom-right
    // cell, the view at (63, 53); zoomed out the cursor stays at that screen pixel: the view at
    // (44, 44) with 8-pixel cells, at (6, 26) with 4-pixel ones.
    const std::string there = Key("j") + Type("80,60") + Key("Enter");
    const struct {
        int zoom;
        int x, y;
        int col, row; // the level cell painted
    } cases[] = {
        {0, 5, 5, 63, 53},    {0, 319, 159, 82, 62}, {1, 5, 5, 44, 44},     {1, 319, 159, 83, 63},
        {1, 100, 50, 56, 50}, {2, 5, 5, 7, 27},      {2, 319, 159, 85, 65}, {2, 100, 50, 31, 38},
    };
    const char* const zoomText[] = {"   ", "50%", "25%"};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.zoom) + ": " + std::to_string(k.x) + "," +
                     std::to_string(k.y));
        RefLevel painted = start;
        SetTile(painted, k.col, k.row, 144);
        EXPECT_EQ(EditAndSave(start, Key("+") + there + ZoomOut(k.zoom) + Text("zoomed.txt") +
                                         "click " + std::to_string(k.x) + " " +
                                         std::to_string(k.y) + "\n"),
                  FileBytes(painted));
        EXPECT_EQ(DumpOf("zoomed.txt").at(16, 24, 13),
                  std::string("x80  y60  ") + zoomText[k.zoom]);
    }

    // Out twice and in twice: the same view, cursor and all.
    WriteAll(dir / "start.zt1", FileBytes(start));
    RunResult r = Run(Start() + Open("start") + there + "shot before.png\n" + Key("[", 2) +
                      Key("]", 2) + "shot after.png\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<uint8_t> before = ShotPixels(dir / "before.png");
    ASSERT_EQ(before.size(), 320u * 200u);
    EXPECT_EQ(ShotPixels(dir / "after.png"), before);
    EXPECT_EQ(CursorCell(before), "19,9");
}

// The overview's rectangle is the zoomed view: PgDn moves it a view's height at the current
// zoom, held by the level's edge, and the cursor keeps its place in the view.
TEST_F(ZoomTest, TheOverviewMovesTheZoomedView) {
    const RefLevel start = EmptyLevel(64, 34);
    const struct {
        int zoom;
        int row; // of the cell the cursor stands on after PgDn in the overview
    } cases[] = {{0, 12}, {1, 16}, {2, 2}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.zoom);
        RefLevel painted = start;
        SetTile(painted, 2, k.row, 144);
        EXPECT_EQ(EditAndSave(start, ZoomOut(k.zoom) + Key("+") + Key("o") + Key("PgDn") +
                                         Key("Enter") + Key("Space")),
                  FileBytes(painted));
    }
}

// The middle button places the current sprite on the cell under the pointer, as one undo
// step; Shift with a click takes the cell's tile as the current tile and places nothing.
TEST_F(ZoomTest, MiddleButtonAndShiftClickAtEveryZoom) {
    RefLevel start = EmptyLevel(64, 34);
    SetTile(start, 9, 9, 150);
    // The sprite picker's second sprite, sprite 2, made current by a click.
    const std::string chooseSprite = Key("s") + "click 98 65\n";
    for (int zoom = 0; zoom <= 2; zoom++) {
        SCOPED_TRACE(zoom);
        const int side = 16 >> zoom;
        RefLevel edited = start;
        SetSprite(edited, 5, 6, 2);
        SetTile(edited, 10, 9, 150);
        EXPECT_EQ(EditAndSave(start, ZoomOut(zoom) + chooseSprite + "mclick " + CellAt(5, 6, side) +
                                         "\n" + "mclick " + CellAt(7, 7, side) + "\n" + Key("u") +
                                         "click " + CellAt(9, 9, side) + " shift\n" + Key("Right") +
                                         Key("Space")),
                  FileBytes(edited));
    }
}

// A drag held beyond the view's edge goes on scrolling while the button stays down, a cell
// every 50 ms, and the stroke paints the cells it reaches; at every zoom alike.
TEST_F(ZoomTest, ADragHeldBeyondTheEdgeKeepsScrolling) {
    const RefLevel start = EmptyLevel(120, 17);
    // The pointer reaches the view's last column, then each of the six moves beyond the edge
    // and the release take the cursor a cell further, and the hold one more every 50 ms.
    const struct {
        int zoom;
        const char* hold;
        int lastCol; // the stroke paints row 3 from column 10 to this one
    } cases[] = {
        {0, "0", 19 + 7},        {0, "0.27", 19 + 7 + 5},  {0, "0.52", 19 + 7 + 10},
        {1, "0.27", 39 + 7 + 5}, {2, "0.52", 79 + 7 + 10},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.zoom) + " hold " + k.hold);
        const int side = 16 >> k.zoom;
        // From cell (10, 3) to five pixels beyond the right edge, held there.
        const std::string drag = "drag " + CellAt(10, 3, side) + " 325 " +
                                 std::to_string(3 * side + side / 2) + " hold " + k.hold + "\n";
        const std::string out = EditAndSave(start, ZoomOut(k.zoom) + Key("+") + drag);
        int last = -1;
        for (int c = 10; c < 120; c++) {
            RefLevel painted = start;
            for (int i = 10; i <= c; i++)
                SetTile(painted, i, 3, 144);
            if (FileBytes(painted) == out) last = c;
        }
        EXPECT_EQ(last, k.lastCol);
    }
}

} // namespace
