// The editor end to end: the real program driven by replay scripts, checked through the level
// files it saves, its screen-text dumps and its screenshots.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "key_script.h"
#include "level_codec.h"
#include "temp_tree.h"

namespace {

using levelcodec::EncodeLevel;
using levelcodec::RefLevel;

// The level a saved file holds; no cells when it holds none.
RefLevel DecodeLevel(const std::vector<uint8_t>& bytes) {
    RefLevel level;
    if (!levelcodec::DecodeLevel(bytes, level)) return RefLevel();
    return level;
}

// A new level of the default size (24 x 17 with its border) as the editor builds it.
RefLevel NewLevel() {
    return levelcodec::EmptyLevel(24, 17);
}

using keyscript::Key;

// Keys that leave the browser's name field empty, ready for a typed name.
const std::string ClearNameField = keyscript::ClearField();

class EditorEndToEnd : public ::testing::Test {
  protected:
    TempTree dir;

    void SetUp() override { dir.File("quoredit.dat", ReadHostFile(DATA_FILE)); }

    static std::vector<uint8_t> ReadHostFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }

    // Runs quoredit-replay on the script in the temporary directory; returns its exit status.
    int Run(const std::string& script) {
        dir.Text("script.txt", script);
        const std::string cmd = "cd '" + dir.root + "' && '" + QUOREDIT_REPLAY +
                                "' script.txt >stdout.txt 2>stderr.txt";
        const int raw = std::system(cmd.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    // One row of a `text` dump.
    std::string Row(const std::string& dump, int row) {
        const std::vector<uint8_t> bytes = dir.Read(dump);
        const std::string text(bytes.begin(), bytes.end());
        return text.size() >= 41u * 25 ? text.substr(static_cast<size_t>(row) * 41, 40) : "";
    }

    // The palette indices of a `shot`.
    std::vector<uint8_t> Shot(const std::string& name) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, dir.Path(name).c_str())) return {};
        image.format = PNG_FORMAT_RGB_COLORMAP;
        std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
        std::vector<uint8_t> colours(PNG_IMAGE_COLORMAP_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, colours.data())) return {};
        return pixels;
    }

    static bool SameBlock(const std::vector<uint8_t>& shot, int x1, int y1, int x2, int y2) {
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++)
                if (shot[(y1 + y) * 320 + x1 + x] != shot[(y2 + y) * 320 + x2 + x]) return false;
        return true;
    }
};

// New level, a tile, a rectangle, a fill and a sprite, then Save Level As: the file holds
// exactly those cells.
TEST_F(EditorEndToEnd, EditAndSaveANewLevel) {
    const std::string script = "key Enter\nkey Enter\nkey Enter\n" // New Level, 20 x 13
                               "text start.txt\n"
                               "key +\nkey Space\n"
                               "key r\nkey Right\nkey Right\nkey Down\nkey Enter\n"
                               "key -\nkey -\nkey Down\nkey f\nkey k\n"
                               "text edited.txt\n"
                               "key Esc\nkey Down\nkey Down\nkey Down\nkey Enter\n" +
                               ClearNameField + "type mine\nkey Enter\n" +
                               "text saved.txt\nkey Enter\ntext back.txt\n";
    ASSERT_EQ(Run(script), 0);

    // The editor starts on the first interior cell with the empty tile current.
    EXPECT_EQ(Row("start.txt", 23).substr(16, 17), "\x0f"
                                                   "143 \x09"
                                                   "143 \x7f"
                                                   "0     ");
    EXPECT_EQ(Row("start.txt", 24).substr(16, 9), "x0   y0  ");
    EXPECT_EQ(Row("start.txt", 20), std::string(40, '\x18'));
    EXPECT_EQ(Row("edited.txt", 23).substr(16, 17), "\x0f"
                                                    "142 \x09"
                                                    "142 \x7f"
                                                    "255   ");
    EXPECT_EQ(Row("edited.txt", 24).substr(16, 9), "x2   y2  ");
    EXPECT_NE(Row("saved.txt", 12).find("Level saved: mine.zt1"), std::string::npos);
    EXPECT_EQ(Row("back.txt", 23), Row("edited.txt", 23));

    ASSERT_TRUE(dir.Exists("mine.zt1"));
    const RefLevel saved = DecodeLevel(dir.Read("mine.zt1"));
    RefLevel expected = NewLevel();
    for (int r = 2; r < 15; r++)
        for (int c = 2; c < 22; c++)
            expected.tiles[static_cast<size_t>(r) * 24 + c] = (c <= 4 && r <= 3) ? 144 : 142;
    expected.sprites[4 * 24 + 4] = 255;
    EXPECT_EQ(saved.width, 24);
    EXPECT_EQ(saved.height, 17);
    EXPECT_EQ(saved.tiles, expected.tiles);
    EXPECT_EQ(saved.sprites, expected.sprites);
}

// The screen shows what the keys did: a placed tile looks like the current tile in the strip,
// the grid lines appear, and the pickers choose by picture.
TEST_F(EditorEndToEnd, ScreenshotsShowTilesAndGrid) {
    const std::string script = "key Enter\nkey Enter\nkey Enter\n"
                               "key t\nkey Down\nkey Down\nkey Down\nkey Down\n" +
                               Key("Right", 7) +
                               "key Enter\n" // tile 202 from the picker
                               "key Space\nkey Right\nkey Right\n"
                               "shot placed.png\n"
                               "key g\nshot grid.png\n";
    ASSERT_EQ(Run(script), 0);
    const std::vector<uint8_t> placed = Shot("placed.png");
    ASSERT_EQ(placed.size(), 320u * 200u);
    // Cell (2, 2) of the level is view cell (2, 2); the strip's middle shows tile 202 too.
    EXPECT_TRUE(SameBlock(placed, 32, 32, 124, 166));
    EXPECT_FALSE(SameBlock(placed, 48, 32, 124, 166)) << "its neighbour still holds the empty tile";
    // The strip's frame around the middle position.
    EXPECT_EQ(placed[165 * 320 + 130], 9);

    const std::vector<uint8_t> grid = Shot("grid.png");
    ASSERT_EQ(grid.size(), 320u * 200u);
    for (int x = 1; x < 320; x += 7)
        EXPECT_EQ(grid[48 * 320 + x], 8) << x;
    for (int y = 1; y < 160; y += 7)
        EXPECT_EQ(grid[y * 320 + 160], 8) << y;
    EXPECT_NE(grid[170 * 320 + 160], 8) << "the grid stays inside the view";
}

// Opening level80 turns raw sprite values on; "m" turns them off; the statistics screen
// counts what the level holds; Save Level writes back to the same file.
TEST_F(EditorEndToEnd, OpenRawLevelShowStatisticsAndSaveBack) {
    RefLevel level = NewLevel();
    level.tiles[2 * 24 + 2] = 202;
    level.tiles[2 * 24 + 3] = 202;
    level.tiles[2 * 24 + 4] = 202;
    level.tiles[3 * 24 + 2] = 205;
    level.sprites[2 * 24 + 2] = static_cast<int16_t>(0x8005);
    dir.File("level80.zt1", EncodeLevel(level));

    const std::string script = "key Down\nkey Enter\n" + ClearNameField +
                               "type level80\nkey Enter\n" +
                               "text raw.txt\n"
                               "key m\ntext plain.txt\n"
                               "key Esc\n" +
                               Key("Down", 6) +
                               "key Enter\n" // Level Statistics
                               "text stats.txt\nkey Space\n"
                               "key Right\nkey Space\n" // tile 143 over a 202
                               "key Esc\nkey Down\nkey Down\nkey Down\nkey Enter\n" // Save Level
                               "text saved.txt\nkey Enter\n";
    ASSERT_EQ(Run(script), 0);

    EXPECT_EQ(Row("raw.txt", 23).substr(16, 17), "\x0f"
                                                 "143 \x09"
                                                 "202 \x7f"
                                                 "5*    ");
    EXPECT_EQ(Row("plain.txt", 23).substr(26, 7), "\x7f"
                                                  "-32763");
    EXPECT_EQ(Row("stats.txt", 1).substr(4, 2), "3 ");
    EXPECT_EQ(Row("stats.txt", 13).substr(4, 2), "1 ");
    EXPECT_EQ(Row("stats.txt", 18).substr(2, 17), "Total Score: 5300");
    EXPECT_NE(Row("saved.txt", 12).find("Level saved: level80.zt1"), std::string::npos);

    const RefLevel saved = DecodeLevel(dir.Read("level80.zt1"));
    level.tiles[2 * 24 + 3] = 143;
    EXPECT_EQ(saved.tiles, level.tiles);
    EXPECT_EQ(saved.sprites, level.sprites);
}

} // namespace
