// Calls down, through a declaration of its own.
#include "level/level.h"

void Sound();

int LevelCells() {
    Sound();
    return LevelArea(13);
}
