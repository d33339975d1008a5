// The file services read a level header for its type alone: no symbol shows it, the
// included file does.
#include "../level/level.h"

int NameLength(int n) {
    LevelSize size{n, n};
    return size.width + size.height;
}
