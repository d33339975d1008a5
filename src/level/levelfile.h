// Reading and writing level files: two planes of run-length-coded 16-bit words.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads the level at `path` (a DOS path). 1 = read, 0 = no such file or not a usable level;
// on 0 nothing has changed.
int16_t ReadLevelFile(const std::string& path);
// The same for a file that the browser does not list: a hidden recovery copy. Only a regular
// file at exactly that name is read, never one reached through a symbolic link.
int16_t ReadUnlistedLevelFile(const std::string& path);
// How much of the level file at `path` (a recovery copy when `unlisted`, read as
// ReadUnlistedLevelFile reads) is missing: 0 for a whole level, else the number of cell values
// of either plane that the file ends before (reading it gives them as 0); -1 when it is no
// level at all or cannot be read. The level in memory is not changed. Open Level and the
// recovery copies ask this before they present a file as the level.
int32_t MissingLevelCells(const std::string& path, bool unlisted);
// The level in memory as the bytes of its file. 1 = done, 0 = the level cannot be written (a
// size the file format cannot hold).
int16_t EncodeLevel(std::vector<uint8_t>& out);
// Writes the level in memory to `path`. 1 = written, 0 = failed (the old file is untouched).
int16_t WriteLevelFile(const std::string& path);
