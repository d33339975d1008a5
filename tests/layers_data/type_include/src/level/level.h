// A type of the level, with no code and no variable.
#pragma once

struct LevelSize {
    int width, height;
};
