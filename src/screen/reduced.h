// Tiles and sprites at half and quarter size, for the zoomed-out level view. Each pixel of a
// reduced picture is the average colour of the pixels it stands for, mapped to the nearest
// palette entry, so that a tile keeps its look at 8 and 4 pixels a side. A reduced picture is
// made the first time it is asked for and kept until the pictures or the palette change.
#pragma once

#include <cstdint>
#include <vector>

// Reductions: step 1 halves a picture's side, step 2 quarters it.
constexpr int ReducedSteps = 2;

// Forgets every reduced picture. The loaders and the palette's setters call this; code that
// writes the picture store or the palette directly calls it before the view draws again.
void PicturesChanged();
// Counts the changes: a picture made from the store and the palette stays right while this
// reads the same.
uint32_t PicturesVersion();

// The palette entry nearest to the average of `count` colours whose 6-bit components add up
// to (red, green, blue), among entries 0..entries - 1; the first of equally near entries.
uint8_t NearestPaletteEntry(int32_t red, int32_t green, int32_t blue, int32_t count,
                            int entries = 256);

// The pixels tile number `tile` shows at 16 >> step pixels a side (step 1 or 2), row after
// row: the tile as DrawTile draws it, reduced (a slot's picture, or the colour-12 box of a
// number past the set). nullptr where DrawTile draws nothing.
const uint8_t* ReducedTile(int16_t tile, int step);

// The picture of sprite value `value` (as SpritePicture finds it) reduced by `step`, an image
// record whose sides are the original's divided by 2 or 4, rounded up. A reduced pixel is
// transparent (colour 255) where more than half the pixels it stands for are, else the average
// of the others, so that thin outlines survive. nullptr where SpritePicture has none.
const std::vector<uint8_t>* ReducedSprite(int16_t value, int step);
