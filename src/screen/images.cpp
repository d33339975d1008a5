// The picture store and its drawing operations.
#include "screen/images.h"

uint8_t TileImages[MaxTiles][258];
int32_t TileCount = 0;
std::vector<uint8_t> SpriteImages[MaxSprites];
int32_t SpriteCount = 0;
std::vector<uint8_t> Sprite255Image;
std::vector<uint8_t> MenuPicture;
uint8_t GlyphImages[128][66];

void DrawImage(int16_t, int16_t, const uint8_t*, int16_t) {}
void DrawImage(int16_t, int16_t, const std::vector<uint8_t>&, int16_t) {}
void DrawImageRows(int16_t, int16_t, const uint8_t*, int16_t, int16_t) {}
void DrawImageRows(int16_t, int16_t, const std::vector<uint8_t>&, int16_t, int16_t) {}
void DrawTile(int16_t, int16_t, int16_t) {}
