// What render, export and import share: levels named by host paths, the pictures of a data
// file put into the picture store as the editor holds them, and whole files saved in one step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Prints "quortool: MESSAGE" on stderr, sets the exit status to 2 and returns false.
bool ToolFail(const std::string& message);

// Reads the level file at host path `path` into the level in memory through the editor's own
// codec, or says why it cannot.
bool ToolReadLevel(const std::string& path);
// Writes the level in memory to host path `path` through the editor's own codec.
bool ToolWriteLevel(const std::string& path);

// The tile set a level file's name implies: .zt1 is 0, .zt2 is 1, .zt3 is 2, anything else 0.
int ToolSetFromName(const std::string& path);

// Puts the pictures of tile set `set` of the data file at host path `dataPath` (the built-in
// copy when it is "") into the picture store, and sets the editor's palette. The store ends
// up as in the editor after start-up (which loads set 0) and the choice of `set`, so tile
// numbers past the set show what the editor shows for them.
bool ToolUseTileSet(const std::string& dataPath, int set);

// Saves `bytes` as the whole of host file `path` (a temporary name, then a rename).
bool ToolSaveFile(const std::string& path, const std::vector<uint8_t>& bytes);

// The directory part of `path` ("" or ending in "/") and its last name without extension.
std::string ToolDirectoryOf(const std::string& path);
std::string ToolStemOf(const std::string& path);
// The extension of `path` in lower case, without the dot ("" when none).
std::string ToolExtensionOf(const std::string& path);
