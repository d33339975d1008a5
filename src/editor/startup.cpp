// Program start-up and shutdown: the order in which the program comes up, and QuitProgram,
// the one way it ends, which shows the exit screen from the end of the data file.
#include "editor/startup.h"

#include "editor/editor.h"
#include "filesys/filefunc.h"
#include "level/level.h"
#include "platform/platform.h"
#include "screen/datafile.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "ui/menu.h"

std::string ProgramDir;

// The exit screen is 80 x 23 text cells of a character and an attribute byte each.
constexpr int ExitScreenCells = 80 * 23;

// Makes `dir` (drive, ":\" and a path, ending in a backslash) the current directory of its
// drive. The trailing backslash is left off except at a root, where it is the whole path.
static void ChangeToDirectory(const std::string& dir) {
    std::string path = dir;
    if (path.size() > 3 && path.back() == '\\') path.pop_back();
    DosChangeDirectory(path);
}

void RunProgram() {
    // The tables exist from the start as globals of their modules; nothing here throws or
    // ends the program on a failed step, so every failure is handled where it happens by
    // abandoning that step and going on with the next one.
    ProgramDir = CurrentDirectory();
    if (ProgramDir.empty() || ProgramDir.back() != '\\') ProgramDir += '\\';

    LoadGlyphs();
    PlatformGraphicsMode();
    ResetPalette();
    SetPaletteEntry(255, 255, 255, 255);
    ClearScreen();

    TilesetIndex = 0;
    LevelWidth = 20;
    LevelHeight = 13;
    LoadTileset();
    LevelSaved = 1;

    MainMenu();
    EditorLoop();
}

void QuitProgram() {
    std::string drive = ProgramDir;
    ChangeDrive(drive);
    ChangeToDirectory(ProgramDir);

    // A data file too short to hold an exit screen shows none: the text screen stays blank.
    static uint8_t cells[2 * ExitScreenCells];
    int count = ReadExitScreen(cells) == 1 ? ExitScreenCells : 0;
    PlatformShowTextScreen(cells, count, 24, 1);
    PlatformExit(0);
}
