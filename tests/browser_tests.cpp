// The file browser in the whole program, run in the test's own process on replay scripts,
// over a directory tree of the test mapped as drive D: the list and its layout, scrolling,
// directories, drives and the path.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "in_process.h"
#include "key_script.h"
#include "level_codec.h"
#include "platform/dos_host.h"
#include "platform/platform.h"
#include "temp_tree.h"
#include "text_dump.h"

using namespace keyscript;
using textdump::Dump;
using textdump::WriteAll;

namespace {

namespace fs = std::filesystem;

constexpr char kHighlight = '\x09';

// An empty 24 x 17 level, the smallest file the editor opens without complaint.
std::string EmptyLevel() {
    return levelcodec::FileBytes(levelcodec::FilledLevel(24, 17, 143));
}

struct RunResult {
    int status = -1;
};

// Drive C: is a scratch directory of the test. The program starts in C:\PROG, below the root
// as a real start-up directory is, with the data file there. Text dumps go to the test's
// directory.
class BrowserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = tree.root;
        drive = dir / "d";
        fs::create_directories(drive);
        fs::create_directories(dir / "c" / "prog");
        fs::copy_file(DATA_FILE, dir / "c" / "prog" / "quoredit.dat");
        DosHostInit();
        DosMapDrive('C', (dir / "c").string());
        ASSERT_EQ(DosChangeDirectory("C:\\PROG"), 1);
    }
    void TearDown() override { DosHostInit(); }

    // Files and directories on drive D; a name ending in "/" is a directory.
    void Make(const std::vector<std::string>& names) {
        for (const std::string& n : names) {
            if (n.back() == '/')
                fs::create_directories(drive / n);
            else
                WriteAll(drive / n, EmptyLevel());
        }
    }
    void MakeLevels(int count) {
        for (int i = 0; i < count; i++) {
            char name[16];
            std::snprintf(name, sizeof name, "f%02d.zt1", i);
            WriteAll(drive / name, EmptyLevel());
        }
    }

    // Runs `keys` after mapping drive D and opening the browser from the main menu; the
    // browser starts in the program's directory on C:, so "d:" Enter moves it to drive D.
    RunResult Browse(const std::string& keys, bool toDriveD = true) {
        std::string script = "drive D " + drive.string() + "\n" + MenuItem(1);
        if (toDriveD) script += ClearField() + Type("d:") + Key("Enter");
        RunResult r;
        r.status = inprocess::RunProgramOnScript(script + keys);
        return r;
    }

    // A text dump into the test's directory, read back by DumpOf.
    std::string Text(const std::string& file) const {
        return keyscript::Text((dir / file).string());
    }
    Dump DumpOf(const std::string& name) const { return textdump::ReadDump(dir / name); }

    // The text of visible list cell k (0..59).
    static std::string Cell(const Dump& d, int k) { return d.at(5 + (k % 3) * 10, 2 + k / 3, 10); }
    static std::string DirLine(const Dump& d) { return d.at(5, 1, 29); }
    static std::string Field(const Dump& d) { return d.at(15, 23, 19); }
    static std::string Padded(std::string s, size_t n) {
        s.resize(n, ' ');
        return s;
    }

    TempTree tree;
    fs::path dir;
    fs::path drive;
};

TEST_F(BrowserTest, RootListsDirectoriesFilesAndDrivesSorted) {
    Make({"beta/", "Alpha/", "b.zt1", "A.ZT1", "other.zt2", ".hidden.zt1"});
    ASSERT_EQ(Browse(Text("list.txt")).status, 0);
    Dump d = DumpOf("list.txt");
    EXPECT_EQ(DirLine(d), Padded("D:\\", 29));
    // No ".." at a root; directories upper case, files lower case without extension.
    const char* expected[] = {"\x09 ALPHA   ", "  BETA    ", "  a       ",
                              "  b       ",    "  [C:]    ", "  [D:]    "};
    for (int k = 0; k < 6; k++)
        EXPECT_EQ(Cell(d, k), expected[k]) << k;
    EXPECT_EQ(Cell(d, 6), std::string(10, ' '));
    EXPECT_EQ(d.at(5, 23, 10), "OPEN FILE:");
    EXPECT_EQ(d.cell(34, 1), ' ');
    EXPECT_EQ(d.cell(34, 23), ' ');
    // The field keeps what it held ("d:") until the highlight moves.
    EXPECT_EQ(Field(d).substr(0, 3), "D:_");
}

TEST_F(BrowserTest, MovementScrollsByRowsAndPages) {
    MakeLevels(70); // 70 files and the drives C and D: 72 entries, 24 rows
    struct Case {
        const char* name;
        std::string keys;
        int highlightCell; // visible cell of the highlight
        std::string firstCell;
        bool upMark, downMark;
        std::string field;
    } cases[] = {
        {"start", "", 0, "\x09 f00     ", false, true, "D:"},
        {"up and left at the top stay", Key("Up") + Key("Left"), 0, "\x09 f00     ", false, true,
         "f00"},
        {"down past the last row scrolls one row", Key("Down", 20), 57, "  f03     ", true, true,
         "f60"},
        // 19 rows on, but no further than 72 / 3 - 19 = 5 rows.
        {"page down", Key("PgDn"), 0, "\x09 f15     ", true, false, "f15"},
        {"page down again stays", Key("PgDn", 2), 0, "\x09 f15     ", true, false, "f15"},
        {"page down then up", Key("PgDn") + Key("PgUp"), 0, "\x09 f00     ", false, true, "f00"},
        {"end shows the last entry in the bottom row", Key("End"), 59, "  f12     ", true, false,
         "[D:]"},
        {"right stops on the last entry", Key("End") + Key("Right"), 59, "  f12     ", true, false,
         "[D:]"},
        {"down stops three before the end", Key("End") + Key("Left", 2) + Key("Down"), 57,
         "  f12     ", true, false, "f69"},
        {"up above the top row scrolls one row", Key("End") + Key("Up", 20), 2, "  f09     ", true,
         true, "f11"},
        {"home goes back", Key("End") + Key("Home"), 0, "\x09 f00     ", false, true, "f00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Browse(c.keys + Text("list.txt")).status, 0);
        Dump d = DumpOf("list.txt");
        EXPECT_EQ(Cell(d, 0), c.firstCell);
        for (int k = 0; k < 60; k++) {
            if (k != c.highlightCell) {
                EXPECT_NE(Cell(d, k)[0], kHighlight) << k;
            }
        }
        EXPECT_EQ(Cell(d, c.highlightCell)[0], kHighlight);
        EXPECT_EQ(d.cell(34, 1), c.upMark ? '\x0f' : ' ');
        EXPECT_EQ(d.cell(34, 23), c.downMark ? '\x13' : ' ');
        EXPECT_EQ(Field(d).substr(0, c.field.size()), c.field);
    }
}

// With exactly 60 entries everything fits, yet PgDn scrolls one row further than End would.
TEST_F(BrowserTest, SixtyEntriesPageDownAgainstEnd) {
    MakeLevels(58);
    ASSERT_EQ(
        Browse(Text("start.txt") + Key("PgDn") + Text("pgdn.txt") + Key("End") + Text("end.txt"))
            .status,
        0);
    Dump start = DumpOf("start.txt"), pgdn = DumpOf("pgdn.txt"), end = DumpOf("end.txt");
    EXPECT_EQ(start.cell(34, 23), ' ');
    EXPECT_EQ(Cell(pgdn, 0), "\x09 f03     ");
    EXPECT_EQ(pgdn.cell(34, 1), '\x0f');
    EXPECT_EQ(Cell(pgdn, 57), std::string(10, ' '));
    EXPECT_EQ(Cell(end, 0), "  f00     ");
    EXPECT_EQ(Cell(end, 59), "\x09 [D:]    ");
    EXPECT_EQ(end.cell(34, 1), ' ');
}

// Directories fill the list up to 50 entries, ".." included; files go on up to 512 entries;
// the drives always follow.
TEST_F(BrowserTest, ListStopsAtItsLimits) {
    for (int i = 0; i < 55; i++) {
        char name[16];
        std::snprintf(name, sizeof name, "top/d%02d/", i);
        Make({name});
    }
    Make({"top/f0.zt1", "top/f1.zt1"});
    for (int i = 0; i < 520; i++) {
        char name[16];
        std::snprintf(name, sizeof name, "f%03d.zt1", i);
        WriteAll(drive / name, "");
    }
    ASSERT_EQ(Browse(Key("End") + Text("root.txt") + ClearField() + Type("top\\") + Key("Enter") +
                     Text("top.txt"))
                  .status,
              0);

    // At the root: TOP and 511 files make 512 entries, then the two drives; End shows the
    // last of them in the bottom row.
    Dump root = DumpOf("root.txt");
    EXPECT_EQ(Cell(root, 55).substr(0, 3), "  f"); // entry 511
    EXPECT_EQ(Cell(root, 56), "  [C:]    ");
    EXPECT_EQ(Cell(root, 57), "\x09 [D:]    ");
    EXPECT_EQ(Cell(root, 58), std::string(10, ' '));

    // In TOP: "..", 49 of the 55 directories, then the files.
    Dump top = DumpOf("top.txt");
    EXPECT_EQ(Cell(top, 0), "\x09 ..      ");
    EXPECT_EQ(Cell(top, 49).substr(0, 3), "  D");
    EXPECT_EQ(Cell(top, 50), "  f0      ");
    EXPECT_EQ(Cell(top, 51), "  f1      ");
    EXPECT_EQ(Cell(top, 52), "  [C:]    ");
}

TEST_F(BrowserTest, EnteringAndLeavingDirectories) {
    Make({"sub/", "sub/inner.zt1", "top.zt1"});
    ASSERT_EQ(Browse(Key("Home") + Key("Enter") + Text("sub.txt") +
                     // The field still says SUB\; there is no SUB inside SUB, so nothing moves.
                     Key("Enter") + Text("again.txt") +
                     // ".." goes back up.
                     Key("Home") + Key("Enter") + Text("up.txt"))
                  .status,
              0);
    Dump sub = DumpOf("sub.txt"), again = DumpOf("again.txt"), up = DumpOf("up.txt");
    EXPECT_EQ(DirLine(sub), Padded("D:\\SUB", 29));
    EXPECT_EQ(Cell(sub, 0), "\x09 ..      ");
    EXPECT_EQ(Cell(sub, 1), "  inner   ");
    EXPECT_EQ(Field(sub).substr(0, 4), "SUB\\");
    EXPECT_EQ(DirLine(again), Padded("D:\\SUB", 29));
    EXPECT_EQ(DirLine(up), Padded("D:\\", 29));
    EXPECT_EQ(Cell(up, 0), "\x09 SUB     ");
}

TEST_F(BrowserTest, EscKeepsTheDirectoryAndAChosenFileGivesItsFullPath) {
    Make({"sub/", "sub/inner.zt1"});
    // Into D:\SUB, leave with Esc; the next Open Level starts there, and choosing "inner"
    // opens D:\SUB\inner.zt1, which Save Level then writes back.
    ASSERT_EQ(Browse(Key("Home") + Key("Enter") + Key("Esc") + MenuItem(1) + Text("back.txt") +
                     Key("Right") + Key("Enter") + Key("Esc") + MenuItem(3) + Text("saved.txt"))
                  .status,
              0);
    EXPECT_EQ(DirLine(DumpOf("back.txt")), Padded("D:\\SUB", 29));
    EXPECT_NE(DumpOf("saved.txt").row(12).find("Level saved: inner.zt1"), std::string::npos);
}

TEST_F(BrowserTest, DriveChanges) {
    Make({"sub/"});
    RunResult r = Browse(
        // The drive entry [C:] (the last but one entry) makes C current again.
        Key("End") + Key("Left") + Key("Enter") + Text("c.txt") +
        // A typed drive in typed mode (Tab) makes D current; the field turns upper case.
        ClearField() + Type("d:") + Key("Tab") + Text("typed.txt") + Key("Enter") + Text("d.txt") +
        // A typed path with drive and backslash changes that drive's directory only...
        ClearField() + Type("c:\\") + Key("Enter") + Text("stay.txt") +
        // ...which shows when that drive becomes current.
        ClearField() + Type("c:") + Key("Enter") + Text("root.txt"));
    ASSERT_EQ(r.status, 0);
    Dump c = DumpOf("c.txt");
    EXPECT_NE(DirLine(c), Padded("D:\\", 29));
    EXPECT_EQ(Cell(c, 0), "\x09 ..      "); // the program's directory is no root
    Dump typed = DumpOf("typed.txt");
    for (int k = 0; k < 60; k++)
        EXPECT_NE(Cell(typed, k)[0], kHighlight) << k;
    Dump d = DumpOf("d.txt");
    EXPECT_EQ(DirLine(d), Padded("D:\\", 29));
    EXPECT_EQ(Field(d).substr(0, 3), "D:_");
    EXPECT_EQ(Cell(d, 0), "\x09 SUB     "); // typed mode is over
    EXPECT_EQ(DirLine(DumpOf("stay.txt")), Padded("D:\\", 29));
    Dump root = DumpOf("root.txt");
    EXPECT_EQ(DirLine(root), Padded("C:\\", 29));
    EXPECT_NE(Cell(root, 0).substr(2, 2), "..");
}

// Names longer than a cell (directories with an extension, or longer host names) are cut on
// screen but stay listed, selectable and enterable.
TEST_F(BrowserTest, LongNamesAreCutButUsable) {
    Make({"longdirname1/", "samples.old/", "samples.old/deep.zt1"});
    ASSERT_EQ(Browse(Key("Home") + Text("list.txt") + Key("Right") + Key("Enter") + Text("in.txt") +
                     Key("Right") + Key("Enter") + Key("Esc") + MenuItem(3) + Text("saved.txt"))
                  .status,
              0);
    Dump list = DumpOf("list.txt");
    EXPECT_EQ(Cell(list, 0), "\x09 LONGDIR~");
    EXPECT_EQ(Cell(list, 1), "  SAMPLES~");
    EXPECT_EQ(Field(list).substr(0, 14), "LONGDIRNAME1\\_");
    Dump in = DumpOf("in.txt");
    EXPECT_EQ(DirLine(in), Padded("D:\\SAMPLES.OLD", 29));
    EXPECT_EQ(Cell(in, 1), "  deep    ");
    EXPECT_NE(DumpOf("saved.txt").row(12).find("Level saved: deep.zt1"), std::string::npos);
}

// A file name longer than the name field is still chosen whole: the field shows its end, and
// Enter opens the file under its full name.
TEST_F(BrowserTest, FileNamesLongerThanTheFieldOpen) {
    Make({"a_level_with_a_long_name.zt1"});
    ASSERT_EQ(Browse(Key("Home") + Text("list.txt") + Key("Enter") + Key("Esc") + MenuItem(3) +
                     Text("saved.txt"))
                  .status,
              0);
    Dump list = DumpOf("list.txt");
    EXPECT_EQ(Cell(list, 0), "\x09 a_level~");
    // The message is cut to stay inside its box; the file itself keeps its whole name.
    EXPECT_NE(DumpOf("saved.txt").row(12).find("Level saved: a_level_with"), std::string::npos);
    EXPECT_EQ(fs::file_size(drive / "a_level_with_a_long_name.zt1"), 1658u);
}

// Enter on an empty name field names no file: the browser stays and nothing is written.
TEST_F(BrowserTest, EnterOnAnEmptyFieldStays) {
    Make({"sub/"});
    ASSERT_EQ(Browse(ClearField() + Key("Enter") + Text("still.txt"), true).status, 0);
    Dump still = DumpOf("still.txt");
    EXPECT_EQ(DirLine(still), Padded("D:\\", 29));
    EXPECT_EQ(Field(still).substr(0, 1), "_");
    EXPECT_FALSE(fs::exists(drive / ".zt1"));
}

} // namespace
