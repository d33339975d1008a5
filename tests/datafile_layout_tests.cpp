// The generated quoredit.dat: its layout as the editor's loaders read it, the font's fixed
// glyphs, the special tiles of each tile set, and mkdat itself (repeatable, strict input).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/dos_host.h"
#include "screen/datafile.h"
#include "screen/images.h"
#include "screen/text.h"
#include "ui/tileset.h"

namespace fs = std::filesystem;

static std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
}

static int32_t Get32(const std::vector<uint8_t>& d, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; i++)
        v |= uint32_t(d.at(at + size_t(i))) << (8 * i);
    return int32_t(v);
}

// The file read the way the editor reads it, with every record's place checked on the way.
struct Layout {
    std::vector<uint8_t> bytes;
    std::vector<std::vector<uint8_t>> tiles[3], sprites[3], glyphs;
    std::vector<uint8_t> sprite255, menu;
    size_t sectionsEnd = 32; // the end of the last byte any section uses
};

static const size_t ExitSize = 3680;

static std::vector<uint8_t> Record(Layout& l, size_t& at) {
    size_t w = l.bytes.at(at), h = l.bytes.at(at + 1);
    EXPECT_LE(w * h, 32767u);
    EXPECT_LE(at + 2 + w * h, l.bytes.size());
    std::vector<uint8_t> r(l.bytes.begin() + long(at), l.bytes.begin() + long(at + 2 + w * h));
    at += 2 + w * h;
    l.sectionsEnd = std::max(l.sectionsEnd, at);
    return r;
}

static Layout ReadLayout(const std::vector<uint8_t>& bytes) {
    Layout l;
    l.bytes = bytes;
    for (int s = 0; s < 3; s++) {
        size_t p = size_t(Get32(bytes, size_t(16 + 4 * s)));
        int32_t count = Get32(bytes, p);
        EXPECT_GE(count, 0);
        EXPECT_LE(count, 690);
        for (int32_t i = 0; i < count; i++) {
            size_t at = p + 4 + 258 * size_t(i);
            l.tiles[s].emplace_back(bytes.begin() + long(at), bytes.begin() + long(at + 258));
            l.sectionsEnd = std::max(l.sectionsEnd, at + 258);
        }
        p = size_t(Get32(bytes, size_t(4 * s)));
        count = Get32(bytes, p);
        EXPECT_GE(count, 0);
        EXPECT_LE(count, 18);
        size_t at = p + 4;
        for (int32_t i = 0; i < count; i++)
            l.sprites[s].push_back(Record(l, at));
    }
    size_t at = size_t(Get32(bytes, 12)) + 4;
    l.sprite255 = Record(l, at);
    l.menu = Record(l, at);
    size_t p = size_t(Get32(bytes, 28));
    for (int c = 0; c < 128; c++) {
        at = p + 4 + 66 * size_t(c);
        l.glyphs.emplace_back(bytes.begin() + long(at), bytes.begin() + long(at + 66));
        l.sectionsEnd = std::max(l.sectionsEnd, at + 66);
    }
    return l;
}

class DataFileLayout : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        Bytes = new std::vector<uint8_t>(ReadBytes(DATA_FILE));
        File = new Layout(ReadLayout(*Bytes));
    }
    static void TearDownTestSuite() {
        delete File;
        delete Bytes;
    }
    static std::vector<uint8_t>* Bytes;
    static Layout* File;
};
std::vector<uint8_t>* DataFileLayout::Bytes = nullptr;
Layout* DataFileLayout::File = nullptr;

TEST_F(DataFileLayout, SectionsLieInsideTheFileAndLeaveTheExitScreenAlone) {
    ASSERT_GT(Bytes->size(), 32 + ExitSize);
    for (size_t field = 0; field < 32; field += 4) {
        int32_t offset = Get32(*Bytes, field);
        EXPECT_GE(offset, 32) << "header field " << field;
        EXPECT_LE(size_t(offset) + 4, Bytes->size() - ExitSize) << "header field " << field;
    }
    // The exit screen is found from the file's length alone, so no section may reach into
    // the last 3680 bytes.
    EXPECT_LE(File->sectionsEnd, Bytes->size() - ExitSize);
}

TEST_F(DataFileLayout, EveryTileAndGlyphHasItsFixedSize) {
    for (int s = 0; s < 3; s++)
        for (size_t i = 0; i < File->tiles[s].size(); i++) {
            EXPECT_EQ(File->tiles[s][i][0], 16) << "set " << s << " tile " << i;
            EXPECT_EQ(File->tiles[s][i][1], 16) << "set " << s << " tile " << i;
        }
    for (int c = 0; c < 128; c++) {
        EXPECT_EQ(File->glyphs[size_t(c)][0], 8) << "glyph " << c;
        EXPECT_EQ(File->glyphs[size_t(c)][1], 8) << "glyph " << c;
    }
}

TEST_F(DataFileLayout, TileSetsHoldWholeRowsAndEveryCountedTile) {
    // The largest tile number each set's statistics table counts or its border uses, and
    // the number of sprite slots the table draws.
    const size_t highestTile[3] = {248, 306, 245}, spritesNeeded[3] = {10, 7, 13};
    for (int s = 0; s < 3; s++) {
        size_t count = File->tiles[s].size();
        EXPECT_EQ(count % 13, 0u) << "set " << s;
        EXPECT_GE(count, 13u * 9) << "set " << s;
        EXPECT_GT(count, highestTile[s]) << "set " << s;
        EXPECT_GE(File->sprites[s].size(), spritesNeeded[s]) << "set " << s;
    }
}

TEST_F(DataFileLayout, SpritesAreSeeThroughAroundTheirShape) {
    auto check = [](const std::vector<uint8_t>& r, const std::string& what) {
        ASSERT_GT(r[0] * r[1], 0) << what;
        size_t clear = 0;
        for (size_t i = 2; i < r.size(); i++)
            clear += r[i] == 255;
        EXPECT_GT(clear, 0u) << what;
        EXPECT_LT(clear, r.size() - 2) << what;
    };
    for (int s = 0; s < 3; s++)
        for (size_t i = 0; i < File->sprites[s].size(); i++)
            check(File->sprites[s][i], "set " + std::to_string(s) + " sprite " + std::to_string(i));
    check(File->sprite255, "sprite 255");
}

TEST_F(DataFileLayout, MenuPictureFitsBesideTheMenuFrame) {
    EXPECT_GT(File->menu[0], 0);
    EXPECT_GT(File->menu[1], 0);
    EXPECT_LE(File->menu[1], 200);
    // Drawn at (1, 0), it must not poke out past the screen.
    EXPECT_LE(1 + File->menu[0], 320);
}

TEST_F(DataFileLayout, ExitScreenTextIsVisible) {
    const uint8_t* cells = Bytes->data() + Bytes->size() - ExitSize;
    int written = 0;
    for (size_t k = 0; k < ExitSize / 2; k++) {
        uint8_t ch = cells[2 * k], attribute = cells[2 * k + 1];
        if (ch == ' ' || ch == 0 || ch == 255) continue;
        written++;
        // Ink and background differ, or the character could not be seen.
        EXPECT_NE(attribute & 0x0F, (attribute >> 4) & 0x07) << "cell " << k;
    }
    EXPECT_GT(written, 80 * 2) << "more than a frame";
}

static bool Ink(const std::vector<uint8_t>& glyph, int x, int y) {
    return glyph[size_t(2 + 8 * y + x)] != 255;
}

TEST_F(DataFileLayout, FramePiecesJoinIntoClosedBoxes) {
    const std::vector<std::vector<uint8_t>>& g = File->glyphs;
    // Pieces that stand side by side: the right column of one continues in the left column
    // of the next, row by row.
    const int across[][2] = {{23, 24}, {24, 24}, {24, 25}, {28, 29},
                             {29, 29}, {29, 30}, {26, 32}, {32, 27}};
    for (auto& pair : across)
        for (int y = 0; y < 8; y++)
            EXPECT_EQ(Ink(g[size_t(pair[0])], 7, y), Ink(g[size_t(pair[1])], 0, y))
                << pair[0] << " beside " << pair[1] << ", row " << y;
    // Pieces that stand one above the other.
    const int down[][2] = {{23, 26}, {26, 26}, {26, 28}, {25, 27},
                           {27, 27}, {27, 30}, {24, 32}, {32, 29}};
    for (auto& pair : down)
        for (int x = 0; x < 8; x++)
            EXPECT_EQ(Ink(g[size_t(pair[0])], x, 7), Ink(g[size_t(pair[1])], x, 0))
                << pair[0] << " above " << pair[1] << ", column " << x;
}

TEST_F(DataFileLayout, GlyphsWithARoleOrAPrintableCharacterAreDrawn) {
    const std::vector<std::vector<uint8_t>>& g = File->glyphs;
    auto inkCount = [&](int c) {
        int n = 0;
        for (int i = 2; i < 66; i++)
            n += g[size_t(c)][size_t(i)] != 255;
        return n;
    };
    EXPECT_EQ(inkCount(32), 0) << "the blank must be all background";
    std::vector<int> drawn = {9, 10, 11, 12, 15, 17, 19, 21, 127};
    for (int c = 23; c <= 30; c++)
        drawn.push_back(c);
    for (int c = 33; c <= 126; c++)
        drawn.push_back(c);
    for (int c : drawn)
        EXPECT_GT(inkCount(c), 0) << "glyph " << c;
    // The four pointer frames are different pictures, so that the pointer moves.
    std::set<std::vector<uint8_t>> frames(g.begin() + 9, g.begin() + 13);
    EXPECT_EQ(frames.size(), 4u);
    // The cursor "_" sits on the bottom row, where it does not hide the letter before it.
    EXPECT_TRUE(Ink(g[95], 3, 7));
}

// Text glyphs keep their top row and left column clear: the blank row parts a descender from
// the capitals of the text row below, the blank column parts neighbouring letters. White (15)
// counts as clear, for the rim that R and L carry over tiles.
TEST_F(DataFileLayout, TextGlyphsKeepLinesAndLettersApart) {
    const std::vector<std::vector<uint8_t>>& g = File->glyphs;
    auto clear = [&](int c, int x, int y) {
        uint8_t colour = g[size_t(c)][size_t(2 + 8 * y + x)];
        return colour == 255 || colour == 15;
    };
    for (int c = 33; c <= 126; c++)
        for (int k = 0; k < 8; k++) {
            EXPECT_TRUE(clear(c, k, 0)) << "glyph " << c << " reaches the row above, column " << k;
            EXPECT_TRUE(clear(c, 0, k)) << "glyph " << c << " touches the letter before, row " << k;
        }
}

// Every place of a tile sheet shows something: only the empty background 143 is a bare cell
// of the set's background colour.
TEST_F(DataFileLayout, NoTileButTheEmptyOneIsBareBackground) {
    for (int set = 0; set < 3; set++) {
        const std::vector<std::vector<uint8_t>>& tiles = File->tiles[set];
        for (size_t t = 0; t < tiles.size(); t++) {
            if (t == 143) continue;
            EXPECT_NE(tiles[t], tiles[143]) << "set " << set << ", tile " << t;
        }
    }
}

TEST_F(DataFileLayout, SpecialTilesAreDistinctPictures) {
    struct SetTiles {
        int set;
        int border;
        std::vector<int> special; // point items first, then the other counted and marked tiles
    };
    const SetTiles sets[] = {
        {0, 144, {202, 203, 201, 204, 205, 175, 176, 222, 238, 242, 246}},
        {1, 144, {202, 203, 201, 204, 205, 175, 176}},
        {2, 245, {209, 211, 210, 212, 213, 214, 216, 215}},
    };
    for (const SetTiles& t : sets) {
        const std::vector<std::vector<uint8_t>>& tiles = File->tiles[t.set];
        const std::vector<uint8_t>& empty = tiles[143];
        std::set<uint8_t> emptyColours(empty.begin() + 2, empty.end());
        EXPECT_EQ(emptyColours.size(), 1u) << "set " << t.set << ": tile 143 must be plain";
        std::set<std::vector<uint8_t>> seen{empty, tiles[size_t(t.border)]};
        EXPECT_EQ(seen.size(), 2u) << "set " << t.set << ": the border looks empty";
        for (int n : t.special) {
            EXPECT_TRUE(seen.insert(tiles[size_t(n)]).second)
                << "set " << t.set << ": tile " << n << " looks like another special tile";
        }
    }
    // In tile set 1, tile 306 counts as the same item as 201 and looks like it.
    EXPECT_EQ(File->tiles[1][306], File->tiles[1][201]);
}

// ---- mkdat ---------------------------------------------------------------------------------

class Mkdat : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("mkdat_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        fs::copy(fs::path(TEST_SOURCE_DIR) / ".." / "data", dir / "data",
                 fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir); }
    int Run(std::string* errors = nullptr) {
        std::string cmd = std::string(MKDAT) + " " + (dir / "data").string() + " " +
                          (dir / "out.dat").string() + " " + (dir / "out.cpp").string() + " 2>" +
                          (dir / "err.txt").string();
        int status = std::system(cmd.c_str());
        if (errors) {
            std::ifstream in(dir / "err.txt");
            std::getline(in, *errors);
        }
        return status;
    }
    fs::path dir;
};

TEST_F(Mkdat, BuildsTheSameFileEveryTime) {
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(ReadBytes((dir / "out.dat").string()), ReadBytes(DATA_FILE));
    std::ifstream cpp(dir / "out.cpp");
    std::string source((std::istreambuf_iterator<char>(cpp)), std::istreambuf_iterator<char>());
    EXPECT_NE(
        source.find("EmbeddedDataFileSize = " + std::to_string(ReadBytes(DATA_FILE).size()) + ";"),
        std::string::npos);
}

TEST_F(Mkdat, RefusesBrokenSourcesWithTheirPlace) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* expected; // part of the message
    };
    static const std::string longLine = std::string(81, 'x') + "\n";
    const Case cases[] = {
        {"font.txt", "glyph 65 'A'\n.", "glyph 65 'A'\n..", "font.txt:"},
        {"font.txt", "glyph 66 'B'\n", "glyph 65 'B'\n", "appears twice"},
        {"font.txt", "glyph 67 'C'\n.", "glyph 67 'C'\nX", "no ink"},
        {"exit_colours.txt", "key f 1B", "key f 1", "exit_colours.txt:"},
        {"exit.txt", "\n", longLine.c_str(), "longer than 80"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir / "data");
        fs::copy(fs::path(TEST_SOURCE_DIR) / ".." / "data", dir / "data",
                 fs::copy_options::recursive);
        fs::path file = dir / "data" / c.file;
        std::string text = [&] {
            std::ifstream in(file);
            return std::string((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        }();
        size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        std::ofstream(file) << text;
        std::string errors;
        EXPECT_NE(Run(&errors), 0) << c.file << ": " << c.to;
        EXPECT_NE(errors.find(c.expected), std::string::npos) << errors;
    }
}

// ---- Through the editor's own loaders --------------------------------------------------------

// Our file as the editor loads it: from the program's folder, and from the copy built into the
// programs when the folder has none. Both must show exactly the file's pictures.
class LoadedDataFile : public DataFileLayout, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        empty = fs::temp_directory_path() / ("loaded_data_file_" + std::to_string(::getpid()));
        fs::create_directories(empty);
        DosHostInit();
        DosMapDrive('D', GetParam() ? fs::path(DATA_FILE).parent_path().string() : empty.string());
        DataFile.DataFileDirectory = "D:\\";
        ScreenText.assign(1000, ' ');
    }
    void TearDown() override {
        DosHostInit();
        fs::remove_all(empty);
    }
    fs::path empty;
};

TEST_P(LoadedDataFile, LoadersReadEveryPictureOfTheFile) {
    LoadGlyphs();
    for (int c = 0; c < 128; c++)
        ASSERT_EQ(std::vector<uint8_t>(Pictures.GlyphImages[c], Pictures.GlyphImages[c] + 66),
                  File->glyphs[size_t(c)])
            << "glyph " << c;
    for (int16_t set = 0; set < 3; set++) {
        TheLevel.TilesetIndex = set;
        LoadTileset();
        ASSERT_EQ(Pictures.TileCount, int32_t(File->tiles[set].size())) << "set " << set;
        for (int32_t i = 0; i < Pictures.TileCount; i++)
            ASSERT_EQ(std::vector<uint8_t>(Pictures.TileImages[i], Pictures.TileImages[i] + 258),
                      File->tiles[set][size_t(i)])
                << "set " << set << " tile " << i;
        ASSERT_EQ(Pictures.SpriteCount, int32_t(File->sprites[set].size())) << "set " << set;
        for (int32_t i = 0; i < Pictures.SpriteCount; i++)
            EXPECT_EQ(Pictures.SpriteImages[i], File->sprites[set][size_t(i)])
                << "set " << set << " sprite " << i;
        EXPECT_EQ(Pictures.Sprite255Image, File->sprite255);
        EXPECT_EQ(Pictures.MenuPicture, File->menu);
    }
}

INSTANTIATE_TEST_SUITE_P(FromFolderAndBuiltIn, LoadedDataFile, ::testing::Values(true, false));
