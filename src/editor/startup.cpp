// Program start-up: the order in which the program comes up, from the directory it was
// started in to the main menu and the editor.
#include "editor/startup.h"

#include "editor/clipboard.h"
#include "editor/editor.h"
#include "editor/view.h"
#include "filesys/filefunc.h"
#include "level/history.h"
#include "level/level.h"
#include "platform/platform.h"
#include "screen/datafile.h"
#include "screen/images.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "screen/tilenames.h"
#include "ui/keys.h"
#include "ui/menu.h"
#include "ui/quit.h"
#include "ui/recovery.h"
#include "ui/tileset.h"
#include "ui/title.h"

// What the program does at every wait besides reading input: a wait is the one moment when no
// command is half done, so the recovery copy is written then when it is due; and the window's
// title follows the level.
static void WhileWaiting() {
    KeepRecoveryCopy();
    ShowWindowTitle();
}

void ResetProgramState() {
    ResetLevel();
    ResetEditState();
    ResetScreen();
    ScreenText.assign(1000, ' ');
    ResetImages();
    ResetNames();
    ResetDataFile();
    ResetClipboard();
    ResetHistory();
    StartRecovery("");
    ProgramDir.clear();
    ResetKeys();
    ResetWindowTitle();
    SetWaitHook(WhileWaiting);
}

void RunProgram(const std::string& installedDataFile) {
    ResetProgramState();
    DataFile.InstalledDataFilePath = installedDataFile;
    // The tables exist from the start as globals of their modules; nothing here throws or
    // ends the program on a failed step, so every failure is handled where it happens by
    // abandoning that step and going on with the next one.
    ProgramDir = CurrentDirectory();
    if (ProgramDir.empty() || ProgramDir.back() != '\\') ProgramDir += '\\';
    DataFile.DataFileDirectory = ProgramDir;

    LoadGlyphs();
    PlatformGraphicsMode();
    ResetPalette();
    SetPaletteEntry(255, 255, 255, 255);
    ClearScreen();

    TheLevel.TilesetIndex = 0;
    TheLevel.LevelWidth = 20;
    TheLevel.LevelHeight = 13;
    LoadTileset();
    TheLevel.LevelSaved = 1;
    HistoryClear();
    HistoryMarkSaved();
    StartRecovery("");

    // A level left without a file by a program that was stopped can go straight back into
    // the editor.
    if (OfferUntitledRecovery() == 1) EditorLoop();
    MainMenu();
    EditorLoop();
}
