// The three pixel movers everything on the screen is drawn with: the in-place rectangle copy
// used to scroll the level view, and the opaque and transparent block blitters that put
// every picture on the screen, clipped to its edges.
#include <cstring>

#include "screen/screen.h"

// A rectangle moved within the frame buffer. Row order is chosen so that a row is never
// read after it has been overwritten: bottom row first when moving down, top row first
// otherwise. Within a row memmove gives the same result as picking the copy direction by
// hand. Rectangles that do not lie wholly on the screen are refused rather than copied
// into memory outside the frame buffer.
void CopyScreenRect(int16_t srcX, int16_t srcY, int16_t dstX, int16_t dstY, int16_t width,
                    int16_t height) {
    if (width < 1 || height < 1) return;
    if (srcX < 0 || srcY < 0 || dstX < 0 || dstY < 0) return;
    if (srcX + width > ScreenWidth || dstX + width > ScreenWidth) return;
    if (srcY + height > ScreenHeight || dstY + height > ScreenHeight) return;

    int32_t src = srcY * ScreenWidth + srcX;
    int32_t dst = dstY * ScreenWidth + dstX;
    int32_t step = ScreenWidth;
    if (srcY < dstY) {
        src += (height - 1) * ScreenWidth;
        dst += (height - 1) * ScreenWidth;
        step = -ScreenWidth;
    }
    for (int32_t row = 0; row < height; row++) {
        std::memmove(ScreenPixels + dst, ScreenPixels + src, static_cast<size_t>(width));
        src += step;
        dst += step;
    }
}

// The visible part of a block once it is clipped to the screen: where its first visible
// pixel is in the source and on the screen, and how many columns and rows show.
struct ClippedBlock {
    int32_t source;
    int32_t screen;
    int32_t columns;
    int32_t rows;
};

// Clips once per call. Returns false when nothing of the block falls on the screen. All
// arithmetic is done in 32 bits so that extreme coordinates cannot overflow.
static bool ClipBlock(int32_t x, int32_t y, int32_t width, int32_t height, int16_t block,
                      ClippedBlock& clip) {
    clip.columns = width;
    clip.rows = height;
    clip.source = (block & 0xFF) * 256;
    clip.screen = y * ScreenWidth + x;

    int32_t overRight = x + width - ScreenWidth;
    if (overRight >= 0) clip.columns -= overRight;
    if (x <= 0) {
        clip.columns += x;
        clip.source -= x;
        clip.screen -= x;
    }
    if (y <= 0) {
        clip.rows += y;
        clip.source -= y * width;
        clip.screen -= y * ScreenWidth;
    }
    int32_t overBottom = y + height - ScreenHeight;
    if (overBottom >= 0) clip.rows -= overBottom;
    return clip.columns > 0 && clip.rows > 0;
}

void BlitBlock(int16_t x, int16_t y, int16_t width, int16_t height, const uint8_t* base,
               int16_t block) {
    ClippedBlock clip;
    if (!ClipBlock(x, y, width, height, block, clip)) return;
    const uint8_t* source = base + clip.source;
    uint8_t* screen = ScreenPixels + clip.screen;
    for (int32_t row = 0; row < clip.rows; row++) {
        std::memcpy(screen, source, static_cast<size_t>(clip.columns));
        if (row + 1 < clip.rows) {
            source += width;
            screen += ScreenWidth;
        }
    }
}

// As BlitBlock, but colour 255 in the source leaves the screen pixel as it was.
void BlitBlockTransparent(int16_t x, int16_t y, int16_t width, int16_t height, const uint8_t* base,
                          int16_t block) {
    ClippedBlock clip;
    if (!ClipBlock(x, y, width, height, block, clip)) return;
    const uint8_t* source = base + clip.source;
    uint8_t* screen = ScreenPixels + clip.screen;
    for (int32_t row = 0; row < clip.rows; row++) {
        for (int32_t col = 0; col < clip.columns; col++) {
            if (source[col] != 255) screen[col] = source[col];
        }
        if (row + 1 < clip.rows) {
            source += width;
            screen += ScreenWidth;
        }
    }
}
