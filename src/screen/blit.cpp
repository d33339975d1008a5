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

// Rows of a width known at compile time become a few plain moves instead of a library call
// per row; tiles (16 pixels wide) and glyphs (8) are nearly everything the screen shows.
template <int32_t Columns>
static void CopyRows(uint8_t* screen, const uint8_t* source, int32_t width, int32_t rows) {
    for (int32_t row = 0; row < rows; row++)
        std::memcpy(screen + row * ScreenWidth, source + row * width, Columns);
}

void BlitBlock(int16_t x, int16_t y, int16_t width, int16_t height, const uint8_t* base,
               int16_t block) {
    // A whole tile inside the screen, nearly every tile the view draws, needs no clipping.
    if (width == 16 && height == 16 && x >= 0 && y >= 0 && x <= ScreenWidth - 16 &&
        y <= ScreenHeight - 16)
        return CopyRows<16>(ScreenPixels + y * ScreenWidth + x, base + (block & 0xFF) * 256, 16,
                            16);
    ClippedBlock clip;
    if (!ClipBlock(x, y, width, height, block, clip)) return;
    const uint8_t* source = base + clip.source;
    uint8_t* screen = ScreenPixels + clip.screen;
    if (clip.columns == 16) return CopyRows<16>(screen, source, width, clip.rows);
    if (clip.columns == 8) return CopyRows<8>(screen, source, width, clip.rows);
    for (int32_t row = 0; row < clip.rows; row++) {
        std::memcpy(screen, source, static_cast<size_t>(clip.columns));
        if (row + 1 < clip.rows) {
            source += width;
            screen += ScreenWidth;
        }
    }
}

// One row with colour 255 transparent, eight pixels at a time: a byte mask marks the
// transparent pixels (source byte 0xFF), which keep the screen's value. Loads and stores go
// through memcpy, so alignment does not matter.
static inline void BlendRow(uint8_t* screen, const uint8_t* source, int32_t columns) {
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    int32_t col = 0;
    for (; col + 8 <= columns; col += 8) {
        uint64_t v, s;
        std::memcpy(&v, source + col, 8);
        std::memcpy(&s, screen + col, 8);
        const uint64_t t = ~v; // a byte of t is 0 exactly where the source byte is 0xFF
        const uint64_t zero = ~(((t & kLow7) + kLow7) | t | kLow7); // its high bit marks them
        const uint64_t mask = (zero >> 7) * 0xFF;
        const uint64_t out = (v & ~mask) | (s & mask);
        std::memcpy(screen + col, &out, 8);
    }
    for (; col < columns; col++) {
        if (source[col] != 255) screen[col] = source[col];
    }
}

template <int32_t Columns>
static void BlendRows(uint8_t* screen, const uint8_t* source, int32_t width, int32_t rows) {
    for (int32_t row = 0; row < rows; row++)
        BlendRow(screen + row * ScreenWidth, source + row * width, Columns);
}

// As BlitBlock, but colour 255 in the source leaves the screen pixel as it was.
void BlitBlockTransparent(int16_t x, int16_t y, int16_t width, int16_t height, const uint8_t* base,
                          int16_t block) {
    ClippedBlock clip;
    if (!ClipBlock(x, y, width, height, block, clip)) return;
    const uint8_t* source = base + clip.source;
    uint8_t* screen = ScreenPixels + clip.screen;
    if (clip.columns == 16) return BlendRows<16>(screen, source, width, clip.rows);
    if (clip.columns == 8) return BlendRows<8>(screen, source, width, clip.rows);
    for (int32_t row = 0; row < clip.rows; row++)
        BlendRow(screen + row * ScreenWidth, source + row * width, clip.columns);
}
