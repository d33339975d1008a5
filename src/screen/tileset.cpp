// The tile-set choice dialog.
#include "screen/tileset.h"

void SelectTileset() {}
