// Program start-up and shutdown.
#pragma once

#include <string>

extern std::string ProgramDir; // drive and directory at start-up, ending in a backslash

// The whole program after the backend is ready: start-up, main menu, editor. Never returns.
[[noreturn]] void RunProgram();
// Returns to ProgramDir, shows the exit screen and ends the program.
[[noreturn]] void QuitProgram();
