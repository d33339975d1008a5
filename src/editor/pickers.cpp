// The tile and sprite pickers.
#include "editor/pickers.h"

void PickTile() {}
void PickSprite() {}
