// The 320x200 frame buffer, its palette, the block blitters and the drawing primitives, which
// draw into any surface: the frame buffer or a picture of the caller's own.
#pragma once

#include <cstdint>
#include <vector>

constexpr int ScreenWidth = 320;
constexpr int ScreenHeight = 200;

extern uint8_t ScreenPixels[ScreenWidth * ScreenHeight]; // pixel (x, y) at y * 320 + x
extern uint8_t Palette[256][3];                          // 6-bit red, green, blue

// Pixels to draw into: `width` x `height` of them, pixel (x, y) at pixels[y * pitch + x].
// Everything drawn is cut at the surface's edges.
struct Surface {
    uint8_t* pixels;
    int32_t width;
    int32_t height;
    int32_t pitch;
};

// The frame buffer as a surface; the drawing operations without a surface draw into it.
inline Surface ScreenSurface() {
    return Surface{ScreenPixels, ScreenWidth, ScreenHeight, ScreenWidth};
}
// `pixels` as a surface of `width` x `height`, row after row; the caller sizes the vector.
inline Surface PictureSurface(std::vector<uint8_t>& pixels, int32_t width, int32_t height) {
    return Surface{pixels.data(), width, height, width};
}

// Puts the standard VGA 256-colour default palette in place (the switch to graphics mode).
void ResetPalette();
// The frame and palette as at start-up: every pixel 0, the default palette.
void ResetScreen();
void SetPaletteEntry(int16_t index, int16_t red, int16_t green, int16_t blue);

void CopyScreenRect(int16_t srcX, int16_t srcY, int16_t dstX, int16_t dstY, int16_t width,
                    int16_t height);
// A block of `width` x `height` pixels from `base`, row after row, with its top-left pixel at
// (x, y) of the surface; the Transparent one leaves the surface's pixel where the block has
// colour 255.
void BlitBlock(const Surface& surface, int32_t x, int32_t y, int16_t width, int16_t height,
               const uint8_t* base, int16_t block);
void BlitBlockTransparent(const Surface& surface, int32_t x, int32_t y, int16_t width,
                          int16_t height, const uint8_t* base, int16_t block);
void BlitBlock(int16_t x, int16_t y, int16_t width, int16_t height, const uint8_t* base,
               int16_t block);
void BlitBlockTransparent(int16_t x, int16_t y, int16_t width, int16_t height, const uint8_t* base,
                          int16_t block);

// Primitives; corners included.
void FillBox(const Surface& surface, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
             uint8_t colour);
void DrawBox(const Surface& surface, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
             uint8_t colour);
void DrawLine(const Surface& surface, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
              uint8_t colour);
void PutPixel(const Surface& surface, int32_t x, int32_t y, uint8_t colour);
// The same on the screen.
void FillBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour);
void DrawBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour);
void DrawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour);
void PutPixel(int16_t x, int16_t y, uint8_t colour);
void SaveBlock(int16_t x, int16_t y, uint8_t* buffer256);
void RestoreBlock(int16_t x, int16_t y, const uint8_t* buffer256);
