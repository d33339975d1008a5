// The frame buffer layer: palette, block blitters with their clipping, the scroll copy and
// the drawing primitives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "screen/screen.h"

namespace {

// No pixel of NumberedBlock() is ever 200, since its values run 0 to 198, so
// CountChanged(Background) counts exactly the pixels a blit wrote.
constexpr uint8_t Background = 200;

class ScreenTest : public ::testing::Test {
  protected:
    // Each test starts from a screen filled with Background and the default palette; the palette
    // test reads the defaults that ResetPalette leaves here.
    void SetUp() override {
        std::memset(ScreenPixels, Background, sizeof ScreenPixels);
        ResetPalette();
    }
};

// Row-major lookup, y * ScreenWidth + x, with no bounds check: callers pass only on-screen
// coordinates.
uint8_t& Pixel(int x, int y) {
    return ScreenPixels[y * ScreenWidth + x];
}

// A 16x16 source whose pixels differ from their neighbours and from the background and are
// never 255, so opaque and transparent blits must agree on it.
std::vector<uint8_t> NumberedBlock() {
    // i % 199 keeps every value in 0..198, so none is the background (200) or the transparent
    // colour (255).
    std::vector<uint8_t> block(256);
    for (int i = 0; i < 256; i++)
        block[i] = static_cast<uint8_t>(i % 199);
    return block;
}

// The screen a blit should leave: every source pixel whose place lies on the screen.
std::vector<uint8_t> ExpectedAfterBlit(int x, int y, int w, int h, const uint8_t* src) {
    // Starts from the current screen, so every pixel outside the block, or outside the screen,
    // keeps its present value.
    std::vector<uint8_t> screen(ScreenPixels, ScreenPixels + sizeof ScreenPixels);
    for (int r = 0; r < h; r++) {
        for (int c = 0; c < w; c++) {
            int px = x + c, py = y + r;
            if (px >= 0 && px < ScreenWidth && py >= 0 && py < ScreenHeight) {
                screen[py * ScreenWidth + px] = src[r * w + c];
            }
        }
    }
    return screen;
}

// Pixels not equal to `from`; tests fill the screen with `from` first, so this is how many pixels
// a call wrote.
int CountChanged(uint8_t from) {
    return static_cast<int>(std::count_if(std::begin(ScreenPixels), std::end(ScreenPixels),
                                          [from](uint8_t p) { return p != from; }));
}

struct ClipCase {
    int x, y, width, height;
    // For example, x=310 leaves columns 310..319, so 10 x 16 = 160; (-4, -3) leaves 12 columns x
    // 13 rows = 156; (-5, 20, 8 x 30) leaves 3 x 30 = 90.
    int visible; // pixels that reach the screen
};

TEST_F(ScreenTest, BlittersClipAtEveryEdge) {
    const ClipCase cases[] = {
        {100, 50, 16, 16, 256},    {304, 50, 16, 16, 256}, {310, 50, 16, 16, 160},
        {320, 50, 16, 16, 0},      {400, 50, 16, 16, 0},   {-4, 50, 16, 16, 192},
        {-16, 50, 16, 16, 0},      {-30, 50, 16, 16, 0},   {100, 195, 16, 16, 80},
        {100, 200, 16, 16, 0},     {100, -3, 16, 16, 208}, {100, -16, 16, 16, 0},
        {-4, -3, 16, 16, 156},     {310, 195, 16, 16, 50}, {0, 0, 16, 16, 256},
        {100, 50, 0, 16, 0},       {100, 50, 16, 0, 0},    {-32768, -32768, 16, 16, 0},
        {32767, 32767, 16, 16, 0}, {-5, 20, 8, 30, 90},
    };
    std::vector<uint8_t> source = NumberedBlock();
    for (bool transparent : {false, true}) {
        for (const ClipCase& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << "x=" << c.x << " y=" << c.y << " w=" << c.width << " h=" << c.height
                         << " transparent=" << transparent);
            // Cleared for each case, or the previous case's pixels would be counted again.
            std::memset(ScreenPixels, Background, sizeof ScreenPixels);
            std::vector<uint8_t> expected =
                ExpectedAfterBlit(c.x, c.y, c.width, c.height, source.data());
            if (transparent) {
                BlitBlockTransparent(c.x, c.y, c.width, c.height, source.data(), 0);
            } else {
                BlitBlock(c.x, c.y, c.width, c.height, source.data(), 0);
            }
            EXPECT_EQ(CountChanged(Background), c.visible);
            // The count alone would miss a block drawn at the wrong place; this also checks each
            // pixel's position and value.
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), ScreenPixels));
        }
    }
}

TEST_F(ScreenTest, BlockIndexSelectsA256ByteBlockModulo256) {
    std::vector<uint8_t> area(2 * 256);
    for (int i = 0; i < 256; i++)
        area[256 + i] = static_cast<uint8_t>(i % 100);
    // The area holds two blocks; index 257 taken modulo 256 is 1, so the block at byte 256 is
    // drawn, and its row 1 starts at value 16.
    BlitBlock(10, 10, 16, 16, area.data(), 257);
    EXPECT_EQ(Pixel(10, 10), 0);
    EXPECT_EQ(Pixel(11, 10), 1);
    EXPECT_EQ(Pixel(10, 11), 16);
}

TEST_F(ScreenTest, TransparentBlitSkipsColour255AndDrawsColour0) {
    std::vector<uint8_t> clear(256, 255);
    // A block made only of 255 must leave the screen untouched.
    BlitBlockTransparent(40, 40, 16, 16, clear.data(), 0);
    EXPECT_EQ(CountChanged(Background), 0);

    std::vector<uint8_t> mixed(256, 255);
    mixed[0] = 0;   // top-left
    mixed[17] = 0;  // (1, 1)
    mixed[255] = 7; // bottom-right
    BlitBlockTransparent(40, 40, 16, 16, mixed.data(), 0);
    EXPECT_EQ(CountChanged(Background), 3);
    EXPECT_EQ(Pixel(40, 40), 0);
    EXPECT_EQ(Pixel(41, 41), 0);
    EXPECT_EQ(Pixel(55, 55), 7);

    // The same all-255 block drawn opaque does change the screen.
    BlitBlock(40, 40, 16, 16, clear.data(), 0); // opaque: 255 is drawn as a colour
    EXPECT_EQ(Pixel(47, 47), 255);
}

struct ScrollCase {
    const char* name;
    int16_t srcX, srcY, dstX, dstY, width, height;
};

TEST_F(ScreenTest, ScrollCopiesMoveTheViewByOneTile) {
    // "up" copies rows 16..159 to rows 0..143: a 160-row view shifted by one 16-pixel tile. "left"
    // and "right" copy 304 columns for the same reason.
    const ScrollCase cases[] = {
        {"up", 0, 16, 0, 0, 320, 144},
        {"left", 16, 0, 0, 0, 304, 160},
        {"down", 0, 0, 0, 16, 320, 144},
        {"right", 0, 0, 16, 0, 304, 160},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int y = 0; y < ScreenHeight; y++) {
            for (int x = 0; x < ScreenWidth; x++)
                Pixel(x, y) = static_cast<uint8_t>(x * 7 + y * 13);
        }
        std::vector<uint8_t> before(ScreenPixels, ScreenPixels + sizeof ScreenPixels);
        CopyScreenRect(c.srcX, c.srcY, c.dstX, c.dstY, c.width, c.height);
        int mismatches = 0;
        for (int y = 0; y < ScreenHeight; y++) {
            for (int x = 0; x < ScreenWidth; x++) {
                // Expected values come from the `before` snapshot. "down" and "right" overlap
                // their source, so a copy that reads pixels it has already overwritten fails here.
                bool inDest =
                    x >= c.dstX && x < c.dstX + c.width && y >= c.dstY && y < c.dstY + c.height;
                int fromX = inDest ? x - c.dstX + c.srcX : x;
                int fromY = inDest ? y - c.dstY + c.srcY : y;
                if (Pixel(x, y) != before[fromY * ScreenWidth + fromX]) mismatches++;
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST_F(ScreenTest, ScrollCopyOffTheScreenIsRefused) {
    // 16 + 320 = 336 columns and 100 + 144 = 244 rows exceed the screen; the whole copy is
    // dropped, not clipped.
    CopyScreenRect(0, 0, 16, 0, 320, 160);  // destination would run past column 319
    CopyScreenRect(0, 100, 0, 0, 320, 144); // source would run past row 199
    EXPECT_EQ(CountChanged(Background), 0);
}

TEST_F(ScreenTest, PaletteStartsAsTheVgaDefaultAndChangesOneEntry) {
    struct Entry {
        int index;
        uint8_t r, g, b;
    };
    // Components are 6-bit, 0..63, as the check below confirms for all 256 entries.
    const Entry known[] = {
        {0, 0, 0, 0},      {1, 0, 0, 42},    {6, 42, 21, 0},   {7, 42, 42, 42},   {8, 21, 21, 21},
        {12, 63, 21, 21},  {15, 63, 63, 63}, {16, 0, 0, 0},    {23, 24, 24, 24},  {31, 63, 63, 63},
        {32, 0, 0, 63},    {36, 63, 0, 63},  {40, 63, 0, 0},   {44, 63, 63, 0},   {48, 0, 63, 0},
        {55, 0, 16, 63},   {56, 31, 31, 63}, {80, 45, 45, 63}, {104, 0, 0, 28},   {128, 14, 14, 28},
        {152, 20, 20, 28}, {176, 0, 0, 16},  {200, 8, 8, 16},  {224, 11, 11, 16}, {247, 11, 12, 16},
        {248, 0, 0, 0},    {255, 0, 0, 0},
    };
    for (const Entry& e : known) {
        SCOPED_TRACE(e.index);
        EXPECT_EQ(Palette[e.index][0], e.r);
        EXPECT_EQ(Palette[e.index][1], e.g);
        EXPECT_EQ(Palette[e.index][2], e.b);
    }
    for (int i = 0; i < 256; i++) {
        for (int c = 0; c < 3; c++)
            EXPECT_LE(Palette[i][c], 63);
    }

    uint8_t before[256][3];
    std::memcpy(before, Palette, sizeof before);
    // Components are given as 0..255 and stored as 0..63: 128 becomes 32, 3 becomes 0, 255 becomes
    // 63.
    SetPaletteEntry(255, 128, 3, 255);
    EXPECT_EQ(Palette[255][0], 32);
    EXPECT_EQ(Palette[255][1], 0);
    EXPECT_EQ(Palette[255][2], 63);
    SetPaletteEntry(255, 255, 128, 3);
    EXPECT_EQ(Palette[255][0], 63);
    EXPECT_EQ(Palette[255][1], 32);
    EXPECT_EQ(Palette[255][2], 0);
    // Only entry 255 may change; the first 255 entries must equal the saved copy.
    EXPECT_EQ(std::memcmp(before, Palette, 255 * 3), 0);
}

TEST_F(ScreenTest, BoxesAndLinesCoverExactlyTheirPixels) {
    // An outline of 18 x 18 pixels with inclusive corners: 4 * 18 - 4 = 68 pixels, and the inside
    // stays as it was.
    DrawBox(123, 165, 140, 182, 4);
    EXPECT_EQ(CountChanged(Background), 68);
    EXPECT_EQ(Pixel(123, 165), 4);
    EXPECT_EQ(Pixel(140, 182), 4);
    EXPECT_EQ(Pixel(124, 166), Background);

    std::memset(ScreenPixels, Background, sizeof ScreenPixels);
    DrawLine(300, 10, 290, 10, 4); // drawn right to left, both ends included
    // 290..300 is 11 pixels and 190..199 is 10, both ends included, whichever way a line is drawn.
    DrawLine(5, 199, 5, 190, 4);
    EXPECT_EQ(CountChanged(Background), 11 + 10);
    EXPECT_EQ(Pixel(290, 10), 4);
    EXPECT_EQ(Pixel(300, 10), 4);
    EXPECT_EQ(Pixel(5, 190), 4);

    // Corners are inclusive, so (0, 0)..(319, 199) covers the whole screen, and (10, 20)..(10, 20)
    // covers one pixel.
    FillBox(0, 0, 319, 199, 9);
    EXPECT_EQ(CountChanged(9), 0);
    FillBox(10, 20, 10, 20, 3);
    EXPECT_EQ(CountChanged(9), 1);
}

TEST_F(ScreenTest, PrimitivesNeverWriteOutsideTheScreen) {
    // Every call is clipped. The fill covers the screen, the box's four sides all lie off it, and
    // only the line's 320 on-screen pixels on row 100 change colour.
    FillBox(-10, -10, 400, 300, 9);
    EXPECT_EQ(CountChanged(9), 0);
    DrawBox(-5, -5, 330, 210, 1);
    DrawLine(-50, 100, 400, 100, 2);
    PutPixel(320, 0, 3);
    PutPixel(-1, 5, 3);
    PutPixel(0, 200, 3);
    EXPECT_EQ(CountChanged(9), 320);
}

TEST_F(ScreenTest, SavedBlockComesBackUnchanged) {
    for (int i = 0; i < ScreenWidth * ScreenHeight; i++)
        ScreenPixels[i] = static_cast<uint8_t>(i);
    std::vector<uint8_t> before(ScreenPixels, ScreenPixels + sizeof ScreenPixels);
    // Two of the places lie partly off the screen, so save and restore must clip the same way
    // FillBox does; the 256-byte buffer holds one 16 x 16 block.
    for (auto [x, y] : {std::pair{64, 48}, std::pair{310, 190}, std::pair{-8, -8}}) {
        SCOPED_TRACE(x);
        uint8_t buffer[256];
        SaveBlock(x, y, buffer);
        FillBox(x, y, x + 15, y + 15, 77);
        RestoreBlock(x, y, buffer);
        EXPECT_TRUE(std::equal(before.begin(), before.end(), ScreenPixels));
    }
}

} // namespace
