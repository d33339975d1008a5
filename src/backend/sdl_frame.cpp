// Scaling and change detection of the 320x200 frame for the SDL window.
#include "backend/sdl_frame.h"
#include "platform/floordiv.h"

#include <algorithm>
#include <cstring>

// Works out where a 320x200 frame of one byte per pixel sits in a window, maps window pixels back
// to frame pixels, finds where two frames differ, and paints that part scaled into window pixels.
// FrameLayoutFor yields the FrameLayout that both FramePixelAt and ScaleFrameRect read, so a
// pointer position and the painted pixels agree only while both are given the same layout. The
// inclusive corners from FindChangedRect can be passed straight to ScaleFrameRect as x0..y1.
static constexpr int kWidth = 320;
static constexpr int kHeight = 200;

// Frame pixels of the 4:3 picture smaller than 5x6, nearest to its proportions first.
static const int SmallerProportions[][2] = {{4, 5}, {3, 4}};

// The border on each side is half the spare space, rounded toward zero, and clamped to 0 when the
// scaled frame is larger than the window. For example, a window 1000 wide at scale 3 gives left
// (1000 - 960) / 2 = 20.
static FrameLayout Centred(int windowWidth, int windowHeight, int scaleX, int scaleY) {
    return FrameLayout{scaleX, scaleY, std::max(0, (windowWidth - kWidth * scaleX) / 2),
                       std::max(0, (windowHeight - kHeight * scaleY) / 2)};
}

FrameLayout FrameLayoutFor(int windowWidth, int windowHeight, FramePicture picture) {
    if (picture == kPicture43) {
        // This is the number of whole 5x6 multiples that fit. A 1600x1200 window gives k = 1 and a
        // 5x6 scale; a 3200x2400 window gives k = 2 and a 10x12 scale.
        const int k = std::min(windowWidth / (kWidth * 5), windowHeight / (kHeight * 6));
        if (k >= 1) return Centred(windowWidth, windowHeight, 5 * k, 6 * k);
        // For example, a 1280x1000 window gives k = 0, and 4x5 needs exactly 1280x1000, so it is
        // chosen.
        for (const auto& p : SmallerProportions) {
            if (kWidth * p[0] <= windowWidth && kHeight * p[1] <= windowHeight)
                return Centred(windowWidth, windowHeight, p[0], p[1]);
        }
    }
    // This is reached for square pixels, or for the 4:3 picture in a window smaller than 960x800.
    // The max keeps the scale at 1 even in a window smaller than 320x200; ScaleFrameRect clips the
    // overflow.
    const int scale = std::max(1, std::min(windowWidth / kWidth, windowHeight / kHeight));
    return Centred(windowWidth, windowHeight, scale, scale);
}

bool FramePixelAt(const FrameLayout& layout, int x, int y, int& frameX, int& frameY) {
    // Window pixels left of or above the frame give negative frame coordinates here, which the
    // range check below rejects.
    frameX = FloorDiv(x - layout.left, layout.scaleX);
    frameY = FloorDiv(y - layout.top, layout.scaleY);
    return frameX >= 0 && frameX < kWidth && frameY >= 0 && frameY < kHeight;
}

bool FindChangedRect(const uint8_t* now, const uint8_t* shown, int& x0, int& y0, int& x1, int& y1) {
    bool found = false;
    for (int y = 0; y < kHeight; ++y) {
        const uint8_t* a = now + y * kWidth;
        const uint8_t* b = shown + y * kWidth;
        // A row that differs has at least one unequal byte, so neither scan below can run off the
        // row.
        if (std::memcmp(a, b, kWidth) == 0) continue;
        int first = 0, last = kWidth - 1;
        while (a[first] == b[first])
            ++first;
        while (a[last] == b[last])
            --last;
        // The first differing row sets all four corners. Later rows can only widen x0 and x1 and
        // move y1 down, because rows are visited top to bottom.
        if (!found) {
            found = true;
            y0 = y;
            x0 = first;
            x1 = last;
        }
        y1 = y;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
    }
    return found;
}

void ScaleFrameRect(const uint8_t* frame, const uint32_t* colours, const FrameLayout& layout,
                    int x0, int y0, int x1, int y1, uint8_t* pixels, int pitch, int bytesPerPixel,
                    int width, int height) {
    const int scaleX = layout.scaleX, scaleY = layout.scaleY;
    // Only whole frame pixels that lie inside the window are painted.
    int xEnd = std::min(x1 + 1, (width - layout.left) / scaleX);
    int yEnd = std::min(y1 + 1, (height - layout.top) / scaleY);
    // For example, a window 900 wide at scale 3 with left 0 paints only frame columns 0..299, so a
    // change starting at x0 = 310 paints nothing. When yEnd is not above y0, the row loop simply
    // runs zero times.
    if (x0 >= xEnd) return;
    // rowStart is the byte offset of frame column x0 within any window row. rowBytes is the
    // painted run's width, which is reused below to copy whole rows.
    size_t rowStart = static_cast<size_t>(layout.left + x0 * scaleX) * bytesPerPixel;
    size_t rowBytes = static_cast<size_t>(xEnd - x0) * scaleX * bytesPerPixel;
    for (int y = y0; y < yEnd; ++y) {
        uint8_t* row = pixels + static_cast<size_t>(layout.top + y * scaleY) * pitch;
        uint8_t* out = row + rowStart;
        const uint8_t* in = frame + y * kWidth;
        if (bytesPerPixel == 4) {
            // The usual window format: whole 32-bit pixels, written without a copy call each.
            uint32_t* out32 = reinterpret_cast<uint32_t*>(out);
            if (scaleX == 3) {
                for (int x = x0; x < xEnd; ++x, out32 += 3) {
                    uint32_t c = colours[in[x]];
                    out32[0] = c;
                    out32[1] = c;
                    out32[2] = c;
                }
            } else {
                for (int x = x0; x < xEnd; ++x) {
                    uint32_t c = colours[in[x]];
                    for (int k = 0; k < scaleX; ++k)
                        *out32++ = c;
                }
            }
        } else {
            // Other pixel sizes copy the first bytesPerPixel bytes of c. On little-endian those
            // are the low-order bytes of the window's pixel value.
            for (int x = x0; x < xEnd; ++x) {
                uint32_t c = colours[in[x]];
                for (int k = 0; k < scaleX; ++k, out += bytesPerPixel)
                    std::memcpy(out, &c, bytesPerPixel);
            }
        }
        // The other window rows of this frame row are copies of the first.
        for (int k = 1; k < scaleY; ++k)
            std::memcpy(row + static_cast<size_t>(k) * pitch + rowStart, row + rowStart, rowBytes);
    }
}
