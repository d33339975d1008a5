// Drawing primitives on the frame buffer: pixels, lines, boxes and the 16x16 block that the
// cursor saves and restores. Callers pass on-screen coordinates; anything that would fall
// outside the frame buffer is left out instead of written.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "screen/screen.h"

static bool OnScreen(int32_t x, int32_t y) {
    return x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight;
}

void PutPixel(int16_t x, int16_t y, uint8_t colour) {
    if (OnScreen(x, y)) ScreenPixels[y * ScreenWidth + x] = colour;
}

// Every pixel with x1 <= x <= x2 and y1 <= y <= y2, corners included.
void FillBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour) {
    int32_t left = std::max<int32_t>(x1, 0);
    int32_t right = std::min<int32_t>(x2, ScreenWidth - 1);
    int32_t top = std::max<int32_t>(y1, 0);
    int32_t bottom = std::min<int32_t>(y2, ScreenHeight - 1);
    if (left > right || top > bottom) return;
    for (int32_t y = top; y <= bottom; y++) {
        std::memset(ScreenPixels + y * ScreenWidth + left, colour,
                    static_cast<size_t>(right - left + 1));
    }
}

// The four edges of the rectangle; the inside is left unchanged.
void DrawBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour) {
    DrawLine(x1, y1, x2, y1, colour);
    DrawLine(x1, y2, x2, y2, colour);
    DrawLine(x1, y1, x1, y2, colour);
    DrawLine(x2, y1, x2, y2, colour);
}

// Both end points included. The system draws only horizontal and vertical lines; other
// slopes are stepped along the longer axis so that any line still comes out connected.
void DrawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour) {
    int32_t dx = std::abs(x2 - x1);
    int32_t dy = -std::abs(y2 - y1);
    int32_t sx = x1 < x2 ? 1 : -1;
    int32_t sy = y1 < y2 ? 1 : -1;
    int32_t error = dx + dy;
    int32_t x = x1;
    int32_t y = y1;
    for (;;) {
        if (OnScreen(x, y)) ScreenPixels[y * ScreenWidth + x] = colour;
        if (x == x2 && y == y2) break;
        int32_t twice = 2 * error;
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
