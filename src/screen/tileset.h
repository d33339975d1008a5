// The tile-set choice dialog of the main menu.
#pragma once

void SelectTileset();
