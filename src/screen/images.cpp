// The picture store (tiles, sprites, the two shared pictures and the font) and the three
// operations that draw its pictures through the block blitters, onto any surface.
#include "screen/images.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "screen/datafile.h"
#include "screen/reduced.h"
#include "screen/screen.h"

PictureStore Pictures;

void ResetImages() {
    std::memset(Pictures.TileImages, 0, sizeof Pictures.TileImages);
    std::fill(std::begin(Pictures.TileSlotFilled), std::end(Pictures.TileSlotFilled), false);
    Pictures.TileCount = 0;
    for (std::vector<uint8_t>& sprite : Pictures.SpriteImages)
        sprite.clear();
    Pictures.SpriteCount = 0;
    Pictures.Sprite255Image.clear();
    Pictures.MenuPicture.clear();
    std::memset(Pictures.GlyphImages, 0, sizeof Pictures.GlyphImages);
    PicturesChanged();
}

// Where pictures go: a surface, or the screen, whose own blitter entries keep its constant
// row length (the view draws its 200 tiles through them every time it is drawn).
struct ScreenTarget {};

static void Blit(const Surface& surface, int32_t x, int32_t y, int16_t width, int16_t height,
                 const uint8_t* pixels, bool opaque) {
    if (opaque) {
        BlitBlock(surface, x, y, width, height, pixels, 0);
    } else {
        BlitBlockTransparent(surface, x, y, width, height, pixels, 0);
    }
}

static void Blit(ScreenTarget, int32_t x, int32_t y, int16_t width, int16_t height,
                 const uint8_t* pixels, bool opaque) {
    // The screen's entries take the 16-bit coordinates their callers gave.
    const int16_t sx = static_cast<int16_t>(x), sy = static_cast<int16_t>(y);
    if (opaque) {
        BlitBlock(sx, sy, width, height, pixels, 0);
    } else {
        BlitBlockTransparent(sx, sy, width, height, pixels, 0);
    }
}

static void Fill(const Surface& surface, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                 uint8_t colour) {
    FillBox(surface, x1, y1, x2, y2, colour);
}

static void Fill(ScreenTarget, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour) {
    FillBox(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
            static_cast<int16_t>(y2), colour);
}

// Width and height always come from the record itself; mode -1 is opaque, every other mode
// leaves colour 255 transparent.
template <typename Target>
static void DrawRecord(const Target& target, int32_t x, int32_t y, const uint8_t* image,
                       int16_t rows, int16_t mode) {
    Blit(target, x, y, image[0], rows, image + 2, mode == -1);
}

template <typename Target>
static void DrawBounded(const Target& target, int32_t x, int32_t y, const uint8_t* image,
                        int32_t size, int16_t mode) {
    if (size < 2 || image[0] * image[1] > size - 2) return;
    DrawRecord(target, x, y, image, image[1], mode);
}

template <typename Target>
static void DrawRows(const Target& target, int32_t x, int32_t y, const std::vector<uint8_t>& image,
                     int16_t mode, int16_t rows) {
    if (image.size() < 2 || image[0] * image[1] > static_cast<int32_t>(image.size()) - 2) return;
    DrawRecord(target, x, y, image.data(), std::min<int16_t>(rows, image[1]), mode);
}

// Tiles below 320 are drawn from their slot whatever the current set's count, so a smaller
// set shows what an earlier, larger set left in the slots above its own. Numbers from 320
// on that the set does not have show a solid box in colour 12 instead. A negative number
// (a cell word of 32768 or more) and a slot no set has filled yet draw nothing.
template <typename Target>
static void DrawTileOn(const Target& target, int32_t x, int32_t y, int16_t tile) {
    if (tile < 0) return;
    if (tile < 320 || (tile < Pictures.TileCount && tile < MaxTiles)) {
        if (Pictures.TileSlotFilled[tile])
            DrawBounded(target, x, y, Pictures.TileImages[tile], DatTileRecordSize, -1);
        return;
    }
    Fill(target, x, y, x + 15, y + 15, 12);
}

void DrawImage(const Surface& surface, int32_t x, int32_t y, const uint8_t* image, int16_t mode) {
    DrawRecord(surface, x, y, image, image[1], mode);
}

void DrawImageRows(const Surface& surface, int32_t x, int32_t y, const uint8_t* image, int16_t mode,
                   int16_t rows) {
    DrawRecord(surface, x, y, image, std::min<int16_t>(rows, image[1]), mode);
}

void DrawImageBounded(const Surface& surface, int32_t x, int32_t y, const uint8_t* image,
                      int32_t size, int16_t mode) {
    DrawBounded(surface, x, y, image, size, mode);
}

void DrawImage(const Surface& surface, int32_t x, int32_t y, const std::vector<uint8_t>& image,
               int16_t mode) {
    DrawBounded(surface, x, y, image.data(), static_cast<int32_t>(image.size()), mode);
}

void DrawImageRows(const Surface& surface, int32_t x, int32_t y, const std::vector<uint8_t>& image,
                   int16_t mode, int16_t rows) {
    DrawRows(surface, x, y, image, mode, rows);
}

void DrawTile(const Surface& surface, int32_t x, int32_t y, int16_t tile) {
    DrawTileOn(surface, x, y, tile);
}

void DrawImage(int16_t x, int16_t y, const uint8_t* image, int16_t mode) {
    DrawRecord(ScreenTarget{}, x, y, image, image[1], mode);
}

void DrawImage(int16_t x, int16_t y, const std::vector<uint8_t>& image, int16_t mode) {
    DrawBounded(ScreenTarget{}, x, y, image.data(), static_cast<int32_t>(image.size()), mode);
}

void DrawImageRows(int16_t x, int16_t y, const uint8_t* image, int16_t mode, int16_t rows) {
    DrawRecord(ScreenTarget{}, x, y, image, std::min<int16_t>(rows, image[1]), mode);
}

void DrawImageRows(int16_t x, int16_t y, const std::vector<uint8_t>& image, int16_t mode,
                   int16_t rows) {
    DrawRows(ScreenTarget{}, x, y, image, mode, rows);
}

void DrawImageBounded(int16_t x, int16_t y, const uint8_t* image, int32_t size, int16_t mode) {
    DrawBounded(ScreenTarget{}, x, y, image, size, mode);
}

void DrawTile(int16_t x, int16_t y, int16_t tile) {
    DrawTileOn(ScreenTarget{}, x, y, tile);
}

const std::vector<uint8_t>* SpritePicture(int16_t value) {
    if (value == 255) return &Pictures.Sprite255Image;
    if (value >= 1 && value <= Pictures.SpriteCount && value <= MaxSprites)
        return &Pictures.SpriteImages[value - 1];
    return nullptr;
}
