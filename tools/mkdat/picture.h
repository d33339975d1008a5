// Pictures being drawn by mkdat: a width, a height and one palette index per pixel, with the
// small set of drawing operations the tile, sprite and menu art is made of.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

// Colour 255 is white on screen and transparent where a picture is drawn transparent.
constexpr uint8_t Clear = 255;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // row by row, top row first
};

// Colours of the standard VGA palette by role. Rings: 0 bright, 1 bright pale, 2 bright
// paler, 3 dark, 4 dark pale, 5 dark paler, 6 darker, 7 darker pale, 8 darker paler. Hues go
// round the colour wheel in 24 steps: 0 blue, 4 magenta, 8 red, 10 orange, 12 yellow,
// 16 green, 20 cyan, 22 sky blue.
constexpr uint8_t Hue(int ring, int hue) {
    return uint8_t(32 + 24 * ring + hue);
}
// Greys from 0 (black) to 15 (white).
constexpr uint8_t Grey(int level) {
    return uint8_t(16 + level);
}

Picture NewPicture(int width, int height, uint8_t colour);
uint8_t GetPixel(const Picture& p, int x, int y);        // Clear outside the picture
void SetPixel(Picture& p, int x, int y, uint8_t colour); // ignored outside the picture
void FillRect(Picture& p, int x, int y, int w, int h, uint8_t colour);
void FrameRect(Picture& p, int x, int y, int w, int h, uint8_t colour);
void Line(Picture& p, int x1, int y1, int x2, int y2, uint8_t colour);
// Filled ellipse inside the box (x, y, w, h).
void FillEllipse(Picture& p, int x, int y, int w, int h, uint8_t colour);
// Filled triangle through three points.
void FillTriangle(Picture& p, int x1, int y1, int x2, int y2, int x3, int y3, uint8_t colour);
// Copies `src` onto `dst` at (x, y); Clear pixels of `src` leave `dst` unchanged.
void Paste(Picture& dst, const Picture& src, int x, int y);
Picture Mirror(const Picture& p);
// Draws a one-pixel outline of `colour` round every non-Clear shape (4-neighbours).
void Outline(Picture& p, uint8_t colour);
// Replaces every pixel of colour `from` by `to`.
void Recolour(Picture& p, uint8_t from, uint8_t to);
// Draws a small picture given as text rows: each character is looked up in `keys` (pairs of
// character and colour); '.' and unknown characters leave the pixel as it is.
struct InkKey {
    char symbol;
    uint8_t colour;
};
void Stamp(Picture& p, int x, int y, std::initializer_list<const char*> rows,
           std::initializer_list<InkKey> keys);

// A small deterministic random source, so that every build makes the same file.
struct Random {
    uint32_t state;
};
uint32_t NextRandom(Random& r);
int RandomBelow(Random& r, int n);

// The standard VGA default palette, as 6-bit red, green and blue, with entry 255 white as the
// editor sets it. The art picks colours by index; these serve shading and the nearest match.
void VgaColour(int index, int rgb[3]);
// The palette index nearest to a 6-bit colour (never 255, which is see-through in sprites).
uint8_t NearestColour(int red, int green, int blue);
// The same colour with its brightness scaled by percent (50 = half as bright).
uint8_t ScaleColour(uint8_t colour, int percent);
