// The tile-set choice dialog of the main menu.
#pragma once

#include <cstdint>
#include <string>

void SelectTileset();
// Loads the current tile set's tile and sprite pictures, with a "Please Wait" box on the
// screen meanwhile.
void LoadTileset();
// Makes tile set `index` current, as a choice in the dialog does: the tile and sprite the
// editor places are reset, its pictures loaded, and it is remembered as the one used last.
void UseTileset(int16_t index);
// The title of tile set `index` (0, 1 or 2), "Episode 1: Cavern" and so on.
std::string TilesetTitle(int16_t index);
