// Drawing into surfaces other than the screen: everything is cut at the surface's own edges,
// not at the memory around it, and pictures drawn into their own surfaces leave the screen
// and its text alone.
#include <cstring>
#include <string>
#include <vector>

#include "editor/levelpicture.h"
#include "editor_fixture.h"
#include "level/levelvalue.h"
#include "screen/images.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "ui/overview.h"

namespace editortest {
namespace {

class SurfaceTest : public EditorFixture {};

TEST_F(SurfaceTest, DrawingIsCutAtTheSurfacesEdges) {
    // A surface of 24 x 10 pixels inside a buffer of 40 x 20, from pixel (8, 5) of it, the
    // rest of the buffer a colour nothing draws with.
    constexpr int BufferWidth = 40, BufferHeight = 20, Left = 8, Top = 5;
    constexpr int SurfaceWidth = 24, SurfaceHeight = 10;
    constexpr uint8_t Outside = 99;
    uint8_t block[256];
    for (int i = 0; i < 256; i++)
        block[i] = static_cast<uint8_t>(i % 16 == 5 ? 255 : 1 + i % 7); // column 5 transparent
    struct Case {
        const char* what;
        int x, y;
        bool transparent;
    } cases[] = {
        {"inside", 2, 1, false},
        {"over the right edge", 16, 2, false},
        {"over the bottom edge", 3, 6, false},
        {"over the top-left corner", -5, -9, false},
        {"wholly outside", 24, 0, false},
        {"transparent over a corner", 14, -4, true},
        {"far outside", -40000, 70000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> buffer(BufferWidth * BufferHeight, Outside);
        const Surface surface{buffer.data() + Top * BufferWidth + Left, SurfaceWidth, SurfaceHeight,
                              BufferWidth};
        FillBox(surface, 0, 0, SurfaceWidth - 1, SurfaceHeight - 1, 50);
        if (c.transparent)
            BlitBlockTransparent(surface, c.x, c.y, 16, 16, block, 0);
        else
            BlitBlock(surface, c.x, c.y, 16, 16, block, 0);
        for (int y = 0; y < BufferHeight; y++) {
            for (int x = 0; x < BufferWidth; x++) {
                const int sx = x - Left, sy = y - Top, bx = sx - c.x, by = sy - c.y;
                uint8_t expected = Outside;
                if (sx >= 0 && sy >= 0 && sx < SurfaceWidth && sy < SurfaceHeight) {
                    expected = 50;
                    if (bx >= 0 && by >= 0 && bx < 16 && by < 16) {
                        const uint8_t v = block[by * 16 + bx];
                        if (!(c.transparent && v == 255)) expected = v;
                    }
                }
                ASSERT_EQ(buffer[static_cast<size_t>(y * BufferWidth + x)], expected)
                    << x << "," << y;
            }
        }
    }

    // Lines and glyphs stop at the edges too.
    std::vector<uint8_t> buffer(BufferWidth * BufferHeight, Outside);
    const Surface surface{buffer.data() + Top * BufferWidth + Left, SurfaceWidth, SurfaceHeight,
                          BufferWidth};
    DrawLine(surface, -10, 3, 100, 3, 7);
    DrawLine(surface, 23, -10, 23, 100, 7);
    DrawGlyphs(surface, "12345", 4, 6);
    for (int y = 0; y < BufferHeight; y++) {
        for (int x = 0; x < BufferWidth; x++) {
            const bool inside =
                x >= Left && y >= Top && x < Left + SurfaceWidth && y < Top + SurfaceHeight;
            if (!inside) {
                ASSERT_EQ(buffer[static_cast<size_t>(y * BufferWidth + x)], Outside)
                    << x << "," << y;
            }
        }
    }
    for (int x = 0; x < SurfaceWidth; x++)
        EXPECT_EQ(buffer[static_cast<size_t>((Top + 3) * BufferWidth + Left + x)], 7) << x;
}

// The level picture and the overview are drawn into pictures of their own: the screen's
// pixels and the record of its text are what they were, and a picture drawn into a surface
// is the one drawn through the editor's level.
TEST_F(SurfaceTest, PicturesOfTheLevelLeaveTheScreenAlone) {
    MakePatternedLevel(60, 30);
    for (size_t i = 0; i < sizeof ScreenPixels; i++)
        ScreenPixels[i] = static_cast<uint8_t>(i * 31 % 251);
    ScreenText = std::string(1000, 'q');
    const std::vector<uint8_t> pixels(ScreenPixels, ScreenPixels + sizeof ScreenPixels);

    std::vector<uint8_t> picture;
    DrawLevelPicture(picture, 1, 1, 3);
    const Level level = CurrentLevelValue();
    std::vector<uint8_t> own(picture.size(), 0);
    DrawLevelPicture(PictureSurface(own, level.LevelWidth * 16, level.LevelHeight * 16), level, 1,
                     1, 3);
    EXPECT_EQ(own, picture);
    MakeOverviewPicture();

    EXPECT_EQ(std::vector<uint8_t>(ScreenPixels, ScreenPixels + sizeof ScreenPixels), pixels);
    EXPECT_EQ(ScreenText, std::string(1000, 'q'));
}

} // namespace
} // namespace editortest
