// The level file codec: the exact bytes of saved levels, decoding of runs anywhere in the
// word stream, files that end early or are not levels, and saves that must not lose data.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>

#include "level/level.h"
#include "level/levelfile.h"
#include "level/levelformat.h"
#include "level_codec.h"
#include "platform/dos_host.h"
#include "platform/platform.h"
#include "screen/datafile.h"
#include "temp_tree.h"

using Bytes = std::vector<uint8_t>;

static void AddWord(Bytes& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v & 0xFF));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

// A level file with the given size, header numbers and coded words from offset 20 on.
using levelcodec::LevelBytes;

static uint16_t WordAt(const Bytes& b, size_t offset) {
    return static_cast<uint16_t>(b[offset] | b[offset + 1] << 8);
}

class LevelFileTest : public ::testing::Test {
  protected:
    TempTree tree;
    void SetUp() override {
        DosHostInit();
        DosMapDrive('D', tree.root);
        TheLevel.TilesetIndex = 0;
        TheLevel.LevelSaved = 1;
    }
    void TearDown() override {
        DosHostInit();
        TheLevel.LevelWidth = 20;
        TheLevel.LevelHeight = 13;
        TheLevel.LevelSaved = 1;
    }

    // Makes a level of the given size whose cells hold values from `values`, cycled.
    void MakeLevel(int16_t w, int16_t h, const std::vector<int16_t>& values) {
        TheLevel.LevelWidth = w;
        TheLevel.LevelHeight = h;
        size_t cells = static_cast<size_t>(w * h);
        TheLevel.TilePlane.assign(cells + 1, 0);
        TheLevel.SpritePlane.assign(cells + 1, 0);
        for (size_t i = 0; i < cells; i++) {
            TheLevel.TilePlane[i] = values[i % values.size()];
            TheLevel.SpritePlane[i] = values[(i * 7 + 3) % values.size()];
        }
    }

    // Reads `bytes` as a level file and returns the tiles and sprites of its cells.
    void ReadBytes(const Bytes& bytes, std::vector<int16_t>& tiles, std::vector<int16_t>& sprites) {
        tree.File("t.zt1", bytes);
        ASSERT_EQ(ReadLevelFile("D:\\T.ZT1"), 1);
        size_t cells = static_cast<size_t>(TheLevel.LevelWidth * TheLevel.LevelHeight);
        ASSERT_EQ(TheLevel.TilePlane.size(), cells + 1);
        ASSERT_EQ(TheLevel.SpritePlane.size(), cells + 1);
        EXPECT_EQ(TheLevel.TilePlane[cells], 0);
        EXPECT_EQ(TheLevel.SpritePlane[cells], 0);
        tiles.assign(TheLevel.TilePlane.begin(), TheLevel.TilePlane.end() - 1);
        sprites.assign(TheLevel.SpritePlane.begin(), TheLevel.SpritePlane.end() - 1);
    }
};

TEST_F(LevelFileTest, NewLevelIsWrittenByteForByte) {
    TheLevel.LevelWidth = 24;
    TheLevel.LevelHeight = 17;
    BuildEmptyLevel();
    ASSERT_EQ(WriteLevelFile("D:\\LEVEL01.ZT1"), 1);
    EXPECT_EQ(TheLevel.LevelSaved, 1);
    Bytes file = tree.Read("LEVEL01.ZT1");
    ASSERT_EQ(file.size(), 1658u);
    const Bytes head = {0x80, 0x06, 0x00, 0x00, 0x18, 0x00, 0x11, 0x00, 0x02,
                        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                        0x30, 0x03, 0xFE, 0xFE, 0x08, 0x00, 0x00, 0x00};
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 26), head);
    for (int i = 0; i < 24; i++)
        ASSERT_EQ(WordAt(file, 26 + 2 * i), 144) << i;
    EXPECT_EQ(WordAt(file, 26 + 2 * (2 * 24 + 2)), 143) << "first interior cell";
    for (size_t off = 26 + 816; off < file.size(); off++)
        ASSERT_EQ(file[off], 0) << off;
}

TEST_F(LevelFileTest, PlanesArePaddedToMultiplesOfEightWords) {
    MakeLevel(23, 5, {5, -1, 300});
    ASSERT_EQ(WriteLevelFile("D:\\SMALL.ZT1"), 1);
    Bytes file = tree.Read("SMALL.ZT1");
    ASSERT_EQ(file.size(), 506u);
    EXPECT_EQ(WordAt(file, 0) | WordAt(file, 2) << 16, 512);
    EXPECT_EQ(WordAt(file, 18), 240);
    for (int plane = 0; plane < 2; plane++) {
        size_t start = 26 + static_cast<size_t>(plane) * 240;
        const std::vector<int16_t>& cells = plane == 0 ? TheLevel.TilePlane : TheLevel.SpritePlane;
        for (size_t i = 0; i < 115; i++)
            ASSERT_EQ(static_cast<int16_t>(WordAt(file, start + 2 * i)), cells[i]);
        for (size_t i = 115; i < 120; i++)
            ASSERT_EQ(WordAt(file, start + 2 * i), 0);
    }
}

TEST_F(LevelFileTest, EveryLevelReadsBackAsWritten) {
    const std::vector<int16_t> values = {
        0, 1, 143, 144, -1, 32767, -32768, 255, -258 /* 0xFEFE */, -257, 0x7EFE};
    struct Case {
        int16_t w, h;
    } sizes[] = {{1, 1}, {2, 3}, {23, 5}, {24, 17}, {184, 178}, {8, 4095}};
    for (const Case& s : sizes) {
        MakeLevel(s.w, s.h, values);
        std::vector<int16_t> tiles(TheLevel.TilePlane), sprites(TheLevel.SpritePlane);
        TheLevel.LevelSaved = 0;
        ASSERT_EQ(WriteLevelFile("D:\\ROUND.ZT1"), 1);
        EXPECT_EQ(TheLevel.LevelSaved, 1);
        TheLevel.LevelWidth = 3;
        TheLevel.LevelHeight = 3;
        TheLevel.TilePlane.assign(10, 9);
        TheLevel.SpritePlane.assign(10, 9);
        TheLevel.LevelSaved = 0;
        ASSERT_EQ(ReadLevelFile("D:\\ROUND.ZT1"), 1);
        EXPECT_EQ(TheLevel.LevelWidth, s.w);
        EXPECT_EQ(TheLevel.LevelHeight, s.h);
        EXPECT_EQ(TheLevel.TilePlane, tiles) << s.w << "x" << s.h;
        EXPECT_EQ(TheLevel.SpritePlane, sprites) << s.w << "x" << s.h;
        EXPECT_EQ(TheLevel.LevelSaved, 1);
    }
}

TEST_F(LevelFileTest, TheRunMarkerValueIsStoredAsARunOfOne) {
    MakeLevel(1, 1, {0});
    TheLevel.TilePlane[0] = static_cast<int16_t>(0xFEFE);
    TheLevel.SpritePlane[0] = 5;
    ASSERT_EQ(WriteLevelFile("D:\\FEFE.ZT1"), 1);
    Bytes file = tree.Read("FEFE.ZT1");
    // Header, then the tile plane: the marker value as a run of one and 7 padding words;
    // then the sprite plane: 5 and 7 padding words.
    Bytes expected = LevelBytes(1, 1, {0xFEFE, 8, 0, 0xFEFE, 1, 0xFEFE}, 64, 16);
    for (int i = 0; i < 7; i++)
        AddWord(expected, 0);
    AddWord(expected, 5);
    for (int i = 0; i < 7; i++)
        AddWord(expected, 0);
    EXPECT_EQ(file, expected);
}

TEST_F(LevelFileTest, RunsArePlacedWordByWordAcrossHeaderPlanesAndPadding) {
    // 3 x 3: 9 cells and 7 padding words per plane.
    struct Case {
        const char* what;
        std::vector<uint16_t> coded;
        std::vector<int16_t> tiles, sprites;
    } cases[] = {
        {"run from the tile plane through the padding into the sprite plane",
         {0xFEFE, 8, 0, 1, 2, 3, 4, 5, 6, 7, 0xFEFE, 2 + 7 + 3, 9, 11},
         {1, 2, 3, 4, 5, 6, 7, 9, 9},
         {9, 9, 9, 11, 0, 0, 0, 0, 0}},
        {"header words given plainly are skipped whatever they hold",
         {1, 2, 3, 4, 5, 6, 7, 8, 0xFEFE, 3, 4},
         {4, 4, 4, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"one run covering the header and the first cells",
         {0xFEFE, 10, 6},
         {6, 6, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a run of count 0 places nothing",
         {0xFEFE, 8, 0, 0xFEFE, 0, 5, 1, 2},
         {1, 2, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a run past the last sprite cell is cut off there",
         {0xFEFE, 8, 0, 0xFEFE, 9 + 7 + 8, 3, 0xFEFE, 60000, 4, 77, 78},
         {3, 3, 3, 3, 3, 3, 3, 3, 3},
         {3, 3, 3, 3, 3, 3, 3, 3, 4}},
        {"counts above 32767 are copies too",
         {0xFEFE, 40000, 0xFFFF},
         {-1, -1, -1, -1, -1, -1, -1, -1, -1},
         {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"the file ends right after a run marker",
         {0xFEFE, 8, 0, 1, 2, 0xFEFE},
         {1, 2, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"the file ends after a marker and its count: count copies of 0",
         {0xFEFE, 8, 0, 1, 0xFEFE, 3},
         {1, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int16_t> tiles, sprites;
        ReadBytes(LevelBytes(3, 3, c.coded), tiles, sprites);
        EXPECT_EQ(TheLevel.LevelWidth, 3);
        EXPECT_EQ(TheLevel.LevelHeight, 3);
        EXPECT_EQ(tiles, c.tiles);
        EXPECT_EQ(sprites, c.sprites);
    }
}

TEST_F(LevelFileTest, FilesThatEndEarlyKeepZerosWhereTheyDoNotReach) {
    // Only the first 1000 cells of a 40 x 40 tile plane, then half a word.
    std::vector<uint16_t> coded = {0xFEFE, 8, 0};
    for (int i = 0; i < 1000; i++)
        coded.push_back(static_cast<uint16_t>(i + 1));
    Bytes bytes = LevelBytes(40, 40, coded, 0xDEAD, 0xBEEF); // header numbers that disagree
    bytes.push_back(0x55);
    std::vector<int16_t> tiles, sprites;
    ReadBytes(bytes, tiles, sprites);
    EXPECT_EQ(TheLevel.LevelWidth, 40);
    EXPECT_EQ(TheLevel.LevelHeight, 40);
    for (int i = 0; i < 1600; i++)
        ASSERT_EQ(tiles[static_cast<size_t>(i)], i < 1000 ? i + 1 : 0);
    EXPECT_EQ(sprites, std::vector<int16_t>(1600, 0));

    // Only the header words: the level has its size and nothing else.
    ReadBytes(LevelBytes(5, 2, {}), tiles, sprites);
    EXPECT_EQ(TheLevel.LevelWidth, 5);
    EXPECT_EQ(tiles, std::vector<int16_t>(10, 0));
}

// How much of a file that ends early is missing: every cell value of either plane it does not
// hold, counting the copies of a run whose count or value it cut off; a file that is no level
// gives -1. The level in memory stays as it was.
TEST_F(LevelFileTest, TheCellsAFileEndsBeforeAreCounted) {
    const int32_t padded = PaddedPlaneLength(10); // a 5 x 2 level
    const std::vector<uint16_t> head = {0xFEFE, 8, 0};
    auto words = [&](int tiles, int sprites) {
        std::vector<uint16_t> coded = head;
        for (int i = 0; i < tiles; i++)
            coded.push_back(static_cast<uint16_t>(i + 1));
        if (sprites > 0)
            for (int i = tiles; i < padded; i++)
                coded.push_back(0);
        for (int i = 0; i < sprites; i++)
            coded.push_back(7);
        return coded;
    };
    std::vector<uint16_t> cutRun = head;
    cutRun.insert(cutRun.end(), {0xFEFE, 5}); // five copies of a value the file does not hold
    struct Case {
        const char* what;
        Bytes bytes;
        int32_t missing;
    } cases[] = {
        {"whole", LevelBytes(5, 2, words(10, 10)), 0},
        {"the header only", LevelBytes(5, 2, {}), 20},
        {"three tiles", LevelBytes(5, 2, words(3, 0)), 17},
        {"all tiles and four sprites", LevelBytes(5, 2, words(10, 4)), 6},
        {"all but the last sprite", LevelBytes(5, 2, words(10, 9)), 1},
        {"a run cut before its value", LevelBytes(5, 2, cutRun), 20},
        {"no level", LevelBytes(0, 2, words(10, 10)), -1},
    };
    MakeLevel(6, 6, {42});
    const std::vector<int16_t> tiles(TheLevel.TilePlane);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tree.File("t.zt1", c.bytes);
        tree.File(".t.zt1.recover", c.bytes);
        EXPECT_EQ(MissingLevelCells("D:\\T.ZT1", false), c.missing);
        EXPECT_EQ(MissingLevelCells("D:\\.t.zt1.recover", true), c.missing);
        EXPECT_EQ(TheLevel.TilePlane, tiles);
        EXPECT_EQ(TheLevel.LevelWidth, 6);
    }
    EXPECT_EQ(MissingLevelCells("D:\\MISSING.ZT1", false), -1);
    EXPECT_EQ(MissingLevelCells("D:\\.T.ZT1.RECOVER", true), -1) << "an own file's exact name";
}

TEST_F(LevelFileTest, FilesThatAreNotLevelsChangeNothing) {
    MakeLevel(6, 6, {42});
    const std::vector<int16_t> tiles(TheLevel.TilePlane), sprites(TheLevel.SpritePlane);
    tree.Dir("dir.zt1");
    tree.File(".hidden.zt1", LevelBytes(3, 3, {}));
    struct Case {
        const char* what;
        bool make; // whether the file is made with these bytes
        Bytes bytes;
        const char* path;
    } cases[] = {
        {"missing", false, {}, "D:\\MISSING.ZT1"},
        {"a directory", false, {}, "D:\\DIR.ZT1"},
        {"a hidden name", false, {}, "D:\\.HIDDEN.ZT1"},
        {"a drive that does not exist", false, {}, "Q:\\X.ZT1"},
        {"width 0", true, LevelBytes(0, 5, {}), "D:\\BAD.ZT1"},
        {"height below 0", true, LevelBytes(4, -3, {}), "D:\\BAD.ZT1"},
        {"both below 0", true, LevelBytes(-4, -3, {}), "D:\\BAD.ZT1"},
        {"181 x 181 = 32761 cells", true, LevelBytes(181, 181, {}), "D:\\BAD.ZT1"},
        {"7 x 4681 = 32767 cells", true, LevelBytes(7, 4681, {}), "D:\\BAD.ZT1"},
        {"fewer than 8 bytes", true, {0x10, 0, 0, 0, 5}, "D:\\BAD.ZT1"},
        {"empty", true, {}, "D:\\BAD.ZT1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.make) tree.File("bad.zt1", c.bytes);
        TheLevel.LevelSaved = 0;
        EXPECT_EQ(ReadLevelFile(c.path), 0);
        EXPECT_EQ(TheLevel.LevelWidth, 6);
        EXPECT_EQ(TheLevel.LevelHeight, 6);
        EXPECT_EQ(TheLevel.TilePlane, tiles);
        EXPECT_EQ(TheLevel.SpritePlane, sprites);
        EXPECT_EQ(TheLevel.LevelSaved, 0);
    }
}

TEST_F(LevelFileTest, ASaveReplacesTheWholeFileUnderItsExistingName) {
    tree.Dir("Levels");
    MakeLevel(60, 60, {1, 2, 3});
    ASSERT_EQ(WriteLevelFile("D:\\LEVELS\\LEVEL01.ZT1"), 1);
    ASSERT_EQ(tree.List("Levels"), std::vector<std::string>{"LEVEL01.ZT1"});
    // A smaller level saved under the same name in other case: the file is replaced, not
    // joined by a second one, and nothing of the longer file stays behind.
    MakeLevel(3, 3, {4});
    ASSERT_EQ(WriteLevelFile("d:\\levels\\level01.zt1"), 1);
    EXPECT_EQ(tree.List("Levels"), std::vector<std::string>{"LEVEL01.ZT1"});
    EXPECT_EQ(tree.Read("Levels/LEVEL01.ZT1").size(), 26u + 4 * 16);
}

TEST_F(LevelFileTest, SavesLandWhereverTheirPathPoints) {
    tree.Dir("Levels");
    tree.Dir("other");
    ASSERT_EQ(DosChangeDirectory("D:\\OTHER"), 1);
    MakeLevel(5, 5, {1});
    struct Case {
        const char* path;
        const char* lands;
    } cases[] = {
        {"D:/Levels/a.zt1", "Levels/a.zt1"},
        {"D:\\LEVELS\\B.ZT1", "Levels/B.ZT1"},
        {"D:c.zt1", "other/c.zt1"},
        {"D:..\\levels\\d.zt1", "Levels/d.zt1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteLevelFile(c.path), 1) << c.path;
        EXPECT_EQ(tree.Read(c.lands).size(), 26u + 4 * 32) << c.path;
    }
    EXPECT_EQ(tree.List("Levels"), (std::vector<std::string>{"B.ZT1", "a.zt1", "d.zt1"}));
    EXPECT_EQ(tree.List("other"), std::vector<std::string>{"c.zt1"});
}

TEST_F(LevelFileTest, AFailedSaveLeavesTheOldFileAndNoLeftovers) {
    tree.Dir("dir.zt1");
    const Bytes old = LevelBytes(3, 3, {0xFEFE, 8, 0, 1, 2, 3});
    tree.File("old.zt1", old);
    MakeLevel(100, 100, {7});

    struct Case {
        const char* what;
        const char* path;
    } cases[] = {
        {"directory missing", "D:\\NOWHERE\\NEW.ZT1"},
        {"drive missing", "Q:\\NEW.ZT1"},
        {"a directory in the way", "D:\\DIR.ZT1"},
        {"no file name", "D:\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TheLevel.LevelSaved = 0;
        EXPECT_EQ(WriteLevelFile(c.path), 0);
        EXPECT_EQ(TheLevel.LevelSaved, 0);
    }

    // The disk fills up in the middle of the save: the file size limit makes every write
    // past 1000 bytes fail.
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = 1000;
    signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    TheLevel.LevelSaved = 0;
    int16_t result = WriteLevelFile("D:\\OLD.ZT1");
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(TheLevel.LevelSaved, 0);

    EXPECT_EQ(tree.Read("old.zt1"), old);
    EXPECT_EQ(tree.List(), (std::vector<std::string>{"dir.zt1", "old.zt1"}));
    EXPECT_EQ(tree.List("dir.zt1"), std::vector<std::string>{});
}

// A symbolic link planted under a name a save might write first must not lead the save
// into another file: the save goes to the level and the file the link points at keeps its
// bytes.
TEST_F(LevelFileTest, ASaveNeverWritesThroughALinkAtATemporaryName) {
    const Bytes victim = {1, 2, 3, 4};
    tree.File("victim.bin", victim);
    ASSERT_EQ(symlink(tree.Path("victim.bin").c_str(), tree.Path(".new.zt1.tmp").c_str()), 0);
    MakeLevel(24, 17, {143});
    TheLevel.LevelSaved = 0;
    EXPECT_EQ(WriteLevelFile("D:\\new.zt1"), 1);
    EXPECT_EQ(tree.Read("victim.bin"), victim);
    EXPECT_EQ(tree.List(), (std::vector<std::string>{".new.zt1.tmp", "new.zt1", "victim.bin"}));
}

// A level reached through a symbolic link is saved into the file the link leads to, and the
// link stays a link; a link to something that is not a plain file is not saved through.
TEST_F(LevelFileTest, SavesThroughALinkGoToTheFileItPointsTo) {
    tree.Dir("real");
    tree.File("real/level.zt1", {9, 9});
    struct Case {
        const char* link;
        const char* target;  // what the link holds
        const char* written; // the file that must get the level, "" = none
    } cases[] = {
        {"rel.zt1", "real/level.zt1", "real/level.zt1"},
        {"chain.zt1", "rel.zt1", "real/level.zt1"},
        {"dangling.zt1", "real/new.zt1", "real/new.zt1"},
        {"full.zt1", "/dev/full", ""},
        {"dir.zt1", "real", ""},
        {"loop.zt1", "loop.zt1", ""},
    };
    MakeLevel(24, 17, {143, 7});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        ASSERT_EQ(symlink(c.target, tree.Path(c.link).c_str()), 0);
        tree.File("real/level.zt1", {9, 9});
        TheLevel.LevelSaved = 0;
        const bool expected = c.written[0] != 0;
        EXPECT_EQ(WriteLevelFile(std::string("D:\\") + c.link), expected ? 1 : 0);
        struct stat st;
        ASSERT_EQ(lstat(tree.Path(c.link).c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        if (expected) {
            EXPECT_EQ(tree.Read(c.written).size(), 26u + 4 * 408);
        } else {
            EXPECT_EQ(tree.Read("real/level.zt1"), (Bytes{9, 9}));
        }
    }
    // No temporary file is left anywhere.
    for (const std::string& name : tree.List("real"))
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

// A saved level keeps the permissions of the file it replaces; the temporary file it was
// written into never had wider ones, since it is created with them.
TEST_F(LevelFileTest, ASaveKeepsTheLevelsPermissions) {
    MakeLevel(24, 17, {143});
    const mode_t oldMask = umask(022);
    for (mode_t mode : {mode_t(0600), mode_t(0644), mode_t(0640)}) {
        tree.File("p.zt1", {1});
        ASSERT_EQ(chmod(tree.Path("p.zt1").c_str(), mode), 0);
        EXPECT_EQ(WriteLevelFile("D:\\P.ZT1"), 1);
        struct stat st;
        ASSERT_EQ(stat(tree.Path("p.zt1").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
    }
    // A new level gets the usual permissions of a new file.
    EXPECT_EQ(WriteLevelFile("D:\\FRESH.ZT1"), 1);
    struct stat st;
    ASSERT_EQ(stat(tree.Path("FRESH.ZT1").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    umask(oldMask);
}

// Names the browser could never list again are not saved under: hidden names (a name that is
// only an extension among them) and names longer than a directory search reports.
TEST_F(LevelFileTest, NamesTheBrowserCannotListAreNotSaved) {
    MakeLevel(24, 17, {143});
    const std::string longest(DosMaxNameLength - 4, 'a');
    struct Case {
        std::string name;
        int16_t result;
    } cases[] = {
        {"...zt1", 0},          {".zt1", 0},           {".hidden.zt1", 0},
        {longest + "b.zt1", 0}, {longest + ".zt1", 1}, {"ok.zt1", 1},
    };
    for (const Case& c : cases) {
        TheLevel.LevelSaved = 0;
        EXPECT_EQ(WriteLevelFile("D:\\" + c.name), c.result) << c.name;
        EXPECT_EQ(TheLevel.LevelSaved, c.result) << c.name;
    }
    EXPECT_EQ(tree.List(), (std::vector<std::string>{longest + ".zt1", "ok.zt1"}));
}

TEST_F(LevelFileTest, LevelsTheFormatCannotHoldAreNotWritten) {
    struct Case {
        int16_t w, h;
    } cases[] = {{181, 181}, {0, 5}, {5, -1}};
    for (const Case& c : cases) {
        TheLevel.LevelWidth = c.w;
        TheLevel.LevelHeight = c.h;
        TheLevel.TilePlane.assign(40000, 0);
        TheLevel.SpritePlane.assign(40000, 0);
        TheLevel.LevelSaved = 0;
        EXPECT_EQ(WriteLevelFile("D:\\BIG.ZT1"), 0) << c.w << "x" << c.h;
        EXPECT_EQ(TheLevel.LevelSaved, 0);
    }
    EXPECT_FALSE(tree.Exists("BIG.ZT1"));
    EXPECT_EQ(tree.List(), std::vector<std::string>{});
}
