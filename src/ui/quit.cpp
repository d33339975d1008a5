// QuitProgram, the one way the program ends: it returns to the directory the program was
// started in and shows the exit screen from the end of the data file.
#include "ui/quit.h"

#include "filesys/filefunc.h"
#include "platform/platform.h"
#include "screen/datafile.h"
#include "screen/datalayout.h"

std::string ProgramDir;

// Makes `dir` (drive, ":\\" and a path, ending in a backslash) the current directory of its
// drive. The trailing backslash is left off except at a root, where it is the whole path.
static void ChangeToDirectory(const std::string& dir) {
    std::string path = dir;
    if (path.size() > 3 && path.back() == '\\') path.pop_back();
    DosChangeDirectory(path);
}

void QuitProgram() {
    std::string drive = ProgramDir;
    ChangeDrive(drive);
    ChangeToDirectory(ProgramDir);

    // A data file too short to hold an exit screen shows none: the text screen stays blank.
    uint8_t cells[DatExitScreenSize];
    int count = ReadExitScreen(cells) == 1 ? DatExitScreenCells : 0;
    PlatformShowTextScreen(cells, count, 24, 1);
    PlatformExit(0);
}
