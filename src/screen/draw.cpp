// Drawing primitives: pixels, lines and boxes on any surface, and the 16x16 block of the frame
// buffer that the cursor saves and restores. Anything that would fall outside the surface is
// left out instead of written.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "screen/screen.h"

static bool OnScreen(int32_t x, int32_t y) {
    return x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight;
}

static bool OnSurface(const Surface& surface, int64_t x, int64_t y) {
    return x >= 0 && x < surface.width && y >= 0 && y < surface.height;
}

void PutPixel(const Surface& surface, int32_t x, int32_t y, uint8_t colour) {
    if (OnSurface(surface, x, y))
        surface.pixels[static_cast<ptrdiff_t>(y) * surface.pitch + x] = colour;
}

// Every pixel with x1 <= x <= x2 and y1 <= y <= y2, corners included.
void FillBox(const Surface& surface, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
             uint8_t colour) {
    int32_t left = std::max<int32_t>(x1, 0);
    int32_t right = std::min<int32_t>(x2, surface.width - 1);
    int32_t top = std::max<int32_t>(y1, 0);
    int32_t bottom = std::min<int32_t>(y2, surface.height - 1);
    if (left > right || top > bottom) return;
    for (int32_t y = top; y <= bottom; y++) {
        std::memset(surface.pixels + static_cast<ptrdiff_t>(y) * surface.pitch + left, colour,
                    static_cast<size_t>(right - left + 1));
    }
}

// The four edges of the rectangle; the inside is left unchanged.
void DrawBox(const Surface& surface, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
             uint8_t colour) {
    DrawLine(surface, x1, y1, x2, y1, colour);
    DrawLine(surface, x1, y2, x2, y2, colour);
    DrawLine(surface, x1, y1, x1, y2, colour);
    DrawLine(surface, x2, y1, x2, y2, colour);
}

// Both end points included. The system draws only horizontal and vertical lines; other
// slopes are stepped along the longer axis so that any line still comes out connected.
void DrawLine(const Surface& surface, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
              uint8_t colour) {
    int64_t dx = std::abs(int64_t{x2} - x1);
    int64_t dy = -std::abs(int64_t{y2} - y1);
    int32_t sx = x1 < x2 ? 1 : -1;
    int32_t sy = y1 < y2 ? 1 : -1;
    int64_t error = dx + dy;
    int32_t x = x1;
    int32_t y = y1;
    for (;;) {
        if (OnSurface(surface, x, y))
            surface.pixels[static_cast<ptrdiff_t>(y) * surface.pitch + x] = colour;
        if (x == x2 && y == y2) break;
        int64_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void PutPixel(int16_t x, int16_t y, uint8_t colour) {
    PutPixel(ScreenSurface(), x, y, colour);
}

void FillBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour) {
    FillBox(ScreenSurface(), x1, y1, x2, y2, colour);
}

void DrawBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour) {
    DrawBox(ScreenSurface(), x1, y1, x2, y2, colour);
}

void DrawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour) {
    DrawLine(ScreenSurface(), x1, y1, x2, y2, colour);
}

// The 16x16 pixels at (x, y), row by row, into 256 bytes. Pixels off the screen are saved
// as 0 and never restored.
void SaveBlock(int16_t x, int16_t y, uint8_t* buffer256) {
    for (int32_t row = 0; row < 16; row++) {
        for (int32_t col = 0; col < 16; col++) {
            int32_t px = x + col;
            int32_t py = y + row;
            buffer256[row * 16 + col] = OnScreen(px, py) ? ScreenPixels[py * ScreenWidth + px] : 0;
        }
    }
}

void RestoreBlock(int16_t x, int16_t y, const uint8_t* buffer256) {
    for (int32_t row = 0; row < 16; row++) {
        for (int32_t col = 0; col < 16; col++) {
            int32_t px = x + col;
            int32_t py = y + row;
            if (OnScreen(px, py)) ScreenPixels[py * ScreenWidth + px] = buffer256[row * 16 + col];
        }
    }
}
