// The level being edited: a level value (its size and two planes) with its file name and
// flags. Sizes count the two-cell border on every side: a level of 24 x 17 cells has an inside
// of 20 x 13. Other levels can be held beside it as plain Level values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "level/levelvalue.h"

// The level in memory and what the editor knows of it besides its cells. Before any level
// exists (at start-up) its size is 20 x 13: then that is only the inside size the first New
// Level dialog offers, and the planes are sized for those numbers.
struct EditedLevel : Level {
    std::string LevelFileName; // path last read or written, "" when none
    int16_t LevelLoaded = 0;   // 1 once the editor has started on a level
    // 0 while a level built by New Level has never been written to a file: Save Level then
    // asks for a name. It says nothing about changes since the last save (the undo history's
    // saved mark does).
    int16_t LevelSaved = 1;
    int16_t RawSpriteMode = 0; // 1 = sprite values shown raw
    // The current tile set, 0, 1 or 2: it decides the border tile of a new level, the
    // pictures the level is drawn with and the extension of its file.
    int16_t TilesetIndex = 0;
};
extern EditedLevel TheLevel;

constexpr int16_t EmptyTile = 143;
// The border's thickness in cells on every side; the status area counts positions from the
// first cell inside it.
constexpr int16_t LevelBorder = 2;
// The most cells a level may have. The model could index 32767, but the file format's
// 16-bit plane-size word holds at most 32760 cells, and every level must be savable.
constexpr int32_t MaxLevelCells = 32760;

// Puts the level state as it is at start-up: no level yet (see LevelWidth), planes of zeros,
// no file, LevelSaved 1, tile set 0.
void ResetLevel();

// A sprite value as the editor shows it: in raw mode (RawSpriteMode) a value with bit 15 set
// is its low 15 bits followed by "*", otherwise the signed number.
std::string SpriteValueText(int16_t value);

// Whether the level file at `path` keeps raw values in its sprite plane: levels numbered 80,
// whose names have "80" just before the dot and the three-letter extension ("level80.zt1").
bool IsRawSpriteLevelName(const std::string& path);

// The tile that fills the border of a new level: 144, or 245 for the third tile set.
int16_t BorderTile();

// The tile of cell (col, row); no range check.
int16_t TileAt(int16_t col, int16_t row);

// Whether (col, row) is a cell of the level whose element both planes hold. Commands on a
// position outside the level (a view cell beyond a small level's edge) do nothing.
bool CellInLevel(int col, int row);

// Builds an empty level of LevelWidth x LevelHeight for the current tile set. A size with
// more cells than a level may have becomes 24 x 17 (20 x 13 inside the border); the result
// is then 1, so the caller can tell the user, else 0.
int16_t BuildEmptyLevel();
