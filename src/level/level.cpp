// The level model: global level state, the cell accessor and the empty level.
#include "level/level.h"

#include "screen/datafile.h"
#include "ui/widgets.h"

int16_t LevelWidth = 20;
int16_t LevelHeight = 13;
std::vector<int16_t> TilePlane(409, 0);
std::vector<int16_t> SpritePlane(409, 0);
std::string LevelFileName;
int16_t LevelLoaded = 0;
int16_t LevelSaved = 1;
int16_t RawSpriteMode = 0;

int16_t BorderTile() { return TilesetIndex == 2 ? 245 : 144; }

int16_t TileAt(int16_t col, int16_t row) { return TilePlane[row * LevelWidth + col]; }

void BuildEmptyLevel() {
    // TODO(level): too-big check and border.
    LevelSaved = 0;
}
