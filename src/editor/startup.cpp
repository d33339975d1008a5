// Program start-up: the order in which the program comes up, from the directory it was
// started in to the main menu and the editor.
#include "editor/startup.h"

#include <algorithm>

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
#include "ui/fileflows.h"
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

// Makes `dir` (a DOS path) the current directory of its drive and that drive the current one.
static void GoToDirectory(const std::string& dir) {
    std::string drive = dir;
    ChangeDrive(drive);
    DosChangeDirectory(dir);
}

void RunProgram(const std::string& installedDataFile, const StartLevel& start) {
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

    // The tile set used last, and the directory its levels were used in, where the program
    // remembers them; the first tile set and the start-up directory otherwise.
    const int remembered = PlatformLastTileset();
    TheLevel.TilesetIndex =
        static_cast<int16_t>(remembered >= 0 && remembered <= 2 ? remembered : 0);
    const std::string lastDir = PlatformLastDirectory(TheLevel.TilesetIndex);
    // The view opens at the zoom it was left at.
    Edit.Zoom = static_cast<int16_t>(std::clamp(PlatformLastZoom(), 0, ZoomSteps - 1));
    if (!lastDir.empty() && start.argument.empty()) GoToDirectory(lastDir);
    TheLevel.LevelWidth = 20;
    TheLevel.LevelHeight = 13;
    LoadTileset();
    TheLevel.LevelSaved = 1;
    HistoryClear();
    HistoryMarkSaved();
    StartRecovery("");

    // A level named on the command line goes straight into the editor; one that cannot be
    // read leaves the program at its main menu, saying so there and on stderr.
    if (!start.argument.empty()) {
        const int16_t opened = start.path.empty() ? -1 : OpenLevelFile(start.path, false);
        if (opened == 1) EditorLoop();
        if (opened < 0) {
            PlatformDiagnostic("quoredit: cannot read the level " + start.argument);
            MainMenu("Error loading level!");
            EditorLoop();
        }
    }
    // A level left without a file by a program that was stopped can go straight back into
    // the editor.
    if (start.argument.empty() && OfferUntitledRecovery() == 1) EditorLoop();
    MainMenu();
    EditorLoop();
}
