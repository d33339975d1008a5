// The level model: the one level in memory, the cell accessor and the empty level with its
// two-cell border; and the copies between it and a level value.
#include "level/level.h"

#include <utility>

#include "level/levelvalue.h"

// The level as at start-up (see ResetLevel).
static EditedLevel StartUpLevel() {
    EditedLevel level;
    static_cast<Level&>(level) = BlankLevel(20, 13);
    return level;
}

EditedLevel TheLevel = StartUpLevel();

int16_t BorderTile() {
    return TheLevel.TilesetIndex == 2 ? 245 : 144;
}

void ResetLevel() {
    TheLevel = StartUpLevel();
}

std::string SpriteValueText(int16_t value) {
    const uint16_t bits = static_cast<uint16_t>(value);
    if (TheLevel.RawSpriteMode != 0 && (bits & 0x8000u) != 0)
        return std::to_string(bits & 0x7fffu) + "*";
    return std::to_string(value);
}

int16_t TileAt(int16_t col, int16_t row) {
    return TheLevel.TilePlane[row * TheLevel.LevelWidth + col];
}

bool CellInLevel(int col, int row) {
    if (col < 0 || row < 0 || col >= TheLevel.LevelWidth || row >= TheLevel.LevelHeight)
        return false;
    const size_t index = static_cast<size_t>(row) * static_cast<size_t>(TheLevel.LevelWidth) +
                         static_cast<size_t>(col);
    return index < TheLevel.TilePlane.size() && index < TheLevel.SpritePlane.size();
}

int16_t BuildEmptyLevel() {
    // A size below 1 (an interior typed as -4 or less) becomes 1, the nearest size a level
    // can have, so the planes always hold every cell the size speaks of.
    if (TheLevel.LevelWidth < 1) TheLevel.LevelWidth = 1;
    if (TheLevel.LevelHeight < 1) TheLevel.LevelHeight = 1;
    // Every level must fit the file format's plane-size word, so it can always be saved.
    int16_t tooBig = 0;
    if (static_cast<int32_t>(TheLevel.LevelWidth) * TheLevel.LevelHeight > MaxLevelCells) {
        tooBig = 1;
        TheLevel.LevelWidth = 24;
        TheLevel.LevelHeight = 17;
    }
    const int32_t cells = static_cast<int32_t>(TheLevel.LevelWidth) * TheLevel.LevelHeight;
    TheLevel.TilePlane.assign(static_cast<size_t>(cells) + 1, 0);
    TheLevel.SpritePlane.assign(static_cast<size_t>(cells) + 1, 0);
    const int16_t border = BorderTile();
    for (int32_t row = 0; row < TheLevel.LevelHeight; row++) {
        for (int32_t col = 0; col < TheLevel.LevelWidth; col++) {
            bool inBorder = col < 2 || col >= TheLevel.LevelWidth - 2 || row < 2 ||
                            row >= TheLevel.LevelHeight - 2;
            TheLevel.TilePlane[static_cast<size_t>(row * TheLevel.LevelWidth + col)] =
                inBorder ? border : EmptyTile;
        }
    }
    TheLevel.LevelSaved = 0;
    return tooBig;
}

Level BlankLevel(int16_t width, int16_t height) {
    Level level;
    level.LevelWidth = width;
    level.LevelHeight = height;
    const size_t cells = width > 0 && height > 0 ? static_cast<size_t>(level.Cells()) : 0;
    level.TilePlane.assign(cells + 1, 0);
    level.SpritePlane.assign(cells + 1, 0);
    return level;
}

Level CurrentLevelValue() {
    return static_cast<const Level&>(TheLevel);
}

void SetCurrentLevel(const Level& level) {
    static_cast<Level&>(TheLevel) = level;
}

void SetCurrentLevel(Level&& level) {
    static_cast<Level&>(TheLevel) = std::move(level);
}

bool IsRawSpriteLevelName(const std::string& path) {
    return path.size() >= 6 && path.compare(path.size() - 6, 2, "80") == 0;
}
