// The text layer: DrawText with wrapping and its record in ScreenText, frames, restoring a
// saved screen and clearing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "screen/images.h"
#include "screen/screen.h"
#include "screen/text.h"

namespace {

constexpr uint8_t TextBackground = 200;

// Each glyph is a solid square in the colour of its own code, so the screen shows which
// character each cell holds.
void LoadSolidGlyphs() {
    for (int c = 0; c < 128; c++) {
        Pictures.GlyphImages[c][0] = 8;
        Pictures.GlyphImages[c][1] = 8;
        std::memset(Pictures.GlyphImages[c] + 2, c, 64);
    }
}

// The colour of a text cell if it is one solid colour, else -1.
int CellColour(int col, int row) {
    uint8_t first = ScreenPixels[row * 8 * ScreenWidth + col * 8];
    for (int y = 0; y < 8; y++) {
        for (int x = 0; x < 8; x++) {
            if (ScreenPixels[(row * 8 + y) * ScreenWidth + col * 8 + x] != first) return -1;
        }
    }
    return first;
}

char TextAt(int col, int row) {
    return ScreenText[static_cast<size_t>(row * 40 + col)];
}

class TextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LoadSolidGlyphs();
        std::memset(ScreenPixels, TextBackground, sizeof ScreenPixels);
        ScreenText.assign(1000, ' ');
    }
};

TEST_F(TextTest, TextWrapsAtTheRightEdgeAndStopsBelowTheLastRow) {
    DrawText("ABCD", 38, 3);
    EXPECT_EQ(TextAt(38, 3), 'A');
    EXPECT_EQ(TextAt(39, 3), 'B');
    EXPECT_EQ(TextAt(0, 4), 'C');
    EXPECT_EQ(TextAt(1, 4), 'D');
    EXPECT_EQ(CellColour(0, 4), 'C');

    DrawText("0123456789", 35, 24); // only five cells are left on the last row
    EXPECT_EQ(ScreenText.substr(995), "01234");
    EXPECT_EQ(CellColour(39, 24), '4');
    EXPECT_EQ(TextAt(0, 0), ' ');
    EXPECT_EQ(CellColour(0, 0), TextBackground);

    std::string before = ScreenText;
    DrawText("", 5, 5);
    EXPECT_EQ(ScreenText, before);
}

TEST_F(TextTest, CodesAbove127AreBlanks) {
    DrawText(std::string("a\x80\xff"
                         "b",
                         4),
             0, 0);
    EXPECT_EQ(ScreenText.substr(0, 4), "a  b");
    EXPECT_EQ(CellColour(1, 0), ' ');
    EXPECT_EQ(CellColour(2, 0), ' ');
}

TEST_F(TextTest, FrameOccupiesItsCellsAndBlanksItsInterior) {
    ScreenText.assign(1000, 'x');
    DrawFrame(9, 5, 21, 15);
    for (int row = 0; row < 25; row++) {
        for (int col = 0; col < 40; col++) {
            char expected = 'x';
            if (col >= 9 && col <= 29 && row >= 5 && row <= 19) {
                bool top = row == 5, bottom = row == 19, left = col == 9, right = col == 29;
                if (top)
                    expected = left ? 23 : right ? 25 : 24;
                else if (bottom)
                    expected = left ? 28 : right ? 30 : 29;
                else
                    expected = left ? 26 : right ? 27 : ' ';
            }
            ASSERT_EQ(TextAt(col, row), expected) << "col " << col << " row " << row;
        }
    }
    EXPECT_EQ(CellColour(9, 5), 23);
    EXPECT_EQ(CellColour(15, 10), ' ');
}

TEST_F(TextTest, RestoreScreenWipesADialogAndOtherPixels) {
    DrawText("Level", 0, 0);
    std::string saved = ScreenText;
    DrawFrame(5, 5, 10, 4);
    DrawText("Dialog", 6, 6);
    FillBox(100, 100, 140, 140, 3); // pixels that are no text at all
    RestoreScreen(saved);
    EXPECT_EQ(ScreenText, saved);
    for (int row = 0; row < 25; row++) {
        for (int col = 0; col < 40; col++) {
            ASSERT_EQ(CellColour(col, row), static_cast<uint8_t>(saved[row * 40 + col]))
                << "col " << col << " row " << row;
        }
    }
}

TEST_F(TextTest, ClearScreenPaintsColour15AndBlanksTheRecord) {
    DrawText("something", 3, 3);
    ClearScreen();
    EXPECT_EQ(ScreenText, std::string(1000, ' '));
    EXPECT_TRUE(std::all_of(std::begin(ScreenPixels), std::end(ScreenPixels),
                            [](uint8_t p) { return p == 15; }));
}

// Half of n to the nearest integer, an exact half to the even neighbour: the left column of a
// box centred on the grid, for texts shorter and longer than the box alike.
TEST(HalfRoundedToEven, HalvesAndSendsExactHalvesToTheEvenNeighbour) {
    struct Case {
        int32_t n, half;
    };
    const Case cases[] = {
        {0, 0},
        {1, 0},
        {2, 1},
        {3, 2},
        {4, 2},
        {5, 2},
        {6, 3},
        {7, 4},
        {17, 8},
        {19, 10},
        {37, 18},
        {-1, 0},
        {-2, -1},
        {-3, -2},
        {-4, -2},
        {-5, -2},
        {-7, -4},
        {-9, -4},
        {2147483647, 1073741824},
        {-2147483646, -1073741823},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HalfRoundedToEven(c.n), c.half) << c.n;
}

} // namespace
