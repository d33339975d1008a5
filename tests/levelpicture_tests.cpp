// The whole level as one picture: it must show every cell exactly as the level view does,
// across the seams of the windows it is drawn in.
#include "editor/levelpicture.h"

#include "editor_fixture.h"

namespace editortest {
namespace {

class LevelPictureTest : public EditorFixture {
  protected:
    void SetUp() override {
        EditorFixture::SetUp();
        MakePatternedLevel(60, 30); // three by three views of 20 x 10 cells
    }
    uint8_t At(const std::vector<uint8_t>& picture, int x, int y) {
        return picture[static_cast<size_t>(y) * static_cast<size_t>(TheLevel.LevelWidth) * 16 +
                       static_cast<size_t>(x)];
    }
};

// Sprites are placed so that none reaches out of the 20 x 10 view it lies in (the fixture's
// pictures are 16 x 24, numbers up to three cells wide); the picture is drawn in windows of
// other sizes, so many of them cross its seams. Then each view must show exactly the
// picture's part of the level, with and without the grid and raw values.
TEST_F(LevelPictureTest, EveryViewShowsThePicturesPart) {
    SetTile(5, 5, -3);   // draws nothing: the background stays
    SetTile(40, 7, 610); // past the set: the colour-12 box
    const int16_t values[] = {1, 255, 300, 7, -5, -32768, 3, 8001};
    int k = 0;
    for (int r = 0; r < 30; r++)
        for (int c = 0; c < 60; c++)
            if ((c * 13 + r * 7) % 5 == 0 && c % 20 <= 16 && r % 10 <= 8)
                SetSprite(c, r, values[k++ % 8]);

    struct Mode {
        int16_t raw, grid;
    };
    for (const Mode mode : {Mode{0, 0}, Mode{0, 1}, Mode{1, 0}, Mode{1, 1}}) {
        TheLevel.RawSpriteMode = mode.raw;
        std::vector<uint8_t> picture;
        DrawLevelPicture(picture, 1, mode.grid, 77);
        ASSERT_EQ(picture.size(), 960u * 480u);
        EXPECT_EQ(At(picture, 5 * 16 + 8, 5 * 16 + 8), 77) << "a negative tile draws nothing";
        for (int by = 0; by < 3; by++) {
            for (int bx = 0; bx < 3; bx++) {
                std::memset(ScreenPixels, 77, sizeof ScreenPixels);
                RedrawView(static_cast<int16_t>(bx * 20), static_cast<int16_t>(by * 10), -1, -1,
                           mode.grid);
                int wrong = 0;
                for (int y = 0; y < 160; y++)
                    for (int x = 0; x < 320; x++)
                        wrong += Pixel(x, y) != At(picture, bx * 320 + x, by * 160 + y);
                EXPECT_EQ(wrong, 0)
                    << "view " << bx << "," << by << " raw " << mode.raw << " grid " << mode.grid;
            }
        }
    }
}

// What the view cannot show at once: a sprite that reaches over the next cells' tiles and
// sprites, a number that runs into the next cells, and both cut at the level's edge.
TEST_F(LevelPictureTest, SpritesReachOverLaterCellsAndStopAtTheEdge) {
    Pictures.SpriteImages[0].assign(2 + 40 * 40, 250);
    Pictures.SpriteImages[0][0] = 40;
    Pictures.SpriteImages[0][1] = 40;
    SetSprite(16, 11, 1);  // covers cells 16..18 x 11..13
    SetSprite(18, 13, 2);  // drawn later: covers the big one where they meet
    SetSprite(58, 28, 1);  // cut at the right and bottom edges
    SetSprite(59, 5, 300); // "300" cut after its first two glyphs
    std::vector<uint8_t> picture;
    DrawLevelPicture(picture, 1, 0, 0);
    EXPECT_EQ(At(picture, 16 * 16 + 39, 11 * 16 + 30), 250);
    EXPECT_EQ(At(picture, 16 * 16 + 40, 11 * 16 + 20), TileColour(Tile(18, 12)));
    EXPECT_EQ(At(picture, 18 * 16 + 5, 13 * 16 + 5), SpriteColour(1));
    EXPECT_EQ(At(picture, 18 * 16 + 0, 13 * 16 + 5), 250) << "colour 255 shows what is under";
    EXPECT_EQ(At(picture, 959, 479), 250);
    EXPECT_EQ(At(picture, 59 * 16 + 3, 5 * 16 + 3), '3');
    EXPECT_EQ(At(picture, 59 * 16 + 11, 5 * 16 + 3), '0');

    DrawLevelPicture(picture, 0, 0, 0);
    EXPECT_EQ(At(picture, 16 * 16 + 39, 11 * 16 + 30), TileColour(Tile(18, 12))) << "no sprites";
}

} // namespace
} // namespace editortest
