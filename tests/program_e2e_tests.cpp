// The whole program end to end through quoredit-replay: start-up and quit with the exit
// screen, the main menu's commands and messages, the New Level dialog, opening and saving.
#include "e2e_support.h"
#include "level_codec.h"

#include "platform/textscreen.h"

using namespace e2e;

namespace {

const std::string kNeedLevel = "You must create or open a level!";

// The exit screen as the program writes it to a plain stdout: the last 3680 bytes of the
// data file, or nothing when there is none.
std::string ExpectedExitScreen(bool shown) {
    if (!shown) return FormatTextScreen(nullptr, 0, 24, 1, false);
    std::string dat = ReadAll(DATA_FILE);
    EXPECT_GE(dat.size(), 3680u);
    const uint8_t* last = reinterpret_cast<const uint8_t*>(dat.data()) + dat.size() - 3680;
    return FormatTextScreen(last, 1840, 24, 1, false);
}

// The selector's pointer (one of the glyphs 9 to 12) stands in the cell.
bool PointerAt(const Dump& d, int col, int row) {
    char c = d.cell(col, row);
    return c >= 9 && c <= 12;
}

uint16_t Word(const std::string& bytes, size_t at) {
    return uint16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8);
}

// A level file as the editor writes it: W x H cells of `tile`, one sprite value at cell
// (2, 2) and everything else 0.
std::string LevelFile(int w, int h, int tile, uint16_t sprite) {
    levelcodec::RefLevel level = levelcodec::FilledLevel(w, h, static_cast<uint16_t>(tile));
    levelcodec::SetSprite(level, 2, 2, sprite);
    return levelcodec::FileBytes(level);
}

class ProgramTest : public E2eTest {
  protected:
    void SetUp() override {
        E2eTest::SetUp();
        InstallDataFile();
    }
};

// ---- Start-up and quit --------------------------------------------------------------------

TEST_F(ProgramTest, EscAtStartUpAsksToQuitAndOnlyYesQuits) {
    struct Case {
        const char* key;
        bool quits;
    } cases[] = {{"y", true}, {"Y", true}, {"n", false}, {"Esc", false}, {"Enter", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        fs::remove(dir / "after.txt");
        RunResult r =
            Run(Text("menu.txt") + Key("Esc") + Text("ask.txt") + Key(c.key) + Text("after.txt"));
        EXPECT_EQ(r.status, 0);
        Dump menu = DumpOf("menu.txt"), ask = DumpOf("ask.txt");
        EXPECT_EQ(menu.at(10, 6, 17), "  THE QUOR EDITOR");
        EXPECT_EQ(menu.at(12, 20, 4), "Quit");
        EXPECT_TRUE(PointerAt(menu, 10, 8));
        EXPECT_EQ(ask.at(14, 12, 11), "Quit (Y/N?)");
        if (c.quits) {
            EXPECT_FALSE(fs::exists(dir / "after.txt")) << "the program went on after quitting";
            EXPECT_EQ(r.out, ExpectedExitScreen(true));
        } else {
            Dump after = DumpOf("after.txt");
            EXPECT_FALSE(ShowsMessage(after, "Quit"));
            EXPECT_TRUE(PointerAt(after, 10, 8));
            EXPECT_EQ(r.out, "");
        }
    }
}

// The exit screen comes from the end of the data file in the program's directory, and from
// the built-in copy when there is none or the file is too damaged to give the pictures (100
// zeros are no data file); none of these stops the program before the user quits.
TEST_F(ProgramTest, ExitScreenComesFromTheDataFile) {
    struct Case {
        const char* name;
        int dataBytes; // -1 = the real data file, 0 = none, else a file of that many zeros
        bool shown;
    } cases[] = {{"real file", -1, true}, {"built-in copy", 0, true}, {"useless file", 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir / "quoredit.dat");
        if (c.dataBytes < 0) InstallDataFile();
        if (c.dataBytes > 0) WriteAll(dir / "quoredit.dat", std::string(size_t(c.dataBytes), '\0'));
        // Quit through the menu item, after moving the browser to another directory.
        fs::create_directories(dir / "sub");
        RunResult r = Run(Key("Down") + Key("Enter") + TypeName("sub\\") + Key("Esc") + Key("Up") +
                          Key("Enter") + Key("y"));
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, ExpectedExitScreen(c.shown));
    }
}

// ---- Main menu ----------------------------------------------------------------------------

// With no level yet, the commands that need one say so; the menu stays and its highlight is
// back on "  New Level" after every message.
TEST_F(ProgramTest, MenuMessagesWithoutALevel) {
    struct Case {
        const char* digit; // the selector's digit key for the item
        const std::string& message;
    } cases[] = {{"4", kNeedLevel},
                 {"5", kNeedLevel},
                 {"6", kNeedLevel},
                 {"7", kNeedLevel},
                 {"9", kNeedLevel}};
    std::string script;
    for (size_t i = 0; i < std::size(cases); i++) {
        script += Key(cases[i].digit) + Key("Enter") + Text("msg" + std::to_string(i)) +
                  Key("Space") + Text("menu" + std::to_string(i));
    }
    ASSERT_EQ(Run(script).status, 0);
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(cases[i].digit);
        EXPECT_TRUE(ShowsMessage(DumpOf("msg" + std::to_string(i)), cases[i].message));
        Dump menu = DumpOf("menu" + std::to_string(i));
        EXPECT_FALSE(ShowsMessage(menu, cases[i].message));
        EXPECT_TRUE(PointerAt(menu, 10, 8));
    }
}

TEST_F(ProgramTest, WithALevelEscAndResumeGoBackToTheEditor) {
    // Esc in the menu returns at once; "  Resume Editing" too; the editor's status row shows.
    RunResult r = Run(kNewDefaultLevel + kToMenu + Key("Esc") + Text("a.txt") + kToMenu +
                      MenuItem(8) + Text("b.txt"));
    EXPECT_EQ(r.status, 0);
    for (const char* name : {"a.txt", "b.txt"}) {
        Dump d = DumpOf(name);
        EXPECT_EQ(d.at(0, 20, 3), "\x18\x18\x18") << name;
        EXPECT_EQ(d.at(0, 24, 1), "Z") << name;
        EXPECT_NE(d.at(10, 6, 17), "  THE QUOR EDITOR") << name;
    }
}

// ---- New Level ----------------------------------------------------------------------------

TEST_F(ProgramTest, NewLevelWithOfferedSizeSavesTheDocumentedFile) {
    RunResult r = Run(Key("Enter") + Text("dialog.txt") + Key("Enter") + Key("Enter") + kToMenu +
                      MenuItem(3) + Text("browser.txt") + TypeName("mine") + Text("saved1.txt") +
                      Key("Enter") + kToMenu + MenuItem(3) + Text("saved2.txt"));
    EXPECT_EQ(r.status, 0);
    Dump dialog = DumpOf("dialog.txt");
    EXPECT_EQ(dialog.at(13, 10, 11), "  NEW LEVEL");
    EXPECT_EQ(dialog.at(13, 12, 13), "Width:  \x15"
                                     "20_\x11");

    // Save Level on a level without a name opens the browser, its field labelled for saving.
    EXPECT_EQ(DumpOf("browser.txt").at(5, 23, 10), "SAVE FILE:");
    EXPECT_TRUE(ShowsMessage(DumpOf("saved1.txt"), "Level saved: mine.zt1"));

    std::string file = FileOf("mine.zt1");
    ASSERT_EQ(file.size(), 1658u);
    const unsigned char head[26] = {0x80, 0x06, 0, 0, 0x18, 0,    0x11, 0,    2,    0, 0, 0, 0,
                                    0,    0,    0, 0, 0,    0x30, 0x03, 0xFE, 0xFE, 8, 0, 0, 0};
    EXPECT_EQ(file.substr(0, 26), std::string(reinterpret_cast<const char*>(head), 26));
    EXPECT_EQ(Word(file, 26), 144);          // border
    EXPECT_EQ(Word(file, 26 + 2 * 50), 143); // cell (2, 2): interior

    // The second Save Level writes to the same file without the browser.
    Dump saved2 = DumpOf("saved2.txt");
    EXPECT_TRUE(ShowsMessage(saved2, "Level saved: mine.zt1"));
    EXPECT_EQ(saved2.at(5, 23, 10).find("FILE:"), std::string::npos);
}

TEST_F(ProgramTest, SecondNewLevelOffersTheCurrentFullSize) {
    RunResult r =
        Run(kNewDefaultLevel + kToMenu + Key("Enter") + Key("n") + Text("w.txt") + Key("Enter") +
            Text("h.txt") + Key("Enter") + kToMenu + MenuItem(4) + TypeName("second"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(DumpOf("w.txt").at(22, 12, 3), "24_");
    EXPECT_EQ(DumpOf("h.txt").at(22, 13, 3), "17_");
    std::string file = FileOf("second.zt1");
    ASSERT_GE(file.size(), 8u);
    EXPECT_EQ(Word(file, 4), 28);
    EXPECT_EQ(Word(file, 6), 21);
}

// What the two size fields make of typed text and arrow keys, seen in the saved level.
TEST_F(ProgramTest, SizeFieldsReadNumbersAndArrowsKeepTheirLimits) {
    struct Case {
        const char* name;
        std::string width, height; // keys in each field, starting from 20 and 13
        int w, h;                  // full size of the saved level
        bool tooBig;
    } cases[] = {
        {"offered", "", "", 24, 17, false},
        {"typed smallest", ClearField(3) + Type("20"), ClearField(3) + Type("13"), 24, 17, false},
        {"sign and exponent", ClearField(3) + Type("+22"), ClearField(3) + Type("2E1"), 26, 24,
         false},
        {"left stops at minimum", Key("Left") + Key("Left"), Key("Left"), 24, 17, false},
        {"arrows step", Key("Right") + Key("Right") + Key("Left"), Key("Right"), 25, 18, false},
        {"right stops at 180", ClearField(3) + Type("179") + Key("Right", 3),
         ClearField(3) + Type("12") + Key("Right"), 184, 17, false},
        {"letters count as 0, raised to the least", ClearField(3) + Type("abc") + Key("Right"),
         ClearField(3) + Type("x") + Key("Right"), 24, 17, false},
        {"other keys ignored", Key("Up") + Key("Down") + Key("Tab"), Key("F1"), 24, 17, false},
        {"180 x 180 too big", ClearField(3) + Type("180"), ClearField(3) + Type("180"), 24, 17,
         true},
        {"9E9 lowered by Left", ClearField(3) + Type("9E9") + Key("Left"), "", 184, 17, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir / "size.zt1");
        std::string script =
            Key("Enter") + c.width + Key("Enter") + c.height + Key("Enter") + Text("after.txt");
        if (c.tooBig) script += Key("Enter");
        script += kToMenu + MenuItem(4) + TypeName("size");
        ASSERT_EQ(Run(script).status, 0);
        EXPECT_EQ(ShowsMessage(DumpOf("after.txt"), "Too big! Defaulting to 20x13"), c.tooBig);
        std::string file = FileOf("size.zt1");
        ASSERT_GE(file.size(), 8u);
        EXPECT_EQ(Word(file, 4), c.w);
        EXPECT_EQ(Word(file, 6), c.h);
    }
}

// The fields offer the current level's full size; a size whose digits do not fit the three
// cells (a level file 1000 columns wide) is offered as the arrows' nearest limit instead.
TEST_F(ProgramTest, NewLevelAfterAWideLevelOffersWhatTheFieldHolds) {
    WriteAll(dir / "wide.zt1", LevelFile(1000, 10, 143, 0));
    ASSERT_EQ(Run(MenuItem(1) + TypeName("wide") + kToMenu + Key("Enter") + Text("w.txt") +
                  Key("Enter") + Text("h.txt") + Key("Enter") + Text("refused.txt") + Key("Space") +
                  Key("Right") + Key("Enter") + kToMenu + MenuItem(4) + TypeName("next"))
                  .status,
              0);
    EXPECT_EQ(DumpOf("w.txt").at(21, 12, 5), "\x15"
                                             "180\x11");
    EXPECT_EQ(DumpOf("h.txt").at(22, 13, 3), "10_");
    // 10 is below the height's range: the dialog says so and keeps the field.
    EXPECT_TRUE(ShowsMessage(DumpOf("refused.txt"), "Height: 13 to 180"));
    std::string file = FileOf("next.zt1");
    ASSERT_GE(file.size(), 8u);
    EXPECT_EQ(Word(file, 4), 184);
    EXPECT_EQ(Word(file, 6), 17);
}

// A size outside a field's range, or no number at all, is refused with the range and the
// field kept; the next size typed is taken.
TEST_F(ProgramTest, SizesOutsideTheRangeAreRefused) {
    struct Case {
        std::string width, height; // typed over the offered 20 and 13
        const char* told;
    } cases[] = {
        {"5", "", "Width: 20 to 180"},   {"999", "", "Width: 20 to 180"},
        {"-3", "", "Width: 20 to 180"},  {"ab", "", "Width: 20 to 180"},
        {"181", "", "Width: 20 to 180"}, {"19", "", "Width: 20 to 180"},
        {"", "12", "Height: 13 to 180"}, {"", "181", "Height: 13 to 180"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told + std::string(" ") + c.width + c.height);
        fs::remove(dir / "size.zt1");
        const bool width = !c.width.empty();
        std::string script = Key("Enter");
        if (!width) script += Key("Enter");
        script += ClearField(3) + Type(width ? c.width : c.height) + Key("Enter") +
                  Text("told.txt") + Key("Space") + ClearField(3) + Type("30") + Key("Enter");
        if (width) script += Key("Enter");
        script += kToMenu + MenuItem(4) + TypeName("size");
        ASSERT_EQ(Run(script).status, 0);
        EXPECT_TRUE(ShowsMessage(DumpOf("told.txt"), c.told));
        const std::string file = FileOf("size.zt1");
        ASSERT_GE(file.size(), 8u);
        EXPECT_EQ(Word(file, 4), width ? 34 : 24);
        EXPECT_EQ(Word(file, 6), width ? 17 : 34);
    }
}

TEST_F(ProgramTest, EscInEitherSizeFieldCancels) {
    // Esc on the height after the width was accepted: nothing made, the menu stays.
    for (const std::string& keys : {Key("Esc"), Key("Enter") + Key("Esc")}) {
        ASSERT_EQ(
            Run(Key("Enter") + keys + Text("menu.txt") + MenuItem(8) + Text("resume.txt")).status,
            0);
        EXPECT_TRUE(PointerAt(DumpOf("menu.txt"), 10, 8));
        EXPECT_EQ(DumpOf("menu.txt").at(10, 11, 12), "  Save Level"); // the dialog is gone
        EXPECT_TRUE(ShowsMessage(DumpOf("resume.txt"), kNeedLevel));
    }
}

// ---- The question before an unsaved new level is replaced -----------------------------------

TEST_F(ProgramTest, UnsavedNewLevelQuestion) {
    struct Case {
        const char* key;
        bool saves, goesOn;
    } cases[] = {{"y", true, true},
                 {"Y", true, true},
                 {"n", false, true},
                 {"Enter", false, true},
                 {"Esc", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        fs::remove(dir / "kept.zt1");
        std::string script =
            kNewDefaultLevel + kToMenu + Key("Enter") + Text("ask.txt") + Key(c.key);
        if (c.saves) script += TypeName("kept") + Key("Space");
        script += Text("next.txt");
        ASSERT_EQ(Run(script).status, 0);
        EXPECT_TRUE(ShowsMessage(DumpOf("ask.txt"), "Level not saved! Save (Y/N)?"));
        EXPECT_EQ(fs::exists(dir / "kept.zt1"), c.saves);
        Dump next = DumpOf("next.txt");
        EXPECT_EQ(next.at(13, 10, 11) == "  NEW LEVEL", c.goesOn);
        if (!c.goesOn) {
            EXPECT_TRUE(PointerAt(next, 10, 8));
        }
    }
}

TEST_F(ProgramTest, SavedLevelIsNotAskedAbout) {
    ASSERT_EQ(Run(kNewDefaultLevel + kToMenu + MenuItem(3) + TypeName("once") + Key("Space") +
                  kToMenu + Key("Enter") + Text("next.txt"))
                  .status,
              0);
    EXPECT_EQ(DumpOf("next.txt").at(13, 10, 11), "  NEW LEVEL");
}

// ---- Open Level ---------------------------------------------------------------------------

// A level numbered 80 keeps raw sprite values: the status area shows 8005h as "5*" then.
TEST_F(ProgramTest, OpeningALevelNumbered80ShowsSpritesRaw) {
    struct Case {
        const char* name;
        const char* shown;
    } cases[] = {{"level80", "5*    "}, {"level08", "-32763"}, {"level81", "-32763"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(dir / (std::string(c.name) + ".zt1"), LevelFile(24, 17, 143, 0x8005));
        ASSERT_EQ(Run(MenuItem(1) + TypeName(c.name) + Text("editor.txt")).status, 0);
        Dump d = DumpOf("editor.txt");
        EXPECT_EQ(d.at(26, 23, 7), std::string("\x7f") + c.shown);
        EXPECT_EQ(d.at(16, 24, 4), "x0  "); // the cursor on the first interior cell
        EXPECT_EQ(d.at(21, 24, 4), "y0  ");
    }
}

TEST_F(ProgramTest, OpenedLevelIsSavedBackToItsFile) {
    WriteAll(dir / "level01.zt1", LevelFile(23, 5, 7, 0));
    // Open, place the current tile (143) on (2, 2), Save Level: no browser, same file.
    ASSERT_EQ(Run(MenuItem(1) + TypeName("level01") + Key("Space") + kToMenu + MenuItem(3) +
                  Text("saved.txt"))
                  .status,
              0);
    Dump saved = DumpOf("saved.txt");
    EXPECT_TRUE(ShowsMessage(saved, "Level saved: level01.zt1"));
    std::string file = FileOf("level01.zt1");
    ASSERT_EQ(file.size(), 506u);
    EXPECT_EQ(Word(file, 26), 7);
    EXPECT_EQ(Word(file, 26 + 2 * (2 * 23 + 2)), 143);
}

TEST_F(ProgramTest, OpeningAMissingFileSaysSo) {
    WriteAll(dir / "level01.zt1", LevelFile(24, 17, 143, 0));
    ASSERT_EQ(Run(MenuItem(1) + TypeName("nosuch") + Text("error.txt") + Key("Space") +
                  Text("menu.txt") + MenuItem(8) + Text("resume.txt"))
                  .status,
              0);
    EXPECT_TRUE(ShowsMessage(DumpOf("error.txt"), "Error loading level!"));
    EXPECT_TRUE(PointerAt(DumpOf("menu.txt"), 10, 8));
    EXPECT_TRUE(ShowsMessage(DumpOf("resume.txt"), kNeedLevel)); // still no level
}

// ---- Failed saves -------------------------------------------------------------------------

// A path that cannot be written (here a directory stands where the file should go) shows the
// error, keeps the level unnamed and unsaved, and writes nothing.
TEST_F(ProgramTest, FailedSaveIsReportedAndChangesNothing) {
    fs::create_directories(dir / "blocked.zt1");
    ASSERT_EQ(Run(kNewDefaultLevel + kToMenu + MenuItem(4) + TypeName("blocked") +
                  Text("error.txt") + Key("Space") + Text("menu.txt") +
                  // Save Level still asks for a name: the failed path was not taken on.
                  MenuItem(3) + Text("browser.txt") + Key("Esc") +
                  // And the level still counts as unsaved.
                  Key("Enter") + Text("ask.txt"))
                  .status,
              0);
    EXPECT_TRUE(ShowsMessage(DumpOf("error.txt"), "Error saving level!"));
    EXPECT_TRUE(PointerAt(DumpOf("menu.txt"), 10, 8)); // the menu stays
    EXPECT_EQ(DumpOf("browser.txt").at(5, 23, 10), "SAVE FILE:");
    EXPECT_TRUE(ShowsMessage(DumpOf("ask.txt"), "Level not saved! Save (Y/N)?"));
    EXPECT_TRUE(fs::is_directory(dir / "blocked.zt1"));
}

// Answering "y" to the unsaved-level question with a save that fails stops the command, so
// the level is not replaced; leaving the browser with Esc stops it too: the level was not
// saved, and "n" is the answer for going on without saving.
TEST_F(ProgramTest, FailedSaveBeforeReplacingStopsTheCommand) {
    fs::create_directories(dir / "blocked.zt1");
    struct Case {
        const char* name;
        std::string inBrowser;
        bool goesOn;
    } cases[] = {{"failed save", TypeName("blocked") + Key("Space"), false},
                 {"no name given", Key("Esc"), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Run(kNewDefaultLevel + kToMenu + Key("Enter") + Key("y") + c.inBrowser +
                      Text("next.txt"))
                      .status,
                  0);
        Dump next = DumpOf("next.txt");
        EXPECT_EQ(next.at(13, 10, 11) == "  NEW LEVEL", c.goesOn);
        if (!c.goesOn) {
            EXPECT_TRUE(PointerAt(next, 10, 8));
        }
    }
}

// ---- Help and tile sets -------------------------------------------------------------------

TEST_F(ProgramTest, HelpShowsItsTextAndAnyKeyReturns) {
    for (const char* key : {"Esc", "F1", "q"}) {
        SCOPED_TRACE(key);
        ASSERT_EQ(Run(Key("Up", 3) + Key("Enter") + Text("help.txt") + Key(key) + Text("menu.txt") +
                      Key("Enter") + Text("dialog.txt"))
                      .status,
                  0);
        Dump help = DumpOf("help.txt");
        EXPECT_EQ(help.at(0, 4, 1), "\x17");
        EXPECT_EQ(help.at(39, 24, 1), "\x1e");
        EXPECT_EQ(help.at(2, 5, 36), "QUOR EDITOR - Help                  ");
        EXPECT_EQ(help.at(2, 8, 36), "DOS-based graphical level editor for");
        EXPECT_EQ(help.at(2, 23, 36), "   up to 180x180 tiles              ");
        // One key leaves; the menu is whole again with its highlight on "  New Level", and
        // the key had no further effect there.
        Dump menu = DumpOf("menu.txt");
        EXPECT_TRUE(PointerAt(menu, 10, 8));
        EXPECT_EQ(menu.at(10, 20, 6), "  Quit");
        EXPECT_EQ(DumpOf("dialog.txt").at(13, 10, 11), "  NEW LEVEL");
    }
}

// PgDn turns the pages and PgUp turns back, neither beyond the first or the last page; the
// frame's bottom edge says which page is shown; any other key leaves.
TEST_F(ProgramTest, HelpPagesTurnWithPgDnAndPgUp) {
    const int pages = 11;
    std::string script = Key("Up", 3) + Key("Enter") + Key("PgUp") + Text("page1.txt");
    for (int page = 2; page <= pages; page++)
        script += Key("PgDn") + Text("page" + std::to_string(page) + ".txt");
    script += Key("PgDn") + Text("still.txt") + Key("PgUp") + Text("back.txt") + Key("x") +
              Text("menu.txt");
    ASSERT_EQ(Run(script).status, 0);
    for (int page = 1; page <= pages; page++) {
        SCOPED_TRACE(page);
        const std::string where = " Page " + std::to_string(page) + " of 11  PgUp/PgDn ";
        EXPECT_EQ(DumpOf("page" + std::to_string(page) + ".txt")
                      .at(39 - int(where.size()), 24, int(where.size())),
                  where);
    }
    EXPECT_EQ(DumpOf("page1.txt").at(2, 5, 36), "QUOR EDITOR - Help                  ");
    EXPECT_EQ(DumpOf("page2.txt").at(2, 5, 26), "EDITOR: MOVING AND FINDING");
    Dump undo = DumpOf("page6.txt");
    EXPECT_EQ(undo.at(2, 5, 36), "EDITOR: TAKING BACK AND KEEPING WORK");
    EXPECT_EQ(undo.at(2, 7, 36), " u       undo the last change       ");
    EXPECT_EQ(undo.at(2, 8, 36), " Ctrl+R, Ctrl+Y  redo the last      ");
    EXPECT_EQ(undo.at(2, 9, 36), "         undone change              ");
    EXPECT_EQ(DumpOf("page11.txt").at(2, 5, 9), "THE MOUSE");
    EXPECT_EQ(DumpOf("still.txt").rows, DumpOf("page11.txt").rows);
    EXPECT_EQ(DumpOf("back.txt").rows, DumpOf("page10.txt").rows);
    EXPECT_TRUE(PointerAt(DumpOf("menu.txt"), 10, 8));
}

// F1 in the editor opens the help pages over the view; any key other than PgUp and PgDn goes
// back to the editor, whose screen is as it was, the key dropped.
TEST_F(ProgramTest, F1InTheEditorShowsTheHelpPages) {
    ASSERT_EQ(Run(kNewDefaultLevel + "wait 0.01\nshot before.png\n" + Key("F1") + Text("help.txt") +
                  Key("PgDn") + Text("keys.txt") + Key("x") + "wait 0.01\nshot after.png\n" +
                  Text("after.txt"))
                  .status,
              0);
    EXPECT_EQ(DumpOf("help.txt").at(2, 5, 18), "QUOR EDITOR - Help");
    EXPECT_EQ(DumpOf("keys.txt").at(2, 5, 26), "EDITOR: MOVING AND FINDING");
    EXPECT_EQ(ReadAll(dir / "after.png"), ReadAll(dir / "before.png"));
    Dump after = DumpOf("after.txt");
    EXPECT_EQ(after.at(0, 20, 3), "\x18\x18\x18");
    EXPECT_EQ(after.at(16, 24, 9), "x0   y0  ") << "the x was dropped";
}

// ---- About ----------------------------------------------------------------------------------

// The About box names the program and its version, the data file the pictures came from (its
// DOS path over as many lines as it needs, its end after "..." when it needs more than six,
// or "built in") and the current tile set with its numbers of tiles and sprites; any key goes
// back to the menu.
TEST_F(ProgramTest, AboutNamesVersionDataFileAndTileSet) {
    // The DOS form of a host directory, as the program sees the one it starts in.
    const auto dosPath = [](const fs::path& host) {
        std::string path = "C:";
        for (char c : host.string())
            path +=
                c == '/' ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return path;
    };
    const fs::path deep = dir / std::string(60, 'd') / std::string(60, 'e') / std::string(60, 'f');
    fs::create_directories(deep);
    struct Case {
        const char* name;
        fs::path cwd;
        int dataBytes;    // -1 the real data file in `cwd`, 0 none, else that many zeros
        std::string keys; // before About
        std::string dataFile, tileSet, counts;
    } cases[] = {
        {"data file", dir, -1, "", dosPath(dir) + "\\quoredit.dat", "Tile set: Episode 1: Cavern",
         "260 tiles, 12 sprites"},
        {"none", dir, 0, "", "built in", "Tile set: Episode 1: Cavern", "260 tiles, 12 sprites"},
        {"damaged", dir, 100, "", "built in", "Tile set: Episode 1: Cavern",
         "260 tiles, 12 sprites"},
        {"third tile set", dir, -1, MenuItem(7) + Key("Down", 2) + Key("Enter"),
         dosPath(dir) + "\\quoredit.dat", "Tile set: Episode 3: Ice", "260 tiles, 14 sprites"},
        {"long path", deep, -1, "", "...", "Tile set: Episode 1: Cavern", "260 tiles, 12 sprites"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(c.cwd / "quoredit.dat");
        if (c.dataBytes < 0) fs::copy_file(DATA_FILE, c.cwd / "quoredit.dat");
        if (c.dataBytes > 0)
            WriteAll(c.cwd / "quoredit.dat", std::string(size_t(c.dataBytes), '\0'));
        // The dumps go to the test's directory whichever directory the program starts in.
        ASSERT_EQ(Run(c.keys + MenuItem(9) + Text((dir / "about.txt").string()) + Key("q") +
                          Text((dir / "menu.txt").string()),
                      c.cwd)
                      .status,
                  0);
        // The box's lines from its third row, column 3, down to its bottom edge.
        Dump about = DumpOf("about.txt");
        int top = 0;
        while (top < 25 && about.at(1, top, 1) != "\x17")
            top++;
        std::vector<std::string> lines;
        for (int row = top + 2; row < 25 && about.at(1, row, 1) == "\x1a"; row++) {
            std::string line = about.at(3, row, 34);
            lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
        }
        ASSERT_GE(lines.size(), 8u);
        EXPECT_EQ(lines[0], "THE QUOR EDITOR");
        EXPECT_EQ(lines[1], std::string("quoredit version ") + QUOREDIT_VERSION);
        EXPECT_EQ(lines[3], "Data file:");
        std::string dataFile;
        size_t i = 4;
        for (; i < lines.size() && !lines[i].empty(); i++)
            dataFile += lines[i];
        if (c.dataFile == "...") {
            const std::string path = dosPath(deep) + "\\quoredit.dat";
            EXPECT_EQ(i - 4, 6u) << "six lines of the path's end";
            EXPECT_EQ(dataFile, "..." + path.substr(path.size() - (6 * 34 - 3)));
        } else {
            EXPECT_EQ(dataFile, c.dataFile);
        }
        ASSERT_EQ(lines.size(), i + 4);
        EXPECT_EQ(lines[i + 1], c.tileSet);
        EXPECT_EQ(lines[i + 2], c.counts);
        EXPECT_TRUE(PointerAt(DumpOf("menu.txt"), 10, 8));
    }
}

TEST_F(ProgramTest, TileSetChoiceDecidesExtensionAndBorder) {
    WriteAll(dir / "one.zt1", LevelFile(24, 17, 143, 0));
    WriteAll(dir / "three.zt3", LevelFile(24, 17, 143, 0));
    // Esc in the choice keeps tile set 0; then tile set 2 is chosen.
    ASSERT_EQ(Run(MenuItem(7) + Text("choice.txt") + Key("Down") + Key("Esc") + MenuItem(1) +
                  Text("list0.txt") + Key("Esc") + MenuItem(7) + Key("Down", 2) + Key("Enter") +
                  Text("menu.txt") + MenuItem(1) + Text("list2.txt") + Key("Esc") +
                  kNewDefaultLevel + kToMenu + MenuItem(4) + TypeName("new"))
                  .status,
              0);
    Dump choice = DumpOf("choice.txt");
    EXPECT_EQ(choice.at(9, 10, 16), "SELECT TILE SET:");
    EXPECT_TRUE(PointerAt(choice, 9, 12));
    EXPECT_NE(DumpOf("list0.txt").row(2).find("one"), std::string::npos);
    EXPECT_TRUE(PointerAt(DumpOf("menu.txt"), 10, 8));
    Dump list2 = DumpOf("list2.txt");
    EXPECT_NE(list2.row(2).find("three"), std::string::npos);
    EXPECT_EQ(list2.row(2).find("one"), std::string::npos);
    std::string file = FileOf("new.zt3");
    ASSERT_EQ(file.size(), 1658u);
    EXPECT_EQ(Word(file, 26), 245);
}

// Choosing a tile set, even the current one, resets the current tile and sprite; Esc keeps
// them. The quick slots keep their tiles either way.
TEST_F(ProgramTest, TileSetChoiceResetsTheCurrentTileAndSprite) {
    struct Case {
        const char* name;
        const char* key;
        std::string tile, sprite; // the status area's fields afterwards
    } cases[] = {{"same set chosen", "Enter", "143", "0     "},
                 {"cancelled", "Esc", "145", "255   "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir / "ts.zt1");
        // Current tile 145, placed and put into slot Z; sprite 255 placed and taken as the
        // current sprite.
        ASSERT_EQ(Run(kNewDefaultLevel + Key("+", 2) + Key("Space") + Key("Ctrl+Z") + Key("k") +
                      Key("Ctrl+A") + kToMenu + MenuItem(7) + Key(c.key) + Key("Esc") +
                      Text("editor.txt") + Key("Right") + Key("z") + kToMenu + MenuItem(4) +
                      TypeName("ts"))
                      .status,
                  0);
        Dump d = DumpOf("editor.txt");
        EXPECT_EQ(d.at(16, 23, 4), "\x0f" + c.tile);
        EXPECT_EQ(d.at(32, 24, 7), "\x11" + c.sprite);
        std::string file = FileOf("ts.zt1");
        ASSERT_EQ(file.size(), 1658u);
        EXPECT_EQ(Word(file, 26 + 2 * (2 * 24 + 3)), 145); // slot Z's tile placed with "z"
    }
}

// ---- The sample levels of `make run` ---------------------------------------------------------

// Each sample builds with quortool and opens in the editor under its own tile set.
TEST_F(ProgramTest, SampleLevelsOpenUnderTheirTileSets) {
    for (int set = 0; set < 3; set++) {
        std::string name = "level01.zt" + std::to_string(set + 1);
        SCOPED_TRACE(name);
        fs::path json = fs::path(TEST_SOURCE_DIR) / ".." / "samples" / (name + ".json");
        std::string build = std::string("'") + QUORTOOL + "' build '" + json.string() + "' '" +
                            (dir / name).string() + "'";
        ASSERT_EQ(std::system(build.c_str()), 0);
        std::string chooseSet = set == 0 ? "" : MenuItem(7) + Key("Down", set) + Key("Enter");
        ASSERT_EQ(Run(chooseSet + MenuItem(1) + TypeName("level01") + Text("editor.txt") + kToMenu +
                      MenuItem(3) + Text("saved.txt"))
                      .status,
                  0);
        EXPECT_EQ(DumpOf("editor.txt").at(0, 24, 1), "Z");
        EXPECT_TRUE(ShowsMessage(DumpOf("saved.txt"), "Level saved: " + name));
    }
}

} // namespace
