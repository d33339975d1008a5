// The mouse in the editor's view, in process: a pointer that moved far between two events (a
// fast hand) still paints every cell between, as one step of the history.
#include "editor/mouse.h"
#include "editor_fixture.h"
#include "level/history.h"

namespace editortest {
namespace {

class MouseTest : public EditorFixture {};

MouseEvent PressAt(int x, int y) {
    MouseEvent e;
    e.kind = kMousePress;
    e.button = e.buttons = kMouseLeft;
    e.x = static_cast<int16_t>(x);
    e.y = static_cast<int16_t>(y);
    return e;
}

// The button goes down in one cell and comes up in another far away, with no move between:
// the stroke covers a line of cells from the one to the other, one cell in every column (or
// row, whichever way is longer), each next to the one before.
TEST_F(MouseTest, AFastStrokeLeavesNoGap) {
    const struct {
        int col1, row1, col2, row2;
    } cases[] = {{1, 1, 18, 6}, {18, 8, 2, 1}, {3, 0, 4, 9}, {0, 9, 19, 0}, {5, 5, 5, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.col1 << "," << c.row1 << " to " << c.col2 << "," << c.row2);
        MakeLevel(24, 17);
        HistoryClear();
        Edit.ViewLeft = Edit.ViewTop = 0;
        Edit.CurrentTile = 200;
        const std::string release =
            "click " + std::to_string(c.col2 * 16 + 15) + " " + std::to_string(c.row2 * 16) + "\n";
        RunScript(release, [&] { EditorMouse(PressAt(c.col1 * 16 + 3, c.row1 * 16 + 9)); });

        EXPECT_EQ(Edit.CursorCol, c.col2);
        EXPECT_EQ(Edit.CursorRow, c.row2);
        const bool across = std::abs(c.col2 - c.col1) >= std::abs(c.row2 - c.row1);
        const int length = std::max(std::abs(c.col2 - c.col1), std::abs(c.row2 - c.row1)) + 1;
        int painted = 0, last = -1;
        for (int i = 0; i < length; i++) {
            // Along the longer way, cell i of the stroke is the one painted cell of its line.
            const int line = across ? std::min(c.col1, c.col2) + i : std::min(c.row1, c.row2) + i;
            int found = -1, count = 0;
            for (int j = 0; j < (across ? 10 : 20); j++) {
                if ((across ? Tile(line, j) : Tile(j, line)) == 200) {
                    found = j;
                    count++;
                }
            }
            EXPECT_EQ(count, 1) << "line " << line;
            if (last >= 0 && found >= 0) {
                EXPECT_LE(std::abs(found - last), 1) << "line " << line;
            }
            last = found;
            painted += count;
        }
        EXPECT_EQ(Tile(c.col1, c.row1), 200);
        EXPECT_EQ(Tile(c.col2, c.row2), 200);
        EXPECT_EQ(painted, length) << "no cell off the line";

        // The stroke is one step: one undo takes all of it back.
        int16_t col = 0, row = 0;
        EXPECT_EQ(HistoryUndo(col, row), 1);
        EXPECT_EQ(col, c.col1);
        EXPECT_EQ(row, c.row1);
        for (int r = 0; r < 10; r++)
            for (int k = 0; k < 20; k++)
                ASSERT_NE(Tile(k, r), 200) << k << "," << r;
        EXPECT_EQ(HistoryUndo(col, row), 0);
    }
}

} // namespace
} // namespace editortest
