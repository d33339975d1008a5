// The 320x200 frame buffer, its palette, the block blitters and the drawing primitives.
#pragma once

#include <cstdint>

constexpr int ScreenWidth = 320;
constexpr int ScreenHeight = 200;

extern uint8_t ScreenPixels[ScreenWidth * ScreenHeight]; // pixel (x, y) at y * 320 + x
extern uint8_t Palette[256][3];                          // 6-bit red, green, blue

// Puts the standard VGA 256-colour default palette in place (the switch to graphics mode).
void ResetPalette();
// The frame and palette as at start-up: every pixel 0, the default palette.
void ResetScreen();
void SetPaletteEntry(int16_t index, int16_t red, int16_t green, int16_t blue);

void CopyScreenRect(int16_t srcX, int16_t srcY, int16_t dstX, int16_t dstY, int16_t width,
                    int16_t height);
void BlitBlock(int16_t x, int16_t y, int16_t width, int16_t height, const uint8_t* base,
               int16_t block);
void BlitBlockTransparent(int16_t x, int16_t y, int16_t width, int16_t height, const uint8_t* base,
                          int16_t block);

// Primitives; coordinates lie on the screen, corners included.
void FillBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour);
void DrawBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour);
void DrawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour);
void PutPixel(int16_t x, int16_t y, uint8_t colour);
void SaveBlock(int16_t x, int16_t y, uint8_t* buffer256);
void RestoreBlock(int16_t x, int16_t y, const uint8_t* buffer256);
