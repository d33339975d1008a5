// The editor as a desktop program: a level named on the command line, a file dropped onto the
// window, the recent files, the next and previous level of a numbered series, and the settings
// and state files kept between runs, through the real quoredit-replay and quoredit.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "editor_script.h"

namespace e2e {
namespace {

class DesktopTest : public EditorScriptTest {
  protected:
    // A level file of `width` x `height` cells, border included.
    void Level(const std::string& name, int width, int height) {
        fs::create_directories((dir / name).parent_path());
        WriteAll(dir / name, FileBytes(EmptyLevel(width, height)));
    }
    std::string Title() { return FileOf("title.txt"); }
    fs::path SettingsFile() { return ConfigHome() / "quoredit" / "settings"; }
    fs::path StateFile() { return StateHome() / "quoredit" / "state"; }
};

// The size a level file's header gives, "W x H".
std::string SizeOf(const std::string& bytes) {
    if (bytes.size() < 8) return "no level";
    auto word = [&](size_t at) { return int(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8); };
    return std::to_string(word(4)) + " x " + std::to_string(word(6));
}

bool PointerAt(const Dump& d, int col, int row) {
    const char c = d.cell(col, row);
    return c >= 9 && c <= 12;
}

// ---- The command line ----------------------------------------------------------------------

// The level named on the command line: the editor on it with the tile set its extension
// names, the browser in its directory; one that cannot be read leaves the program at its main
// menu, saying so there and in one line on stderr.
TEST_F(DesktopTest, TheLevelOnTheCommandLineOpensInTheEditor) {
    Level("sub/level07.zt2", 24, 17);
    Level("sub/other.zt1", 24, 17);
    RunResult r =
        Run(Start() + "title title.txt\n" + Key("Esc") + MenuItem(1) + Text("browser.txt"), {},
            "sub/level07.zt2");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Title(), "quoredit - level07.zt2\n");
    const Dump browser = DumpOf("browser.txt");
    EXPECT_EQ(browser.at(5, 1, 7), "C:\\SUB ");
    std::string listed;
    for (int row = 2; row < 22; row++)
        listed += browser.row(row);
    EXPECT_NE(listed.find("level07"), std::string::npos) << "the second tile set's levels";
    EXPECT_EQ(listed.find("other"), std::string::npos);

    for (const std::string level : {"missing.zt1", "/no/such/dir/level01.zt1"}) {
        SCOPED_TRACE(level);
        r = Run(Start() + Text("menu.txt") + Key("Space") + Text("after.txt"), {}, level);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "quoredit: cannot read the level " + level + "\n");
        EXPECT_TRUE(ShowsMessage(DumpOf("menu.txt"), "Error loading level!"));
        EXPECT_EQ(DumpOf("after.txt").at(10, 6, 17), "  THE QUOR EDITOR");
        EXPECT_TRUE(PointerAt(DumpOf("after.txt"), 10, 8));
    }
}

TEST_F(DesktopTest, AWaitingRecoveryCopyIsOfferedFirst) {
    Level("start.zt1", 24, 17);
    WriteAll(dir / ".start.zt1.recover", FileBytes(EmptyLevel(30, 20)));
    fs::last_write_time(dir / ".start.zt1.recover",
                        fs::last_write_time(dir / "start.zt1") + std::chrono::seconds(10));
    for (const char* answer : {"y", "n"}) {
        SCOPED_TRACE(answer);
        RunResult r =
            Run(Start() + Text("ask.txt") + Key(answer) + "title title.txt\n", {}, "start.zt1");
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(ShowsMessage(DumpOf("ask.txt"), "Recover unsaved changes (Y/N)?"));
        // The recovered level differs from its file: the title says so.
        EXPECT_EQ(Title(),
                  std::string("quoredit - start.zt1") + (answer[0] == 'y' ? " *" : "") + "\n");
    }
}

// The window program itself: what it prints and how it ends.
TEST_F(DesktopTest, TheWindowProgramAnswersItsOptions) {
    const std::string editor = (fs::path(QUOREDIT_REPLAY).parent_path() / "quoredit").string();
    struct Case {
        const char* args;
        int status;
        const char* out; // the start of stdout
        const char* err; // the start of stderr
    } cases[] = {
        {"--help", 0, "usage: quoredit [--no-settings] [LEVEL]\n", ""},
        {"--version", 0, "quoredit " QUOREDIT_VERSION "\n", ""},
        {"--bogus", 2, "", "quoredit: unknown option --bogus\nusage: quoredit"},
        {"a.zt1 b.zt1", 2, "", "quoredit: one level at a time\nusage: quoredit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string cmd = "cd '" + dir.string() + "' && '" + editor + "' " + c.args +
                                " >out.txt 2>err.txt </dev/null";
        const int raw = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), c.status);
        EXPECT_EQ(FileOf("out.txt").substr(0, std::string(c.out).size()), c.out);
        EXPECT_EQ(FileOf("err.txt").substr(0, std::string(c.err).size()), c.err);
        if (c.err[0] == 0) {
            EXPECT_EQ(FileOf("err.txt"), "");
        }
    }
}

// A level that cannot be read, in a window of SDL's dummy driver: the one line on stderr, then
// the program waits at its main menu until it is told to stop, and keeps its settings.
TEST_F(DesktopTest, TheWindowProgramSaysOnStderrWhenItsLevelCannotBeRead) {
    const std::string editor = (fs::path(QUOREDIT_REPLAY).parent_path() / "quoredit").string();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (chdir(dir.c_str()) != 0) _exit(99);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (!freopen("err.txt", "w", stderr) || !freopen("out.txt", "w", stdout)) _exit(99);
        execl(editor.c_str(), editor.c_str(), "missing.zt1", static_cast<char*>(nullptr));
        _exit(98);
    }
    const std::string line = "quoredit: cannot read the level missing.zt1\n";
    // The program runs until it is stopped; the deadline only keeps a broken one from
    // hanging the test run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (FileOf("err.txt").find('\n') == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    kill(child, SIGTERM);
    int raw = 0;
    ASSERT_TRUE(WaitForChild(child, raw, 120)) << "the signal was not answered";
    EXPECT_EQ(FileOf("err.txt"), line);
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 128 + SIGTERM);
    EXPECT_NE(ReadAll(SettingsFile()).find("full-screen = no\n"), std::string::npos);
}

// ---- A file dropped onto the window ----------------------------------------------------------

TEST_F(DesktopTest, ADroppedFileOpensAsOpenLevelWould) {
    Level("a.zt1", 24, 17);
    Level("b.zt3", 30, 20);
    struct Case {
        const char* what;
        std::string before; // from the editor on a.zt1
        std::string answer; // to the question the drop asks, if any
        const char* question;
        const char* title;
    } cases[] = {
        {"in the editor", "", "", nullptr, "quoredit - b.zt3\n"},
        {"unsaved, not saved", Key("+") + Key("Space"), Key("n"), "Level not saved! Save (Y/N)?",
         "quoredit - b.zt3\n"},
        {"unsaved, Esc", Key("+") + Key("Space"), Key("Esc"), "Level not saved! Save (Y/N)?",
         "quoredit - a.zt1 *\n"},
        // The browser that is up leaves as if cancelled.
        {"in the browser", Key("Esc") + MenuItem(1), "", nullptr, "quoredit - b.zt3\n"},
        {"in the main menu", Key("Esc"), "", nullptr, "quoredit - b.zt3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunResult r = Run(Start() + c.before + "drop b.zt3\n" + Text("dropped.txt") + c.answer +
                              "title title.txt\n",
                          {}, "a.zt1");
        EXPECT_EQ(r.status, 0);
        if (c.question) {
            EXPECT_TRUE(ShowsMessage(DumpOf("dropped.txt"), c.question));
        }
        EXPECT_EQ(Title(), c.title);
    }
    RunResult r = Run(Start() + "drop gone.zt1\n" + Text("gone.txt"), {}, "a.zt1");
    EXPECT_TRUE(ShowsMessage(DumpOf("gone.txt"), "Error loading level!"));
}

// ---- Numbered series -------------------------------------------------------------------------

TEST_F(DesktopTest, CtrlPgDnAndCtrlPgUpGoThroughTheSeries) {
    Level("level07.zt1", 24, 17);
    Level("level08.zt1", 26, 15);
    auto title = [](int n) { return "title t" + std::to_string(n) + ".txt\n"; };
    RunResult r =
        Run(Start() + Key("Ctrl+PgDn") + title(1) + Key("Ctrl+PgUp") + title(2) + Key("Ctrl+PgUp") +
                Text("ask06.txt") + Key("n") + title(3) + Key("+") + Key("Space") +
                Key("Ctrl+PgDn") + Text("unsaved.txt") + Key("n") + title(4) + Key("Ctrl+PgDn") +
                Text("ask09.txt") + Key("y") + title(5) + Save(),
            {}, "level07.zt1");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(FileOf("t1.txt"), "quoredit - level08.zt1\n");
    EXPECT_EQ(FileOf("t2.txt"), "quoredit - level07.zt1\n");
    const Dump ask = DumpOf("ask06.txt");
    EXPECT_TRUE(ShowsMessage(ask, "level06.zt1 does not exist."));
    EXPECT_NE(ask.row(13).find("Create it (Y/N)?"), std::string::npos);
    EXPECT_EQ(FileOf("t3.txt"), "quoredit - level07.zt1\n");
    EXPECT_FALSE(fs::exists(dir / "level06.zt1"));
    EXPECT_TRUE(ShowsMessage(DumpOf("unsaved.txt"), "Level not saved! Save (Y/N)?"));
    EXPECT_EQ(FileOf("t4.txt"), "quoredit - level08.zt1\n");
    EXPECT_TRUE(ShowsMessage(DumpOf("ask09.txt"), "level09.zt1 does not exist."));
    // Not written yet: a new level, unsaved until Save Level.
    EXPECT_EQ(FileOf("t5.txt"), "quoredit - level09.zt1 *\n");
    // The new level has the size of the one it follows, and Save Level writes it there.
    EXPECT_EQ(SizeOf(FileOf("level09.zt1")), "26 x 15");

    // A level without a file, or without a number, has no series.
    Level("plain.zt1", 24, 17);
    r = Run(Start() + kNewDefaultLevel + Key("Ctrl+PgDn") + Text("nofile.txt"));
    EXPECT_TRUE(ShowsMessage(DumpOf("nofile.txt"), "The level has no file yet!"));
    r = Run(Start() + Key("Ctrl+PgUp") + Text("nonumber.txt"), {}, "plain.zt1");
    EXPECT_TRUE(ShowsMessage(DumpOf("nonumber.txt"), "The level's name has no number!"));
    Level("level00.zt1", 24, 17);
    r = Run(Start() + Key("Ctrl+PgUp") + Text("first.txt"), {}, "level00.zt1");
    EXPECT_TRUE(ShowsMessage(DumpOf("first.txt"), "No level before this one!"));
}

// ---- What is kept between runs ---------------------------------------------------------------

TEST_F(DesktopTest, OpenRecentListsTheLevelsOpenedAndSavedLast) {
    settings = true;
    Level("a.zt1", 24, 17);
    Level("sub/c.zt1", 24, 17);
    RunResult r = Run(Start() + MenuItem(2) + Text("none.txt"));
    EXPECT_TRUE(ShowsMessage(DumpOf("none.txt"), "No recent levels yet!"));
    ASSERT_EQ(Run(Start(), {}, "a.zt1").status, 0);
    ASSERT_EQ(Run(Start() + SaveAs("d"), {}, "sub/c.zt1").status, 0);

    // Newest first, each with its directory; the second chosen opens.
    r = Run(Start() + MenuItem(2) + Text("list.txt") + Key("Down", 2) + Key("Enter") +
            "title title.txt\n");
    EXPECT_EQ(r.status, 0);
    Dump list = DumpOf("list.txt");
    EXPECT_EQ(list.at(2, 7, 12), "OPEN RECENT:");
    EXPECT_EQ(list.at(4, 9, 19), "d.zt1        c:\\sub");
    EXPECT_EQ(list.at(4, 10, 19), "c.zt1        c:\\sub");
    EXPECT_EQ(list.at(4, 11, 16), "a.zt1        c:\\");
    EXPECT_TRUE(PointerAt(list, 2, 9));
    EXPECT_EQ(Title(), "quoredit - a.zt1\n");

    // A file gone since is shown so, and leaves the list when chosen.
    fs::remove(dir / "sub" / "d.zt1");
    r = Run(Start() + MenuItem(2) + Text("gone.txt") + Key("Down") + Key("Enter") +
            Text("told.txt"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(DumpOf("gone.txt").at(4, 10, 22), "d.zt1        (missing)");
    EXPECT_TRUE(ShowsMessage(DumpOf("told.txt"), "Level file no longer exists!"));
    const std::string state = ReadAll(StateFile());
    EXPECT_EQ(state.find("d.zt1"), std::string::npos) << state;
    EXPECT_NE(state.find("recent = " + (dir / "a.zt1").string() + "\n"), std::string::npos)
        << state;
}

// The tile set used last and the directory of its levels come back at the next start.
TEST_F(DesktopTest, SettingsAndLastDirectoriesLastBetweenRuns) {
    settings = true;
    Level("sub/c.zt3", 24, 17);
    ASSERT_EQ(Run(Start(), {}, "sub/c.zt3").status, 0);
    EXPECT_NE(ReadAll(SettingsFile()).find("tile-set = 3\n"), std::string::npos);
    EXPECT_NE(ReadAll(StateFile()).find("directory-3 = " + (dir / "sub").string() + "\n"),
              std::string::npos);

    RunResult r = Run(Start() + MenuItem(1) + Text("browser.txt") + Key("Esc") + MenuItem(7) +
                      Text("tilesets.txt"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(DumpOf("browser.txt").at(5, 1, 7), "C:\\SUB ");
    EXPECT_TRUE(PointerAt(DumpOf("tilesets.txt"), 9, 14)) << "on Episode 3";

    // The view opens at the zoom it was left at.
    ASSERT_EQ(Run(Start() + Key("["), {}, "sub/c.zt3").status, 0);
    EXPECT_NE(ReadAll(SettingsFile()).find("zoom = 50%\n"), std::string::npos);
    ASSERT_EQ(Run(Start() + Text("zoomed.txt"), {}, "sub/c.zt3").status, 0);
    EXPECT_EQ(DumpOf("zoomed.txt").at(26, 24, 3), "50%");

    // Without settings the program starts as it always has, and writes nothing.
    settings = false;
    fs::remove_all(StateHome());
    r = Run(Start() + MenuItem(7) + Text("plain.txt"));
    EXPECT_TRUE(PointerAt(DumpOf("plain.txt"), 9, 12)) << "on Episode 1";
    EXPECT_FALSE(fs::exists(StateHome()));
}

// A settings or state file that cannot be used: defaults, one line on stderr, the file left as
// it was until the program writes its values.
TEST_F(DesktopTest, ADamagedSettingsFileGivesDefaultsAndIsLeftAlone) {
    settings = true;
    struct Case {
        const char* what;
        bool state; // the state file, else the settings file
        std::string text;
        const char* message;
    } cases[] = {
        {"not a setting", false, "tile-set = 3\nthis is not a setting\n", "is damaged"},
        {"out of range", false, "tile-set = 4\n", "is damaged"},
        {"a relative path", true, "recent = levels/a.zt1\n", "is damaged"},
        {"a directory", false, "", "cannot read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(ConfigHome());
        fs::remove_all(StateHome());
        const fs::path file = c.state ? StateFile() : SettingsFile();
        fs::create_directories(file.parent_path());
        if (c.text.empty())
            fs::create_directories(file);
        else
            WriteAll(file, c.text);
        RunResult r = Run(Start() + MenuItem(7) + Text("tilesets.txt"));
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_TRUE(PointerAt(DumpOf("tilesets.txt"), 9, 12)) << "the first tile set";
        if (!c.text.empty()) {
            EXPECT_EQ(ReadAll(file), c.text);
        }
    }
    // Once a value changes the file is written whole again.
    fs::remove_all(SettingsFile());
    WriteAll(SettingsFile(), "this is not a setting\n");
    ASSERT_EQ(Run(Start() + MenuItem(7) + Key("Down") + Key("Enter")).status, 0);
    EXPECT_NE(ReadAll(SettingsFile()).find("tile-set = 2\n"), std::string::npos);
}

} // namespace
} // namespace e2e
