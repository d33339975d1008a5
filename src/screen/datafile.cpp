// Loading pictures from the data file.
#include "screen/datafile.h"

int16_t TilesetIndex = 0;

void LoadGlyphs() {}
void LoadTileImages() {}
void LoadSpriteImages() {}
void LoadTileset() {}
void ShowWaitBox(const std::string&) {}
std::string DataFilePath() { return "quoredit.dat"; }
