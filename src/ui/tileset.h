// The tile-set choice dialog of the main menu.
#pragma once

void SelectTileset();
// Loads the current tile set's tile and sprite pictures, with a "Please Wait" box on the
// screen meanwhile.
void LoadTileset();
