// The undo history in memory: its bound and which steps it drops, what it costs per step, the
// unsaved state it keeps, and where undo leaves the editor's cursor and view.
#include "editor_fixture.h"

#include "level/history.h"
#include "level/levelshape.h"

namespace editortest {
namespace {

class HistoryTest : public EditorFixture {
  protected:
    void SetUp() override {
        EditorFixture::SetUp();
        HistorySetLimit(DefaultHistoryLimit);
        HistoryClear();
        HistoryMarkSaved();
    }
    void TearDown() override {
        HistorySetLimit(DefaultHistoryLimit);
        HistoryClear();
        EditorFixture::TearDown();
    }
    // One step that writes `tile` into the first `cells` cells of row `row`.
    static void Step(int row, int cells, int16_t tile) {
        HistoryBeginStep(0, static_cast<int16_t>(row));
        for (int c = 0; c < cells; c++) {
            const int32_t index = row * TheLevel.LevelWidth + c;
            HistoryNoteCell(kTilePlane, index, TheLevel.TilePlane[static_cast<size_t>(index)],
                            tile);
            TheLevel.TilePlane[static_cast<size_t>(index)] = tile;
        }
        HistoryEndStep();
    }
};

// A step whose cells all end as they began (a piece placed and fitted back to what it was) is
// no step: undo takes back the step before it. Written back but for one cell, it is kept.
TEST_F(HistoryTest, AStepWrittenBackIsNotKept) {
    const int16_t before = TheLevel.TilePlane[0];
    Step(3, 2, 7);
    auto writeAndBack = [](int32_t index, int16_t tile) {
        const int16_t was = TheLevel.TilePlane[static_cast<size_t>(index)];
        HistoryNoteCell(kTilePlane, index, was, tile);
        HistoryNoteCell(kTilePlane, index, tile, was);
    };
    HistoryBeginStep(0, 0);
    writeAndBack(0, 5);
    writeAndBack(1, 6);
    writeAndBack(0, 9);
    HistoryNoteCell(kSpritePlane, 0, TheLevel.SpritePlane[0], 4);
    HistoryNoteCell(kSpritePlane, 0, 4, TheLevel.SpritePlane[0]);
    EXPECT_EQ(HistoryEndStep(), 0);

    HistoryBeginStep(0, 0);
    writeAndBack(0, 5);
    HistoryNoteCell(kTilePlane, 2, TheLevel.TilePlane[2], 8);
    TheLevel.TilePlane[2] = 8;
    EXPECT_EQ(HistoryEndStep(), 1);

    int16_t col = 0, row = 0;
    ASSERT_EQ(HistoryUndo(col, row), 1);
    EXPECT_EQ(TheLevel.TilePlane[0], before);
    EXPECT_NE(TheLevel.TilePlane[2], 8);
    ASSERT_EQ(HistoryUndo(col, row), 1); // the row of 7s
    EXPECT_NE(TheLevel.TilePlane[static_cast<size_t>(3 * TheLevel.LevelWidth)], 7);
    EXPECT_EQ(HistoryUndo(col, row), 0);
}

// Over its bound the history drops its oldest steps and only those: what can still be undone
// covers at least the bound, and undoing all of it gives the level as it stood after the
// dropped steps.
TEST_F(HistoryTest, OldestStepsAreDroppedBeyondTheBound) {
    MakeLevel(24, 17);
    HistorySetLimit(1000);
    std::vector<std::vector<int16_t>> after; // the tile plane after each step
    for (int i = 0; i < 30; i++) {
        Step(i % 17, 10, static_cast<int16_t>(i));
        after.push_back(TheLevel.TilePlane);
    }
    int undone = 0;
    int16_t col, row;
    while (HistoryUndo(col, row) == 1)
        undone++;
    EXPECT_LT(undone, 30);
    // A step of 10 cells counts at most a small constant plus 8 bytes a cell.
    EXPECT_GE(undone * (10 * 8 + 64), 1000);
    EXPECT_EQ(TheLevel.TilePlane, after[static_cast<size_t>(29 - undone)]);
    // The saved state was dropped with the oldest steps: the level stays unsaved.
    EXPECT_EQ(LevelHasUnsavedEdits(), 1);
    while (HistoryRedo(col, row) == 1)
        undone--;
    EXPECT_EQ(undone, 0);
    EXPECT_EQ(TheLevel.TilePlane, after.back());
}

// A step that changes the level's size keeps the whole level before and after: undo and redo
// give back the size and every cell, between steps of single cells on either size, and the
// saved mark follows them as it follows any step.
TEST_F(HistoryTest, SizeStepsGiveBackTheSizeAndEveryCell) {
    MakeLevel(24, 17);
    Step(3, 5, 7);
    const Level small = CurrentLevelValue();
    HistoryMarkSaved();
    HistoryBeginStep(4, 4);
    const Level grown = InsertLevelColumn(small, 4, 144);
    HistoryNoteLevel(small, grown);
    SetCurrentLevel(grown);
    EXPECT_EQ(HistoryEndStep(), 1);
    Step(3, 8, 9);
    const Level edited = CurrentLevelValue();
    int16_t col, row;
    ASSERT_EQ(HistoryUndo(col, row), 1);
    ASSERT_EQ(HistoryUndo(col, row), 1);
    EXPECT_EQ(col, 4);
    EXPECT_EQ(TheLevel.LevelWidth, 24);
    EXPECT_EQ(TheLevel.TilePlane, small.TilePlane);
    EXPECT_EQ(TheLevel.SpritePlane, small.SpritePlane);
    EXPECT_EQ(LevelHasUnsavedEdits(), 0);
    ASSERT_EQ(HistoryRedo(col, row), 1);
    ASSERT_EQ(HistoryRedo(col, row), 1);
    EXPECT_EQ(TheLevel.LevelWidth, 25);
    EXPECT_EQ(TheLevel.TilePlane, edited.TilePlane);
    EXPECT_EQ(LevelHasUnsavedEdits(), 1);
    // Under a small bound the size step goes with the oldest: all that can be undone then
    // leaves the level at its new size.
    HistorySetLimit(100);
    Step(5, 1, 3);
    while (HistoryUndo(col, row) == 1) {
    }
    EXPECT_EQ(TheLevel.LevelWidth, 25);
    EXPECT_EQ(TheLevel.TilePlane, grown.TilePlane);
}

// A long session of single placements stays small: 10,000 steps in less than 1 MiB.
TEST_F(HistoryTest, SingleSteps10000FitInOneMebibyte) {
    MakeLevel(184, 178);
    for (int32_t i = 0; i < 10000; i++) {
        HistoryBeginStep(static_cast<int16_t>(i % 184), static_cast<int16_t>(i / 184));
        HistoryNoteCell(kTilePlane, i, TheLevel.TilePlane[static_cast<size_t>(i)], 7);
        TheLevel.TilePlane[static_cast<size_t>(i)] = 7;
        HistoryEndStep();
    }
    EXPECT_LT(HistoryBytes(), size_t{1} << 20);
    int undone = 0;
    int16_t col, row;
    while (HistoryUndo(col, row) == 1)
        undone++;
    EXPECT_EQ(undone, 10000);
}

// Undoing back to the state last saved counts as no unsaved changes; a redo away from it and
// a new change after undoing past it count again. A level made by New Level stays unsaved.
TEST_F(HistoryTest, UnsavedStateFollowsUndoAndRedo) {
    MakeLevel(24, 17);
    EXPECT_EQ(LevelHasUnsavedChanges(), 0);
    Step(2, 3, 7);
    EXPECT_EQ(LevelHasUnsavedChanges(), 1);
    HistoryMarkSaved();
    EXPECT_EQ(LevelHasUnsavedChanges(), 0);
    Step(3, 3, 8);
    int16_t col, row;
    HistoryUndo(col, row);
    EXPECT_EQ(LevelHasUnsavedChanges(), 0);
    HistoryUndo(col, row);
    EXPECT_EQ(LevelHasUnsavedChanges(), 1);
    HistoryRedo(col, row);
    EXPECT_EQ(LevelHasUnsavedChanges(), 0);
    Step(4, 1, 9); // the redo of row 3 is gone; this is a new state
    HistoryUndo(col, row);
    EXPECT_EQ(LevelHasUnsavedChanges(), 0);
    HistoryMarkUnsaved();
    EXPECT_EQ(LevelHasUnsavedChanges(), 1);
    HistoryMarkSaved();
    TheLevel.LevelSaved = 0;
    EXPECT_EQ(LevelHasUnsavedChanges(), 1);
    EXPECT_EQ(LevelHasUnsavedEdits(), 0);
}

// Undo puts the cursor on the cell where the command was given and scrolls the view only as
// far as needed to show it, whichever side of the view the cell lies on.
TEST_F(HistoryTest, UndoScrollsTheViewTheLeastNeeded) {
    struct Move {
        const char* name;
        int cellCol, cellRow; // where the placement is made
        int backCol, backRow; // where the cursor goes afterwards
        int viewLeft, viewTop, cursorCol, cursorRow;
    } moves[] = {
        {"cell before the view", 2, 2, 50, 35, 2, 2, 0, 0},
        {"cell after the view", 50, 35, 3, 4, 31, 26, 19, 9},
        {"cell in the view", 10, 5, 12, 8, 0, 0, 10, 5},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.name);
        MakePatternedLevel(60, 45);
        HistoryClear();
        Edit.ViewLeft = Edit.ViewTop = Edit.CursorCol = Edit.CursorRow = 0;
        Edit.CurrentTile = 7;
        auto to = [](int fromCol, int fromRow, int col, int row) {
            std::string keys;
            for (int c = fromCol; c < col; c++)
                keys += "key Right\n";
            for (int c = fromCol; c > col; c--)
                keys += "key Left\n";
            for (int r = fromRow; r < row; r++)
                keys += "key Down\n";
            for (int r = fromRow; r > row; r--)
                keys += "key Up\n";
            return keys;
        };
        const int16_t before = Tile(m.cellCol, m.cellRow);
        RunEditor(to(0, 0, m.cellCol, m.cellRow) + "key Space\n" +
                  to(m.cellCol, m.cellRow, m.backCol, m.backRow) + "key u\n");
        EXPECT_EQ(Tile(m.cellCol, m.cellRow), before);
        EXPECT_EQ(Edit.ViewLeft, m.viewLeft);
        EXPECT_EQ(Edit.ViewTop, m.viewTop);
        EXPECT_EQ(Edit.CursorCol, m.cursorCol);
        EXPECT_EQ(Edit.CursorRow, m.cursorRow);
        ExpectViewShowsLevel();
    }
}

} // namespace
} // namespace editortest
