// The SDL window's pixel work: where the scaled frame sits, which part of it changed, and
// how that part is scaled into the window's pixels.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "backend/sdl_frame.h"

namespace {

TEST(SdlFrame, FrameIsScaledByWholeMultiplesAndCentred) {
    const struct {
        FramePicture picture;
        int w, h, scaleX, scaleY, left, top;
    } cases[] = {
        {kPictureSquare, 960, 600, 3, 3, 0, 0},
        {kPictureSquare, 1000, 700, 3, 3, 20, 50},
        {kPictureSquare, 1100, 900, 3, 3, 70, 150},
        {kPictureSquare, 320, 200, 1, 1, 0, 0},
        {kPictureSquare, 639, 399, 1, 1, 159, 99},
        {kPictureSquare, 1920, 1080, 5, 5, 160, 40},
        {kPictureSquare, 1280, 1024, 4, 4, 0, 112},
        {kPictureSquare, 300, 150, 1, 1, 0, 0},
        // 4:3: 5x6 where the window holds it, whole multiples of it in larger windows.
        {kPicture43, 1600, 1200, 5, 6, 0, 0},
        {kPicture43, 1920, 1200, 5, 6, 160, 0},
        {kPicture43, 2000, 1300, 5, 6, 200, 50},
        {kPicture43, 3200, 2400, 10, 12, 0, 0},
        {kPicture43, 3839, 2400, 10, 12, 319, 0},
        // Smaller windows: the nearest whole-number proportions that fit, then square pixels.
        {kPicture43, 1599, 1200, 4, 5, 159, 100},
        {kPicture43, 1920, 1080, 4, 5, 320, 40},
        {kPicture43, 1280, 1024, 4, 5, 0, 12},
        {kPicture43, 1280, 999, 3, 4, 160, 99},
        {kPicture43, 960, 800, 3, 4, 0, 0},
        {kPicture43, 960, 799, 3, 3, 0, 99},
        {kPicture43, 960, 600, 3, 3, 0, 0},
        {kPicture43, 320, 200, 1, 1, 0, 0},
        {kPicture43, 300, 150, 1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.picture == kPicture43 ? "4:3 " : "square ") << c.w << "x" << c.h);
        FrameLayout l = FrameLayoutFor(c.w, c.h, c.picture);
        EXPECT_EQ(l.scaleX, c.scaleX);
        EXPECT_EQ(l.scaleY, c.scaleY);
        EXPECT_EQ(l.left, c.left);
        EXPECT_EQ(l.top, c.top);
    }
}

// Window pixels back to frame pixels, in both pictures: the first and last window pixel of a
// frame pixel, the frame's corners, and the border on every side, which lies outside the
// frame and counts on from its edges.
TEST(SdlFrame, WindowPixelsMapBackToFramePixels) {
    struct Point {
        int x, y, frameX, frameY;
        bool inside;
    };
    const struct {
        FramePicture picture;
        int w, h;
        std::vector<Point> points;
    } cases[] = {
        {kPictureSquare,
         960,
         600,
         {{0, 0, 0, 0, true},
          {2, 2, 0, 0, true},
          {3, 3, 1, 1, true},
          {959, 599, 319, 199, true},
          {480, 300, 160, 100, true}}},
        {kPictureSquare,
         1000,
         700,
         {{20, 50, 0, 0, true},
          {19, 50, -1, 0, false},
          {20, 49, 0, -1, false},
          {0, 0, -7, -17, false},
          {979, 649, 319, 199, true},
          {980, 649, 320, 199, false},
          {979, 650, 319, 200, false},
          {999, 699, 326, 216, false}}},
        {kPicture43,
         1600,
         1200,
         {{0, 0, 0, 0, true},
          {4, 5, 0, 0, true},
          {5, 5, 1, 0, true},
          {4, 6, 0, 1, true},
          {1599, 1199, 319, 199, true},
          {800, 600, 160, 100, true}}},
        {kPicture43,
         1920,
         1200,
         {{160, 0, 0, 0, true},
          {159, 0, -1, 0, false},
          {1759, 1199, 319, 199, true},
          {1760, 600, 320, 100, false},
          {0, 600, -32, 100, false}}},
        {kPicture43,
         1280,
         1024,
         {{0, 12, 0, 0, true},
          {3, 16, 0, 0, true},
          {4, 17, 1, 1, true},
          {0, 11, 0, -1, false},
          {1279, 1011, 319, 199, true},
          {1279, 1012, 319, 200, false}}},
        // A pointer held down and dragged off the window reports places beyond it.
        {kPictureSquare, 960, 600, {{-1, -1, -1, -1, false}, {-4, 1000, -2, 333, false}}},
        {kPicture43, 1600, 1200, {{-1, -7, -1, -2, false}, {1605, 1206, 321, 201, false}}},
    };
    for (const auto& c : cases) {
        const FrameLayout layout = FrameLayoutFor(c.w, c.h, c.picture);
        for (const Point& p : c.points) {
            SCOPED_TRACE(::testing::Message() << (c.picture == kPicture43 ? "4:3 " : "square ")
                                              << c.w << "x" << c.h << " at " << p.x << "," << p.y);
            int fx = -99, fy = -99;
            EXPECT_EQ(FramePixelAt(layout, p.x, p.y, fx, fy), p.inside);
            EXPECT_EQ(fx, p.frameX);
            EXPECT_EQ(fy, p.frameY);
        }
    }
}

TEST(SdlFrame, ChangedRectangleHoldsEveryChangedPixel) {
    std::vector<uint8_t> shown(320 * 200, 7);
    struct Pixel {
        int x, y;
    };
    const struct {
        std::vector<Pixel> changed;
        int x0, y0, x1, y1;
    } cases[] = {
        {{{0, 0}}, 0, 0, 0, 0},
        {{{319, 199}}, 319, 199, 319, 199},
        {{{300, 3}, {5, 10}}, 5, 3, 300, 10},
        {{{40, 100}, {41, 100}, {17, 150}, {200, 120}}, 17, 100, 200, 150},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> now = shown;
        for (const Pixel& p : c.changed)
            now[p.y * 320 + p.x] = 8;
        int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
        ASSERT_TRUE(FindChangedRect(now.data(), shown.data(), x0, y0, x1, y1));
        EXPECT_EQ(x0, c.x0);
        EXPECT_EQ(y0, c.y0);
        EXPECT_EQ(x1, c.x1);
        EXPECT_EQ(y1, c.y1);
    }
    int x0, y0, x1, y1;
    EXPECT_FALSE(FindChangedRect(shown.data(), shown.data(), x0, y0, x1, y1));
}

// Every frame pixel has its own colour value so that a misplaced copy shows.
struct Window {
    int w, h, bpp;
    std::vector<uint8_t> pixels;
    Window(int width, int height, int bytes)
        : w(width), h(height), bpp(bytes), pixels(size_t(width) * height * bytes, 0xEE) {}
    uint32_t At(int x, int y) const {
        uint32_t v = 0;
        std::memcpy(&v, &pixels[(size_t(y) * w + x) * bpp], bpp);
        return v;
    }
};

TEST(SdlFrame, ScalingFillsEachMultipleAndLeavesTheRestAlone) {
    std::vector<uint8_t> frame(320 * 200);
    for (int i = 0; i < 320 * 200; ++i)
        frame[i] = static_cast<uint8_t>(i % 251);
    uint32_t colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = 0x00A00000u + static_cast<uint32_t>(i);

    // Each whole multiple has its own fast path for 32-bit windows; 16-bit goes the general way.
    // The 4:3 picture repeats each pixel more often down than across.
    struct Case {
        FramePicture picture;
        int w, h, bytes, scaleX, scaleY, left, top;
    } cases[] = {
        {kPictureSquare, 1000, 700, 4, 3, 3, 20, 50}, {kPictureSquare, 1280, 1024, 4, 4, 4, 0, 112},
        {kPictureSquare, 700, 450, 4, 2, 2, 30, 25},  {kPictureSquare, 1000, 700, 2, 3, 3, 20, 50},
        {kPicture43, 1700, 1250, 4, 5, 6, 50, 25},    {kPicture43, 1000, 820, 4, 3, 4, 20, 10},
        {kPicture43, 1300, 1000, 3, 4, 5, 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " " << c.bytes);
        Window win(c.w, c.h, c.bytes);
        FrameLayout layout = FrameLayoutFor(win.w, win.h, c.picture);
        ASSERT_EQ(layout.scaleX, c.scaleX);
        ASSERT_EQ(layout.scaleY, c.scaleY);
        ScaleFrameRect(frame.data(), colours, layout, 10, 20, 12, 21, win.pixels.data(),
                       win.w * c.bytes, c.bytes, win.w, win.h);
        const uint32_t mask = c.bytes == 4 ? 0xFFFFFFFFu : (1u << (8 * c.bytes)) - 1;
        for (int y = 0; y < win.h; ++y) {
            for (int x = 0; x < win.w; ++x) {
                int fx = (x - c.left) / c.scaleX, fy = (y - c.top) / c.scaleY;
                bool inside = x >= c.left + 10 * c.scaleX && x < c.left + 13 * c.scaleX &&
                              y >= c.top + 20 * c.scaleY && y < c.top + 22 * c.scaleY;
                uint32_t expected =
                    inside ? colours[frame[fy * 320 + fx]] & mask : 0xEEEEEEEEu & mask;
                if (win.At(x, y) != expected) {
                    ADD_FAILURE() << "window pixel " << x << "," << y;
                    return;
                }
            }
        }
    }
}

TEST(SdlFrame, ScalingStaysInsideAWindowSmallerThanTheFrame) {
    std::vector<uint8_t> frame(320 * 200, 3);
    uint32_t colours[256] = {};
    colours[3] = 0x123456;
    // Three bytes a pixel, and a window too small for one multiple: what fits is painted and
    // nothing is written past the window's memory (the sanitizers check the rest).
    Window win(300, 150, 3);
    ScaleFrameRect(frame.data(), colours, FrameLayoutFor(win.w, win.h), 0, 0, 319, 199,
                   win.pixels.data(), win.w * 3, 3, win.w, win.h);
    EXPECT_EQ(win.At(0, 0), 0x123456u);
    EXPECT_EQ(win.At(299, 149), 0x123456u);
}

} // namespace
