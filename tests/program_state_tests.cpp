// The start-up state: one reset puts every module where the program starts, whatever a run
// left behind.
#include <gtest/gtest.h>

#include "editor/clipboard.h"
#include "editor/startup.h"
#include "editor/view.h"
#include "level/editstate.h"
#include "level/history.h"
#include "level/level.h"
#include "screen/datafile.h"
#include "screen/images.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "screen/tilenames.h"
#include "ui/quit.h"

// Every field below is first given a value other than its start-up value, so each expectation
// after the reset can pass only if ResetProgramState itself puts that field back, whatever an
// earlier test left there.
TEST(ProgramState, ResetGivesTheStartUpValuesWhateverCameBefore) {
    // Leave every module in the state of a long session.
    TheLevel.LevelWidth = 184;
    TheLevel.LevelHeight = 178;
    // The planes hold one cell more than width times height (184 * 178 + 1 = 32753); the reset
    // must rebuild them at 20 * 13 + 1 = 261 cells to match the start-up size.
    TheLevel.TilePlane.assign(184 * 178 + 1, 7);
    TheLevel.SpritePlane.assign(184 * 178 + 1, 9);
    TheLevel.LevelFileName = "C:\\X.ZT1";
    // LevelSaved is 1 both before and after the reset, so here only LevelLoaded and RawSpriteMode
    // show that a reset happened.
    TheLevel.LevelLoaded = TheLevel.LevelSaved = TheLevel.RawSpriteMode = 1;
    TheLevel.TilesetIndex = 2;
    Edit.CursorCol = Edit.CursorRow = Edit.ViewLeft = Edit.ViewTop = 5;
    Edit.CurrentTile = Edit.CurrentSprite = Edit.GridShown = Edit.AreaMode = Edit.AreaAnchorCol =
        Edit.AreaAnchorRow = 3;
    Edit.TileSlots[0] = Edit.TileSlots[1] = Edit.TileSlots[2] = 143;
    Edit.CursorShown = 1;
    ScreenPixels[100] = 4;
    Palette[3][0] = 1;
    ScreenText.assign(1000, 'x');
    Pictures.TileCount = Pictures.SpriteCount = 5;
    DataFile.DataFileDirectory = "D:\\";
    ProgramDir = "D:\\";
    Clip.ClipWidth = Clip.ClipHeight = 2;
    Clip.ClipTiles.assign(4, 7);
    Clip.ClipSprites.assign(4, 9);
    // Loading one name gives TileName(1) a value, which the reset must forget.
    SetNames("tile 0 1 brick\n");
    DataFile.InstalledDataFilePath = "D:\\SHARE\\QUOREDIT.DAT";
    // One recorded step on the tile plane leaves something to undo and marks the level as edited,
    // so the later history checks see an empty history only if the reset cleared it.
    HistoryBeginStep(0, 0);
    HistoryNoteCell(kTilePlane, 0, 0, 1);
    HistoryEndStep();

    ResetProgramState();

    EXPECT_EQ(TheLevel.LevelWidth, 20);
    EXPECT_EQ(TheLevel.LevelHeight, 13);
    // No level exists yet; the planes agree with the size they are given.
    EXPECT_EQ(TheLevel.TilePlane, std::vector<int16_t>(20 * 13 + 1, 0));
    EXPECT_EQ(TheLevel.SpritePlane, std::vector<int16_t>(20 * 13 + 1, 0));
    EXPECT_EQ(TheLevel.LevelFileName, "");
    EXPECT_EQ(TheLevel.LevelLoaded, 0);
    EXPECT_EQ(TheLevel.LevelSaved, 1);
    EXPECT_EQ(TheLevel.RawSpriteMode, 0);
    EXPECT_EQ(TheLevel.TilesetIndex, 0);
    // The fourteen editing fields, including the three slots set to 143, are gathered so that one
    // loop checks each of them is back to 0.
    const int16_t editState[] = {Edit.CursorCol,     Edit.CursorRow,    Edit.ViewLeft,
                                 Edit.ViewTop,       Edit.CurrentTile,  Edit.CurrentSprite,
                                 Edit.GridShown,     Edit.AreaMode,     Edit.AreaAnchorCol,
                                 Edit.AreaAnchorRow, Edit.TileSlots[0], Edit.TileSlots[1],
                                 Edit.TileSlots[2],  Edit.CursorShown};
    for (int16_t value : editState)
        EXPECT_EQ(value, 0);
    EXPECT_EQ(ScreenPixels[100], 0);
    // The text screen comes back filled with 1000 spaces, not emptied.
    EXPECT_EQ(ScreenText, std::string(1000, ' '));
    EXPECT_EQ(Pictures.TileCount, 0);
    EXPECT_EQ(Pictures.SpriteCount, 0);
    EXPECT_EQ(DataFile.DataFileDirectory, "");
    EXPECT_EQ(ProgramDir, "");
    // The clipboard is empty: nothing to paste.
    EXPECT_EQ(Clip.ClipWidth, 0);
    EXPECT_EQ(Clip.ClipHeight, 0);
    EXPECT_TRUE(Clip.ClipTiles.empty());
    EXPECT_TRUE(Clip.ClipSprites.empty());
    EXPECT_EQ(TileName(1), "") << "the names are forgotten";
    EXPECT_EQ(DataFile.InstalledDataFilePath, "");
    EXPECT_EQ(LevelHasUnsavedEdits(), 0) << "the history is empty and saved";
    int16_t col = 0, row = 0;
    // Undo returns 0 when the history holds no step; only its return value is checked here.
    EXPECT_EQ(HistoryUndo(col, row), 0);
    // The palette is the default one again: entry 3 is cyan (0, 42, 42).
    EXPECT_EQ(Palette[3][0], 0);
}
