// The one way the program ends: back to the start-up directory, the exit screen, the end.
#pragma once

#include <string>

extern std::string ProgramDir; // drive and directory at start-up, ending in a backslash

// Returns to ProgramDir, shows the exit screen and ends the program.
[[noreturn]] void QuitProgram();
