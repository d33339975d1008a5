// quortool export and import, held against Debian's real Tiled: every level must come back
// byte for byte from the maps export writes and from those maps as Tiled saves them again,
// tmxrasterizer must draw exactly what quortool render draws, and maps that cannot be a level
// must be refused with one line and status 2.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "png_pixels.h"
#include "temp_tree.h"

namespace {

using Json = nlohmann::json;

struct RunResult {
    int status;
    std::string err;
};

// A level as JSON for quortool build, filled by `cell(col, row, tile, sprite)`.
template <typename Fill> Json LevelJson(int w, int h, Fill cell) {
    Json tiles = Json::array(), sprites = Json::array();
    for (int r = 0; r < h; r++) {
        Json t = Json::array(), s = Json::array();
        for (int c = 0; c < w; c++) {
            int tile = 0, sprite = 0;
            cell(c, r, tile, sprite);
            t.push_back(tile);
            s.push_back(sprite);
        }
        tiles.push_back(t);
        sprites.push_back(s);
    }
    return {{"width", w}, {"height", h}, {"tiles", tiles}, {"sprites", sprites}};
}

std::string Base64(const std::vector<uint8_t>& in) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < in.size(); i += 3) {
        uint32_t v = static_cast<uint32_t>(in[i]) << 16;
        if (i + 1 < in.size()) v |= static_cast<uint32_t>(in[i + 1]) << 8;
        if (i + 2 < in.size()) v |= in[i + 2];
        out += digits[v >> 18 & 63];
        out += digits[v >> 12 & 63];
        out += i + 1 < in.size() ? digits[v >> 6 & 63] : '=';
        out += i + 2 < in.size() ? digits[v & 63] : '=';
    }
    return out;
}

// gids as Tiled stores them in base64: little-endian 32-bit words, then compressed.
std::string EncodeGids(const Json& gids, const std::string& compression) {
    std::vector<uint8_t> bytes;
    for (const Json& g : gids)
        for (int k = 0; k < 4; k++)
            bytes.push_back(static_cast<uint8_t>(g.get<uint32_t>() >> (8 * k)));
    if (compression.empty()) return Base64(bytes);
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, compression == "gzip" ? 31 : 15, 8, Z_DEFAULT_STRATEGY);
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(bytes.size())) + 32);
    z.next_in = bytes.data();
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(out.size() - z.avail_out);
    deflateEnd(&z);
    return Base64(out);
}

class TiledTest : public ::testing::Test {
  protected:
    TempTree tree;

    RunResult Run(const std::string& command) {
        std::string line = "cd '" + tree.root + "' && QT_QPA_PLATFORM=offscreen " + command +
                           " >out.txt 2>err.txt";
        int raw = std::system(line.c_str());
        std::vector<uint8_t> err = tree.Read("err.txt");
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, std::string(err.begin(), err.end())};
    }
    RunResult Tool(const std::string& args) { return Run(std::string("'" QUORTOOL "' ") + args); }

    void Build(const std::string& name, const Json& level) {
        tree.Text(name + ".json", level.dump());
        ASSERT_EQ(Tool("build " + name + ".json " + name).status, 0) << name;
    }
    void BuildSample(const std::string& name) {
        std::ifstream in(std::string(TEST_SOURCE_DIR) + "/../samples/" + name + ".json");
        Build(name, Json::parse(in));
    }
    // The largest level: every tile of the set and past it, sprites of every kind.
    void BuildLargest(const std::string& name) {
        Build(name, LevelJson(184, 178, [](int c, int r, int& tile, int& sprite) {
                  tile = (c * 7 + r * 13) % 340;
                  sprite = (c + 3 * r) % 11 == 0 ? (c + r) % 20 : 0;
              }));
    }
    // Words no picture stands for: tiles past every set and negative, sprites negative, large,
    // with bit 15, next to the right and bottom edges.
    void BuildUnusual(const std::string& name) {
        Build(name, LevelJson(23, 14, [](int c, int r, int& tile, int& sprite) {
                  const int tiles[] = {143, 600, -1, 65535, 32767, 300, 0, -32768, 689, 144};
                  const int sprites[] = {0, 300, -5, 255, 2, 65535, 32769, 0, 19, 1, 0, 0};
                  tile = tiles[(c + 2 * r) % 10];
                  sprite = sprites[(3 * c + r) % 12];
              }));
    }

    bool SameFile(const std::string& a, const std::string& b) {
        return tree.Read(a) == tree.Read(b);
    }

    // Pixels that differ between quortool render's picture and Tiled's; Tiled leaves cells
    // where nothing is drawn see-through, where render has its black background.
    int PixelsApart(const std::string& ours, const std::string& tileds) {
        RgbaPicture a = ReadRgba(tree.Path(ours)), b = ReadRgba(tree.Path(tileds));
        if (!a.ok() || a.width != b.width || a.height != b.height) return -1;
        int apart = 0;
        for (int y = 0; y < a.height; y++)
            for (int x = 0; x < a.width; x++) {
                uint32_t q = b.At(x, y);
                if ((q & 0xFF) == 0) q = 0x000000FF;
                apart += a.At(x, y) != q;
            }
        return apart;
    }

    Json ReadJson(const std::string& name) {
        std::ifstream in(tree.Path(name));
        return Json::parse(in);
    }
    void WriteJson(const std::string& name, const Json& j) { tree.Text(name, j.dump(1)); }
};

TEST_F(TiledTest, ExportedMapsImportByteForByte) {
    BuildSample("level01.zt1");
    BuildSample("level01.zt2");
    BuildSample("level01.zt3");
    BuildLargest("big.zt2");
    BuildUnusual("odd.zt3");
    for (const char* level : {"level01.zt1", "level01.zt2", "level01.zt3", "big.zt2", "odd.zt3"}) {
        for (const char* ext : {"tmx", "tmj"}) {
            std::string map = std::string("map.") + ext;
            RunResult out = Tool(std::string("export ") + level + " " + map);
            ASSERT_EQ(out.status, 0) << out.err;
            RunResult in = Tool("import " + map + " back.lvl");
            ASSERT_EQ(in.status, 0) << in.err;
            EXPECT_TRUE(SameFile(level, "back.lvl")) << level << " through " << map;
        }
    }
}

// One case a level (a sample, the largest level, unusual values), so that the runs of Tiled,
// the slowest part of the tests, can go side by side.
class TiledRoundTrip : public TiledTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TiledRoundTrip, TiledDrawsWhatRenderDrawsAndKeepsTheLevelWhenItSaves) {
    const std::string level = GetParam();
    if (level == "level01.zt1")
        BuildSample(level);
    else if (level == "big.zt2")
        BuildLargest(level);
    else
        BuildUnusual(level);
    ASSERT_EQ(Tool("render " + level + " ours.png").status, 0);
    for (const char* ext : {"tmx", "tmj"}) {
        std::string map = tree.Path(std::string("map.") + ext);
        ASSERT_EQ(Tool("export " + level + " " + map).status, 0);
        RunResult raster = Run("tmxrasterizer '" + map + "' '" + tree.Path("tileds.png") + "'");
        ASSERT_EQ(raster.status, 0) << raster.err;
        EXPECT_EQ(PixelsApart("ours.png", "tileds.png"), 0) << ext;
        // Tiled opens the map and saves it again in each of its formats.
        for (const char* format : {"tmx", "json"}) {
            std::string saved = tree.Path(std::string("saved.") + format);
            RunResult save =
                Run(std::string("tiled --export-map ") + format + " '" + map + "' '" + saved + "'");
            ASSERT_EQ(save.status, 0) << save.err;
            RunResult in = Tool("import '" + saved + "' back.lvl");
            ASSERT_EQ(in.status, 0) << in.err;
            EXPECT_TRUE(SameFile(level, "back.lvl")) << ext << " saved as " << format;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, TiledRoundTrip,
                         ::testing::Values("level01.zt1", "big.zt2", "odd.zt3"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '.') c = '_';
                             return name;
                         });

// export --set draws the map with the asked set's pictures, as render --set draws the level:
// Tiled's picture of the map is render's picture, whatever the name says, and the level still
// comes back byte for byte (which tiles are the atlas's and which are "other tiles" depends on
// the set).
TEST_F(TiledTest, ExportDrawsTheAskedTileSet) {
    BuildUnusual("odd.zt1");
    BuildUnusual("odd.zt2");
    struct Case {
        const char* level;
        const char* options;
    } cases[] = {
        {"odd.zt1", "--set 2"},
        {"odd.zt2", "--set 0"},
        {"odd.zt1", "--set 1 --data '" DATA_FILE "'"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.level) + " " + k.options);
        ASSERT_EQ(Tool(std::string("render ") + k.level + " ours.png " + k.options).status, 0);
        ASSERT_EQ(Tool(std::string("export ") + k.level + " map.tmx " + k.options).status, 0);
        RunResult raster =
            Run("tmxrasterizer '" + tree.Path("map.tmx") + "' '" + tree.Path("tileds.png") + "'");
        ASSERT_EQ(raster.status, 0) << raster.err;
        EXPECT_EQ(PixelsApart("ours.png", "tileds.png"), 0);
        ASSERT_EQ(Tool("import map.tmx back.lvl").status, 0);
        EXPECT_TRUE(SameFile(k.level, "back.lvl"));
    }
    // The same level drawn with its own set differs, so the pictures above did follow --set.
    ASSERT_EQ(Tool("render odd.zt1 own.png").status, 0);
    ASSERT_EQ(Tool("render odd.zt1 two.png --set 2").status, 0);
    EXPECT_GT(PixelsApart("own.png", "two.png"), 0);
    // Refused, with nothing written: sets that do not exist, and a JSON map whose name (which
    // its pictures' names repeat) is not UTF-8, which JSON cannot hold.
    const char* bad[] = {"bad.tmj --set 3", "bad.tmj --set -1", "bad.tmj --set one",
                         "\"$(printf 'bad\\351.tmj')\"", "\"$(printf 'bad\\355\\240\\200.tmj')\""};
    for (const char* args : bad) {
        RunResult out = Tool(std::string("export odd.zt1 ") + args);
        EXPECT_EQ(out.status, 2) << args;
        EXPECT_EQ(std::count(out.err.begin(), out.err.end(), '\n'), 1) << args << out.err;
        for (const std::string& name : tree.List())
            EXPECT_EQ(name.rfind("bad", 0), std::string::npos) << args << ": " << name;
    }
}

// Tile data in every encoding Tiled writes, tile sets in files of their own after another
// tile set, as Tiled saves such maps in both formats.
TEST_F(TiledTest, ImportReadsEveryEncodingAndExternalTileSets) {
    BuildUnusual("odd.zt1");
    ASSERT_EQ(Tool("export odd.zt1 map.tmj").status, 0);
    const Json exported = ReadJson("map.tmj");
    for (const char* compression : {"", "zlib", "gzip"}) {
        for (bool external : {false, true}) {
            SCOPED_TRACE(std::string(compression) + (external ? " external" : " embedded"));
            Json map = exported;
            // Another tile set first moves every gid of ours on by 1000.
            Json tilesets = Json::array({{{"firstgid", 1},
                                          {"name", "someone else's"},
                                          {"tilewidth", 16},
                                          {"tileheight", 16},
                                          {"tilecount", 1000},
                                          {"columns", 13},
                                          {"image", "map-tiles.png"},
                                          {"imagewidth", 208},
                                          {"imageheight", 320}}});
            int k = 0;
            for (Json set : map["tilesets"]) {
                set["firstgid"] = set["firstgid"].get<int>() + 1000;
                if (external) {
                    std::string file = "set" + std::to_string(k++) + ".tsj";
                    Json first = set["firstgid"];
                    set.erase("firstgid");
                    set["type"] = "tileset";
                    WriteJson(file, set);
                    set = {{"firstgid", first}, {"source", file}};
                }
                tilesets.push_back(set);
            }
            map["tilesets"] = tilesets;
            Json& layer = map["layers"][0];
            for (Json& g : layer["data"])
                g = g.get<int>() + 1000;
            layer["data"] = EncodeGids(layer["data"], compression);
            layer["encoding"] = "base64";
            if (*compression) layer["compression"] = compression;
            for (Json& o : map["layers"][1]["objects"])
                o["gid"] = o["gid"].get<int>() + 1000;
            WriteJson("edited.tmj", map);
            RunResult in = Tool("import edited.tmj back.lvl");
            ASSERT_EQ(in.status, 0) << in.err;
            EXPECT_TRUE(SameFile("odd.zt1", "back.lvl"));
            RunResult save = Run("tiled --export-map tmx '" + tree.Path("edited.tmj") + "' '" +
                                 tree.Path("edited.tmx") + "'");
            ASSERT_EQ(save.status, 0) << save.err;
            std::vector<uint8_t> tmx = tree.Read("edited.tmx");
            std::string text(tmx.begin(), tmx.end());
            EXPECT_NE(text.find("encoding=\"base64\""), std::string::npos) << text.substr(0, 2000);
            in = Tool("import edited.tmx back.lvl");
            ASSERT_EQ(in.status, 0) << in.err;
            EXPECT_TRUE(SameFile("odd.zt1", "back.lvl"));
        }
    }
}

TEST_F(TiledTest, MapsThatCannotBeALevelAreRefused) {
    Build("small.zt1", LevelJson(24, 17, [](int c, int r, int& tile, int& sprite) {
              tile = 143;
              sprite = c == 3 && r == 4 ? 2 : 0;
          }));
    ASSERT_EQ(Tool("export small.zt1 map.tmj").status, 0);
    const Json good = ReadJson("map.tmj");
    // Text that JSON values cannot hold (nesting deeper than any stack walks) stands in the map
    // as the string "@", which `raw` then replaces in the written file.
    struct Case {
        const char* what;
        void (*edit)(Json&);
        const char* says;
        std::string raw = "";
    };
    const Case cases[] = {
        {"isometric", [](Json& m) { m["orientation"] = "isometric"; }, "orthogonal"},
        {"infinite", [](Json& m) { m["infinite"] = true; }, "infinite"},
        {"32-pixel tiles", [](Json& m) { m["tilewidth"] = 32; }, "16 x 16"},
        {"no sprite layer", [](Json& m) { m["layers"].erase(1); }, "\"sprites\""},
        {"tile layer renamed", [](Json& m) { m["layers"][0]["name"] = "ground"; }, "\"tiles\""},
        {"layer narrower", [](Json& m) { m["layers"][0]["width"] = 23; }, "size"},
        {"too many cells",
         [](Json& m) {
             m["width"] = m["layers"][0]["width"] = 200;
             m["height"] = m["layers"][0]["height"] = 200;
         },
         "32760"},
        {"flipped tile", [](Json& m) { m["layers"][0]["data"][5] = 0x80000000u + 144; },
         "cell x3,y-2 (in the border) is flipped"},
        {"flipped sprite",
         [](Json& m) {
             m["layers"][1]["objects"][0]["gid"] =
                 0x40000000u + m["layers"][1]["objects"][0]["gid"].get<uint32_t>();
         },
         "flipped"},
        {"empty cell", [](Json& m) { m["layers"][0]["data"][24 * 5 + 6] = 0; },
         ": cell x4,y3 is empty"},
        {"gid of no tile", [](Json& m) { m["layers"][0]["data"][24 * 17 - 1] = 99999; },
         "cell x21,y14 (in the border) holds gid 99999"},
        {"gid one past the last tile of the last tile set",
         [](Json& m) {
             const Json& last = m["tilesets"].back();
             m["layers"][0]["data"][7] =
                 last["firstgid"].get<uint32_t>() + last["tilecount"].get<uint32_t>();
         },
         "past the tiles"},
        {"gid past 32 bits", [](Json& m) { m["layers"][0]["data"][5] = (uint64_t{1} << 32) + 144; },
         "32-bit"},
        {"firstgid past 32 bits",
         [](Json& m) { m["tilesets"][0]["firstgid"] = (uint64_t{1} << 32) + 1; }, "32-bit"},
        {"sprite gid past 32 bits",
         [](Json& m) {
             Json& o = m["layers"][1]["objects"][0];
             o["gid"] = (uint64_t{1} << 32) + o["gid"].get<uint64_t>();
         },
         "32-bit"},
        {"huge tile width", [](Json& m) { m["tilewidth"] = 1e300; }, "tilewidth"},
        {"huge map width", [](Json& m) { m["width"] = 1e18; }, "\"width\""},
        {"sprite far outside", [](Json& m) { m["layers"][1]["objects"][0]["x"] = -1e300; },
         "outside"},
        {"two tile layers named tiles", [](Json& m) { m["layers"].push_back(m["layers"][0]); },
         "two layers named \"tiles\""},
        {"two object layers named sprites",
         [](Json& m) { m["layers"].insert(m["layers"].begin(), m["layers"][1]); },
         "two layers named \"sprites\""},
        {"tile data nested 100000 deep", [](Json& m) { m["layers"][0]["data"] = "@"; }, "nested",
         std::string(100000, '[') + std::string(100000, ']')},
        {"tile data nested 50000 deep", [](Json& m) { m["layers"][0]["data"] = "@"; }, "nested",
         std::string(50000, '[') + std::string(50000, ']')},
        {"a tile that is an array", [](Json& m) { m["layers"][0]["data"][3] = {{{1}}}; },
         "an array"},
        {"a long orientation over lines",
         [](Json& m) { m["orientation"] = std::string(100000, 'x') + "\n" + "y"; }, "orthogonal"},
        {"zstd data",
         [](Json& m) {
             m["layers"][0]["data"] = "AAAA";
             m["layers"][0]["encoding"] = "base64";
             m["layers"][0]["compression"] = "zstd";
         },
         "zstd"},
        {"sprite outside", [](Json& m) { m["layers"][1]["objects"][0]["x"] = 24 * 16; }, "outside"},
        {"two sprites in a cell",
         [](Json& m) { m["layers"][1]["objects"].push_back(m["layers"][1]["objects"][0]); },
         "two sprite objects lie in cell x1,y2\n"},
        {"value too large",
         [](Json& m) { m["layers"][1]["objects"][0]["properties"][0]["value"] = 70000; }, "70000"},
    };
    for (const Case& k : cases) {
        Json map = good;
        k.edit(map);
        std::string text = map.dump(1);
        if (!k.raw.empty()) text.replace(text.find("\"@\""), 3, k.raw);
        tree.Text("bad.tmj", text);
        RunResult in = Tool("import bad.tmj out.lvl");
        EXPECT_EQ(in.status, 2) << k.what;
        EXPECT_NE(in.err.find(k.says), std::string::npos) << k.what << ": " << in.err;
        EXPECT_EQ(std::count(in.err.begin(), in.err.end(), '\n'), 1) << k.what << ": " << in.err;
        EXPECT_LT(in.err.size(), 200u) << k.what << ": " << in.err.substr(0, 200);
        EXPECT_FALSE(tree.Exists("out.lvl")) << k.what;
    }
}

// The same for TMX, where numbers are attribute texts: each is taken exactly or refused, never
// read as far as it looks like a number, cut to 32 bits, or rounded from infinity.
TEST_F(TiledTest, TmxMapsThatCannotBeALevelAreRefused) {
    Build("two.zt1", LevelJson(2, 1, [](int c, int, int& tile, int& sprite) {
              tile = 143;
              sprite = c == 1 ? 2 : 0;
          }));
    ASSERT_EQ(Tool("export two.zt1 map.tmx").status, 0);
    std::vector<uint8_t> bytes = tree.Read("map.tmx");
    const std::string good(bytes.begin(), bytes.end());
    const size_t layerAt = good.find("<layer"), layerEnd = good.find("</layer>") + 8;
    const std::string layer = good.substr(layerAt, layerEnd - layerAt);
    struct Case {
        const char* what;
        std::string from, to; // the first `from` of the exported map becomes `to`
        const char* says;
    } cases[] = {
        {"firstgid past 32 bits", "firstgid=\"1\"", "firstgid=\"4294967297\"", "32-bit"},
        {"a width with letters after it", " width=\"2\" height=\"1\" tilewidth",
         " width=\"2abc\" height=\"1\" tilewidth", "whole number"},
        {"a width past 64 bits", " width=\"2\" height=\"1\" tilewidth",
         " width=\"99999999999999999999999\" height=\"1\" tilewidth", "out of range"},
        {"a tile past 32 bits", "144,144", "4294967440,144", "out of range"},
        {"an XML tile past 32 bits", "<data encoding=\"csv\">\n144,144\n</data>",
         "<data><tile gid=\"4294967440\"/><tile gid=\"144\"/></data>", "32-bit"},
        {"a sprite gid past 32 bits", "gid=\"262\"", "gid=\"4294967558\"", "32-bit"},
        {"a sprite at infinity", "x=\"16\"", "x=\"inf\"", "finite"},
        {"a sprite at no number", "y=\"32\"", "y=\"nan\"", "finite"},
        {"a sprite far outside", "x=\"16\"", "x=\"1e300\"", "outside"},
        {"two tile layers named tiles", layer, layer + layer, "two layers named \"tiles\""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::string text = good;
        const size_t at = text.find(k.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, k.from.size(), k.to);
        tree.Text("bad.tmx", text);
        RunResult in = Tool("import bad.tmx out.lvl");
        EXPECT_EQ(in.status, 2);
        EXPECT_NE(in.err.find(k.says), std::string::npos) << in.err;
        EXPECT_EQ(std::count(in.err.begin(), in.err.end(), '\n'), 1) << in.err;
        EXPECT_FALSE(tree.Exists("out.lvl"));
    }
    // The map as exported imports: the edits above are all that made it bad.
    ASSERT_EQ(Tool("import map.tmx out.lvl").status, 0);
    EXPECT_TRUE(SameFile("two.zt1", "out.lvl"));
}

// A tile set in a file of its own is read only when it is a regular file of bounded size, and
// tile set files that lead on to one another end: a file that names itself, two that name each
// other, a device without end, a FIFO nobody writes to, a folder. Each is one line and status
// 2, in both formats; a tile set file named by an absolute path is read like any other.
TEST_F(TiledTest, TileSetFilesAreReadOnlyWhenTheyEnd) {
    Build("two.zt1", LevelJson(2, 1, [](int c, int, int& tile, int& sprite) {
              tile = 143;
              sprite = c == 1 ? 2 : 0;
          }));
    ASSERT_EQ(Tool("export two.zt1 map.tmj").status, 0);
    ASSERT_EQ(Tool("export two.zt1 map.tmx").status, 0);
    const Json map = ReadJson("map.tmj");
    std::vector<uint8_t> bytes = tree.Read("map.tmx");
    const std::string tmx(bytes.begin(), bytes.end());
    const size_t atlasAt = tmx.find("<tileset firstgid=\"1\"");
    const size_t atlasEnd = tmx.find("</tileset>", atlasAt) + 10;
    Json atlas = map["tilesets"][0];
    atlas.erase("firstgid");
    atlas["type"] = "tileset";
    WriteJson("atlas.tsj", atlas);
    tree.Text("self.tsx", "<tileset source=\"self.tsx\"/>");
    tree.Text("a.tsx", "<tileset source=\"b.tsx\"/>");
    tree.Text("b.tsx", "<tileset source=\"a.tsx\"/>");
    WriteJson("self.tsj", {{"source", "self.tsj"}});
    tree.Dir("folder.tsx");
    ASSERT_EQ(mkfifo(tree.Path("fifo.tsx").c_str(), 0644), 0);
    tree.File("huge.tsx");
    ASSERT_EQ(truncate(tree.Path("huge.tsx").c_str(), off_t{65} << 20), 0);

    const std::string bad[] = {"self.tsx",
                               "a.tsx",
                               "self.tsj",
                               "/dev/zero",
                               "/dev/urandom",
                               "fifo.tsx",
                               "folder.tsx",
                               "huge.tsx",
                               "missing.tsx",
                               std::string(3000, 'n') + ".tsx",
                               std::string(100000, 'n') + ".tsx"};
    for (const char* ext : {"tmj", "tmx"}) {
        for (const std::string& source : bad) {
            SCOPED_TRACE(std::string(ext) + " " + source.substr(0, 40));
            Json edited = map;
            edited["tilesets"][0] = {{"firstgid", 1}, {"source", source}};
            WriteJson("bad.tmj", edited);
            std::string text = tmx;
            text.replace(atlasAt, atlasEnd - atlasAt,
                         "<tileset firstgid=\"1\" source=\"" + source + "\"/>");
            tree.Text("bad.tmx", text);
            RunResult in = Tool(std::string("import bad.") + ext + " out.lvl");
            EXPECT_EQ(in.status, 2);
            EXPECT_EQ(in.err.rfind("quortool: ", 0), 0u) << in.err;
            EXPECT_EQ(std::count(in.err.begin(), in.err.end(), '\n'), 1) << in.err;
            EXPECT_LT(in.err.size(), 300u) << in.err.substr(0, 300);
            EXPECT_FALSE(tree.Exists("out.lvl"));
        }
    }
    Json absolute = map;
    absolute["tilesets"][0] = {{"firstgid", 1}, {"source", tree.Path("atlas.tsj")}};
    tree.Dir("elsewhere");
    WriteJson("elsewhere/map.tmj", absolute);
    RunResult in = Tool("import elsewhere/map.tmj out.lvl");
    ASSERT_EQ(in.status, 0) << in.err;
    EXPECT_TRUE(SameFile("two.zt1", "out.lvl"));
}

} // namespace
