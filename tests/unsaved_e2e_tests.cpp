// Unsaved changes end to end: the question before New Level, Open Level, Quit and a closed
// window, its three answers, no question when nothing is unsaved, and the window's title.
#include "editor_script.h"
#include "platform/textscreen.h"

using namespace e2e;

namespace {

// A 24 x 17 level file as the editor writes it: border 144, interior 143, no sprites, with
// tile `tile` at (2, 2).
std::string LevelBytes(uint16_t tile) {
    RefLevel level = EmptyLevel(24, 17);
    SetTile(level, 2, 2, tile);
    return FileBytes(level);
}

const std::string kAsk = "Level not saved! Save (Y/N)?";

bool PointerAt(const Dump& d, int col, int row) {
    const char c = d.cell(col, row);
    return c >= 9 && c <= 12;
}

std::string ExitScreen() {
    const std::string dat = ReadAll(DATA_FILE);
    const uint8_t* last = reinterpret_cast<const uint8_t*>(dat.data()) + dat.size() - 3680;
    return FormatTextScreen(last, 1840, 24, 1, false);
}

// The test's directory holds "start", an empty 24 x 17 level.
class UnsavedTest : public EditorScriptTest {
  protected:
    void SetUp() override {
        EditorScriptTest::SetUp();
        WriteAll(dir / "start.zt1", LevelBytes(143));
    }
    // The edit of these tests: tile 144 placed at (2, 2).
    static std::string Edit() { return Key("+") + Key("Space"); }
};

// The ways of leaving a level, each answered with y, n and Esc. "y" saves to the level's file
// (its message is answered with Space) and goes on; "n" goes on without saving; Esc stops:
// back to the menu, or for the window back to the editor just as it was.
TEST_F(UnsavedTest, TheQuestionAndItsAnswers) {
    enum Next { kDialog, kBrowser, kExit, kMenu, kEditor };
    struct Trigger {
        const char* name;
        std::string keys; // from the editor with the level edited
        Next next;        // what comes after "y" or "n"
    } triggers[] = {
        {"New Level", Key("Esc") + MenuItem(0), kDialog},
        {"Open Level", Key("Esc") + MenuItem(1), kBrowser},
        {"Quit", Key("Esc") + MenuItem(12) + Key("y"), kExit},
        {"window closed", "close\n", kExit},
    };
    for (const Trigger& t : triggers) {
        for (const char* answer : {"y", "n", "Esc"}) {
            SCOPED_TRACE(std::string(t.name) + ", " + answer);
            WriteAll(dir / "start.zt1", LevelBytes(143));
            for (const char* f : {"after.txt", "saved.txt"})
                fs::remove(dir / f);
            const bool yes = std::string(answer) == "y", esc = std::string(answer) == "Esc";
            RunResult r =
                Run(Start() + Open("start") + Edit() +
                    "wait 0.01\nshot before.png\ntext before.txt\n" + t.keys + Text("ask.txt") +
                    Key(answer) + (yes ? Text("saved.txt") + Key("Space") : "") +
                    "wait 0.01\nshot after.png\ntext after.txt\n");
            ASSERT_EQ(r.status, 0) << r.err;
            EXPECT_TRUE(ShowsMessage(DumpOf("ask.txt"), kAsk));
            EXPECT_EQ(FileOf("start.zt1"), LevelBytes(yes ? 144 : 143));
            if (yes) {
                EXPECT_TRUE(ShowsMessage(DumpOf("saved.txt"), "Level saved: start.zt1"));
            }
            const Next next =
                esc ? (t.next == kExit && t.keys == "close\n" ? kEditor : kMenu) : t.next;
            EXPECT_EQ(r.out, next == kExit ? ExitScreen() : "");
            EXPECT_EQ(fs::exists(dir / "after.txt"), next != kExit);
            if (next == kExit) continue;
            const Dump after = DumpOf("after.txt");
            switch (next) {
            case kDialog:
                EXPECT_EQ(after.at(13, 10, 11), "  NEW LEVEL");
                break;
            case kBrowser:
                EXPECT_EQ(after.at(5, 23, 10), "OPEN FILE:");
                break;
            case kMenu:
                EXPECT_TRUE(PointerAt(after, 10, 8));
                break;
            case kEditor: {
                // The screen is back as it was, but for the blinking cursor's cell (2, 2).
                EXPECT_EQ(after.rows, DumpOf("before.txt").rows);
                const std::vector<uint8_t> a = ShotPixels(dir / "before.png"),
                                           b = ShotPixels(dir / "after.png");
                ASSERT_EQ(a.size(), 320u * 200u);
                ASSERT_EQ(b.size(), a.size());
                int differ = 0;
                for (int y = 0; y < 200; y++)
                    for (int x = 0; x < 320; x++)
                        if (!(x >= 32 && x < 48 && y >= 32 && y < 48) &&
                            a[y * 320 + x] != b[y * 320 + x])
                            differ++;
                EXPECT_EQ(differ, 0);
                break;
            }
            default:
                break;
            }
        }
    }
}

// Nothing unsaved, nothing asked: a level just opened, one saved after its edit, one whose
// edit was undone back to the file. New Level goes straight to its dialog; Quit answered y
// and a closed window end the program at once.
TEST_F(UnsavedTest, NoQuestionWithoutUnsavedChanges) {
    struct State {
        const char* name;
        std::string keys;
    } states[] = {
        {"opened", ""},
        {"saved", Edit() + Save()},
        {"undone", Edit() + Key("Right") + Key("-") + Key("Space") + Key("u", 2)},
        {"saved, changed and undone", Edit() + Save() + Key("Right") + Key("Space") + Key("u")},
    };
    for (const State& s : states) {
        SCOPED_TRACE(s.name);
        fs::remove(dir / "next.txt");
        RunResult r =
            Run(Start() + Open("start") + s.keys + Key("Esc") + MenuItem(0) + Text("next.txt"));
        ASSERT_EQ(r.status, 0);
        EXPECT_EQ(DumpOf("next.txt").at(13, 10, 11), "  NEW LEVEL");
        for (const std::string& leave :
             {Key("Esc") + MenuItem(12) + Key("y"), std::string("close\n")}) {
            fs::remove(dir / "next.txt");
            r = Run(Start() + Open("start") + s.keys + leave + Text("next.txt"));
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.out, ExitScreen());
            EXPECT_FALSE(fs::exists(dir / "next.txt"));
        }
    }
}

// A level without a file is saved through the browser; leaving the browser with Esc is a save
// that did not happen, so Quit and the window's close stop there and the level stays.
TEST_F(UnsavedTest, ASaveThatDoesNotHappenStopsTheWayOut) {
    const std::string newLevel = Start() + Key("Enter", 3);
    struct Case {
        const char* name;
        std::string leave;
        bool inEditor; // where the user is afterwards
    } cases[] = {{"Quit", Key("Esc") + MenuItem(12) + Key("y"), false},
                 {"window closed", "close\n", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunResult r = Run(newLevel + c.leave + Key("y") + Text("browser.txt") + Key("Esc") +
                          Text("after.txt"));
        ASSERT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(DumpOf("browser.txt").at(5, 23, 10), "SAVE FILE:");
        // The menu's selection pointer shows where the user is.
        EXPECT_EQ(PointerAt(DumpOf("after.txt"), 10, 8), !c.inEditor);
    }
}

// Closing the window while a dialog is up leaves the dialog as if cancelled, and the question
// is asked where the dialog was opened from (here the main menu); Esc goes back there, and a
// second close while the question is up does not ask again.
TEST_F(UnsavedTest, CloseOverADialog) {
    ASSERT_EQ(Run(Start() + Open("start") + Edit() + Key("Esc") + MenuItem(10) + Text("help.txt") +
                  "close\n" + Text("ask.txt") + "close\n" + Text("again.txt") + Key("Esc") +
                  Text("after.txt"))
                  .status,
              0);
    EXPECT_EQ(DumpOf("help.txt").at(15, 24, 4), "Page") << "the help was up";
    EXPECT_TRUE(ShowsMessage(DumpOf("ask.txt"), kAsk));
    EXPECT_EQ(DumpOf("again.txt").rows, DumpOf("ask.txt").rows);
    EXPECT_FALSE(ShowsMessage(DumpOf("after.txt"), kAsk));
    EXPECT_TRUE(PointerAt(DumpOf("after.txt"), 10, 8)) << "back in the menu";
}

// A close request reaches the level's questions only once every dialog has left, so a
// browser opened by the question never runs inside another browser: the first browser is
// gone, and the save goes where the browser that took the name shows. (A nested browser used
// to change the directory under the first one, which then wrote into the subdirectory while
// it still showed the directory it was opened in.)
TEST_F(UnsavedTest, CloseDuringABrowserNeverSavesWhereNoBrowserShows) {
    fs::create_directory(dir / "sub");
    WriteAll(dir / "sub" / "mine.zt1", LevelBytes(143));
    const RunResult r = Run(Start() + MenuItem(0) + Key("Enter", 3) + Key("Esc") + MenuItem(4) +
                            "close\n" + Key("y") + Text("second.txt") + ClearField() +
                            Type("SUB\\") + Key("Enter") + Key("Esc") + Text("after.txt") +
                            ClearField() + Type("mine") + Key("Enter") + Text("end.txt"));
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(DumpOf("second.txt").at(5, 23, 10), "SAVE FILE:");
    // Esc in the question's browser is a save that did not happen: back in the editor, where
    // the typed keys go nowhere near a file.
    EXPECT_NE(DumpOf("after.txt").at(5, 23, 10), "SAVE FILE:");
    EXPECT_EQ(FileOf("sub/mine.zt1"), LevelBytes(143)) << "the level in the subdirectory stays";
    EXPECT_FALSE(fs::exists(dir / "mine.zt1"));
}

// Save Level As onto another existing file asks first; anything but y goes back to the
// browser with the name still typed, and y replaces the file. Onto the level's own file it
// asks nothing, as Save Level does not.
TEST_F(UnsavedTest, SaveAsAsksBeforeReplacingAnotherFile) {
    const std::string other = FileBytes(EmptyLevel(60, 30));
    WriteAll(dir / "other.zt1", other);
    const std::string saveAs = Key("Esc") + MenuItem(4) + ClearField();
    const RunResult r = Run(
        Start() + Open("start") + Edit() + saveAs + Type("other") + Key("Enter") + Text("ask.txt") +
        Key("n") + Text("back.txt") + Key("Enter") + Text("again.txt") + Key("Esc") +
        Text("kept.txt") + Key("Esc", 2) + Text("editor.txt") + "title t1.txt\n" + saveAs +
        Type("start") + Key("Enter") + Text("own.txt") + Key("Space") + saveAs + Type("other") +
        Key("Enter") + Key("y") + Text("replaced.txt") + Key("Space") + "title t2.txt\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(ShowsMessage(DumpOf("ask.txt"), "other exists. Replace (Y/N)?"));
    EXPECT_EQ(DumpOf("back.txt").at(15, 23, 6), "other_");
    EXPECT_TRUE(ShowsMessage(DumpOf("again.txt"), "other exists. Replace (Y/N)?"));
    EXPECT_EQ(DumpOf("kept.txt").at(15, 23, 6), "other_");
    EXPECT_EQ(FileOf("t1.txt"), "quoredit - start.zt1 *\n") << "nothing was saved yet";
    EXPECT_TRUE(ShowsMessage(DumpOf("own.txt"), "Level saved: start.zt1"));
    EXPECT_TRUE(ShowsMessage(DumpOf("replaced.txt"), "Level saved: other.zt1"));
    EXPECT_EQ(FileOf("other.zt1"), LevelBytes(144));
    EXPECT_EQ(FileOf("start.zt1"), LevelBytes(144));
    EXPECT_EQ(FileOf("t2.txt"), "quoredit - other.zt1\n");
}

// The title names the program, the level's file or "untitled", and "*" while unsaved.
TEST_F(UnsavedTest, TheTitle) {
    auto title = [](int n) { return "title t" + std::to_string(n) + ".txt\n"; };
    ASSERT_EQ(Run("title t0.txt\n" + Start() + Open("start") + title(1) + Edit() + title(2) +
                  Key("u") + title(3) + Key("Ctrl+R") + title(4) + Save() + title(5) + Key("Esc") +
                  MenuItem(0) + Key("Enter", 2) + title(6))
                  .status,
              0);
    const char* expected[] = {"quoredit",
                              "quoredit - start.zt1",
                              "quoredit - start.zt1 *",
                              "quoredit - start.zt1",
                              "quoredit - start.zt1 *",
                              "quoredit - start.zt1",
                              "quoredit - untitled *"};
    for (int i = 0; i < 7; i++)
        EXPECT_EQ(FileOf("t" + std::to_string(i) + ".txt"), std::string(expected[i]) + "\n") << i;
}

} // namespace
