// A lower folder's inline code and variable, used from higher folders.
#pragma once

inline int LevelWidth = 20;
inline int LevelArea(int height) {
    return LevelWidth * height;
}
int LevelCells();
