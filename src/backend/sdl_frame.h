// The pixel work of the SDL window, free of any window so that it can be tested alone: where
// the scaled frame sits in a window, which part of the frame changed, and scaling that part
// into a window's pixels.
#pragma once

#include <cstdint>

// The largest whole multiple of 320x200 that fits the window (at least 1), centred.
struct FrameLayout {
    int scale;
    int left;
    int top;
};
FrameLayout FrameLayoutFor(int windowWidth, int windowHeight);

// The smallest rectangle (x0, y0)-(x1, y1), corners included, holding every pixel in which
// the 320x200 frames `now` and `shown` differ. Returns false when they are equal.
bool FindChangedRect(const uint8_t* now, const uint8_t* shown, int& x0, int& y0, int& x1, int& y1);

// Writes the frame rectangle (x0, y0)-(x1, y1) scaled by `layout` into the window pixels
// (`pitch` bytes a row, `bytesPerPixel` 2 to 4, little-endian) through `colours`, the
// window's pixel value of each palette entry. Whatever would fall outside the window's
// `width` x `height` is left out.
void ScaleFrameRect(const uint8_t* frame, const uint32_t* colours, const FrameLayout& layout,
                    int x0, int y0, int x1, int y1, uint8_t* pixels, int pitch, int bytesPerPixel,
                    int width, int height);
