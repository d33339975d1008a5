// The level overview's picture: the scale that fits the level, each cell's block (the tile's
// picture at 16, its average colours below), the sprite marks, the rectangle, the pan of a
// level too large for the screen and the status line, and the marks of the cells the level
// check finds a player cannot get to.
#include "ui/overview.h"

#include "level/levelcheck.h"

#include "editor_fixture.h"
#include "level/editstate.h"

namespace editortest {
namespace {

// Test tiles: 1 quarters of colours 1, 2, 3 and 4 (top left, top right, bottom left, bottom
// right); 2 a pixel checkerboard of black (0) and white (15). 700 lies past every tile set
// and shows the colour-12 box; a negative number shows nothing.
constexpr uint8_t Quarters[4] = {1, 2, 3, 4};

// A palette entry's colour: scaled-down blocks take the first entry of a colour, and the
// default palette has some colours twice.
std::vector<int> Rgb(uint8_t index) {
    return {Palette[index][0], Palette[index][1], Palette[index][2]};
}

class OverviewTest : public EditorFixture {
  protected:
    void SetUp() override {
        EditorFixture::SetUp();
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++) {
                Pictures.TileImages[1][2 + y * 16 + x] = Quarters[(y / 8) * 2 + x / 8];
                Pictures.TileImages[2][2 + y * 16 + x] = (x + y) % 2 ? 15 : 0;
            }
    }
    // A level of `width` x `height` cells of tile 143 with the test tiles from cell (1, row):
    // 1, 2, 700 and -5.
    static void MakeTestLevel(int width, int height, int row) {
        MakeLevel(width, height);
        for (int16_t& tile : TheLevel.TilePlane)
            tile = 143;
        SetTile(1, row, 1);
        SetTile(2, row, 2);
        SetTile(3, row, 700);
        SetTile(4, row, -5);
    }
    static void Draw(int16_t viewLeft, int16_t viewTop) {
        MakeOverviewPicture();
        DrawOverview(viewLeft, viewTop);
    }
    // The block pixel (bx, by) of cell (c, r), the picture's top-left pixel at (x0, y0).
    static uint8_t BlockPixel(int x0, int y0, int k, int c, int r, int bx, int by) {
        return Pixel(x0 + c * k + bx, y0 + r * k + by);
    }
};

TEST_F(OverviewTest, ScaleIsTheLargestThatFitsBetweenOneAndSixteen) {
    struct Case {
        int width, height, scale;
    } cases[] = {{24, 17, 11}, {184, 178, 1}, {400, 1, 1},  {14, 9, 16},
                 {20, 12, 16}, {21, 12, 15},  {20, 13, 14}, {76, 38, 4},
                 {40, 24, 8},  {330, 10, 1},  {1, 1, 16},   {10, 193, 1}};
    for (const Case& c : cases) {
        TheLevel.LevelWidth = static_cast<int16_t>(c.width);
        TheLevel.LevelHeight = static_cast<int16_t>(c.height);
        EXPECT_EQ(OverviewScale(), c.scale) << c.width << "x" << c.height;
    }
}

// At 16 the block is the tile's picture; at 8 and 2 the quarters keep their colours (every
// block pixel stands for pixels of one colour); the checkerboard averages to the grey nearest
// (31.5, 31.5, 31.5), entry 25 (32, 32, 32), at every scale below 16. Each level's picture
// starts at the screen's top-left pixel; the test tiles stand on its second row.
TEST_F(OverviewTest, BlocksAreTheTilePictureOrItsAverageColours) {
    ASSERT_EQ(Palette[25][0], 32);
    ASSERT_EQ(Palette[25][1], 32);
    ASSERT_EQ(Palette[25][2], 32);
    struct Case {
        int width, height, k;
    } cases[] = {{20, 12, 16}, {40, 24, 8}, {160, 96, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        MakeTestLevel(c.width, c.height, 1);
        Draw(0, 5); // the rectangle clear of the test tiles
        ASSERT_EQ(OverviewScale(), c.k);
        for (int by = 0; by < c.k; by++)
            for (int bx = 0; bx < c.k; bx++) {
                const int quarter = (by * 2 / c.k) * 2 + bx * 2 / c.k;
                ASSERT_EQ(BlockPixel(0, 0, c.k, 1, 1, bx, by), Quarters[quarter])
                    << bx << "," << by;
                const int checker = c.k == 16 ? ((bx + by) % 2 ? 15 : 0) : 25;
                ASSERT_EQ(BlockPixel(0, 0, c.k, 2, 1, bx, by), checker) << bx << "," << by;
                ASSERT_EQ(BlockPixel(0, 0, c.k, 3, 1, bx, by), 12) << bx << "," << by;
                ASSERT_EQ(BlockPixel(0, 0, c.k, 4, 1, bx, by), OverviewBackground);
            }
    }
    // At 1 a cell is one pixel; the one-row level stands in the middle of the map's 192 rows.
    MakeTestLevel(320, 1, 0);
    Draw(100, 0);
    EXPECT_EQ(Pixel(2, 95), 25);
    EXPECT_EQ(Pixel(3, 95), 12);
    EXPECT_EQ(Pixel(4, 95), OverviewBackground);
    EXPECT_EQ(Pixel(50, 94), OverviewBackground) << "the rows above and below are empty";
    EXPECT_EQ(Pixel(50, 96), OverviewBackground);
}

// A cell holding a sprite is covered by the mark up to a block of 3; larger blocks get a
// square of half their side in the middle, edged in black from 6 on.
TEST_F(OverviewTest, SpriteCellsAreMarked) {
    struct Case {
        int width, height, k;
    } cases[] = {{20, 12, 16}, {40, 24, 8}, {64, 38, 5}, {106, 64, 3}, {320, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        // The sprite on the second row, clear of the rectangle, on a level of more than one.
        const int row = c.height > 1 ? 1 : 0;
        MakeTestLevel(c.width, c.height, row);
        SetSprite(6, row, 255);
        Draw(0, static_cast<int16_t>(3 * row));
        ASSERT_EQ(OverviewScale(), c.k);
        const int x0 = (320 - c.width * c.k) / 2, y0 = (192 - c.height * c.k) / 2;
        const int side = c.k < 4 ? c.k : (c.k + 1) / 2;
        const int inset = (c.k - side) / 2;
        for (int by = 0; by < c.k; by++)
            for (int bx = 0; bx < c.k; bx++) {
                const bool mark =
                    bx >= inset && bx < inset + side && by >= inset && by < inset + side;
                const bool edge = c.k >= 6 && !mark && bx >= inset - 1 && bx <= inset + side &&
                                  by >= inset - 1 && by <= inset + side;
                const int expected = mark ? OverviewSpriteMark : edge ? 0 : TileColour(143);
                EXPECT_EQ(BlockPixel(x0, y0, c.k, 6, row, bx, by), expected) << bx << "," << by;
            }
        EXPECT_NE(BlockPixel(x0, y0, c.k, 7, row, c.k / 2, c.k / 2), OverviewSpriteMark);
    }
}

// The rectangle: a yellow line just around the view's 20 x 10 cells and a black one around
// that; moved with the view. The status line names the level's size and the view's position
// as the status area counts; the rest of the text grid is blank.
TEST_F(OverviewTest, RectangleAroundTheViewAndStatusLine) {
    MakeLevel(24, 17); // 11 pixels a cell, the picture at (28, 2)
    Draw(0, 0);
    struct Dot {
        int x, y;
        uint8_t colour;
    } dots[] = {{27, 50, 14},
                {26, 50, 0},
                {28, 50, TileColour(144)},
                {248, 50, 14},
                {249, 50, 0},
                {247, 50, TileColour(143)},
                {100, 1, 14},
                {100, 0, 0},
                {100, 112, 14},
                {100, 113, 0},
                {250, 50, TileColour(143)}};
    for (const Dot& d : dots)
        EXPECT_EQ(Pixel(d.x, d.y), d.colour) << d.x << "," << d.y;
    EXPECT_EQ(TextAt(0, 24, 40), "Level 20x13  View at x-2 y-2            ");
    EXPECT_EQ(ScreenText.substr(0, 960), std::string(960, ' '));

    DrawOverview(3, 7);
    EXPECT_EQ(Pixel(27 + 33, 100), 14);
    EXPECT_EQ(Pixel(27, 100), OverviewBackground) << "the old rectangle is gone";
    EXPECT_EQ(Pixel(100, 1 + 77), 14);
    EXPECT_EQ(TextAt(0, 24, 40), "Level 20x13  View at x1 y5              ");
}

// A level wider than the map at one pixel a cell pans the least needed to show the rectangle,
// and never past the picture's edges; the rectangle's sides that land beyond the map's edge
// are drawn on it.
TEST_F(OverviewTest, WideLevelPansWithTheRectangle) {
    MakeLevel(400, 1);
    for (int c = 0; c < 400; c++)
        SetTile(c, 0, static_cast<int16_t>(10 + c % 150));
    MakeOverviewPicture();
    struct Step {
        int16_t viewLeft;
        int pan; // the level's column at the map's left edge
    } steps[] = {{0, 0}, {200, 0}, {300, 2}, {380, 80}, {200, 80}, {10, 8}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.viewLeft);
        DrawOverview(s.viewLeft, 0);
        for (int x = 5; x < 315; x += 37)
            if (x < s.viewLeft - s.pan - 2 || x > s.viewLeft + 21 - s.pan) {
                EXPECT_EQ(Rgb(Pixel(x, 95)), Rgb(TileColour(10 + (x + s.pan) % 150))) << x;
            }
        const int left = s.viewLeft - s.pan - 1, right = s.viewLeft + 20 - s.pan;
        EXPECT_EQ(Pixel(std::clamp(left, 0, 319), 100), 14);
        EXPECT_EQ(Pixel(std::clamp(right, 0, 319), 100), 14);
    }
}

// The check's marks: a cell sealed off and one out of the movement model's reach each in its
// colour, covering a small block whole and framing a larger one so that its tile still shows
// inside; a sprite's mark stays over them; reached and solid cells, and a reach that does not
// fit the level, mark nothing.
TEST_F(OverviewTest, CellsAPlayerCannotGetToAreMarked) {
    struct Case {
        int width, height, scale;
    } cases[] = {{184, 100, 1}, {100, 60, 3}, {24, 17, 11}};
    // Cells away from the rectangle around the view at the level's top-left corner.
    struct Marked {
        int c, r;
        uint8_t reach;
        int16_t sprite;
        // The block's corner and centre pixels below 4 pixels a cell and from 4 on; 0 where
        // the block is as an unmarked cell's.
        uint8_t small[2], large[2];
    } marked[] = {
        {22, 12, kCellSealed, 0, {OverviewSealedMark, OverviewSealedMark}, {OverviewSealedMark, 0}},
        {22,
         13,
         kCellOutOfModel,
         0,
         {OverviewOutOfReachMark, OverviewOutOfReachMark},
         {OverviewOutOfReachMark, 0}},
        {22, 14, kCellReached, 0, {0, 0}, {0, 0}},
        {22,
         15,
         kCellSealed,
         3,
         {OverviewSpriteMark, OverviewSpriteMark},
         {OverviewSealedMark, OverviewSpriteMark}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.width);
        MakeLevel(k.width, k.height);
        for (int16_t& tile : TheLevel.TilePlane)
            tile = 1;
        ASSERT_EQ(OverviewScale(), k.scale);
        std::vector<uint8_t> reach(static_cast<size_t>(k.width) * k.height, kCellSolid);
        for (const Marked& m : marked) {
            reach[static_cast<size_t>(m.r) * k.width + m.c] = m.reach;
            SetSprite(m.c, m.r, m.sprite);
        }
        const int x0 = (320 - k.width * k.scale) / 2, y0 = (192 - k.height * k.scale) / 2;
        const int mid = k.scale / 2;
        MakeOverviewPicture(reach);
        DrawOverview(0, 0);
        // The unmarked cell the others are measured against.
        const uint8_t plain[2] = {BlockPixel(x0, y0, k.scale, 21, 12, 0, 0),
                                  BlockPixel(x0, y0, k.scale, 21, 12, mid, mid)};
        ASSERT_NE(plain[0], OverviewSealedMark);
        ASSERT_NE(plain[0], OverviewOutOfReachMark);
        for (const Marked& m : marked) {
            SCOPED_TRACE(m.r);
            const uint8_t* want = k.scale < 4 ? m.small : m.large;
            EXPECT_EQ(BlockPixel(x0, y0, k.scale, m.c, m.r, 0, 0), want[0] ? want[0] : plain[0]);
            EXPECT_EQ(BlockPixel(x0, y0, k.scale, m.c, m.r, mid, mid),
                      want[1] ? want[1] : plain[1]);
        }
        // A reach made for another level marks nothing.
        reach.push_back(kCellSealed);
        MakeOverviewPicture(reach);
        DrawOverview(0, 0);
        EXPECT_EQ(BlockPixel(x0, y0, k.scale, 22, 12, 0, 0), plain[0]);
    }
}

} // namespace
} // namespace editortest
