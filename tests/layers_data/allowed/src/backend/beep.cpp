// The backend defines the platform function and calls down into the level.
#include "level/level.h"
#include "platform/platform.h"

int Beeps = 0;

void PlatformBeep(int times) {
    Beeps += times + LevelCells();
}
