// The main menu's "Open Recent": the levels opened and saved last, to be opened again with a
// key.
#pragma once

#include <cstdint>
#include <string>

// Lists the recent files, newest first, each with its directory, a file that no longer exists
// marked so; the one chosen is opened as Open Level opens a file (the unsaved-changes
// question first), or, when it is gone, taken off the list. 1 = a level was opened.
int16_t OpenRecentLevel();
// One row of the list for the file `dosPath`, `width` characters from the selector's
// pointer on: the name, then the directory (its end, where it is too long) or "(missing)".
std::string RecentEntry(const std::string& dosPath, bool exists, size_t width);
