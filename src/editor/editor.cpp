// The editing loop: the blinking cursor, the status area drawn before each key, and one command
// per key, taken from the key table below.
#include "editor/editor.h"

#include <string>

#include "editor/brush.h"
#include "editor/clipboard.h"
#include "editor/fill.h"
#include "editor/mouse.h"
#include "editor/moves.h"
#include "editor/pickers.h"
#include "editor/preview.h"
#include "editor/recenttiles.h"
#include "editor/reshape.h"
#include "editor/search.h"
#include "editor/status.h"
#include "editor/view.h"
#include "level/history.h"
#include "level/level.h"
#include "platform/platform.h"
#include "screen/glyphs.h"
#include "screen/images.h"
#include "screen/text.h"
#include "ui/checklist.h"
#include "ui/editorkeys.h"
#include "ui/fileflows.h"
#include "ui/help.h"
#include "ui/keys.h"
#include "ui/leave.h"
#include "ui/menu.h"
#include "ui/overview.h"
#include "ui/recovery.h"

// ---- The commands -----------------------------------------------------------------------

static void RedrawWholeView() {
    RedrawView(Edit.ViewLeft, Edit.ViewTop, -1, -1, Edit.GridShown);
}

static void NextTile() {
    if (Edit.CurrentTile < Pictures.TileCount - 1) Edit.CurrentTile++;
}

static void PreviousTile() {
    if (Edit.CurrentTile > 0) Edit.CurrentTile--;
}

// The cursor cell becomes the first corner of a pending area of kind `mode` (AreaMode).
static void MarkArea(int16_t mode) {
    Edit.AreaMode = mode;
    Edit.AreaAnchorCol = static_cast<int16_t>(CursorCellCol());
    Edit.AreaAnchorRow = static_cast<int16_t>(CursorCellRow());
}
static void MarkRectangle() {
    MarkArea(1);
}
static void MarkLine() {
    MarkArea(2);
}
static void MarkBlock() {
    MarkArea(3);
}

static void FinishArea() {
    const int16_t col = static_cast<int16_t>(CursorCellCol());
    const int16_t row = static_cast<int16_t>(CursorCellRow());
    if (Edit.AreaMode == 1) {
        FillRectangle(Edit.AreaAnchorCol, Edit.AreaAnchorRow, col, row, Edit.CurrentTile);
        Edit.AreaMode = 0;
    } else if (Edit.AreaMode == 2) {
        DrawTileLine(Edit.AreaAnchorCol, Edit.AreaAnchorRow, col, row, Edit.CurrentTile);
        Edit.AreaMode = 0;
    } else if (Edit.AreaMode == 3) {
        CopyBlock(Edit.AreaAnchorCol, Edit.AreaAnchorRow, col, row);
        Edit.AreaMode = 0;
    }
}

// A plain paste leaves what lies under the block's empty cells, so a piece copied with the
// air around it can be set beside other pieces; the whole paste writes every cell.
static void PasteAt(int transparent) {
    PasteBlock(static_cast<int16_t>(CursorCellCol()), static_cast<int16_t>(CursorCellRow()),
               transparent);
    // Pasted tiles may cover sprites, and pasted sprites need the sprite layer.
    RedrawWholeView();
}
static void Paste() {
    PasteAt(1);
}
static void PasteWhole() {
    PasteAt(0);
}

// Del with a block pending cuts it: the block goes into the clipboard and its cells are
// emptied, so that a cut and a paste move a piece. Without a block pending Del does nothing.
static void Cut() {
    if (Edit.AreaMode != 3) return;
    CutBlock(Edit.AreaAnchorCol, Edit.AreaAnchorRow, static_cast<int16_t>(CursorCellCol()),
             static_cast<int16_t>(CursorCellRow()));
    Edit.AreaMode = 0;
    RedrawWholeView();
}

static void MirrorLeftRight() {
    MirrorClipboard(1);
}
static void MirrorTopBottom() {
    MirrorClipboard(0);
}

// The reshape menu over the view; the view is drawn again whatever was chosen.
static void Reshape() {
    ReshapeMenu();
    RedrawWholeView();
}

static void Fill() {
    if (!CursorOnLevel()) return;
    FloodFill(static_cast<int16_t>(CursorCellCol()), static_cast<int16_t>(CursorCellRow()),
              Edit.CurrentTile);
    DrawSprites(Edit.ViewLeft, Edit.ViewTop);
}

static void PlaceTile(int16_t tile) {
    PutTile(static_cast<int16_t>(CursorCellCol()), static_cast<int16_t>(CursorCellRow()), tile);
}
static void PlaceCurrentTile() {
    PlaceTile(Edit.CurrentTile);
}
static void PlaceSlot0() {
    PlaceTile(Edit.TileSlots[0]);
}
static void PlaceSlot1() {
    PlaceTile(Edit.TileSlots[1]);
}
static void PlaceSlot2() {
    PlaceTile(Edit.TileSlots[2]);
}

static void TakeTile() {
    if (CursorOnLevel()) Edit.CurrentTile = TheLevel.TilePlane[CursorCellIndex()];
}
static void TakeSlot(int slot) {
    if (CursorOnLevel()) Edit.TileSlots[slot] = TheLevel.TilePlane[CursorCellIndex()];
}
static void TakeSlot0() {
    TakeSlot(0);
}
static void TakeSlot1() {
    TakeSlot(1);
}
static void TakeSlot2() {
    TakeSlot(2);
}

static void ChooseTile() {
    PickTile();
    RedrawWholeView();
}

// Writes the cursor cell's sprite, telling the undo history.
static void SetCellSprite(int16_t value) {
    PutSprite(static_cast<int16_t>(CursorCellCol()), static_cast<int16_t>(CursorCellRow()), value);
}

static void PlaceSprite() {
    if (!CursorOnLevel()) return;
    SetCellSprite(Edit.CurrentSprite);
    // Removing a sprite needs the tiles under it drawn again; adding one only needs the layer.
    if (Edit.CurrentSprite == 0) {
        RedrawWholeView();
    } else {
        DrawSprites(Edit.ViewLeft, Edit.ViewTop);
    }
}

static void RemoveSprite() {
    if (!CursorOnLevel()) return;
    SetCellSprite(0);
    RedrawWholeView();
}

static void PlaceSprite255() {
    if (!CursorOnLevel()) return;
    SetCellSprite(255);
    DrawSprites(Edit.ViewLeft, Edit.ViewTop);
}

static void TakeSprite() {
    if (CursorOnLevel()) Edit.CurrentSprite = TheLevel.SpritePlane[CursorCellIndex()];
}

static void ChooseSprite() {
    PickSprite();
    RedrawWholeView();
}

static void ToggleRawSprites() {
    TheLevel.RawSpriteMode = TheLevel.RawSpriteMode == 0 ? 1 : 0;
    RedrawWholeView();
}

// `[` shows more of the level in smaller cells, `]` goes back towards full size.
static void ZoomOut() {
    SetZoom(Edit.Zoom + 1);
}
static void ZoomIn() {
    SetZoom(Edit.Zoom - 1);
}

static void ToggleGrid() {
    Edit.GridShown = Edit.GridShown == 0 ? 1 : 0;
    RedrawWholeView();
}

// Puts the cursor on level cell (col, row), scrolling the view only as far as needed to show
// it, and draws the whole view: an undo or redo may have changed cells anywhere in it.
static void ShowCell(int col, int row) {
    if (col < Edit.ViewLeft) {
        Edit.ViewLeft = static_cast<int16_t>(col);
    } else if (col > Edit.ViewLeft + ViewColumns() - 1) {
        Edit.ViewLeft = static_cast<int16_t>(col - (ViewColumns() - 1));
    }
    if (row < Edit.ViewTop) {
        Edit.ViewTop = static_cast<int16_t>(row);
    } else if (row > Edit.ViewTop + ViewRows() - 1) {
        Edit.ViewTop = static_cast<int16_t>(row - (ViewRows() - 1));
    }
    Edit.CursorCol = static_cast<int16_t>(col - Edit.ViewLeft);
    Edit.CursorRow = static_cast<int16_t>(row - Edit.ViewTop);
    RedrawWholeView();
}

void UndoChange() {
    int16_t col, row;
    if (HistoryUndo(col, row) == 1) {
        ShowCell(col, row);
        NoteLevelChange();
    }
}

void RedoChange() {
    int16_t col, row;
    if (HistoryRedo(col, row) == 1) {
        ShowCell(col, row);
        NoteLevelChange();
    }
}

// Back in the view from another screen: the view is drawn again, and a click made before it
// was there (while the other screen was up or going) is not for it.
static void ReturnToView() {
    RedrawWholeView();
    DropMouseEvents();
}

static void Overview() {
    ShowOverview();
    ReturnToView();
}

// The level check's findings; Enter in the list has put the cursor on a finding's cell.
static void CheckLevelCommand() {
    ShowLevelCheck();
    ReturnToView();
}

static void Help() {
    // The help screen leaves its panel on the screen for the menu to paint over; here the
    // editor's own screen is put back.
    const std::string saved = ScreenText;
    ShowHelp();
    RestoreScreen(saved);
    ReturnToView();
}

// Ctrl+PgDn and Ctrl+PgUp: the next and the previous level of the numbered series.
static void NextInSeries() {
    OpenSeriesLevel(1);
    ReturnToView();
}
static void PreviousInSeries() {
    OpenSeriesLevel(-1);
    ReturnToView();
}

static void Escape() {
    // Esc first drops a pending rectangle, line or block; only with nothing pending does it open
    // the menu.
    if (Edit.AreaMode != 0) {
        Edit.AreaMode = 0;
        return;
    }
    MainMenu();
    ReturnToView();
}

// The key table: each key of the editor and its command. What the keys are called and what
// they do, for the help pages, is in ui/editorkeys.cpp, which a test holds to the same keys.
static const KeyCommand KeyTable[] = {
    {true, kScanUp, MoveUp},
    {true, kScanLeft, MoveLeft},
    {true, kScanRight, MoveRight},
    {true, kScanDown, MoveDown},
    {false, '+', NextTile},
    {false, '-', PreviousTile},
    {false, 'r', MarkRectangle},
    {false, 'l', MarkLine},
    {false, kCharEnter, FinishArea, true, true},
    {false, 'f', Fill, true, true},
    {false, ' ', PlaceCurrentTile, true, true},
    {false, 'z', PlaceSlot0, true},
    {false, 'x', PlaceSlot1, true},
    {false, 'c', PlaceSlot2, true},
    {false, '.', TakeTile},
    {false, CtrlKey('Z'), TakeSlot0},
    {false, CtrlKey('X'), TakeSlot1},
    {false, CtrlKey('C'), TakeSlot2},
    {false, 't', ChooseTile},
    {false, 'q', StepBackRecentTile},
    {false, 'a', PlaceSprite, true},
    {false, 'A', RemoveSprite, true},
    {false, 'K', RemoveSprite, true},
    {false, 'S', RemoveSprite, true},
    {false, 'k', PlaceSprite255, true},
    {false, CtrlKey('A'), TakeSprite},
    {false, CtrlKey('S'), TakeSprite},
    {false, 's', ChooseSprite},
    {false, 'm', ToggleRawSprites},
    {false, 'g', ToggleGrid},
    {false, '[', ZoomOut},
    {false, ']', ZoomIn},
    {false, kCharEsc, Escape},
    {false, 'u', UndoChange},
    {false, CtrlKey('R'), RedoChange},
    {false, CtrlKey('Y'), RedoChange},
    {true, kScanPgUp, MovePageUp},
    {true, kScanPgDn, MovePageDown},
    {true, kScanHome, MoveToFirstColumn},
    {true, kScanEnd, MoveToLastColumn},
    {true, kScanCtrlHome, MoveToFirstInterior},
    {true, kScanCtrlEnd, MoveToLastInterior},
    {true, kScanCtrlLeft, MoveStrideLeft},
    {true, kScanCtrlRight, MoveStrideRight},
    {true, kScanCtrlUp, MoveStrideUp},
    {true, kScanCtrlDown, MoveStrideDown},
    {true, kScanCtrlPgDn, NextInSeries},
    {true, kScanCtrlPgUp, PreviousInSeries},
    {false, 'j', GoToCell},
    {false, 'b', MarkBlock},
    {false, 'p', Paste, true},
    {false, 'P', PasteWhole, true},
    {true, kScanDel, Cut, true},
    {false, 'h', MirrorLeftRight},
    {false, 'v', MirrorTopBottom},
    {false, 'i', Reshape, true},
    {false, 'n', FindNextTile},
    {false, CtrlKey('N'), FindNextSprite},
    {false, 'e', ReplaceTiles, true},
    {false, 'o', Overview},
    {false, 'w', ToggleBrush},
    {false, 'W', RefitLevelOrBlock, true},
    {true, kScanF1, Help},
    {true, kScanF9, CheckLevelCommand},
};

std::span<const KeyCommand> EditorKeyCommands() {
    return KeyTable;
}

static void RunKey(const std::string& key) {
    for (const KeyCommand& command : KeyTable) {
        if (KeyIs(key, command.extended, command.code)) {
            if (command.changesCells)
                HistoryBeginStep(static_cast<int16_t>(CursorCellCol()),
                                 static_cast<int16_t>(CursorCellRow()));
            command.run();
            // The fit is part of the command's step: one undo takes both back.
            if (command.drawsTile) FitStepCells();
            if (command.changesCells && HistoryEndStep() == 1) NoteLevelChange();
            return;
        }
    }
}

void EditorLoop() {
    TheLevel.LevelLoaded = 1;
    ResetAreaPreview();
    RedrawWholeView();
    DrawText(std::string(40, GlyphSeparator), 0, 20);

    // A click made before the view was there (the rest of a double click that opened the
    // level) is not for the view.
    DropMouseEvents();

    for (;;) {
        // The editor is the outermost loop: a close or a stop asked for while a dialog or a
        // command waited is answered here, once that dialog has left.
        AnswerLeaveRequest();
        // A file dropped onto the window opens as Open Level would open it.
        if (DropPending()) {
            OpenDroppedLevel();
            ReturnToView();
        }
        // A recovery copy that could not be written is told here, where no dialog is open;
        // the wait below ends for it as soon as it happens.
        if (TellRecoveryFailure() == 1)
            RedrawView(Edit.ViewLeft, Edit.ViewTop, -1, -1, Edit.GridShown);
        DrawStatusArea();
        MouseEvent mouse;
        const int16_t side = static_cast<int16_t>(CellPixels());
        const std::string key = WaitWithCursor(static_cast<int16_t>(Edit.CursorCol * side),
                                               static_cast<int16_t>(Edit.CursorRow * side), &mouse,
                                               RecoveryFailureToTell, side);
        // A wait ended for neither a key nor the mouse was ended for the message above.
        if (LeaveRequested() || DropPending() || (key.empty() && mouse.kind == kMouseNone))
            continue;
        // Every command but q's walk back keeps the list of recent tiles: before it, so that
        // the tile picker shows the tile a walk reached first, and after it, for the tile it
        // made current.
        const bool walksBack = key == "q";
        if (!walksBack && (!key.empty() || mouse.kind == kMousePress)) NoteCurrentTile();
        const std::string command = key.empty() ? EditorMouse(mouse) : key;
        if (!command.empty()) RunKey(command);
        if (!walksBack && (!key.empty() || mouse.kind == kMousePress)) NoteCurrentTile();
        UpdateAreaPreview();
        // Keys typed while the command ran are dropped, so a held key cannot queue up moves
        // faster than the screen is drawn; the mouse's turns and moves are kept.
        DropTypedKeys();
    }
}
