// The one level in memory: its size, its two planes, its file name and flags. Sizes count the
// two-cell border on every side: a level of 24 x 17 cells has an inside of 20 x 13.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Columns and rows, border included. Before any level exists (at start-up) they hold 20 and 13:
// then they are only the inside size the first New Level dialog offers, and the planes are
// sized for those numbers.
extern int16_t LevelWidth;
extern int16_t LevelHeight;
extern std::vector<int16_t> TilePlane;   // row-major, LevelWidth * LevelHeight + 1 elements
extern std::vector<int16_t> SpritePlane; // same shape; 0 = no sprite
extern std::string LevelFileName;        // path last read or written, "" when none
extern int16_t LevelLoaded;              // 1 once the editor has started on a level
// 0 while a level built by New Level has never been written to a file: Save Level then asks
// for a name. It says nothing about changes since the last save (the undo history's saved
// mark does).
extern int16_t LevelSaved;
extern int16_t RawSpriteMode; // 1 = sprite values shown raw
// The current tile set, 0, 1 or 2: it decides the border tile of a new level, the pictures
// the level is drawn with and the extension of its file.
extern int16_t TilesetIndex;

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
