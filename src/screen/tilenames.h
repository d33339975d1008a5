// The names of tiles and sprites that mean something in the game ("exit", "red key", "bat"),
// which the data file brings with its pictures: whoever brings their own art brings their
// own names. A tile or sprite without a name shows its number alone.
#pragma once

#include <cstdint>
#include <string>

#include "level/tileclasses.h"

// Names are at most this many characters; longer ones are cut.
constexpr size_t MaxNameLength = 28;

// Forgets every name, as at start-up.
void ResetNames();

// Takes the names from their text, and the classes of tiles and sprites (level/tileclasses.h)
// ("tile SET NUMBER NAME", "tile SET FIRST-LAST NAME", "sprite SET VALUE NAME", ";" comments),
// replacing those known before. Lines of any other form are skipped: a damaged text costs names,
// never the pictures.
void SetNames(const std::string& text);

// The name of a tile or sprite value of the current tile set (TilesetIndex), "" when it has
// none.
std::string TileName(int16_t tile);
std::string SpriteName(int16_t value);

// The classes of the tiles and sprites of the current tile set, from the same text, with the
// counts of the tiles and sprites it has pictures for.
TileClasses CurrentTileClasses();
// The classes of tile set `set` as the text gave them; the counts are 0.
const TileClasses& TileClassesOf(int set);
