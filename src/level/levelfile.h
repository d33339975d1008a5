// Reading and writing level files: two planes of run-length-coded 16-bit words.
#pragma once

#include <cstdint>
#include <string>

// Reads the level at `path` (a DOS path). 1 = read, 0 = no such file or not a usable level;
// on 0 nothing has changed.
int16_t ReadLevelFile(const std::string& path);
// Writes the level in memory to `path`. 1 = written, 0 = failed (the old file is untouched).
int16_t WriteLevelFile(const std::string& path);
