// The picture store: tiles, sprites, the two shared pictures and the font, and their drawing.
// Every picture is an ImageRecord: width, height, then width * height palette indices.
#pragma once

#include <cstdint>
#include <vector>

#include "screen/datalayout.h"
#include "screen/screen.h"

constexpr int MaxTiles = DatMaxTiles;
constexpr int MaxSprites = DatMaxSprites;

extern uint8_t TileImages[MaxTiles][DatTileRecordSize];
// Set by the tile loader for every slot it has filled; DrawTile draws nothing from a slot
// that no tile set has filled yet.
extern bool TileSlotFilled[MaxTiles];
extern int32_t TileCount;
extern std::vector<uint8_t> SpriteImages[MaxSprites];
extern int32_t SpriteCount;
extern std::vector<uint8_t> Sprite255Image;
extern std::vector<uint8_t> MenuPicture;
extern uint8_t GlyphImages[DatGlyphCount][DatGlyphRecordSize];

// Empties the picture store: no tiles, sprites, shared pictures or glyphs loaded.
void ResetImages();

// The pictures drawn into a surface, with their top-left pixel at (x, y): mode -1 draws
// opaque; any other mode leaves colour 255 transparent.
void DrawImage(const Surface& surface, int32_t x, int32_t y, const uint8_t* image, int16_t mode);
// A picture held as a byte string; draws nothing when it holds no complete record.
void DrawImage(const Surface& surface, int32_t x, int32_t y, const std::vector<uint8_t>& image,
               int16_t mode);
// At most `rows` rows of the picture.
void DrawImageRows(const Surface& surface, int32_t x, int32_t y, const uint8_t* image, int16_t mode,
                   int16_t rows);
void DrawImageRows(const Surface& surface, int32_t x, int32_t y, const std::vector<uint8_t>& image,
                   int16_t mode, int16_t rows);
// A record held in `size` bytes; draws nothing when the record claims more pixels than that
// (a damaged data file can put any width and height into a fixed-size slot).
void DrawImageBounded(const Surface& surface, int32_t x, int32_t y, const uint8_t* image,
                      int32_t size, int16_t mode);
void DrawTile(const Surface& surface, int32_t x, int32_t y, int16_t tile);

// The same on the screen.
void DrawImage(int16_t x, int16_t y, const uint8_t* image, int16_t mode);
void DrawImage(int16_t x, int16_t y, const std::vector<uint8_t>& image, int16_t mode);
void DrawImageRows(int16_t x, int16_t y, const uint8_t* image, int16_t mode, int16_t rows);
void DrawImageRows(int16_t x, int16_t y, const std::vector<uint8_t>& image, int16_t mode,
                   int16_t rows);
void DrawImageBounded(int16_t x, int16_t y, const uint8_t* image, int32_t size, int16_t mode);
void DrawTile(int16_t x, int16_t y, int16_t tile);
// The picture that stands for sprite value `value`: slot value - 1 for 1..SpriteCount, the
// shared picture for 255, nullptr for 0 and for every other value (those have no picture).
const std::vector<uint8_t>* SpritePicture(int16_t value);
