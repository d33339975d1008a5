// Recovery copies end to end: when the real program writes one and what it holds, when it
// removes it, the questions that bring one back on Open Level and at start-up, a copy that
// cannot be written, and a program stopped by a signal.
#include "editor_script.h"

#include <fcntl.h>
#include <signal.h>

#include <chrono>
#include <thread>

using namespace e2e;

namespace {

// A 24 x 17 level file exactly as the editor writes it: border `border`, interior 143, with
// tile `tile` and sprite `sprite` at (2, 2).
std::string LevelBytes(uint16_t tile, uint16_t sprite = 0, uint16_t border = 144) {
    RefLevel level = EmptyLevel(24, 17, border);
    SetTile(level, 2, 2, tile);
    SetSprite(level, 2, 2, sprite);
    return FileBytes(level);
}

int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The test's directory holds "start", an empty 24 x 17 level.
class RecoveryTest : public EditorScriptTest {
  protected:
    void SetUp() override {
        EditorScriptTest::SetUp();
        WriteAll(dir / "start.zt1", LevelBytes(143));
    }
    // Tile 144 placed at (2, 2).
    static std::string Edit() { return Key("+") + Key("Space"); }
    // Makes the level file an hour older than anything written from now on.
    void AgeFile(const fs::path& path) {
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    fs::path Copy() { return dir / ".start.zt1.recover"; }
};

// The copy is written once 30 seconds by the program's clock have passed since the first
// unsaved change, or after 100 changing commands, whichever comes first, and holds exactly
// the level in memory. A level without a file keeps its copy in the start-up directory.
TEST_F(RecoveryTest, WhenTheCopyIsWritten) {
    // 99 commands: the sprite put and taken away in turn, ending with sprite 255 placed.
    std::string toggles;
    for (int i = 0; i < 49; i++)
        toggles += "ka";
    toggles += "k";
    struct Case {
        const char* name;
        bool untitled;
        std::string keys;
        bool written;
        std::string content;
    } cases[] = {
        {"29 seconds", false, Edit() + "wait 29\n", false, ""},
        {"31 seconds", false, Edit() + "wait 31\n", true, LevelBytes(144)},
        {"99 commands", false, Type(toggles), false, ""},
        {"100 commands", false, Type(toggles) + Edit(), true, LevelBytes(144, 255)},
        {"undone back to the file", false, Edit() + Key("u") + "wait 31\n", false, ""},
        {"untitled, 31 seconds", true, Edit() + "wait 31\n", true, LevelBytes(144)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path copy = c.untitled ? dir / ".untitled.zt1.recover" : Copy();
        fs::remove(copy);
        const std::string open = c.untitled ? Start() + Key("Enter", 3) : Start() + Open("start");
        RunResult r = Run(open + c.keys);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(fs::exists(copy), c.written);
        if (c.written) {
            EXPECT_EQ(FileOf(copy.filename()), c.content);
        }
        EXPECT_EQ(FileOf("start.zt1"), LevelBytes(143)) << "the level's own file is untouched";
    }
}

// The copy goes when the level is saved, and when its changes are given up by answering n
// before New Level, Open Level or Quit; it stays when the question is cancelled.
TEST_F(RecoveryTest, WhenTheCopyIsRemoved) {
    struct Case {
        const char* name;
        std::string keys;
        bool kept;
    } cases[] = {
        {"saved", Save(), false},
        {"New Level answered n", Key("Esc") + MenuItem(0) + Key("n"), false},
        {"Open Level answered n", Key("Esc") + MenuItem(1) + Key("n"), false},
        {"Quit answered n", Key("Esc") + MenuItem(12) + Key("y") + Key("n"), false},
        {"window closed, answered n", "close\n" + Key("n"), false},
        {"Quit, question cancelled", Key("Esc") + MenuItem(12) + Key("y") + Key("Esc"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(dir / "start.zt1", LevelBytes(143));
        ASSERT_EQ(
            Run(Start() + Open("start") + Edit() + "wait 31\n" + "text written.txt\n" + c.keys)
                .status,
            0);
        EXPECT_TRUE(fs::exists(dir / "written.txt"));
        EXPECT_EQ(fs::exists(Copy()), c.kept);
        fs::remove(Copy());
    }
    // An untitled level saved under a name: its copy in the start-up directory goes.
    ASSERT_EQ(Run(Start() + Key("Enter", 3) + Edit() + "wait 31\ntext written.txt\n" + Key("Esc") +
                  MenuItem(3) + ClearField() + Type("named") + Key("Enter") + Key("Space"))
                  .status,
              0);
    EXPECT_EQ(FileOf("named.zt1"), LevelBytes(144));
    EXPECT_FALSE(fs::exists(dir / ".untitled.zt1.recover"));
}

// Open Level of a file whose copy is newer asks; y reads the copy (the level keeps the file's
// name and is unsaved), n reads the file and leaves the copy, Esc opens nothing. A copy older
// than the file is not asked about.
TEST_F(RecoveryTest, RecoveryOnOpen) {
    struct Case {
        const char* name;
        bool copyNewer;
        const char* answer; // "" = no question expected
        bool opened;
        std::string level; // what the level holds once opened
    } cases[] = {
        {"y", true, "y", true, LevelBytes(144, 255)},
        {"n", true, "n", true, LevelBytes(143)},
        {"Esc", true, "Esc", false, ""},
        {"older copy", false, "", true, LevelBytes(143)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* f : {"level.zt1", "title.txt"})
            fs::remove(dir / f);
        WriteAll(dir / "start.zt1", LevelBytes(143));
        WriteAll(Copy(), LevelBytes(144, 255));
        AgeFile(c.copyNewer ? dir / "start.zt1" : Copy());
        const bool asked = *c.answer != '\0';
        // Once opened, the level is saved under another name to see what it holds.
        RunResult r = Run(Start() + Open("start") + Text("ask.txt") + (asked ? Key(c.answer) : "") +
                          "wait 0.01\ntitle title.txt\n" + Text("after.txt") + SaveAs("level"));
        ASSERT_EQ(r.status, 0);
        EXPECT_EQ(ShowsMessage(DumpOf("ask.txt"), "Recover unsaved changes (Y/N)?"), asked);
        if (!c.opened) {
            EXPECT_EQ(FileOf("title.txt"), "quoredit\n");
            continue;
        }
        const bool recovered = c.level == LevelBytes(144, 255);
        EXPECT_EQ(FileOf("title.txt"),
                  std::string("quoredit - start.zt1") + (recovered ? " *" : "") + "\n");
        EXPECT_EQ(FileOf("level.zt1"), c.level);
        EXPECT_EQ(FileOf("start.zt1"), LevelBytes(143));
        // Saved under another name, a recovered level's copy goes; one refused stays.
        EXPECT_EQ(fs::exists(Copy()), !recovered);
    }
}

// A copy of an untitled level in the start-up directory is offered before the main menu: y
// selects its tile set and goes into the editor with it, untitled and unsaved; n goes on to
// the menu and leaves the copy. Each tile set's copy is looked for; of two, the newer is
// offered and the other stays.
TEST_F(RecoveryTest, RecoveryAtStartUp) {
    struct Case {
        const char* name;
        std::vector<int> sets; // the tile sets (1 to 3) with a copy, the newest last
        const char* answer;
    } cases[] = {
        {"zt1, y", {1}, "y"},
        {"zt2, y", {2}, "y"},
        {"zt3, y", {3}, "y"},
        {"zt2, n", {2}, "n"},
        {"zt3 and the newer zt1", {3, 1}, "y"},
        {"zt1 and the newer zt3", {1, 3}, "y"},
        {"zt2 and the newer zt3", {2, 3}, "y"},
    };
    auto copyOf = [](int set) { return ".untitled.zt" + std::to_string(set) + ".recover"; };
    auto contentOf = [](int set) { return LevelBytes(static_cast<uint16_t>(200 + set), 3, 144); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int set = 1; set <= 3; set++) {
            fs::remove(dir / ("got.zt" + std::to_string(set)));
            fs::remove(dir / copyOf(set));
        }
        for (int set : c.sets) {
            WriteAll(dir / copyOf(set), contentOf(set));
            if (set != c.sets.back()) AgeFile(dir / copyOf(set));
        }
        const int chosen = c.sets.back();
        const std::string got = "got.zt" + std::to_string(chosen);
        RunResult r = Run(Start() + Text("ask.txt") + Key(c.answer) + Text("after.txt") +
                          "title title.txt\n" + SaveAs("got"));
        ASSERT_EQ(r.status, 0);
        EXPECT_TRUE(ShowsMessage(DumpOf("ask.txt"), "Recover unsaved level (Y/N)?"));
        for (int set : c.sets)
            if (set != chosen) {
                EXPECT_EQ(FileOf(copyOf(set)), contentOf(set)) << "the older stays";
            }
        if (std::string(c.answer) == "y") {
            EXPECT_EQ(FileOf("title.txt"), "quoredit - untitled *\n");
            EXPECT_EQ(DumpOf("after.txt").at(16, 24, 4), "x0  "); // the editor
            EXPECT_EQ(FileOf(got), contentOf(chosen)); // saved with its tile set's extension
            EXPECT_FALSE(fs::exists(dir / copyOf(chosen)));
        } else {
            EXPECT_EQ(FileOf("title.txt"), "quoredit\n");
            EXPECT_EQ(DumpOf("after.txt").at(10, 6, 17), "  THE QUOR EDITOR");
            EXPECT_TRUE(fs::exists(dir / copyOf(chosen)));
        }
    }
}

// A copy that cannot be written (a directory stands in its place) is one line on stderr at
// each try, and the window says so once, as soon as it happens, where no dialog is open; it is
// tried again at the next occasion, not at every wait.
TEST_F(RecoveryTest, ACopyThatCannotBeWrittenIsToldOnceInTheWindow) {
    fs::create_directories(Copy());
    RunResult r = Run(Start() + Open("start") + Edit() + "wait 31\n" + Text("told.txt") +
                      Key("Space") + "wait 0.01\n" + Text("after.txt") + "wait 60\n" +
                      Key("Right") + Key("Space") + "wait 31\n" + Text("again.txt"));
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(ShowsMessage(DumpOf("told.txt"), "Recovery copy cannot be written!"));
    EXPECT_EQ(DumpOf("after.txt").row(12).find("Recovery"), std::string::npos)
        << "the key that answered the message is not an editor key";
    EXPECT_EQ(DumpOf("after.txt").at(16, 24, 9), "x0   y0  ");
    EXPECT_EQ(DumpOf("again.txt").row(12).find("Recovery"), std::string::npos) << "told once";
    EXPECT_EQ(DumpOf("again.txt").at(16, 24, 9), "x1   y0  ");
    EXPECT_EQ(Lines(r.err), 2) << r.err;
    EXPECT_NE(r.err.find(".start.zt1.recover"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(Copy()));
}

// A copy is the program's own file: a symbolic link planted at its name is replaced when the
// copy is written, never written through (not to another file, not to the level itself), and
// is never offered as a copy.
TEST_F(RecoveryTest, ALinkAtTheCopysNameIsNeverFollowed) {
    struct Case {
        const char* name;
        const char* target;
        std::string keys; // after the level is opened
        bool asked;       // whether Open Level asked about a copy
    } cases[] = {
        {"to another file", "other.zt1", Edit() + "wait 31\n", false},
        {"to the level, changes given up", "start.zt1",
         Edit() + "wait 31\n" + Key("Esc") + MenuItem(12) + Key("y") + Key("n"), false},
        {"to a newer level, not offered", "other.zt1", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(dir / "start.zt1", LevelBytes(143));
        WriteAll(dir / "other.zt1", LevelBytes(150, 9));
        AgeFile(dir / "start.zt1");
        fs::remove(Copy());
        fs::create_symlink(c.target, Copy());
        RunResult r = Run(Start() + MenuItem(1) + ClearField() + Type("start") + Key("Enter") +
                          Text("ask.txt") + c.keys);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(ShowsMessage(DumpOf("ask.txt"), "Recover unsaved changes (Y/N)?"), c.asked);
        EXPECT_EQ(FileOf("start.zt1"), LevelBytes(143));
        EXPECT_EQ(FileOf("other.zt1"), LevelBytes(150, 9));
        if (c.keys.empty()) continue;
        // Written on the clock: the copy stands in the link's place (and went again when the
        // changes were given up).
        const bool quit = std::string(c.name).find("given up") != std::string::npos;
        EXPECT_EQ(fs::exists(fs::symlink_status(Copy())), !quit);
        if (!quit) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Copy())));
            EXPECT_EQ(FileOf(Copy().filename()), LevelBytes(144));
        }
    }
}

// Two level files whose names differ only in case each have a copy of their own: editing one
// never writes the other's copy, and opening one never offers the other's.
TEST_F(RecoveryTest, NamesThatDifferOnlyInCaseHaveCopiesOfTheirOwn) {
    WriteAll(dir / "Mine.zt1", LevelBytes(143));
    WriteAll(dir / "mine.zt1", LevelBytes(145));
    AgeFile(dir / "Mine.zt1");
    AgeFile(dir / "mine.zt1");
    RunResult r = Run(Start() + Open("Mine") + Edit() + "wait 31\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(FileOf(".Mine.zt1.recover"), LevelBytes(144));
    EXPECT_FALSE(fs::exists(dir / ".mine.zt1.recover"));
    for (const char* name : {"mine", "MINE", "Mine"}) {
        SCOPED_TRACE(name);
        r = Run(Start() + Open(name) + Text("ask.txt"));
        ASSERT_EQ(r.status, 0) << r.err;
        // "MINE" reaches Mine.zt1, the first of the two in byte order, as any path does.
        EXPECT_EQ(ShowsMessage(DumpOf("ask.txt"), "Recover unsaved changes (Y/N)?"),
                  std::string(name) != "mine");
    }
}

// A copy or a level file that ends early is never presented as the level. A damaged copy is
// not offered: "Recovery copy is damaged, not used", it is set aside beside the level (named on
// stderr), and the file opens. A damaged level file tells how much is missing and asks: y
// opens it with zeros where the file ends, anything else opens nothing.
TEST_F(RecoveryTest, DamagedCopiesAndFilesAreToldNotTakenForTheLevel) {
    // The header (26 bytes) and 100 of the 408 tiles: 308 tiles and 408 sprites are missing.
    auto cut = [](std::string bytes) { return bytes.substr(0, 26 + 200); };
    const fs::path aside = dir / ".start.zt1.recover.damaged";
    struct Case {
        const char* name;
        std::string file, copy; // copy "" = none
        std::string answer;     // to the question about the damaged file, "" = none asked
        const char* message;    // what Open Level shows first
        std::string level;      // what opens, "" = nothing
    } cases[] = {
        {"damaged copy", LevelBytes(143), cut(LevelBytes(144, 255)), "",
         "Recovery copy is damaged, not used", LevelBytes(143)},
        {"damaged copy, not a level", LevelBytes(143), "abc", "",
         "Recovery copy is damaged, not used", LevelBytes(143)},
        {"damaged file, y", cut(LevelBytes(150)), "", "y", "Level file is damaged:",
         [] {
             RefLevel level = EmptyLevel(24, 17);
             SetTile(level, 2, 2, 150);
             for (size_t i = 100; i < level.tiles.size(); i++)
                 level.tiles[i] = 0;
             level.sprites.assign(level.sprites.size(), 0);
             return FileBytes(level);
         }()},
        {"damaged file, n", cut(LevelBytes(150)), "", "n", "Level file is damaged:", ""},
        {"damaged file, Esc", cut(LevelBytes(150)), "", "Esc", "Level file is damaged:", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* f : {"level.zt1", "title.txt"})
            fs::remove(dir / f);
        fs::remove(aside);
        fs::remove(Copy());
        WriteAll(dir / "start.zt1", c.file);
        if (!c.copy.empty()) {
            WriteAll(Copy(), c.copy);
            AgeFile(dir / "start.zt1");
        }
        RunResult r = Run(Start() + Open("start") + Text("told.txt") +
                          (c.answer.empty() ? Key("Space") : Key(c.answer)) +
                          "wait 0.01\ntitle title.txt\n" + SaveAs("level"));
        ASSERT_EQ(r.status, 0);
        const Dump told = DumpOf("told.txt");
        EXPECT_TRUE(ShowsMessage(told, c.message)) << told.row(12);
        if (!c.answer.empty()) {
            EXPECT_NE(told.row(13).find("716 cells missing. Open it (Y/N)?"), std::string::npos)
                << told.row(13);
        }
        EXPECT_EQ(FileOf("start.zt1"), c.file);
        if (c.copy.empty()) {
            EXPECT_EQ(r.err, "");
        } else {
            EXPECT_EQ(FileOf(aside.filename()), c.copy) << "the damaged copy is kept aside";
            EXPECT_FALSE(fs::exists(Copy()));
            EXPECT_NE(r.err.find(aside.filename().string()), std::string::npos) << r.err;
        }
        if (c.level.empty()) {
            EXPECT_EQ(FileOf("title.txt"), "quoredit\n");
        } else {
            EXPECT_EQ(FileOf("title.txt"), "quoredit - start.zt1\n");
            EXPECT_EQ(FileOf("level.zt1"), c.level);
        }
    }
}

// A damaged copy of an untitled level is told and set aside at start-up; an older whole copy
// of another tile set is offered instead.
TEST_F(RecoveryTest, ADamagedUntitledCopyIsNotOffered) {
    for (bool older : {false, true}) {
        SCOPED_TRACE(older ? "with an older whole copy" : "alone");
        fs::remove(dir / ".untitled.zt2.recover");
        fs::remove(dir / ".untitled.zt1.recover.damaged");
        WriteAll(dir / ".untitled.zt1.recover", LevelBytes(144).substr(0, 30));
        if (older) {
            WriteAll(dir / ".untitled.zt2.recover", LevelBytes(201, 3));
            AgeFile(dir / ".untitled.zt2.recover");
        }
        RunResult r =
            Run(Start() + Text("told.txt") + Key("Space") + "wait 0.01\n" + Text("next.txt"));
        ASSERT_EQ(r.status, 0);
        EXPECT_TRUE(ShowsMessage(DumpOf("told.txt"), "Recovery copy is damaged, not used"));
        EXPECT_EQ(FileOf(".untitled.zt1.recover.damaged"), LevelBytes(144).substr(0, 30));
        EXPECT_FALSE(fs::exists(dir / ".untitled.zt1.recover"));
        if (older) {
            EXPECT_TRUE(ShowsMessage(DumpOf("next.txt"), "Recover unsaved level (Y/N)?"));
        } else {
            EXPECT_EQ(DumpOf("next.txt").at(10, 6, 17), "  THE QUOR EDITOR");
        }
    }
}

// Told to stop while it waits, the program keeps the level in its copy and ends: the copy
// written on the clock is removed first, so the one found afterwards is the signal's.
TEST_F(RecoveryTest, ASignalLeavesAReadableCopy) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        fs::remove(Copy());
        // Long enough for the test to see the copy and send the signal on a busy machine:
        // each day of virtual waiting takes the program a second or two.
        std::string waits;
        for (int i = 0; i < 20; i++)
            waits += "wait 86400\n";
        WriteAll(dir / "script.txt", Start() + Open("start") + Edit() + Key("k") + waits);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            if (chdir(dir.c_str()) != 0) _exit(99);
            const int out = open((dir / "stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = open((dir / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, 1);
            dup2(err, 2);
            execl(QUOREDIT_REPLAY, QUOREDIT_REPLAY, (dir / "script.txt").c_str(), nullptr);
            _exit(98);
        }
        bool copied = false;
        for (int i = 0; i < 6000 && !copied; i++) {
            copied = fs::exists(Copy());
            if (!copied) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(copied) << "no copy on the clock";
        fs::remove(Copy());
        kill(pid, signal);
        int status = 0;
        ASSERT_TRUE(WaitForChild(pid, status, 120)) << "the signal was not answered";
        ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        EXPECT_EQ(FileOf(Copy().filename()), LevelBytes(144, 255));
        EXPECT_NE(FileOf("stderr.txt").find(".start.zt1.recover"), std::string::npos);
        EXPECT_EQ(FileOf("start.zt1"), LevelBytes(143));
    }
}

} // namespace
