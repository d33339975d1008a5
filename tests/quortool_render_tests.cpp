// quortool render, run as the real program: its picture must be the level drawn by the
// editor's own code with the pictures the editor would have loaded, at the asked scale.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "editor/levelpicture.h"
#include "level/level.h"
#include "level/levelfile.h"
#include "platform/dos_host.h"
#include "png_pixels.h"
#include "screen/datafile.h"
#include "screen/images.h"
#include "temp_tree.h"
#include "tool_run.h"

namespace {

struct RunResult {
    int status;
    std::string err;
};

class RenderTest : public ::testing::Test {
  protected:
    TempTree tree;

    RunResult Run(const std::string& args) {
        const ToolRun r = RunQuortool(tree.root, args);
        return {r.status, r.err};
    }

    // A small level with the odd values a level file can hold: tiles past every set, a
    // negative tile, sprites with and without pictures, a sprite at the bottom edge.
    void MakeLevel(const std::string& name) {
        const int w = 26, h = 15;
        nlohmann::json tiles = nlohmann::json::array(), sprites = nlohmann::json::array();
        for (int r = 0; r < h; r++) {
            nlohmann::json t = nlohmann::json::array(), s = nlohmann::json::array();
            for (int c = 0; c < w; c++) {
                t.push_back(r == 0 || c == 0   ? 144
                            : r == 3 && c == 3 ? -1
                            : r == 3 && c == 4 ? 600
                                               : (c * 5 + r * 3) % 330);
                s.push_back(r == 5                 ? (c % 4 == 0 ? c / 4 : 0)
                            : r == 7 && c == 2     ? 255
                            : r == 7 && c == 9     ? -12
                            : r == h - 1 && c == 6 ? 2
                                                   : 0);
            }
            tiles.push_back(t);
            sprites.push_back(s);
        }
        nlohmann::json level = {
            {"width", w}, {"height", h}, {"tiles", tiles}, {"sprites", sprites}};
        tree.Text("level.json", level.dump());
        ASSERT_EQ(Run("build level.json " + name).status, 0);
    }

    // The level and the pictures as the editor holds them after start-up (tile set 0) and the
    // choice of set `set`, loaded by the editor's own loaders from the built data file.
    static void LoadAsTheEditorDoes(const std::string& levelPath, int set) {
        DosHostInit();
        ASSERT_EQ(ReadLevelFile(HostToDosPath(levelPath)), 1);
        std::string dat = DATA_FILE;
        DataFile.DataFileDirectory = HostToDosPath(dat.substr(0, dat.rfind('/'))) + "\\";
        LoadGlyphs();
        for (int16_t s : {int16_t(0), int16_t(set)}) {
            TheLevel.TilesetIndex = s;
            LoadTileImages();
            LoadSpriteImages();
        }
        ResetPalette();
        SetPaletteEntry(255, 255, 255, 255);
    }
};

TEST_F(RenderTest, DrawsTheLevelAsTheEditorWithTheAskedOptions) {
    struct Case {
        const char* name;
        const char* options;
        int set;
        int16_t sprites, grid, raw;
        int scale;
    };
    const Case cases[] = {
        {"a.zt1", "", 0, 1, 0, 0, 1},
        {"b.zt2", "", 1, 1, 0, 0, 1},
        {"c.ZT3", "--scale 3", 2, 1, 0, 0, 3},
        {"d.lvl", "--grid --raw", 0, 1, 1, 1, 1},
        {"e.zt1", "--set 2 --no-sprites --scale 2", 2, 0, 0, 0, 2},
        {"f.zt3", "--data '" DATA_FILE "' --set 1", 1, 1, 0, 0, 1},
        // The lowest set against a name that implies another: 0 is a choice, not "unset".
        {"g.zt2", "--set 0", 0, 1, 0, 0, 1},
        // The largest scale, the last value the option takes.
        {"h.zt1", "--scale 8", 0, 1, 0, 0, 8},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        MakeLevel(k.name);
        RunResult run = Run(std::string("render ") + k.name + " out.png " + k.options);
        ASSERT_EQ(run.status, 0) << run.err;
        LoadAsTheEditorDoes(tree.Path(k.name), k.set);
        TheLevel.RawSpriteMode = k.raw;
        std::vector<uint8_t> expected;
        DrawLevelPicture(expected, k.sprites, k.grid, 0);
        RgbaPicture got = ReadRgba(tree.Path("out.png"));
        ASSERT_EQ(got.width, TheLevel.LevelWidth * 16 * k.scale);
        ASSERT_EQ(got.height, TheLevel.LevelHeight * 16 * k.scale);
        int wrong = 0;
        for (int y = 0; y < got.height; y++)
            for (int x = 0; x < got.width; x++)
                wrong += got.At(x, y) !=
                         PaletteRgba(
                             expected[static_cast<size_t>(y / k.scale) * TheLevel.LevelWidth * 16 +
                                      static_cast<size_t>(x / k.scale)]);
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(RenderTest, BadInputGetsOneLineAndStatus2AndNoPicture) {
    MakeLevel("good.zt1");
    tree.Text("notlevel.zt1", "hello");
    tree.Text("damaged.dat", std::string(4000, '\xff'));
    tree.Dir("dir.png");
    const char* cases[] = {
        "render missing.zt1 out.png",
        "render notlevel.zt1 out.png",
        "render good.zt1 out.png --scale 9",
        "render good.zt1 out.png --scale 0",
        "render good.zt1 out.png --set 3",
        "render good.zt1 out.png --set -1",
        "render good.zt1 out.png --data damaged.dat",
        "render good.zt1 out.png --data missing.dat",
        "render good.zt1 nodir/out.png",
        "render good.zt1 dir.png",
    };
    for (const char* args : cases) {
        RunResult run = Run(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_FALSE(run.err.empty()) << args;
        EXPECT_FALSE(tree.Exists("out.png")) << args;
    }
}

// Output names as long as a name may be (255 bytes; 230 for export, whose pictures add their
// own words to the map's name) are written, over nothing and over an older file alike: the
// temporary name a save writes first must fit wherever the name itself does.
TEST_F(RenderTest, OutputNamesAsLongAsANameMayBeAreWritten) {
    MakeLevel("good.zt1");
    ASSERT_EQ(Run("unpack '" DATA_FILE "' un").status, 0);
    const std::string png = std::string(251, 'p') + ".png", dat = std::string(251, 'd') + ".dat";
    const std::string tmx = std::string(226, 'm') + ".tmx", sheet = std::string(251, 's') + ".png";
    struct Case {
        std::string args, out;
    } cases[] = {
        {"render good.zt1 " + png, png},
        {"export good.zt1 " + tmx, tmx},
        {"pack un " + dat, dat},
        {"sheet '" DATA_FILE "' 1 " + sheet, sheet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.substr(0, 20));
        for (int time = 0; time < 2; time++) {
            RunResult run = Run(c.args);
            ASSERT_EQ(run.status, 0) << run.err;
            EXPECT_GT(tree.Read(c.out).size(), 0u);
        }
    }
    for (const std::string& name : tree.List())
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

} // namespace
