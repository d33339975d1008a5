// The frame buffer, the palette, the blitters and the primitives.
#include "screen/screen.h"

// Static storage starts zeroed, so every pixel is colour 0 and every palette entry black until
// something writes them.
uint8_t ScreenPixels[ScreenWidth * ScreenHeight];
uint8_t Palette[256][3];

void ResetPalette() {}
void SetPaletteEntry(int16_t, int16_t, int16_t, int16_t) {}
void CopyScreenRect(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) {}
void BlitBlock(int16_t, int16_t, int16_t, int16_t, const uint8_t*, int16_t) {}
void BlitBlockTransparent(int16_t, int16_t, int16_t, int16_t, const uint8_t*, int16_t) {}
void FillBox(int16_t, int16_t, int16_t, int16_t, uint8_t) {}
void DrawBox(int16_t, int16_t, int16_t, int16_t, uint8_t) {}
void DrawLine(int16_t, int16_t, int16_t, int16_t, uint8_t) {}
void PutPixel(int16_t, int16_t, uint8_t) {}
void SaveBlock(int16_t, int16_t, uint8_t*) {}
void RestoreBlock(int16_t, int16_t, const uint8_t*) {}
