// Opening and saving levels, and the question before a level with unsaved changes is replaced
// or left.
#pragma once

#include <cstdint>
#include <string>

std::string LevelExtension(); // "zt1", "zt2" or "zt3"
// Asks "Level not saved! Save (Y/N)?" when the level has unsaved changes: 1 = go on (saved,
// not to be saved, or nothing to ask), 0 = stop the command (Esc, or the save did not happen).
int16_t AskSaveChanges();
int16_t OpenLevel();
int16_t SaveLevel(std::string name);
