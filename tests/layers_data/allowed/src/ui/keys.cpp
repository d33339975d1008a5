// keys and widgets call each other: a circle inside one folder.
#include "level/level.h"
#include "platform/platform.h"

int DrawWidget(int depth);

int ReadKey(int depth) {
    PlatformBeep(depth);
    return depth > 0 ? DrawWidget(depth - 1) : LevelArea(2);
}
