// The three pixel movers everything is drawn with: the in-place rectangle copy used to scroll
// the level view, and the opaque and transparent block blitters that put every picture on the
// screen or another surface, clipped to its edges.
#include <cstddef>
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

// The visible part of a block once it is clipped to the surface: where its first visible
// pixel is in the source and on the surface, and how many columns and rows show.
struct ClippedBlock {
    int32_t source;
    ptrdiff_t target;
    int32_t columns;
    int32_t rows;
};

// Clips once per call. Returns false when nothing of the block falls on the surface. The
// arithmetic is done in 64 bits so that extreme coordinates cannot overflow.
static bool ClipBlock(const Surface& surface, int64_t x, int64_t y, int32_t width, int32_t height,
                      int16_t block, ClippedBlock& clip) {
    int64_t columns = width, rows = height, source = (block & 0xFF) * 256;
    const int64_t overRight = x + width - surface.width;
    const int64_t overBottom = y + height - surface.height;
    if (overRight >= 0) columns -= overRight;
    if (overBottom >= 0) rows -= overBottom;
    if (x <= 0) {
        columns += x;
        source -= x;
        x = 0;
    }
    if (y <= 0) {
        rows += y;
        source -= y * width;
        y = 0;
    }
    if (columns <= 0 || rows <= 0) return false;
    clip.columns = static_cast<int32_t>(columns);
    clip.rows = static_cast<int32_t>(rows);
    clip.source = static_cast<int32_t>(source);
    clip.target = static_cast<ptrdiff_t>(y * surface.pitch + x);
    return true;
}

// Rows of a width known at compile time become a few plain moves instead of a library call
// per row; tiles (16 pixels wide) and glyphs (8) are nearly everything the screen shows.
template <int32_t Columns>
static void CopyRows(uint8_t* target, int32_t pitch, const uint8_t* source, int32_t width,
                     int32_t rows) {
    for (int32_t row = 0; row < rows; row++)
        std::memcpy(target + row * pitch, source + row * width, Columns);
}

// Inlined into both the surface's and the screen's entry, so that the screen's drawing keeps
// its constant row length.
static inline __attribute__((always_inline)) void Blit(const Surface& surface, int32_t x, int32_t y,
                                                       int16_t width, int16_t height,
                                                       const uint8_t* base, int16_t block) {
    // A whole tile inside the surface, nearly every tile the view draws, needs no clipping.
    if (width == 16 && height == 16 && x >= 0 && y >= 0 && x <= surface.width - 16 &&
        y <= surface.height - 16)
        return CopyRows<16>(surface.pixels + static_cast<ptrdiff_t>(y) * surface.pitch + x,
                            surface.pitch, base + (block & 0xFF) * 256, 16, 16);
    ClippedBlock clip;
    if (!ClipBlock(surface, x, y, width, height, block, clip)) return;
    const uint8_t* source = base + clip.source;
    uint8_t* target = surface.pixels + clip.target;
    if (clip.columns == 16) return CopyRows<16>(target, surface.pitch, source, width, clip.rows);
    if (clip.columns == 8) return CopyRows<8>(target, surface.pitch, source, width, clip.rows);
    for (int32_t row = 0; row < clip.rows; row++) {
        std::memcpy(target, source, static_cast<size_t>(clip.columns));
        if (row + 1 < clip.rows) {
            source += width;
            target += surface.pitch;
        }
    }
}

void BlitBlock(const Surface& surface, int32_t x, int32_t y, int16_t width, int16_t height,
               const uint8_t* base, int16_t block) {
    Blit(surface, x, y, width, height, base, block);
}

void BlitBlock(int16_t x, int16_t y, int16_t width, int16_t height, const uint8_t* base,
               int16_t block) {
    Blit(ScreenSurface(), x, y, width, height, base, block);
}

// One row with colour 255 transparent, eight pixels at a time: a byte mask marks the
// transparent pixels (source byte 0xFF), which keep the surface's value. Loads and stores go
// through memcpy, so alignment does not matter.
static inline void BlendRow(uint8_t* target, const uint8_t* source, int32_t columns) {
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    int32_t col = 0;
    for (; col + 8 <= columns; col += 8) {
        uint64_t v, s;
        std::memcpy(&v, source + col, 8);
        std::memcpy(&s, target + col, 8);
        const uint64_t t = ~v; // a byte of t is 0 exactly where the source byte is 0xFF
        const uint64_t zero = ~(((t & kLow7) + kLow7) | t | kLow7); // its high bit marks them
        const uint64_t mask = (zero >> 7) * 0xFF;
        const uint64_t out = (v & ~mask) | (s & mask);
        std::memcpy(target + col, &out, 8);
    }
    for (; col < columns; col++) {
        if (source[col] != 255) target[col] = source[col];
    }
}

template <int32_t Columns>
static void BlendRows(uint8_t* target, int32_t pitch, const uint8_t* source, int32_t width,
                      int32_t rows) {
    for (int32_t row = 0; row < rows; row++)
        BlendRow(target + row * pitch, source + row * width, Columns);
}

static inline __attribute__((always_inline)) void Blend(const Surface& surface, int32_t x,
                                                        int32_t y, int16_t width, int16_t height,
                                                        const uint8_t* base, int16_t block) {
    ClippedBlock clip;
    if (!ClipBlock(surface, x, y, width, height, block, clip)) return;
    const uint8_t* source = base + clip.source;
    uint8_t* target = surface.pixels + clip.target;
    if (clip.columns == 16) return BlendRows<16>(target, surface.pitch, source, width, clip.rows);
    if (clip.columns == 8) return BlendRows<8>(target, surface.pitch, source, width, clip.rows);
    for (int32_t row = 0; row < clip.rows; row++)
        BlendRow(target + row * surface.pitch, source + row * width, clip.columns);
}

// As BlitBlock, but colour 255 in the source leaves the surface's pixel as it was.
void BlitBlockTransparent(const Surface& surface, int32_t x, int32_t y, int16_t width,
                          int16_t height, const uint8_t* base, int16_t block) {
    Blend(surface, x, y, width, height, base, block);
}

void BlitBlockTransparent(int16_t x, int16_t y, int16_t width, int16_t height, const uint8_t* base,
                          int16_t block) {
    Blend(ScreenSurface(), x, y, width, height, base, block);
}
