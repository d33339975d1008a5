// The full-screen tile and sprite pickers.
#pragma once

void PickTile();
void PickSprite();
