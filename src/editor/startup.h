// Program start-up.
#pragma once

#include <string>

// Puts every module's state as it is when the program starts: the level, the editing state,
// the screen and text grid, the picture store, the data file's diagnostics, the view, the undo
// history, the recovery copy's counters and the start-up directory. The drives and
// directories of the host DOS layer are the backend's and are left as they are. Start-up, the
// soak and the test fixtures all start from here.
void ResetProgramState();

// A level file named on the command line: the name as given, and the DOS path it has on the
// drives ("" when no drive reaches it, which reads as a file that cannot be read).
struct StartLevel {
    std::string argument;
    std::string path;
};

// The whole program after the backend is ready: start-up, main menu, editor. Never returns.
// `installedDataFile` is the DOS path of the data file an installation put beside the program
// ("" when there is none). With a level in `start` the editor starts on it.
[[noreturn]] void RunProgram(const std::string& installedDataFile = "",
                             const StartLevel& start = StartLevel());
