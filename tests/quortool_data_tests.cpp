// quortool unpack, pack and sheet, run as a user runs them: the round trip of our own data
// file, pictures in other colours, the tile sheet, and one clear line for every bad input.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

static std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
}

static std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

static void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

static int32_t Get32(const std::vector<uint8_t>& d, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; i++)
        v |= uint32_t(d.at(at + size_t(i))) << (8 * i);
    return int32_t(v);
}

// The raw palette indices of an 8-bit indexed PNG.
static bool ReadIndexedPng(const fs::path& path, int& w, int& h, std::vector<uint8_t>& px) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_read_png(png, info, PNG_TRANSFORM_PACKING, nullptr);
    bool indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
    w = int(png_get_image_width(png, info));
    h = int(png_get_image_height(png, info));
    png_bytepp rows = png_get_rows(png, info);
    px.clear();
    for (int y = 0; y < h; y++)
        px.insert(px.end(), rows[y], rows[y] + w);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return indexed;
}

class QuortoolData : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("quortool_data_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs quortool with `args`; returns its exit status and keeps what it wrote on stderr.
    int Run(const std::string& args) {
        std::string cmd = std::string(QUORTOOL) + " " + args + " 2>" + (dir / "err").string();
        int status = std::system(cmd.c_str());
        errors = ReadText(dir / "err");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Path(const std::string& name) { return (dir / name).string(); }
    void Unpack() {
        ASSERT_EQ(Run(std::string("unpack ") + DATA_FILE + " " + Path("un")), 0) << errors;
    }

    fs::path dir;
    std::string errors;
};

TEST_F(QuortoolData, UnpackThenPackGivesTheSameFile) {
    Unpack();
    for (const char* name : {"index.txt", "font.png", "tiles0.png", "tiles1.png", "tiles2.png",
                             "sprites0.png", "sprites1.png", "sprites2.png", "sprite255.png",
                             "menu.png", "exit.txt", "exit_attributes.txt", "names.txt"})
        EXPECT_TRUE(fs::exists(dir / "un" / name)) << name;
    ASSERT_EQ(Run("pack " + Path("un") + " " + Path("again.dat")), 0) << errors;
    EXPECT_EQ(ReadBytes(dir / "again.dat"), ReadBytes(DATA_FILE));
    // The exit screen's text reads as text: the frame's corner is a box-drawing character.
    std::string exitText = ReadText(dir / "un" / "exit.txt");
    EXPECT_EQ(exitText.substr(0, 3), "\xE2\x95\x94");
    // The names come out as they went in from data/.
    EXPECT_EQ(ReadText(dir / "un" / "names.txt"),
              ReadText(fs::path(TEST_SOURCE_DIR) / ".." / "data" / "names.txt"));
}

// A folder without names.txt packs into a file without names, which unpacks without one.
TEST_F(QuortoolData, PackWithoutNamesLeavesThemOut) {
    Unpack();
    fs::remove(dir / "un" / "names.txt");
    ASSERT_EQ(Run("pack " + Path("un") + " " + Path("plain.dat")), 0) << errors;
    const std::vector<uint8_t> plain = ReadBytes(dir / "plain.dat");
    EXPECT_LT(plain.size(), ReadBytes(DATA_FILE).size());
    ASSERT_EQ(Run("unpack " + Path("plain.dat") + " " + Path("un2")), 0) << errors;
    EXPECT_FALSE(fs::exists(dir / "un2" / "names.txt"));
}

// A pack that cannot finish (the disk fills up half way: a small file size limit, with the
// signal it raises ignored) reports it and leaves the old data file whole.
TEST_F(QuortoolData, AFailedPackKeepsTheOldDataFile) {
    Unpack();
    const std::vector<uint8_t> old = {1, 2, 3};
    {
        std::ofstream out(dir / "old.dat", std::ios::binary);
        out.write(reinterpret_cast<const char*>(old.data()), 3);
    }
    const std::string cmd = "trap '' XFSZ; ulimit -f 8; " + std::string(QUORTOOL) + " pack " +
                            Path("un") + " " + Path("old.dat") + " 2>" + Path("err");
    const int status = std::system(cmd.c_str());
    errors = ReadText(dir / "err");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
    EXPECT_NE(errors.find("cannot be written"), std::string::npos) << errors;
    EXPECT_EQ(ReadBytes(dir / "old.dat"), old);
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(QuortoolData, UnpackedPicturesShowTheFilesPixels) {
    Unpack();
    std::vector<uint8_t> dat = ReadBytes(DATA_FILE);
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    ASSERT_TRUE(ReadIndexedPng(dir / "un" / "tiles2.png", w, h, px));
    // Tile 245 of set 2 (row 18, column 11) at its place in the sheet.
    size_t tiles = size_t(Get32(dat, 24));
    EXPECT_EQ(w, 208);
    EXPECT_EQ(h, 16 * Get32(dat, tiles) / 13);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            ASSERT_EQ(px[size_t((18 * 16 + y) * w + 11 * 16 + x)],
                      dat[tiles + 4 + 258 * 245 + 2 + size_t(16 * y + x)])
                << x << "," << y;
}

// The editor reads tiles and glyphs as fixed blocks and never looks at their size bytes, so
// odd size bytes there change nothing of what unpack shows.
TEST_F(QuortoolData, TileAndGlyphSizeBytesDoNotMatter) {
    std::vector<uint8_t> dat = ReadBytes(DATA_FILE);
    std::vector<uint8_t> odd = dat;
    size_t glyph65 = size_t(Get32(dat, 28)) + 4 + 66 * 65, tile0 = size_t(Get32(dat, 16)) + 4;
    odd[glyph65] = odd[glyph65 + 1] = 200;
    odd[tile0] = odd[tile0 + 1] = 1;
    std::ofstream(dir / "odd.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(odd.data()), std::streamsize(odd.size()));
    ASSERT_EQ(Run("unpack " + Path("odd.dat") + " " + Path("un")), 0) << errors;
    ASSERT_EQ(Run("sheet " + Path("odd.dat") + " 0 " + Path("sheet.png")), 0) << errors;
    ASSERT_EQ(Run("pack " + Path("un") + " " + Path("again.dat")), 0) << errors;
    EXPECT_EQ(ReadBytes(dir / "again.dat"), dat);
}

// A picture in true colour, with a see-through corner, replaces the player's start.
TEST_F(QuortoolData, PackMapsTrueColourPicturesToThePalette) {
    Unpack();
    std::string index = ReadText(dir / "un" / "index.txt");
    size_t at = index.find("\nsprite255 ");
    ASSERT_NE(at, std::string::npos);
    index.replace(at + 1, index.find('\n', at + 1) - at - 1, "sprite255 4 1");
    WriteText(dir / "un" / "index.txt", index);
    // Pure red, nearly pure green, white, and a see-through pixel.
    const uint8_t rgba[4 * 4] = {255, 0, 0, 255, 4, 250, 6, 255, 255, 255, 255, 255, 9, 9, 9, 0};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 4;
    image.height = 1;
    image.format = PNG_FORMAT_RGBA;
    ASSERT_TRUE(
        png_image_write_to_file(&image, Path("un/sprite255.png").c_str(), 0, rgba, 0, nullptr));
    ASSERT_EQ(Run("pack " + Path("un") + " " + Path("new.dat")), 0) << errors;
    std::vector<uint8_t> dat = ReadBytes(dir / "new.dat");
    size_t shared = size_t(Get32(dat, 12)) + 4;
    std::vector<uint8_t> record(dat.begin() + long(shared), dat.begin() + long(shared + 6));
    // 40 is bright red, 48 bright green, 15 white (255 would be see-through), 255 clear.
    EXPECT_EQ(record, (std::vector<uint8_t>{4, 1, 40, 48, 15, 255}));
}

TEST_F(QuortoolData, SheetShowsTheTilesAsThePickerDoes) {
    ASSERT_EQ(Run(std::string("sheet ") + DATA_FILE + " 0 " + Path("sheet.png")), 0) << errors;
    std::vector<uint8_t> dat = ReadBytes(DATA_FILE);
    size_t tiles = size_t(Get32(dat, 16));
    int count = Get32(dat, tiles);
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    ASSERT_TRUE(ReadIndexedPng(dir / "sheet.png", w, h, px));
    int rows = (count + 12) / 13;
    ASSERT_EQ(h, 17 * rows - 1);
    int left = w - (17 * 13 - 1);
    ASSERT_GE(left, 8 * 3) << "room for three-digit tile numbers";
    // Tile 143 (row 11, column 0) and tile 205 (row 15, column 10), one pixel apart.
    for (int tile : {143, 205}) {
        int x0 = left + 17 * (tile % 13), y0 = 17 * (tile / 13);
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++)
                ASSERT_EQ(px[size_t((y0 + y) * w + x0 + x)],
                          dat[tiles + 4 + 258 * size_t(tile) + 2 + size_t(16 * y + x)])
                    << "tile " << tile;
        EXPECT_EQ(px[size_t((y0 + 16) * w + x0)], 255) << "gap below tile " << tile;
        EXPECT_EQ(px[size_t(y0 * w + x0 + 16)], 255) << "gap right of tile " << tile;
    }
    // Something is written beside every row, and nothing beside the gaps.
    for (int row = 0; row < rows; row++) {
        int ink = 0;
        for (int y = 17 * row; y < 17 * row + 16; y++)
            for (int x = 0; x < left; x++)
                ink += px[size_t(y * w + x)] != 255;
        EXPECT_GT(ink, 0) << "row " << row;
    }
}

// Every bad input ends with exit status 2 and one line on stderr.
TEST_F(QuortoolData, BadInputGetsOneClearLine) {
    Unpack();
    std::string index = ReadText(dir / "un" / "index.txt");
    std::string tooManySprites = index;
    for (int k = 0; k < 19; k++)
        tooManySprites += "sprite 1 0 0 16 16\n";
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = index;
        size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) s.replace(at, from.size(), to);
        return s;
    };
    std::vector<uint8_t> dat = ReadBytes(DATA_FILE);
    std::vector<uint8_t> hugeCount = dat;
    size_t tiles = size_t(Get32(dat, 16));
    hugeCount[tiles] = 0xE8, hugeCount[tiles + 1] = 0x03, hugeCount[tiles + 2] = 0,
    hugeCount[tiles + 3] = 0;

    struct Case {
        const char* what;
        std::string indexText;         // written to index.txt when not empty
        std::vector<uint8_t> datBytes; // written to bad.dat when not empty
        std::string args;
        const char* expected;
    };
    const std::string pack = "pack " + Path("un") + " " + Path("out.dat");
    const Case cases[] = {
        {"too many tiles", replaced("tiles 0 260", "tiles 0 691"), {}, pack, "690"},
        {"too many sprites", tooManySprites, {}, pack, "18"},
        {"a sprite over 255 pixels", index + "sprite 2 0 0 256 16\n", {}, pack, "255"},
        {"a menu over 255 pixels", replaced("\nmenu 255 ", "\nmenu 300 "), {}, pack, "255"},
        {"a tile sheet of the wrong size",
         replaced("tiles 0 260", "tiles 0 273"),
         {},
         pack,
         "tiles0.png"},
        {"a sprite past the sheet", index + "sprite 0 4000 0 16 16\n", {}, pack, "sprites0.png"},
        {"an unknown line", index + "tile 0 1\n", {}, pack, "not understood"},
        {"a header pointing outside", "", std::vector<uint8_t>(4000, 0xFF),
         "unpack " + Path("bad.dat") + " " + Path("out"), "bad.dat"},
        {"a tile count past the table", "", hugeCount,
         "unpack " + Path("bad.dat") + " " + Path("out"), "1000"},
        {"a file too short", "", std::vector<uint8_t>(20, 0),
         "sheet " + Path("bad.dat") + " 0 " + Path("s.png"), "too short"},
        {"a missing file", "", {}, "unpack " + Path("none.dat") + " " + Path("out"), "none.dat"},
        {"a tile set that does not exist",
         "",
         {},
         std::string("sheet ") + DATA_FILE + " 3 " + Path("s.png"),
         "0, 1 and 2"},
    };
    for (const Case& c : cases) {
        WriteText(dir / "un" / "index.txt", c.indexText.empty() ? index : c.indexText);
        if (!c.datBytes.empty())
            std::ofstream(dir / "bad.dat", std::ios::binary)
                .write(reinterpret_cast<const char*>(c.datBytes.data()),
                       std::streamsize(c.datBytes.size()));
        EXPECT_EQ(Run(c.args), 2) << c.what;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << c.what << ": " << errors;
        EXPECT_EQ(errors.rfind("quortool: ", 0), 0u) << c.what << ": " << errors;
        EXPECT_NE(errors.find(c.expected), std::string::npos) << c.what << ": " << errors;
    }
    // A damaged picture: the PNG signature, then a cut-off header.
    std::string png = ReadText(dir / "un" / "font.png");
    WriteText(dir / "un" / "font.png", png.substr(0, 30));
    EXPECT_EQ(Run(pack), 2);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("font.png"), std::string::npos) << errors;
    WriteText(dir / "un" / "font.png", png);
    // Broken exit screen sources.
    WriteText(dir / "un" / "index.txt", index);
    std::string text = ReadText(dir / "un" / "exit.txt");
    WriteText(dir / "un" / "exit.txt", text.substr(text.find('\n') + 1));
    EXPECT_EQ(Run(pack), 2);
    EXPECT_NE(errors.find("exit.txt"), std::string::npos) << errors;
}

// A picture or text file that cannot be written (here each one in turn is /dev/full, a full
// disk) ends the command with status 2 and one line naming that file; libpng's own report of
// the failed write is never printed beside it.
TEST_F(QuortoolData, FilesThatCannotBeWrittenAreOneClearLine) {
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
    EXPECT_EQ(Run(std::string("sheet ") + DATA_FILE + " 0 /dev/full"), 2);
    EXPECT_EQ(errors, "quortool: /dev/full: cannot be written\n");

    for (const char* name :
         {"font.png", "tiles1.png", "exit.txt", "exit_attributes.txt", "index.txt"}) {
        SCOPED_TRACE(name);
        fs::remove_all(dir / "un");
        fs::create_directories(dir / "un");
        fs::create_symlink("/dev/full", dir / "un" / name);
        EXPECT_EQ(Run(std::string("unpack ") + DATA_FILE + " " + Path("un")), 2);
        EXPECT_EQ(errors, "quortool: " + Path("un/" + std::string(name)) + ": cannot be written\n");
        EXPECT_TRUE(fs::is_symlink(dir / "un" / name));
    }
}

// Every file of the folder that is there but cannot be read stops the pack with one line that
// names it, and no data file is written. For names.txt this matters most: left out, the data
// file would simply have no names, a success that loses them. The kinds of unreadable: a
// folder, a link that leads to itself, a FIFO (never waited on), a regular file whose reading
// fails (the process's own memory file, an I/O error at its start even for root), and a file
// larger than anything quortool reads.
TEST_F(QuortoolData, AFileOfTheFolderThatCannotBeReadStopsThePack) {
    Unpack();
    const fs::path un = dir / "un";
    for (const char* name : {"names.txt", "index.txt", "font.png", "tiles1.png", "sprites2.png",
                             "menu.png", "exit.txt", "exit_attributes.txt"}) {
        const std::string kept = ReadText(un / name);
        for (const char* kind : {"folder", "loop", "fifo", "unreadable", "huge"}) {
            SCOPED_TRACE(std::string(name) + " as " + kind);
            fs::remove(un / name);
            const std::string k = kind;
            if (k == "folder") fs::create_directory(un / name);
            if (k == "loop") fs::create_symlink(name, un / name);
            if (k == "fifo" && mkfifo((un / name).c_str(), 0644) != 0) FAIL() << "no FIFO";
            if (k == "unreadable") fs::create_symlink("/proc/self/mem", un / name);
            if (k == "huge") {
                WriteText(un / name, "");
                fs::resize_file(un / name, uintmax_t{65} << 20);
            }
            EXPECT_EQ(Run("pack " + Path("un") + " " + Path("out.dat")), 2);
            EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
            EXPECT_EQ(errors.rfind("quortool: " + (un / name).string() + ": ", 0), 0u) << errors;
            EXPECT_FALSE(fs::exists(dir / "out.dat"));
            fs::remove(un / name);
        }
        WriteText(un / name, kept);
    }
    // The folder itself must be one.
    for (const std::string& notFolder : {Path("un/index.txt"), Path("none")}) {
        EXPECT_EQ(Run("pack " + notFolder + " " + Path("out.dat")), 2);
        EXPECT_EQ(errors.rfind("quortool: " + notFolder + ": ", 0), 0u) << errors;
    }
    ASSERT_EQ(Run("pack " + Path("un") + " " + Path("out.dat")), 0) << errors;
    EXPECT_EQ(ReadBytes(dir / "out.dat"), ReadBytes(DATA_FILE));
}

// sheet and unpack write each file whole under a temporary name and rename it into place, as
// render and pack do: when the disk fills up half way (a small file size limit, with the signal
// it raises ignored), every file they would replace is either as it was or complete, and no
// temporary file is left.
TEST_F(QuortoolData, AFailedSheetOrUnpackKeepsTheOldFiles) {
    ASSERT_EQ(Run(std::string("unpack ") + DATA_FILE + " " + Path("whole")), 0) << errors;
    ASSERT_EQ(Run(std::string("sheet ") + DATA_FILE + " 1 " + Path("whole/sheet.png")), 0);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir / "whole"))
        names.push_back(e.path().filename().string());
    fs::create_directories(dir / "un");
    for (const std::string& name : names)
        WriteText(dir / "un" / name, "old " + name);
    struct Case {
        std::string args;
    } cases[] = {{std::string("sheet ") + DATA_FILE + " 1 " + Path("un/sheet.png")},
                 {std::string("unpack ") + DATA_FILE + " " + Path("un")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string cmd = "trap '' XFSZ; ulimit -f 8; " + std::string(QUORTOOL) + " " +
                                c.args + " 2>" + Path("err");
        const int status = std::system(cmd.c_str());
        errors = ReadText(dir / "err");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
        EXPECT_NE(errors.find("cannot be written"), std::string::npos) << errors;
        int old = 0;
        for (const std::string& name : names) {
            const std::string now = ReadText(dir / "un" / name);
            old += now == "old " + name;
            EXPECT_TRUE(now == "old " + name || now == ReadText(dir / "whole" / name)) << name;
        }
        EXPECT_GT(old, 0) << "the limit stopped nothing";
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(dir / "un"))
            left.push_back(e.path().filename().string());
        EXPECT_EQ(left.size(), names.size()) << "a temporary file is left";
    }
}
