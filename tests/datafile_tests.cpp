// Loading the data file: the font, tile and sprite sections of each tile set, the shared
// pictures and the exit screen; the wait box; damaged files of every kind; and, through the
// real program, the fallback to the built-in copy and the one-line reports on stderr.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/dos_host.h"
#include "screen/datafile.h"
#include "screen/images.h"
#include "screen/text.h"
#include "ui/tileset.h"
#include "ui/widgets.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// Writes v low byte first. Negative values go through uint32_t, so -1 becomes four 255 bytes and
// -2147483648 becomes 00 00 00 80.
void Put32(Bytes& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; i++)
        b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

// Grows the buffer by four bytes and writes v into them. The builders below use it for each
// section's leading word.
void Append32(Bytes& b, int32_t v) {
    b.resize(b.size() + 4);
    Put32(b, b.size() - 4, v);
}

// Builds a record of width byte, height byte, then w * h pixels of one colour; for example,
// Picture(16, 8, 100) is 130 bytes. Both sizes are cast to a byte, so only values up to 255
// survive.
Bytes Picture(int w, int h, uint8_t colour) {
    Bytes p{static_cast<uint8_t>(w), static_cast<uint8_t>(h)};
    p.resize(2 + static_cast<size_t>(w * h), colour);
    return p;
}

// Tile records are 258 bytes (2 size bytes and 16 x 16 pixels), which is why the offsets below
// step by 258 from a tile section's count word.
Bytes TileRecord(uint8_t colour) {
    return Picture(16, 16, colour);
}

// A small data file: set 0 has 3 tiles and 2 sprites, set 1 one of each, set 2 none. Tiles
// of set t are coloured 10 * (t + 1) + i, sprites 100 + 10 * t + i.
struct DataFileBytes {
    // Offsets of each set's tile-count and sprite-count words, and of the shared pictures' and
    // font's leading words, kept so damage cases can overwrite exactly those places.
    Bytes bytes;
    size_t tileSection[3];
    size_t spriteSection[3];
    size_t shared, font;
};

// Layout in order: a 32-byte header, the font, then each set's tiles followed by its sprites, the
// shared pictures and 3680 exit-screen bytes. The header is filled in last, because the offsets
// are only known once everything is appended.
DataFileBytes GoodDataFile() {
    const int tiles[3] = {3, 1, 0};
    const int sprites[3] = {2, 1, 0};
    DataFileBytes f;
    f.bytes.assign(32, 0);
    // The font's word is 0 and the glyphs follow it, 66 bytes each, so glyph c starts at font + 4
    // + 66 * c.
    f.font = f.bytes.size();
    Append32(f.bytes, 0);
    for (int c = 0; c < 128; c++) {
        Bytes glyph = Picture(8, 8, static_cast<uint8_t>(c));
        f.bytes.insert(f.bytes.end(), glyph.begin(), glyph.end());
    }
    for (int t = 0; t < 3; t++) {
        f.tileSection[t] = f.bytes.size();
        Append32(f.bytes, tiles[t]);
        for (int i = 0; i < tiles[t]; i++) {
            Bytes tile = TileRecord(static_cast<uint8_t>(10 * (t + 1) + i));
            f.bytes.insert(f.bytes.end(), tile.begin(), tile.end());
        }
        f.spriteSection[t] = f.bytes.size();
        Append32(f.bytes, sprites[t]);
        for (int i = 0; i < sprites[t]; i++) {
            // Sprite i measures (16 + 8i) x 8(i + 1), so set 0 gets a 16 x 8 and a 24 x 16 sprite,
            // and a slot that keeps an older sprite shows up by its size as well as its colour.
            Bytes sprite = Picture(16 + 8 * i, 8 * (i + 1), static_cast<uint8_t>(100 + 10 * t + i));
            f.bytes.insert(f.bytes.end(), sprite.begin(), sprite.end());
        }
    }
    f.shared = f.bytes.size();
    // The shared section is read in order: sprite 255 (16 x 16, colour 77), then the menu picture
    // (40 x 30, colour 78).
    Append32(f.bytes, 0);
    for (const Bytes& p : {Picture(16, 16, 77), Picture(40, 30, 78)}) {
        f.bytes.insert(f.bytes.end(), p.begin(), p.end());
    }
    // A varying byte pattern, so an exit screen read from the wrong place would not match.
    for (int i = 0; i < 3680; i++)
        f.bytes.push_back(static_cast<uint8_t>(i * 7));
    // Header words 0, 4 and 8 point at the sprite sections, 16, 20 and 24 at the tile sections, 12
    // at the shared pictures and 28 at the font.
    for (int t = 0; t < 3; t++) {
        Put32(f.bytes, 4 * t, static_cast<int32_t>(f.spriteSection[t]));
        Put32(f.bytes, 16 + 4 * t, static_cast<int32_t>(f.tileSection[t]));
    }
    Put32(f.bytes, 12, static_cast<int32_t>(f.shared));
    Put32(f.bytes, 28, static_cast<int32_t>(f.font));
    return f;
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The loaders keep their results in globals, so every test gets its own directory, mapped as drive
// D, and every picture slot and count is cleared first.
class DataFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("datafile_tests_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        DosHostInit();
        DosMapDrive('D', dir.string());
        DataFile.DataFileDirectory = "D:\\";
        std::memset(Pictures.TileImages, 0, sizeof Pictures.TileImages);
        std::fill(std::begin(Pictures.TileSlotFilled), std::end(Pictures.TileSlotFilled), false);
        std::memset(Pictures.GlyphImages, 0, sizeof Pictures.GlyphImages);
        for (auto& sprite : Pictures.SpriteImages)
            sprite.clear();
        Pictures.Sprite255Image.clear();
        Pictures.MenuPicture.clear();
        Pictures.TileCount = 0;
        Pictures.SpriteCount = 0;
        TheLevel.TilesetIndex = 0;
        // Filling the text screen with '.' makes any wait box left behind show up as a difference.
        ScreenText.assign(1000, '.');
        // A damaged file sets this flag; it is cleared so each load starts from a usable state.
        DataFile.DataFileUnusable = false;
    }
    void TearDown() override {
        DosHostInit();
        fs::remove_all(dir);
    }

    void Install(const Bytes& bytes) { WriteFile(dir / "quoredit.dat", bytes); }

    // LoadTileset reads the set number from TheLevel.TilesetIndex, so it has to be set first.
    static void LoadSet(int16_t index) {
        TheLevel.TilesetIndex = index;
        LoadTileset();
    }

    fs::path dir;
};

TEST_F(DataFileTest, LoadsEachTileSetOverTheSlotsOfTheLastOne) {
    DataFileBytes f = GoodDataFile();
    Install(f.bytes);

    LoadGlyphs();
    EXPECT_EQ(Pictures.GlyphImages[65][0], 8);
    EXPECT_EQ(Pictures.GlyphImages[65][1], 8);
    // Byte 65 is the last pixel of glyph 65, whose colour is its own number.
    EXPECT_EQ(Pictures.GlyphImages[65][65], 65);
    EXPECT_EQ(Pictures.GlyphImages[127][2], 127);

    LoadSet(0);
    EXPECT_EQ(ScreenText, std::string(1000, '.')); // the wait box is gone again
    ASSERT_EQ(Pictures.TileCount, 3);
    // Byte 257 is the last pixel of set 0's tile 2, coloured 10 * 1 + 2 = 12.
    EXPECT_EQ(Pictures.TileImages[2][257], 12);
    EXPECT_TRUE(Pictures.TileSlotFilled[2]);
    EXPECT_FALSE(Pictures.TileSlotFilled[3]);
    ASSERT_EQ(Pictures.SpriteCount, 2);
    EXPECT_EQ(Pictures.SpriteImages[0], Picture(16, 8, 100));
    EXPECT_EQ(Pictures.SpriteImages[1], Picture(24, 16, 101));
    EXPECT_EQ(Pictures.Sprite255Image, Picture(16, 16, 77));
    EXPECT_EQ(Pictures.MenuPicture, Picture(40, 30, 78));

    LoadSet(1);
    EXPECT_EQ(Pictures.TileCount, 1);
    // Set 1's tile 0 is coloured 10 * 2 + 0 = 20, and its sprite 0 is coloured 100 + 10 + 0 = 110.
    EXPECT_EQ(Pictures.TileImages[0][2], 20);
    EXPECT_EQ(Pictures.TileImages[1][2], 11); // slots above the set keep the earlier set's tiles
    EXPECT_EQ(Pictures.SpriteCount, 1);
    EXPECT_EQ(Pictures.SpriteImages[0], Picture(16, 8, 110));
    EXPECT_EQ(Pictures.SpriteImages[1], Picture(24, 16, 101));

    LoadSet(2); // an empty set reads no record and leaves every slot alone
    EXPECT_EQ(Pictures.TileCount, 0);
    EXPECT_EQ(Pictures.SpriteCount, 0);
    EXPECT_EQ(Pictures.TileImages[0][2], 20);
    EXPECT_EQ(Pictures.SpriteImages[0], Picture(16, 8, 110));
    EXPECT_EQ(Pictures.GlyphImages[65][65], 65); // the font is not read again

    // Even with the pictures loaded, the exit screen is the file's last 3680 bytes.
    uint8_t exitScreen[3680];
    EXPECT_EQ(ReadExitScreen(exitScreen), 1);
    EXPECT_TRUE(std::equal(std::begin(exitScreen), std::end(exitScreen), f.bytes.end() - 3680));
}

TEST_F(DataFileTest, WaitBoxIsCentredOnRow12) {
    ShowWaitBox("Please Wait");
    // Rows are 40 characters wide. The box covers zero-based rows 11 to 13 and columns 14 to 26:
    // glyphs 23, 24 and 25 form its top, 26 and 27 its sides, and 28 and 30 its bottom corners.
    // The '.' at each end proves nothing is drawn outside it.
    EXPECT_EQ(ScreenText.substr(11 * 40 + 13, 15),
              std::string(".") + char(23) + std::string(11, char(24)) + char(25) + ".");
    EXPECT_EQ(ScreenText.substr(12 * 40 + 13, 15),
              std::string(".") + char(26) + "Please Wait" + char(27) + ".");
    EXPECT_EQ(ScreenText[13 * 40 + 14], 28);
    EXPECT_EQ(ScreenText[13 * 40 + 26], 30);
}

// Reads the built-in copy the same way Put32 writes, to work out what a fallback load should give.
int32_t BuiltInGet32(size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; i++)
        v |= uint32_t(EmbeddedDataFile[at + size_t(i)]) << (8 * i);
    return int32_t(v);
}

// The counts of set 0 that a damaged file gives, or BuiltIn where the file is too damaged to
// give the font or that tile set, and the built-in copy is read instead.
constexpr int32_t BuiltIn = -1;

// damage changes a good file in place; the two counts are what set 0 should load, or BuiltIn for
// both.
struct DamageCase {
    const char* name;
    std::function<void(DataFileBytes&)> damage;
    int32_t tileCount, spriteCount;
};

TEST_F(DataFileTest, DamagedFilesLoadWithinTheTables) {
    const DamageCase cases[] = {
        {"file cut inside the tiles",
         [](DataFileBytes& f) { f.bytes.resize(f.tileSection[0] + 300); }, 3, 0},
        {"header cut short", [](DataFileBytes& f) { f.bytes.resize(10); }, BuiltIn, BuiltIn},
        {"empty file", [](DataFileBytes& f) { f.bytes.clear(); }, BuiltIn, BuiltIn},
        {"tile offset past the end",
         [](DataFileBytes& f) { Put32(f.bytes, 16, static_cast<int32_t>(f.bytes.size() + 100)); },
         BuiltIn, BuiltIn},
        {"negative offsets",
         [](DataFileBytes& f) {
             // Offsets 0, 12, 16 and 28 are set 0's sprites, the shared pictures, set 0's tiles
             // and the font.
             for (int at : {0, 12, 16, 28})
                 Put32(f.bytes, at, -2147483647 - 1);
         },
         BuiltIn, BuiltIn},
        {"offsets near the largest number",
         [](DataFileBytes& f) {
             for (int at : {0, 12, 16, 28})
                 Put32(f.bytes, at, 2147483647);
         },
         BuiltIn, BuiltIn},
        {"font cut short", [](DataFileBytes& f) { f.bytes.resize(f.font + 4 + 66 * 100); }, BuiltIn,
         BuiltIn},
        {"no glyph has a size",
         [](DataFileBytes& f) {
             for (int c = 0; c < 128; c++)
                 f.bytes[f.font + 4 + 66 * c] = f.bytes[f.font + 4 + 66 * c + 1] = 0;
         },
         BuiltIn, BuiltIn},
        {"one glyph left",
         [](DataFileBytes& f) {
             // Leaving a single sized glyph is enough for the font to be kept, so set 0 still
             // loads from the file.
             for (int c = 0; c < 128; c++)
                 if (c != 'A') f.bytes[f.font + 4 + 66 * c] = f.bytes[f.font + 4 + 66 * c + 1] = 0;
         },
         3, 2},
        {"too many tiles", [](DataFileBytes& f) { Put32(f.bytes, f.tileSection[0], 1000); }, 690,
         2},
        {"negative tile count", [](DataFileBytes& f) { Put32(f.bytes, f.tileSection[0], -5); },
         BuiltIn, BuiltIn},
        {"too many sprites", [](DataFileBytes& f) { Put32(f.bytes, f.spriteSection[0], 19); }, 3,
         18},
        {"negative sprite count", [](DataFileBytes& f) { Put32(f.bytes, f.spriteSection[0], -1); },
         3, 0},
        {"oversized tile and glyph",
         [](DataFileBytes& f) {
             // tileSection + 4 + 258 is tile 1's width byte.
             f.bytes[f.tileSection[0] + 4 + 258] = 17; // tile 1 claims 17 x 16 pixels
             // The second byte of glyph 127's record is its height.
             f.bytes[f.font + 4 + 66 * 127 + 1] = 9;   // glyph 127 claims 8 x 9 pixels
         },
         3, 2},
        {"oversized sprite",
         [](DataFileBytes& f) {
             // Sprite 0 claims 255 x 255 pixels, far more than the file holds.
             f.bytes[f.spriteSection[0] + 4] = 255;
             f.bytes[f.spriteSection[0] + 5] = 255;
         },
         3, 2},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs again for each case to empty the directory and reset every global the
        // previous case filled.
        SetUp();
        DataFileBytes f = GoodDataFile();
        c.damage(f);
        Install(f.bytes);

        LoadGlyphs();
        LoadSet(0);
        // Checking tileCount alone is enough, since every BuiltIn case sets both counts.
        const bool builtIn = c.tileCount == BuiltIn;
        EXPECT_EQ(DataFile.DataFileUnusable, builtIn);
        if (builtIn) {
            // Expected counts come from the built-in copy: header word 16 leads to set 0's tile
            // count, word 0 to its sprite count, and word 28 to the font.
            EXPECT_EQ(Pictures.TileCount, BuiltInGet32(size_t(BuiltInGet32(16))));
            EXPECT_EQ(Pictures.SpriteCount, BuiltInGet32(size_t(BuiltInGet32(0))));
            const uint8_t* glyphA = EmbeddedDataFile + BuiltInGet32(28) + 4 + 66 * 'A';
            EXPECT_TRUE(std::equal(glyphA, glyphA + 66, Pictures.GlyphImages['A']));
        } else {
            EXPECT_EQ(Pictures.TileCount, c.tileCount);
            EXPECT_EQ(Pictures.SpriteCount, c.spriteCount);
        }
        // Every picture held is a complete record, whatever the file claimed.
        for (int i = 0; i < Pictures.SpriteCount; i++) {
            ASSERT_GE(Pictures.SpriteImages[i].size(), 2u);
            EXPECT_EQ(Pictures.SpriteImages[i].size(),
                      2u + Pictures.SpriteImages[i][0] * Pictures.SpriteImages[i][1]);
        }
        for (const Bytes* p : {&Pictures.Sprite255Image, &Pictures.MenuPicture}) {
            ASSERT_GE(p->size(), 2u);
            EXPECT_EQ(p->size(), 2u + (*p)[0] * (*p)[1]);
        }
        // Tiles and glyphs never claim more pixels than their slots hold.
        for (int i = 0; i < Pictures.TileCount; i++)
            EXPECT_LE(Pictures.TileImages[i][0] * Pictures.TileImages[i][1], 256);
        for (const auto& glyph : Pictures.GlyphImages)
            EXPECT_LE(glyph[0] * glyph[1], 64);
        // The exit screen comes from wherever the pictures came from.
        uint8_t exitScreen[3680];
        // Falling back gives the built-in exit screen; otherwise the file must hold 3680 bytes.
        // For example, "file cut inside the tiles" keeps 32 + 8452 + 300 = 8784 bytes and gives 1.
        EXPECT_EQ(ReadExitScreen(exitScreen), builtIn || f.bytes.size() >= 3680 ? 1 : 0);
        if (builtIn) {
            EXPECT_TRUE(std::equal(std::begin(exitScreen), std::end(exitScreen),
                                   EmbeddedDataFile + EmbeddedDataFileSize - 3680));
        }
        // Whichever way the load went, the wait box has to be cleared away.
        EXPECT_EQ(ScreenText, std::string(1000, '.'));
    }
}

// The exit screen is found from the file's length alone: the last 3680 bytes, whatever the
// header says; a file too short to hold one gives none.
TEST_F(DataFileTest, ExitScreenIsTheLast3680BytesOfAFileLongEnough) {
    // Lengths just below, at and just above 3680, plus one far longer.
    for (size_t length : {size_t{3679}, size_t{3680}, size_t{3681}, size_t{9000}}) {
        SCOPED_TRACE(length);
        Bytes bytes(length);
        for (size_t i = 0; i < length; i++)
            bytes[i] = static_cast<uint8_t>(i * 31 + i / 256);
        Install(bytes);
        uint8_t exitScreen[3680];
        int whole = ReadExitScreen(exitScreen);
        if (length < 3680) {
            EXPECT_EQ(whole, 0);
        } else {
            EXPECT_EQ(whole, 1);
            EXPECT_TRUE(
                std::equal(std::begin(exitScreen), std::end(exitScreen), bytes.end() - 3680));
        }
    }
}

TEST_F(DataFileTest, CutTileSectionReadsZerosForTheMissingBytes) {
    DataFileBytes f = GoodDataFile();
    // The cut keeps the 4-byte count and all 258 bytes of tile 0, then 100 bytes of tile 1. The
    // count still says 3, so tile 1 holds bytes 0 to 99 and tile 2 holds only zeros.
    f.bytes.resize(f.tileSection[0] + 4 + 258 + 100); // tile 0 whole, tile 1 partly
    Install(f.bytes);
    LoadSet(0);
    EXPECT_EQ(Pictures.TileImages[0][257], 10);
    EXPECT_EQ(Pictures.TileImages[1][99], 11);
    EXPECT_EQ(Pictures.TileImages[1][100], 0);
    EXPECT_EQ(Pictures.TileImages[2][0], 0);
}

// Runs the real program in `dir` with a script that ends at the main menu; returns its exit
// status and what it wrote on stderr.
int RunProgram(const fs::path& dir, std::string& errors, const std::string& script = "key Esc\n") {
    std::ofstream(dir / "script.txt") << script;
    // Runs in dir, where the data file is installed, discarding stdout and keeping stderr in
    // stderr.txt.
    std::string command = "cd '" + dir.string() + "' && '" QUOREDIT_REPLAY "' script.txt" +
                          " >/dev/null 2>stderr.txt";
    int status = std::system(command.c_str());
    errors = ReadText(dir / "stderr.txt");
    // system returns a wait status; WEXITSTATUS takes the program's exit code out of it.
    return WEXITSTATUS(status);
}

// Counts newlines, so one report that ends in a newline counts as one line.
int CountLines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// First run: no data file at all. Second: a tile count of 5000 and a negative font offset. Third:
// a good file, which must produce no report.
TEST_F(DataFileTest, ProgramReportsMissingOrDamagedFileOnceAndCarriesOn) {
    std::string errors;
    EXPECT_EQ(RunProgram(dir, errors), 0);
    EXPECT_EQ(CountLines(errors), 1) << errors;
    EXPECT_NE(errors.find("built-in"), std::string::npos) << errors;

    DataFileBytes f = GoodDataFile();
    Put32(f.bytes, f.tileSection[0], 5000);
    // A font offset of -8 points before the file, so the file as a whole counts as damaged.
    Put32(f.bytes, 28, -8);
    Install(f.bytes);
    EXPECT_EQ(RunProgram(dir, errors), 0);
    EXPECT_EQ(CountLines(errors), 1) << errors;
    EXPECT_NE(errors.find("damaged"), std::string::npos) << errors;

    Install(GoodDataFile().bytes);
    EXPECT_EQ(RunProgram(dir, errors), 0);
    EXPECT_EQ(errors, "");
}

// A data file that is there but useless shows what no file at all shows: the built-in
// copy's main menu, text and pictures, with one line on stderr that says why.
TEST_F(DataFileTest, ProgramUsesTheBuiltInCopyInPlaceOfAFileItCannotUse) {
    // With no data file installed yet, this first run records the built-in copy's screenshot and
    // screen text as the reference.
    const std::string script = "wait 0.01\nshot shot.png\ntext screen.txt\n";
    std::string errors;
    ASSERT_EQ(RunProgram(dir, errors, script), 0) << errors;
    const std::string shot = ReadText(dir / "shot.png"), screen = ReadText(dir / "screen.txt");
    ASSERT_NE(screen.find("New Level"), std::string::npos) << screen;

    std::ifstream in(DATA_FILE, std::ios::binary);
    const Bytes real{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Bytes garbage(20000);
    for (size_t i = 0; i < garbage.size(); i++)
        garbage[i] = static_cast<uint8_t>((i * 2654435761u) >> 24);
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"cut in half", Bytes(real.begin(), real.begin() + long(real.size() / 2))},
        {"garbage", garbage},
        {"zeros", Bytes(20000, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Install(c.bytes);
        EXPECT_EQ(RunProgram(dir, errors, script), 0);
        EXPECT_EQ(CountLines(errors), 1) << errors;
        EXPECT_NE(errors.find("damaged ("), std::string::npos) << errors;
        EXPECT_NE(errors.find("built-in"), std::string::npos) << errors;
        EXPECT_EQ(ReadText(dir / "screen.txt"), screen);
        // A plain comparison avoids printing whole PNG files when they differ.
        EXPECT_TRUE(ReadText(dir / "shot.png") == shot)
            << "the screen differs from the built-in copy's";
    }
}

} // namespace
