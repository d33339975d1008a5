// The levels the benchmarks work on. The drawing benchmarks draw tiles with a pattern, every
// sprite slot filled, and the largest level (184 x 178) of 50 different tiles with a sprite on
// every 7th cell; the fill and history benchmarks the largest level of one tile, each tile's
// picture one colour; the level file benchmarks the largest level of 40 tiles with a sprite on
// every 17th cell, no pictures needed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "level/editstate.h"

#include "level/level.h"
#include "screen/images.h"

inline void SetUpPatternedLevel() {
    for (int t = 0; t < MaxTiles; t++) {
        Pictures.TileImages[t][0] = 16;
        Pictures.TileImages[t][1] = 16;
        for (int i = 0; i < 256; i++)
            Pictures.TileImages[t][2 + i] = static_cast<uint8_t>(t * 3 + i);
        Pictures.TileSlotFilled[t] = true;
    }
    Pictures.TileCount = 520;
    Pictures.SpriteCount = MaxSprites;
    for (int s = 0; s < MaxSprites; s++) {
        Pictures.SpriteImages[s].assign(2 + 16 * 16, static_cast<uint8_t>(s % 2 ? 255 : 40 + s));
        Pictures.SpriteImages[s][0] = 16;
        Pictures.SpriteImages[s][1] = 16;
    }
    Pictures.Sprite255Image = Pictures.SpriteImages[3];
    TheLevel.LevelWidth = 184;
    TheLevel.LevelHeight = 178;
    TheLevel.TilePlane.assign(184 * 178 + 1, 0);
    TheLevel.SpritePlane.assign(184 * 178 + 1, 0);
    for (size_t i = 0; i < 184 * 178; i++) {
        TheLevel.TilePlane[i] = static_cast<int16_t>(143 + i % 50);
        TheLevel.SpritePlane[i] = static_cast<int16_t>(i % 7 == 0 ? 1 + i % MaxSprites : 0);
    }
}

// The largest level, every cell `tile` and no sprite, each tile's picture of one colour, with
// the view at (80, 80) and no grid.
inline void SetUpPlainLevel(int16_t tile) {
    for (int t = 0; t < MaxTiles; t++) {
        Pictures.TileImages[t][0] = 16;
        Pictures.TileImages[t][1] = 16;
        std::memset(Pictures.TileImages[t] + 2, t & 0xff, 256);
        Pictures.TileSlotFilled[t] = true;
    }
    Pictures.TileCount = 520;
    TheLevel.LevelWidth = 184;
    TheLevel.LevelHeight = 178;
    TheLevel.TilePlane.assign(184 * 178 + 1, tile);
    TheLevel.SpritePlane.assign(184 * 178 + 1, 0);
    Edit.ViewLeft = 80;
    Edit.ViewTop = 80;
    Edit.GridShown = 0;
}

// The largest level, of 40 tiles with sprite 3 on every 17th cell: what the level file
// benchmarks read, write and compare.
inline void MakeLargestLevel() {
    TheLevel.LevelWidth = 184;
    TheLevel.LevelHeight = 178;
    TheLevel.TilePlane.assign(184 * 178 + 1, 0);
    TheLevel.SpritePlane.assign(184 * 178 + 1, 0);
    for (size_t i = 0; i < 184 * 178; i++) {
        TheLevel.TilePlane[i] = static_cast<int16_t>(143 + i % 40);
        TheLevel.SpritePlane[i] = static_cast<int16_t>(i % 17 == 0 ? 3 : 0);
    }
}
