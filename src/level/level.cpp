// The level model: the one level in memory, the cell accessor and the empty level with its
// two-cell border; and the copies between it and a level value.
#include "level/level.h"

#include "level/levelvalue.h"

int16_t LevelWidth = 20;
int16_t LevelHeight = 13;
std::vector<int16_t> TilePlane(20 * 13 + 1, 0);
std::vector<int16_t> SpritePlane(20 * 13 + 1, 0);
std::string LevelFileName;
int16_t LevelLoaded = 0;
int16_t LevelSaved = 1;
int16_t RawSpriteMode = 0;
int16_t TilesetIndex = 0;

int16_t BorderTile() {
    return TilesetIndex == 2 ? 245 : 144;
}

void ResetLevel() {
    LevelWidth = 20;
    LevelHeight = 13;
    TilePlane.assign(20 * 13 + 1, 0);
    SpritePlane.assign(20 * 13 + 1, 0);
    LevelFileName.clear();
    LevelLoaded = 0;
    LevelSaved = 1;
    RawSpriteMode = 0;
    TilesetIndex = 0;
}

std::string SpriteValueText(int16_t value) {
    const uint16_t bits = static_cast<uint16_t>(value);
    if (RawSpriteMode != 0 && (bits & 0x8000u) != 0) return std::to_string(bits & 0x7fffu) + "*";
    return std::to_string(value);
}

int16_t TileAt(int16_t col, int16_t row) {
    return TilePlane[row * LevelWidth + col];
}

bool CellInLevel(int col, int row) {
    if (col < 0 || row < 0 || col >= LevelWidth || row >= LevelHeight) return false;
    const size_t index =
        static_cast<size_t>(row) * static_cast<size_t>(LevelWidth) + static_cast<size_t>(col);
    return index < TilePlane.size() && index < SpritePlane.size();
}

int16_t BuildEmptyLevel() {
    // A size below 1 (an interior typed as -4 or less) becomes 1, the nearest size a level
    // can have, so the planes always hold every cell the size speaks of.
    if (LevelWidth < 1) LevelWidth = 1;
    if (LevelHeight < 1) LevelHeight = 1;
    // Every level must fit the file format's plane-size word, so it can always be saved.
    int16_t tooBig = 0;
    if (static_cast<int32_t>(LevelWidth) * LevelHeight > MaxLevelCells) {
        tooBig = 1;
        LevelWidth = 24;
        LevelHeight = 17;
    }
    const int32_t cells = static_cast<int32_t>(LevelWidth) * LevelHeight;
    TilePlane.assign(static_cast<size_t>(cells) + 1, 0);
    SpritePlane.assign(static_cast<size_t>(cells) + 1, 0);
    const int16_t border = BorderTile();
    for (int32_t row = 0; row < LevelHeight; row++) {
        for (int32_t col = 0; col < LevelWidth; col++) {
            bool inBorder = col < 2 || col >= LevelWidth - 2 || row < 2 || row >= LevelHeight - 2;
            TilePlane[static_cast<size_t>(row * LevelWidth + col)] = inBorder ? border : EmptyTile;
        }
    }
    LevelSaved = 0;
    return tooBig;
}

Level BlankLevel(int16_t width, int16_t height) {
    Level level;
    level.width = width;
    level.height = height;
    const size_t cells = width > 0 && height > 0 ? static_cast<size_t>(level.Cells()) : 0;
    level.tiles.assign(cells + 1, 0);
    level.sprites.assign(cells + 1, 0);
    return level;
}

Level CurrentLevelValue() {
    Level level;
    level.width = LevelWidth;
    level.height = LevelHeight;
    level.tiles = TilePlane;
    level.sprites = SpritePlane;
    return level;
}

void SetCurrentLevel(const Level& level) {
    LevelWidth = level.width;
    LevelHeight = level.height;
    TilePlane = level.tiles;
    SpritePlane = level.sprites;
}

void SetCurrentLevel(Level&& level) {
    LevelWidth = level.width;
    LevelHeight = level.height;
    TilePlane.swap(level.tiles);
    SpritePlane.swap(level.sprites);
}
