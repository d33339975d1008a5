// A level as a value: its size and its two planes, held apart from the editor's one level in
// memory, so that the codec, the tools and the drawing can work on any level; and the copies
// between such a value and the editor's level.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The planes have the shape of the editor's: row-major, top row first, width * height
// elements and one spare element of 0 after the last cell. Sizes count the border.
struct Level {
    int16_t width = 0;
    int16_t height = 0;
    std::vector<int16_t> tiles;
    std::vector<int16_t> sprites; // 0 = no sprite

    int32_t Cells() const { return static_cast<int32_t>(width) * height; }
    size_t Index(int col, int row) const {
        return static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col);
    }
    int16_t Tile(int col, int row) const { return tiles[Index(col, row)]; }
    int16_t Sprite(int col, int row) const { return sprites[Index(col, row)]; }
};

// A level of `width` x `height` whose cells are all 0 in both planes. The size is taken as
// given; a size below 1 gives planes of the spare element only.
Level BlankLevel(int16_t width, int16_t height);

// The editor's level in memory (LevelWidth, LevelHeight, TilePlane, SpritePlane) as a value.
Level CurrentLevelValue();
// Makes `level` the editor's level in memory: size and planes only; the file name and the
// flags stay as they are.
void SetCurrentLevel(const Level& level);
void SetCurrentLevel(Level&& level);
