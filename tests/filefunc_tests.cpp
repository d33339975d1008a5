// FILEFUNC: path strings, the sort the file browser relies on, directory searches through
// the host DOS layer, drives and current directories.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "filesys/filefunc.h"
#include "platform/dos_host.h"
#include "platform/platform.h"
#include "temp_tree.h"

// PathFileName keeps what follows the last backslash, and PathDirectory keeps everything up to and
// including that backslash. "C:LEVEL.ZT1" has no backslash, so the whole string counts as the file
// name and the directory is empty, even with a drive colon present.
TEST(PathStrings, SplitAndCompleteDosPaths) {
    struct Case {
        const char* path;
        const char* fileName;
        const char* directory;
    } cases[] = {
        {"C:\\A\\B.ZT1", "B.ZT1", "C:\\A\\"},
        {"C:\\A\\", "", "C:\\A\\"},
        {"B.ZT1", "B.ZT1", ""},
        {"", "", ""},
        {"C:\\", "", "C:\\"},
        {"C:LEVEL.ZT1", "C:LEVEL.ZT1", ""},
        {"\\X\\Y\\Z", "Z", "\\X\\Y\\"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PathFileName(c.path), c.fileName) << c.path;
        EXPECT_EQ(PathDirectory(c.path), c.directory) << c.path;
    }

    struct Pair {
        const char* in;
        const char* out;
    } pairs[] = {
        {" C:\\A ", "C:\\A\\"},       {"C:\\", "C:\\"},           {"", ""},
        {"C:\\GAMES", "C:\\GAMES\\"}, {"  C:\\X\\  ", "C:\\X\\"}, {"A B", "A B\\"},
    };
    // AddBackslash trims outer blanks and keeps inner ones ("A B"). It appends a backslash only
    // when the trimmed text is non-empty and does not already end in one, so "C:\\" and "" come
    // back as they were.
    for (const Pair& p : pairs)
        EXPECT_EQ(AddBackslash(p.in), p.out) << "[" << p.in << "]";
}

TEST(SortStrings, OrdersByCharacterCodesWithPrefixesFirst) {
    std::vector<std::string> names = {"levels", "..",    "Zeta", "!bang", "-dash",
                                      "2004",   "level", "a",    "",      "LEVELS"};
    // The expected order is plain character-code order. Punctuation and digits come before
    // capitals, and capitals before lower case. A string comes before any longer string it begins
    // ("level" before "levels"), so the empty string is first.
    SortStrings(names, 0, static_cast<int>(names.size()) - 1);
    EXPECT_EQ(names, (std::vector<std::string>{"", "!bang", "-dash", "..", "2004", "LEVELS", "Zeta",
                                               "a", "level", "levels"}));

    // Codes above 127 sort after ASCII, as bytes do.
    std::vector<std::string> high = {"\xE9t\xE9", "zz", "\x80"};
    SortStrings(high, 0, 2);
    EXPECT_EQ(high, (std::vector<std::string>{"zz", "\x80", "\xE9t\xE9"}));
}

TEST(SortStrings, SortsOnlyTheRangeAndAgreesWithAReferenceSort) {
    std::vector<std::string> partial = {"z", "y", "c", "b", "a", "x"};
    // The bounds are inclusive indices, so only the four elements "y","c","b","a" at indices 1 to
    // 4 are reordered, and "z" and "x" stay where they were.
    SortStrings(partial, 1, 4);
    EXPECT_EQ(partial, (std::vector<std::string>{"z", "a", "b", "c", "y", "x"}));
    SortStrings(partial, 3, 2); // first > last: nothing happens
    // A one-element range is also left as it was.
    SortStrings(partial, 4, 4);
    EXPECT_EQ(partial, (std::vector<std::string>{"z", "a", "b", "c", "y", "x"}));

    // Shapes that break careless quicksorts: sorted, reversed, all equal, few distinct.
    std::mt19937 rng(12345);
    std::vector<std::vector<std::string>> inputs;
    std::vector<std::string> random, sorted, equal, few;
    // Each string has 0 to 5 characters drawn from 60 codes starting at '0'. Among 3000 strings
    // this gives empty strings and many duplicates.
    for (int i = 0; i < 3000; i++) {
        std::string s;
        for (int k = rng() % 6; k > 0; k--)
            s += static_cast<char>('0' + rng() % 60);
        random.push_back(s);
        equal.push_back("same");
        few.push_back(std::string(1, static_cast<char>('a' + rng() % 3)));
    }
    sorted = random;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::string> reversed(sorted.rbegin(), sorted.rend());
    // Every shape is checked against std::sort. Equal strings cannot be told apart, so the check
    // does not depend on whether SortStrings is stable.
    for (const auto& input : {random, sorted, reversed, equal, few}) {
        std::vector<std::string> mine = input;
        std::vector<std::string> reference = input;
        SortStrings(mine, 0, static_cast<int>(mine.size()) - 1);
        std::sort(reference.begin(), reference.end());
        EXPECT_EQ(mine, reference);
    }
}

// SetUp resets the host DOS layer and maps drives D and E onto the two fresh temporary trees.
// TearDown resets it again, so the next test starts without these mappings or a changed current
// drive.
class FileFuncTest : public ::testing::Test {
  protected:
    TempTree d, e;
    void SetUp() override {
        DosHostInit();
        DosMapDrive('D', d.root);
        DosMapDrive('E', e.root);
    }
    void TearDown() override { DosHostInit(); }

    std::vector<std::string> All(const std::string& pattern, int16_t attr) {
        std::vector<std::string> names;
        // The first call with a pattern starts a search, and each call with an empty pattern
        // continues it. An empty name ends the list, and the same attribute is passed on every
        // call.
        for (std::string n = FindFile(pattern, attr); !n.empty(); n = FindFile("", attr))
            names.push_back(n);
        return names;
    }
};

TEST_F(FileFuncTest, SearchesListDirectoriesOrFilesByAttribute) {
    d.Dir("Games/Levels");
    d.Dir("Games/Old.Dir");
    d.Dir("Games/.config");
    d.File("Games/level01.zt1");
    d.File("Games/LEVEL02.ZT1");
    d.File("Games/level03.zt2");
    d.File("Games/.level04.zt1");
    using V = std::vector<std::string>;
    // Attribute 16 lists only directories and 0 only files. Names come back in capitals, the
    // pattern matches without regard to case, and entries whose names begin with a dot are never
    // listed.
    EXPECT_EQ(All("D:\\GAMES\\*.*", 16), (V{"LEVELS", "OLD.DIR"}));
    EXPECT_EQ(All("d:\\games\\*.zt1", 0), (V{"LEVEL01.ZT1", "LEVEL02.ZT1"}));
    EXPECT_EQ(All("D:\\GAMES\\*.*", 0), (V{"LEVEL01.ZT1", "LEVEL02.ZT1", "LEVEL03.ZT2"}));
    EXPECT_EQ(FindFile("D:\\GAMES\\LEVEL01.ZT1", 0), "LEVEL01.ZT1");
    EXPECT_EQ(FindFile("D:\\GAMES\\LEVELS", 0), "") << "a directory is no file";
    // A dot-named file cannot be found even by its exact name.
    EXPECT_EQ(FindFile("D:\\GAMES\\.LEVEL04.ZT1", 0), "");
    EXPECT_EQ(FindFile("D:\\GAMES\\*.ZT9", 16), "");
    EXPECT_EQ(FindFile("", 16), "") << "nothing more after a search that found nothing";
}

TEST_F(FileFuncTest, CurrentDirectoryIsTheDosFormOfTheCurrentDrive) {
    d.Dir("games/very_long_directory_name_one/very_long_directory_name_two/and_three");
    std::string drive = "d:";
    ChangeDrive(drive);
    // The root keeps its backslash, but deeper directories have no trailing one. Long names come
    // back whole and in capitals, not cut to short DOS names.
    EXPECT_EQ(CurrentDirectory(), "D:\\");
    ASSERT_EQ(DosChangeDirectory("games"), 1);
    EXPECT_EQ(CurrentDirectory(), "D:\\GAMES");
    ASSERT_EQ(
        DosChangeDirectory("very_long_directory_name_one\\very_long_directory_name_two\\and_three"),
        1);
    EXPECT_EQ(CurrentDirectory(),
              "D:\\GAMES\\VERY_LONG_DIRECTORY_NAME_ONE\\VERY_LONG_DIRECTORY_NAME_TWO\\AND_THREE");
}

TEST_F(FileFuncTest, ChangeDriveSelectsOnlyDrivesThatCanBeRead) {
    e.Dir("x");
    std::string path = "e:\\x";
    ChangeDrive(path);
    // When ChangeDrive selects a drive it rewrites the given string in capitals. DosCurrentDrive
    // counts from A as 0, so E is 4.
    EXPECT_EQ(path, "E:\\X");
    EXPECT_EQ(DosCurrentDrive(), 4);
    EXPECT_EQ(CurrentDirectory(), "E:\\") << "selecting a drive does not change directory";

    struct Case {
        const char* path;
    } unchanged[] = {{"b:\\x"}, {"1:\\"}, {""}, {"\\games"}};
    for (const Case& c : unchanged) {
        std::string p = c.path;
        ChangeDrive(p);
        EXPECT_EQ(p, c.path);
        EXPECT_EQ(DosCurrentDrive(), 4) << c.path;
    }

    // A mapped drive whose directory has gone cannot be read, so it is not selected.
    TempTree gone;
    // The mapping is accepted even though the directory does not exist. Only the later ChangeDrive
    // refuses it, leaving the string in lower case.
    DosMapDrive('G', gone.root + "/missing");
    std::string g = "g:\\";
    ChangeDrive(g);
    EXPECT_EQ(g, "g:\\");
    EXPECT_EQ(DosCurrentDrive(), 4);
}

// DriveExists returns 1 or 0 from the first character alone, in either case. C counts as present
// after DosHostInit, although the fixture maps only D and E.
TEST_F(FileFuncTest, DriveExistsTestsTheFirstLetter) {
    struct Case {
        const char* d;
        int16_t exists;
    } cases[] = {{"c", 1},  {"C:", 1}, {"d:\\games", 1}, {"E", 1}, {"b", 0},
                 {"Z:", 0}, {"", 0},   {"1", 0},         {":", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(DriveExists(c.d), c.exists) << c.d;
}
