// The tile-set choice dialog of the main menu.
#pragma once

#include <cstdint>
#include <string>

void SelectTileset();
// Loads the current tile set's tile and sprite pictures, with a "Please Wait" box on the
// screen meanwhile.
void LoadTileset();
// The title of tile set `index` (0, 1 or 2), "Episode 1: Cavern" and so on.
std::string TilesetTitle(int16_t index);
