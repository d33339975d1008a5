// The preview of a pending rectangle, line and block end to end: screenshots compared at the pixels
// that matter with a shot of the same view without anything pending. The preview is a
// yellow line (colour 14) with a black one (0) inside it.
#include "editor_script.h"

using namespace e2e;

namespace {

// The test's directory holds "start": a 60 x 30 inside of empty tiles within a border of 144.
class PreviewTest : public EditorScriptTest {
  protected:
    void SetUp() override {
        EditorScriptTest::SetUp();
        WriteAll(dir / "start.zt1", FileBytes(EmptyLevel(64, 34)));
    }
    // Opens the level, gives `keys` and takes a screenshot as the editor waits.
    std::vector<uint8_t> ShotAfter(const std::string& keys) {
        RunResult r = Run(Start() + Open("start") + keys + "wait 0.01\nshot s.png\n");
        EXPECT_EQ(r.status, 0) << r.err;
        return ShotPixels(dir / "s.png");
    }
};

struct Pixel {
    int x, y;
    int colour; // the preview's colour there, or -1: as the view without a preview
};

TEST_F(PreviewTest, PendingShapesShowWhatEnterWillCover) {
    // Without keys the cursor stands on view cell (2, 2), pixels (32, 32) to (47, 47); after
    // Right 3 and Down 2 on (5, 4). Ctrl+Right three times scrolls the view seven columns, so
    // the marked corner at view column 2 goes out of view to the left.
    const std::vector<uint8_t> plain = ShotAfter(Key("Right", 3) + Key("Down", 2));
    const std::vector<uint8_t> scrolled = ShotAfter(Key("Ctrl+Right", 3));
    ASSERT_EQ(plain.size(), 320u * 200u);
    ASSERT_EQ(scrolled.size(), 320u * 200u);
    struct Case {
        const char* name;
        std::string keys;
        bool scrolledView;
        std::vector<Pixel> pixels;
    } cases[] = {
        {"rectangle",
         Key("r") + Key("Right", 3) + Key("Down", 2),
         false,
         {{40, 32, 14},
          {40, 33, 0},
          {32, 50, 14},
          {33, 50, 0},
          {95, 50, 14},
          {94, 50, 0},
          {40, 79, 14},
          {40, 78, 0},
          {50, 50, -1},
          {40, 31, -1},
          {100, 50, -1}}},
        {"rectangle after Enter",
         Key("r") + Key("Right", 3) + Key("Down", 2) + Key("Enter"),
         false,
         {{40, 32, -1}, {32, 50, -1}, {95, 50, -1}, {40, 79, -1}}},
        {"rectangle after Esc",
         Key("r") + Key("Right", 3) + Key("Down", 2) + Key("Esc"),
         false,
         {{40, 32, -1}, {32, 50, -1}, {95, 50, -1}, {40, 79, -1}}},
        // A block to copy shows as the rectangle does.
        {"block",
         Key("b") + Key("Right", 3) + Key("Down", 2),
         false,
         {{40, 32, 14}, {40, 33, 0}, {32, 50, 14}, {95, 50, 14}, {40, 79, 14}, {40, 31, -1}}},
        {"block after Enter",
         Key("b") + Key("Right", 3) + Key("Down", 2) + Key("Enter"),
         false,
         {{40, 32, -1}, {32, 50, -1}, {95, 50, -1}, {40, 79, -1}}},
        // The line from (2, 2) to (6, 4) covers (2, 2) and (6, 4) but not (2, 4); each cell
        // is framed two pixels inside its edges.
        {"line",
         Key("l") + Key("Right", 4) + Key("Down", 2),
         false,
         {{40, 34, 14}, {40, 35, 0}, {34, 40, 14}, {40, 32, -1}, {40, 66, -1}, {34, 70, -1}}},
        {"line after Enter",
         Key("l") + Key("Right", 4) + Key("Down", 2) + Key("Enter"),
         false,
         {{40, 34, -1}, {34, 40, -1}}},
        // Scrolled: the top side runs from the view's left edge; the left side is out of view.
        {"rectangle scrolled",
         Key("r") + Key("Ctrl+Right", 3),
         true,
         {{0, 32, 14}, {8, 32, 14}, {8, 33, 0}, {200, 47, 14}, {200, 46, 0}, {0, 40, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> shot = ShotAfter(c.keys);
        ASSERT_EQ(shot.size(), 320u * 200u);
        const std::vector<uint8_t>& without = c.scrolledView ? scrolled : plain;
        for (const Pixel& p : c.pixels) {
            const size_t at = size_t(p.y) * 320 + size_t(p.x);
            const int expected = p.colour >= 0 ? p.colour : without[at];
            EXPECT_EQ(int(shot[at]), expected) << p.x << "," << p.y;
        }
    }
}

// Zoomed out, the same shapes at 8 and 4 pixels a cell: the view stays at the level's corner,
// so the marked cell is still view cell (2, 2); a line's cells are framed one pixel inside
// their edges at 8 pixels and on them at 4.
TEST_F(PreviewTest, PendingShapesShowAtEveryZoom) {
    const struct {
        const char* name;
        int zoom;
        std::string keys;
        std::vector<Pixel> pixels;
    } cases[] = {
        {"rectangle at 8",
         1,
         Key("r") + Key("Right", 3) + Key("Down", 2),
         {{20, 16, 14},
          {20, 17, 0},
          {16, 30, 14},
          {17, 30, 0},
          {47, 30, 14},
          {46, 30, 0},
          {20, 39, 14},
          {20, 38, 0},
          {20, 15, -1},
          {50, 30, -1}}},
        {"rectangle at 4",
         2,
         Key("r") + Key("Right", 3) + Key("Down", 2),
         {{12, 8, 14},
          {12, 9, 0},
          {8, 14, 14},
          {9, 14, 0},
          {23, 14, 14},
          {22, 14, 0},
          {12, 19, 14},
          {12, 18, 0},
          {12, 7, -1},
          {26, 14, -1}}},
        {"line at 8",
         1,
         Key("l") + Key("Right", 4) + Key("Down", 2),
         {{20, 17, 14}, {20, 18, 0}, {17, 20, 14}, {20, 16, -1}, {20, 33, -1}}},
        {"line at 4",
         2,
         Key("l") + Key("Right", 4) + Key("Down", 2),
         {{10, 8, 14}, {10, 9, 0}, {8, 10, 14}, {10, 16, -1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string zoom = Key("[", c.zoom);
        const std::vector<uint8_t> without = ShotAfter(zoom + Key("Right", 3) + Key("Down", 2));
        const std::vector<uint8_t> shot = ShotAfter(zoom + c.keys);
        ASSERT_EQ(shot.size(), 320u * 200u);
        ASSERT_EQ(without.size(), 320u * 200u);
        for (const Pixel& p : c.pixels) {
            const size_t at = size_t(p.y) * 320 + size_t(p.x);
            const int expected = p.colour >= 0 ? p.colour : without[at];
            EXPECT_EQ(int(shot[at]), expected) << p.x << "," << p.y;
        }
    }
}

} // namespace
