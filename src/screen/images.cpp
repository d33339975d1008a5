// The picture store (tiles, sprites, the two shared pictures and the font) and the three
// operations that draw its pictures through the block blitters, onto any surface.
#include "screen/images.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "screen/datafile.h"
#include "screen/screen.h"

uint8_t TileImages[MaxTiles][DatTileRecordSize];
bool TileSlotFilled[MaxTiles];
int32_t TileCount = 0;
std::vector<uint8_t> SpriteImages[MaxSprites];
int32_t SpriteCount = 0;
std::vector<uint8_t> Sprite255Image;
std::vector<uint8_t> MenuPicture;
uint8_t GlyphImages[DatGlyphCount][DatGlyphRecordSize];

void ResetImages() {
    std::memset(TileImages, 0, sizeof TileImages);
    std::fill(std::begin(TileSlotFilled), std::end(TileSlotFilled), false);
    TileCount = 0;
    for (std::vector<uint8_t>& sprite : SpriteImages)
        sprite.clear();
    SpriteCount = 0;
    Sprite255Image.clear();
    MenuPicture.clear();
    std::memset(GlyphImages, 0, sizeof GlyphImages);
}

// Width and height always come from the record itself; mode -1 is opaque, every other mode
// leaves colour 255 transparent.
static void Blit(const Surface& surface, int32_t x, int32_t y, const uint8_t* image, int16_t rows,
                 int16_t mode) {
    int16_t width = image[0];
    if (mode == -1) {
        BlitBlock(surface, x, y, width, rows, image + 2, 0);
    } else {
        BlitBlockTransparent(surface, x, y, width, rows, image + 2, 0);
    }
}

void DrawImage(const Surface& surface, int32_t x, int32_t y, const uint8_t* image, int16_t mode) {
    Blit(surface, x, y, image, image[1], mode);
}

void DrawImageRows(const Surface& surface, int32_t x, int32_t y, const uint8_t* image, int16_t mode,
                   int16_t rows) {
    Blit(surface, x, y, image, std::min<int16_t>(rows, image[1]), mode);
}

void DrawImageBounded(const Surface& surface, int32_t x, int32_t y, const uint8_t* image,
                      int32_t size, int16_t mode) {
    if (size < 2 || image[0] * image[1] > size - 2) return;
    DrawImage(surface, x, y, image, mode);
}

void DrawImage(const Surface& surface, int32_t x, int32_t y, const std::vector<uint8_t>& image,
               int16_t mode) {
    DrawImageBounded(surface, x, y, image.data(), static_cast<int32_t>(image.size()), mode);
}

void DrawImageRows(const Surface& surface, int32_t x, int32_t y, const std::vector<uint8_t>& image,
                   int16_t mode, int16_t rows) {
    if (image.size() < 2 || image[0] * image[1] > static_cast<int32_t>(image.size()) - 2) return;
    DrawImageRows(surface, x, y, image.data(), mode, rows);
}

// Tiles below 320 are drawn from their slot whatever the current set's count, so a smaller
// set shows what an earlier, larger set left in the slots above its own. Numbers from 320
// on that the set does not have show a solid box in colour 12 instead. A negative number
// (a cell word of 32768 or more) and a slot no set has filled yet draw nothing.
void DrawTile(const Surface& surface, int32_t x, int32_t y, int16_t tile) {
    if (tile < 0) return;
    if (tile < 320 || (tile < TileCount && tile < MaxTiles)) {
        if (TileSlotFilled[tile])
            DrawImageBounded(surface, x, y, TileImages[tile], DatTileRecordSize, -1);
        return;
    }
    FillBox(surface, x, y, x + 15, y + 15, 12);
}

void DrawImage(int16_t x, int16_t y, const uint8_t* image, int16_t mode) {
    DrawImage(ScreenSurface(), x, y, image, mode);
}

void DrawImage(int16_t x, int16_t y, const std::vector<uint8_t>& image, int16_t mode) {
    DrawImage(ScreenSurface(), x, y, image, mode);
}

void DrawImageRows(int16_t x, int16_t y, const uint8_t* image, int16_t mode, int16_t rows) {
    DrawImageRows(ScreenSurface(), x, y, image, mode, rows);
}

void DrawImageRows(int16_t x, int16_t y, const std::vector<uint8_t>& image, int16_t mode,
                   int16_t rows) {
    DrawImageRows(ScreenSurface(), x, y, image, mode, rows);
}

void DrawImageBounded(int16_t x, int16_t y, const uint8_t* image, int32_t size, int16_t mode) {
    DrawImageBounded(ScreenSurface(), x, y, image, size, mode);
}

void DrawTile(int16_t x, int16_t y, int16_t tile) {
    DrawTile(ScreenSurface(), x, y, tile);
}

const std::vector<uint8_t>* SpritePicture(int16_t value) {
    if (value == 255) return &Sprite255Image;
    if (value >= 1 && value <= SpriteCount && value <= MaxSprites) return &SpriteImages[value - 1];
    return nullptr;
}
