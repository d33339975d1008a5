// Unsaved changes end to end: the question before New Level, Open Level, Quit and a closed
// window, its three answers, no question when nothing is unsaved, and the window's title.
#include "editor_script.h"
#include "platform/textscreen.h"

using namespace e2e;

namespace {

// A 24 x 17 level file as the editor writes it: border 144, interior 143, no sprites, with
// tile `tile` at (2, 2).
std::string LevelBytes(uint16_t tile) {
    Level level = EmptyLevel(24, 17);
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
        {"Quit", Key("Esc") + MenuItem(10) + Key("y"), kExit},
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
             {Key("Esc") + MenuItem(10) + Key("y"), std::string("close\n")}) {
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
    } cases[] = {{"Quit", Key("Esc") + MenuItem(10) + Key("y"), false},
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

// Closing the window while a dialog is up asks over it; Esc leaves the dialog as it was, and
// a second close while the question is up does not ask again.
TEST_F(UnsavedTest, CloseOverADialog) {
    ASSERT_EQ(Run(Start() + Open("start") + Edit() + Key("Esc") + MenuItem(9) + Text("help.txt") +
                  "close\n" + Text("ask.txt") + "close\n" + Text("again.txt") + Key("Esc") +
                  Text("after.txt") + Key("q") + Text("menu.txt"))
                  .status,
              0);
    EXPECT_TRUE(ShowsMessage(DumpOf("ask.txt"), kAsk));
    EXPECT_EQ(DumpOf("again.txt").rows, DumpOf("ask.txt").rows);
    EXPECT_EQ(DumpOf("after.txt").rows, DumpOf("help.txt").rows);
    EXPECT_TRUE(PointerAt(DumpOf("menu.txt"), 10, 8));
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
