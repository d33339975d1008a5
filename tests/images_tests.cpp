// The picture store's drawing: DrawImage in its modes, DrawImageRows and DrawTile with the
// slots of the current and of earlier tile sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "screen/images.h"
#include "screen/screen.h"

namespace {

constexpr uint8_t Background = 200;

uint8_t& Pixel(int x, int y) {
    return ScreenPixels[y * ScreenWidth + x];
}

int CountChanged() {
    return static_cast<int>(std::count_if(std::begin(ScreenPixels), std::end(ScreenPixels),
                                          [](uint8_t p) { return p != Background; }));
}

// A record of w x h pixels: a frame of colour 255 around an inside of `colour`.
std::vector<uint8_t> FramedPicture(int w, int h, uint8_t colour) {
    std::vector<uint8_t> picture{static_cast<uint8_t>(w), static_cast<uint8_t>(h)};
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            picture.push_back(edge ? 255 : colour);
        }
    }
    return picture;
}

void FillTileSlot(int slot, uint8_t colour) {
    Pictures.TileImages[slot][0] = 16;
    Pictures.TileImages[slot][1] = 16;
    std::memset(Pictures.TileImages[slot] + 2, colour, 256);
    Pictures.TileSlotFilled[slot] = true;
}

class ImagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::memset(ScreenPixels, Background, sizeof ScreenPixels);
        std::memset(Pictures.TileImages, 0, sizeof Pictures.TileImages);
        std::fill(std::begin(Pictures.TileSlotFilled), std::end(Pictures.TileSlotFilled), false);
        Pictures.TileCount = 0;
    }
};

TEST_F(ImagesTest, OnlyModeMinusOneIsOpaque) {
    std::vector<uint8_t> picture = FramedPicture(6, 5, 3);
    DrawImage(10, 10, picture, -1);
    EXPECT_EQ(CountChanged(), 30);
    EXPECT_EQ(Pixel(10, 10), 255);
    EXPECT_EQ(Pixel(12, 12), 3);

    for (int16_t mode : {15, 255, 0}) {
        SCOPED_TRACE(mode);
        std::memset(ScreenPixels, Background, sizeof ScreenPixels);
        DrawImage(10, 10, picture.data(), mode);
        EXPECT_EQ(CountChanged(), 12); // the 4 x 3 inside; the frame of 255 stays clear
        EXPECT_EQ(Pixel(10, 10), Background);
        EXPECT_EQ(Pixel(11, 11), 3);
    }
}

TEST_F(ImagesTest, IncompleteOrEmptyRecordsDrawNothing) {
    std::vector<uint8_t> cases[] = {
        {},      {4},     {4, 4, 1, 1, 1}, // claims 16 pixels, holds 3
        {0, 16}, {16, 0},
    };
    for (const auto& record : cases) {
        DrawImage(0, 0, record, -1);
        DrawImageRows(0, 0, record, 255, 16);
    }
    uint8_t slot[66] = {255, 255}; // a damaged glyph slot claiming 255 x 255
    DrawImageBounded(0, 0, slot, sizeof slot, -1);
    EXPECT_EQ(CountChanged(), 0);
}

TEST_F(ImagesTest, DrawImageRowsNeverDrawsMoreRowsThanThePictureHas) {
    struct Case {
        int height, rows, expectedRows;
    };
    for (Case c : {Case{24, 16, 16}, Case{8, 16, 8}, Case{16, 0, 0}, Case{16, -3, 0}}) {
        SCOPED_TRACE(c.height);
        std::memset(ScreenPixels, Background, sizeof ScreenPixels);
        std::vector<uint8_t> sprite(2 + 16 * c.height, 5);
        sprite[0] = 16;
        sprite[1] = static_cast<uint8_t>(c.height);
        DrawImageRows(100, 100, sprite, 255, static_cast<int16_t>(c.rows));
        EXPECT_EQ(CountChanged(), 16 * c.expectedRows);
        if (c.expectedRows > 0) {
            EXPECT_EQ(Pixel(115, 100 + c.expectedRows - 1), 5);
        }
    }
}

TEST_F(ImagesTest, DrawTileChoosesSlotBoxOrNothing) {
    FillTileSlot(5, 40);
    FillTileSlot(319, 41); // left by an earlier, larger tile set
    FillTileSlot(325, 42);
    Pictures.TileCount = 330;
    struct Case {
        int16_t tile;
        int expectedColour; // -1: nothing drawn
    };
    const Case cases[] = {
        {5, 40},   {319, 41}, {325, 42}, {329, -1}, // 329 is in the set but was never filled
        {330, 12}, {689, 12}, {690, 12}, {32767, 12}, {6, -1}, {-1, -1}, {-32768, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        std::memset(ScreenPixels, Background, sizeof ScreenPixels);
        DrawTile(32, 48, c.tile);
        if (c.expectedColour < 0) {
            EXPECT_EQ(CountChanged(), 0);
        } else {
            EXPECT_EQ(CountChanged(), 256);
            EXPECT_EQ(Pixel(32, 48), c.expectedColour);
            EXPECT_EQ(Pixel(47, 63), c.expectedColour);
        }
    }

    // A smaller set later: slots below 320 still show what they hold, numbers past the set
    // from 320 on show the box.
    Pictures.TileCount = 10;
    DrawTile(0, 0, 319);
    EXPECT_EQ(Pixel(0, 0), 41);
    DrawTile(0, 0, 325);
    EXPECT_EQ(Pixel(0, 0), 12);
    // The box is clipped like a tile at the screen's edge.
    DrawTile(312, 192, 400);
    EXPECT_EQ(Pixel(319, 199), 12);
}

} // namespace
