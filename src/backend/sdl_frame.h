// The pixel work of the SDL window, free of any window so that it can be tested alone: where
// the scaled frame sits in a window, which window pixel shows which frame pixel, which part
// of the frame changed, and scaling that part into a window's pixels.
#pragma once

#include <cstdint>

// The two pictures the window can show: square pixels, or the proportions of the 4:3
// displays that 320x200 was made for, where each pixel is 1.2 times as tall as it is wide.
enum FramePicture { kPictureSquare, kPicture43 };

// Where the frame sits in a window: each frame pixel covers scaleX x scaleY window pixels,
// the frame's top-left corner is at (left, top), and the rest of the window is border.
struct FrameLayout {
    int scaleX;
    int scaleY;
    int left;
    int top;
};

// Square pixels: the largest whole multiple of 320x200 that fits the window (at least 1),
// centred. The 4:3 picture: 5x6 window pixels per frame pixel (or 10x12, and so on) where the
// window holds it; in a smaller window the nearest whole-number proportions that fit, 4x5 or
// 3x4; in a window too small even for those, square pixels as above. Every frame pixel gets
// the same number of window rows and columns.
FrameLayout FrameLayoutFor(int windowWidth, int windowHeight,
                           FramePicture picture = kPictureSquare);

// The frame pixel shown at window pixel (x, y), into (frameX, frameY). Returns false when the
// window pixel lies outside the frame (in the border, or beyond the window while the mouse
// is held); the frame pixel is then counted on past the frame's edges (negative to the left
// and above), so that a pointer dragged off the frame still tells which way it went.
bool FramePixelAt(const FrameLayout& layout, int x, int y, int& frameX, int& frameY);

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
