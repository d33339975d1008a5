// The editing loop: the status area under the view, the blinking cursor, and one command per
// key, taken from the key table below.
#include "editor/editor.h"

#include <string>

#include "editor/clipboard.h"
#include "editor/fill.h"
#include "editor/jumps.h"
#include "editor/mouse.h"
#include "editor/pickers.h"
#include "editor/preview.h"
#include "editor/search.h"
#include "editor/view.h"
#include "level/history.h"
#include "level/level.h"
#include "platform/platform.h"
#include "screen/glyphs.h"
#include "screen/images.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "ui/editorkeys.h"
#include "ui/help.h"
#include "ui/keys.h"
#include "ui/menu.h"
#include "ui/overview.h"
#include "ui/recovery.h"

// ---- The cursor cell --------------------------------------------------------------------

// Whether the cursor stands on a level cell. On a level smaller than the view the cursor can
// reach view cells that belong to no level cell; commands on those do nothing.
static bool CursorOnLevel() {
    return CellInLevel(CursorCellCol(), CursorCellRow());
}

static size_t CellIndex() {
    return static_cast<size_t>(CursorCellRow()) * LevelWidth + CursorCellCol();
}

static void RedrawWholeView() {
    RedrawView(ViewLeft, ViewTop, -1, -1, GridShown);
}

// ---- The status area --------------------------------------------------------------------

// A number left-aligned in a field: blanks after it erase the digits of a longer number drawn
// there before; a number longer than the field is written whole.
static std::string Field(const std::string& number, size_t width) {
    return number.size() >= width ? number : number + std::string(width - number.size(), ' ');
}

static std::string Label(char glyph) {
    return std::string(1, glyph);
}

void DrawStatusArea() {
    for (int i = -StripReach; i <= StripReach; i++) {
        const int tile = CurrentTile + i;
        const int16_t x = static_cast<int16_t>(StripLeft + StripPitch * i);
        if (tile < 0 || tile > TileCount - 1) {
            FillBox(x, StripTop, static_cast<int16_t>(x + 16), StripTop + 16, 15);
        } else {
            DrawTile(x, StripTop, static_cast<int16_t>(tile));
        }
    }
    DrawBox(StripLeft - 1, StripTop - 1, StripLeft + 16, StripTop + 16, 9);

    DrawText("Z   X   C  ", 0, 24);
    for (int k = 0; k < 3; k++)
        DrawTile(static_cast<int16_t>(QuickSlotPitch * k + QuickSlotTileOffset), QuickSlotTop,
                 TileSlots[k]);

    DrawText(Label(GlyphLabelCurrentTile) + Field(std::to_string(CurrentTile), 3), 16, 23);
    // A cursor beyond the level has no tile or sprite: those two fields stay blank.
    const bool onLevel = CursorOnLevel();
    DrawText(Label(GlyphLabelCellTile) +
                 Field(onLevel ? std::to_string(TilePlane[CellIndex()]) : "", 3),
             21, 23);
    DrawText(Label(GlyphLabelCellSprite) +
                 Field(onLevel ? SpriteValueText(SpritePlane[CellIndex()]) : "", 6),
             26, 23);

    FillBox(287, 166, 319, 191, 15);
    DrawText(Label(GlyphLabelCurrentSprite) + Field(SpriteValueText(CurrentSprite), 6), 32, 24);
    if (CurrentSprite >= 1 && CurrentSprite <= SpriteCount && CurrentSprite <= MaxSprites) {
        DrawImage(287, 166, SpriteImages[CurrentSprite - 1], -1);
    } else if (CurrentSprite == 255) {
        DrawImage(287, 166, Sprite255Image, -1);
    }

    // Positions are shown as interior positions: the two border cells are -2 and -1.
    DrawText("x" + Field(std::to_string(CursorCellCol() - 2), 3), 16, 24);
    DrawText("y" + Field(std::to_string(CursorCellRow() - 2), 3), 21, 24);
}

// ---- The commands -----------------------------------------------------------------------

void MoveUp() {
    if (CursorRow > 0) {
        CursorRow--;
    } else if (ViewTop > 0) {
        ViewTop--;
        ScrollView(2);
        RedrawView(ViewLeft, ViewTop, -1, 0, GridShown);
    }
}

void MoveLeft() {
    if (CursorCol > 0) {
        CursorCol--;
    } else if (ViewLeft > 0) {
        ViewLeft--;
        ScrollView(3);
        RedrawView(ViewLeft, ViewTop, 0, -1, GridShown);
    }
}

void MoveRight() {
    if (CursorCol < ViewColumns - 1) {
        CursorCol++;
    } else if (ViewLeft < LevelWidth - ViewColumns) {
        ViewLeft++;
        ScrollView(1);
        RedrawView(ViewLeft, ViewTop, ViewColumns - 1, -1, GridShown);
    }
}

void MoveDown() {
    if (CursorRow < ViewRows - 1) {
        CursorRow++;
    } else if (ViewTop < LevelHeight - ViewRows) {
        ViewTop++;
        ScrollView(0);
        RedrawView(ViewLeft, ViewTop, -1, ViewRows - 1, GridShown);
    }
}

static void NextTile() {
    if (CurrentTile < TileCount - 1) CurrentTile++;
}

static void PreviousTile() {
    if (CurrentTile > 0) CurrentTile--;
}

// The cursor cell becomes the first corner of a pending area of kind `mode` (AreaMode).
static void MarkArea(int16_t mode) {
    AreaMode = mode;
    AreaAnchorCol = static_cast<int16_t>(CursorCellCol());
    AreaAnchorRow = static_cast<int16_t>(CursorCellRow());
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
    if (AreaMode == 1) {
        FillRectangle(AreaAnchorCol, AreaAnchorRow, col, row, CurrentTile);
        AreaMode = 0;
    } else if (AreaMode == 2) {
        DrawTileLine(AreaAnchorCol, AreaAnchorRow, col, row, CurrentTile);
        AreaMode = 0;
    } else if (AreaMode == 3) {
        CopyBlock(AreaAnchorCol, AreaAnchorRow, col, row);
        AreaMode = 0;
    }
}

static void Paste() {
    PasteBlock(static_cast<int16_t>(CursorCellCol()), static_cast<int16_t>(CursorCellRow()));
    // Pasted tiles may cover sprites, and pasted sprites need the sprite layer.
    RedrawWholeView();
}

static void Fill() {
    if (!CursorOnLevel()) return;
    FloodFill(static_cast<int16_t>(CursorCellCol()), static_cast<int16_t>(CursorCellRow()),
              CurrentTile);
    DrawSprites(ViewLeft, ViewTop);
}

static void PlaceTile(int16_t tile) {
    PutTile(static_cast<int16_t>(CursorCellCol()), static_cast<int16_t>(CursorCellRow()), tile);
}
static void PlaceCurrentTile() {
    PlaceTile(CurrentTile);
}
static void PlaceSlot0() {
    PlaceTile(TileSlots[0]);
}
static void PlaceSlot1() {
    PlaceTile(TileSlots[1]);
}
static void PlaceSlot2() {
    PlaceTile(TileSlots[2]);
}

static void TakeTile() {
    if (CursorOnLevel()) CurrentTile = TilePlane[CellIndex()];
}
static void TakeSlot(int slot) {
    if (CursorOnLevel()) TileSlots[slot] = TilePlane[CellIndex()];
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
    SetCellSprite(CurrentSprite);
    // Removing a sprite needs the tiles under it drawn again; adding one only needs the layer.
    if (CurrentSprite == 0) {
        RedrawWholeView();
    } else {
        DrawSprites(ViewLeft, ViewTop);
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
    DrawSprites(ViewLeft, ViewTop);
}

static void TakeSprite() {
    if (CursorOnLevel()) CurrentSprite = SpritePlane[CellIndex()];
}

static void ChooseSprite() {
    PickSprite();
    RedrawWholeView();
}

static void ToggleRawSprites() {
    RawSpriteMode = RawSpriteMode == 0 ? 1 : 0;
    RedrawWholeView();
}

static void ToggleGrid() {
    GridShown = GridShown == 0 ? 1 : 0;
    RedrawWholeView();
}

// Puts the cursor on level cell (col, row), scrolling the view only as far as needed to show
// it, and draws the whole view: an undo or redo may have changed cells anywhere in it.
static void ShowCell(int col, int row) {
    if (col < ViewLeft) {
        ViewLeft = static_cast<int16_t>(col);
    } else if (col > ViewLeft + 19) {
        ViewLeft = static_cast<int16_t>(col - 19);
    }
    if (row < ViewTop) {
        ViewTop = static_cast<int16_t>(row);
    } else if (row > ViewTop + 9) {
        ViewTop = static_cast<int16_t>(row - 9);
    }
    CursorCol = static_cast<int16_t>(col - ViewLeft);
    CursorRow = static_cast<int16_t>(row - ViewTop);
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

static void Overview() {
    ShowOverview();
    RedrawWholeView();
}

static void Help() {
    // The help screen leaves its panel on the screen for the menu to paint over; here the
    // editor's own screen is put back.
    const std::string saved = ScreenText;
    ShowHelp();
    RestoreScreen(saved);
    RedrawWholeView();
}

static void Escape() {
    // Esc first drops a pending rectangle, line or block; only with nothing pending does it open
    // the menu.
    if (AreaMode != 0) {
        AreaMode = 0;
        return;
    }
    MainMenu();
    RedrawWholeView();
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
    {false, kCharEnter, FinishArea, true},
    {false, 'f', Fill, true},
    {false, ' ', PlaceCurrentTile, true},
    {false, 'z', PlaceSlot0, true},
    {false, 'x', PlaceSlot1, true},
    {false, 'c', PlaceSlot2, true},
    {false, '.', TakeTile},
    {false, CtrlKey('Z'), TakeSlot0},
    {false, CtrlKey('X'), TakeSlot1},
    {false, CtrlKey('C'), TakeSlot2},
    {false, 't', ChooseTile},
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
    {false, 'j', GoToCell},
    {false, 'b', MarkBlock},
    {false, 'p', Paste, true},
    {false, 'n', FindNextTile},
    {false, CtrlKey('N'), FindNextSprite},
    {false, 'e', ReplaceTiles, true},
    {false, 'o', Overview},
    {true, kScanF1, Help},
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
            if (command.changesCells && HistoryEndStep() == 1) NoteLevelChange();
            return;
        }
    }
}

void EditorLoop() {
    LevelLoaded = 1;
    ResetAreaPreview();
    RedrawWholeView();
    DrawText(std::string(40, GlyphSeparator), 0, 20);

    for (;;) {
        DrawStatusArea();
        MouseEvent mouse;
        const std::string key =
            WaitWithCursor(static_cast<int16_t>(CursorCol * CellPixels),
                           static_cast<int16_t>(CursorRow * CellPixels), &mouse);
        if (key.empty())
            EditorMouse(mouse);
        else
            RunKey(key);
        UpdateAreaPreview();
        // Keys typed while the command ran are dropped, so a held key cannot queue up moves
        // faster than the screen is drawn.
        while (!PollKey().empty()) {
        }
    }
}
