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
// Opens the level file `path` as Open Level does once the browser has named it: the tile set
// its extension names (.zt1, .zt2, .zt3) is taken, the recovery and damaged-file questions
// are asked, the file's directory becomes the current one and the file the newest recent one.
// 1 = opened; 0 = the user chose not to; -1 = it could not be read, which "Error loading
// level!" tells when `tellFailure` (the tile set in use stays as it was). The caller has asked
// about unsaved changes.
int16_t OpenLevelFile(const std::string& path, bool tellFailure = true);
// A file dropped onto the window (the key reader holds it): the unsaved-changes question,
// then the file opened as Open Level opens it. 1 = opened.
int16_t OpenDroppedLevel();
// The file of the numbered series `path` belongs to, `step` levels on (-1: the one before):
// the number before the extension counted on, its digits kept ("LEVEL07.ZT1" and 1 give
// "LEVEL08.ZT1"; step 0 gives the name itself); "" when the name has no number or the number
// would go below 0.
std::string SeriesNeighbour(const std::string& path, int step);
// Ctrl+PgDn and Ctrl+PgUp in the editor: the unsaved-changes question, then the next (step 1)
// or previous (-1) level of the series opened; a file that does not exist is offered as a new
// level of the current size and tile set, named so. 1 = another level is being edited.
int16_t OpenSeriesLevel(int step);
int16_t SaveLevel(std::string name);
