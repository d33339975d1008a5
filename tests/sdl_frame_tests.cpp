// The SDL window's pixel work: where the scaled frame sits, which part of it changed, and
// how that part is scaled into the window's pixels.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "backend/sdl_frame.h"

namespace {

TEST(SdlFrame, FrameIsScaledByWholeMultiplesAndCentred) {
    const struct {
        int w, h, scale, left, top;
    } cases[] = {
        {960, 600, 3, 0, 0},     {1000, 700, 3, 20, 50}, {1100, 900, 3, 70, 150},
        {320, 200, 1, 0, 0},     {639, 399, 1, 159, 99}, {1920, 1080, 5, 160, 40},
        {1280, 1024, 4, 0, 112}, {300, 150, 1, 0, 0},
    };
    for (const auto& c : cases) {
        FrameLayout l = FrameLayoutFor(c.w, c.h);
        EXPECT_EQ(l.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(l.left, c.left) << c.w << "x" << c.h;
        EXPECT_EQ(l.top, c.top) << c.w << "x" << c.h;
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
    struct Case {
        int w, h, bytes, scale, left, top;
    } cases[] = {{1000, 700, 4, 3, 20, 50}, {1280, 1024, 4, 4, 0, 112}, {700, 450, 4, 2, 30, 25},
                 {1000, 700, 2, 3, 20, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " " << c.bytes);
        Window win(c.w, c.h, c.bytes);
        FrameLayout layout = FrameLayoutFor(win.w, win.h);
        ASSERT_EQ(layout.scale, c.scale);
        ScaleFrameRect(frame.data(), colours, layout, 10, 20, 12, 21, win.pixels.data(),
                       win.w * c.bytes, c.bytes, win.w, win.h);
        const uint32_t mask = c.bytes == 4 ? 0xFFFFFFFFu : (1u << (8 * c.bytes)) - 1;
        for (int y = 0; y < win.h; ++y) {
            for (int x = 0; x < win.w; ++x) {
                int fx = (x - c.left) / c.scale, fy = (y - c.top) / c.scale;
                bool inside = x >= c.left + 10 * c.scale && x < c.left + 13 * c.scale &&
                              y >= c.top + 20 * c.scale && y < c.top + 22 * c.scale;
                uint32_t expected = inside ? colours[frame[fy * 320 + fx]] & mask
                                           : 0xEEEEEEEEu & mask;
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
