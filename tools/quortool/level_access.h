// What render, export and import share: levels named by host paths, the pictures of a data
// file put into the picture store as the editor holds them, and whole files saved in one step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "level/levelvalue.h"

// Prints "quortool: MESSAGE" on stderr, sets the exit status to 2 and returns false.
bool ToolFail(const std::string& message);

// The bytes of the regular host file `path` (at most LevelFileReadLimit of them, as the editor
// reads) and the file's whole length, or says why they cannot be read.
bool ToolReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, int64_t& length);
// Decodes the bytes read from `path` with the editor's own codec into `level`, or says why
// they are not a level.
bool ToolDecodeLevel(const std::string& path, const std::vector<uint8_t>& bytes, Level& level);
// Both: the level file at host path `path` into `level`.
bool ToolReadLevel(const std::string& path, Level& level);
// Whether `path` names a file the editor's browser lists again: a name, not a directory's,
// without a backslash (a separator to the editor), not hidden and not longer than a listing
// holds; says why not.
bool ToolListableLevelName(const std::string& path);
// Writes `level` to host path `path` through the editor's own codec, as the editor saves: a
// name the editor's browser lists, a temporary file, then a rename.
bool ToolWriteLevel(const std::string& path, const Level& level);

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

// Makes the names of tile set `set` of the data file at host path `dataPath` (the built-in copy
// when it is "") the ones TileName and SpriteName give, or says why the file cannot be used.
bool ToolUseNames(const std::string& dataPath, int set);

// The classes of tile set `set` from the data file at host path `dataPath` (the built-in copy
// when it is ""), with the counts of its tiles and sprites; the names of its tiles and sprites
// become the editor's names (screen/tilenames.h), with `set` as the current tile set.
struct TileClasses;
bool ToolTileClasses(const std::string& dataPath, int set, TileClasses& classes);
