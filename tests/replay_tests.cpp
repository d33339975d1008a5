// The replay backend: script parsing, keys one at a time, the virtual clock, screenshots and
// text dumps, and how a run ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <png.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "backend/replay.h"
#include "backend/replay_script.h"
#include "platform/dos_host.h"
#include "platform/platform.h"
#include "screen/screen.h"
#include "screen/text.h"

namespace fs = std::filesystem;

namespace {

struct ScriptEnded {};
struct ProgramExited {
    int status;
};

void ThrowScriptEnded() {
    throw ScriptEnded{};
}
void ThrowProgramExited(int status) {
    throw ProgramExited{status};
}

class ReplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ReplaySetEndHandler(ThrowScriptEnded);
        ReplaySetExitHandler(ThrowProgramExited);
        dir = fs::temp_directory_path() /
              ("replay_tests_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        ReplaySetEndHandler(nullptr);
        ReplaySetExitHandler(nullptr);
        ReplayLoadScriptText("");
        fs::remove_all(dir);
    }

    // Polls until the script is used up and returns every answer, "" included.
    static std::vector<std::string> PollToEnd() {
        std::vector<std::string> answers;
        try {
            for (int i = 0; i < 100000; ++i)
                answers.push_back(PlatformPollKey());
            ADD_FAILURE() << "the script never ended";
        } catch (const ScriptEnded&) {
        }
        return answers;
    }

    static std::string ReadFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir;
};

std::string Ext(int scan) {
    return std::string(1, '\0') + static_cast<char>(scan);
}

TEST(ReplayKeys, NamesGiveTheKeyStrings) {
    const struct {
        const char* name;
        std::string key;
    } cases[] = {
        {"Up", Ext(72)},
        {"Down", Ext(80)},
        {"Left", Ext(75)},
        {"Right", Ext(77)},
        {"Home", Ext(71)},
        {"End", Ext(79)},
        {"PgUp", Ext(73)},
        {"PgDn", Ext(81)},
        {"Ins", Ext(82)},
        {"Del", Ext(83)},
        {"F1", Ext(59)},
        {"F10", Ext(68)},
        {"Enter", "\r"},
        {"Esc", "\x1b"},
        {"Backspace", "\b"},
        {"Tab", "\t"},
        {"Space", " "},
        {"Ctrl+A", "\x01"},
        {"Ctrl+Z", "\x1a"},
        {"ctrl+s", "\x13"},
        {"a", "a"},
        {"A", "A"},
        {"#", "#"},
        {"~", "~"},
        {"F11", ""},
        {"Ctrl+1", ""},
        {"Up1", ""},
        {"ab", ""},
        {"", ""},
        {"\x7f", ""},
        {"\xc3", ""},
        {"Ctrl+Left", Ext(115)},
        {"Ctrl+Right", Ext(116)},
        {"Ctrl+Up", Ext(141)},
        {"Ctrl+Down", Ext(145)},
        {"ctrl+home", Ext(119)},
        {"Ctrl+End", Ext(117)},
        {"Ctrl+PgDn", Ext(118)},
        {"ctrl+pgup", Ext(132)},
        {"Ctrl+Ins", ""},
        {"Ctrl+F1", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplayKeyString(c.name), c.key) << c.name;
}

TEST_F(ReplayTest, KeysArriveOneAtATimeWithAnEmptyPollBetween) {
    ASSERT_EQ(ReplayLoadScriptText("# a comment\n\nkey a\n  key Up\ntype x #\nkey Ctrl+C\r\n"), 0);
    std::vector<std::string> expected = {"a", "", Ext(72), "", "x",    "",
                                         " ", "", "#",     "", "\x03", ""};
    EXPECT_EQ(PollToEnd(), expected);
}

TEST_F(ReplayTest, TypeKeepsEveryBlankOfTheRestOfTheLine) {
    ASSERT_EQ(ReplayLoadScriptText("type  a b  \n"), 0);
    std::string typed;
    for (const std::string& k : PollToEnd())
        typed += k;
    EXPECT_EQ(typed, " a b  ");
}

TEST_F(ReplayTest, ClockStartsAtNoonAndMovesOneMillisecondPerPoll) {
    ASSERT_EQ(ReplayLoadScriptText("key a\n"), 0);
    EXPECT_DOUBLE_EQ(PlatformClock(), 43200.0);
    PlatformPollKey();
    PlatformPollKey();
    EXPECT_NEAR(PlatformClock(), 43200.002, 1e-9);
}

TEST_F(ReplayTest, WaitKeepsTheKeyboardEmptyWhileTheClockRuns) {
    ASSERT_EQ(ReplayLoadScriptText("clock 100\nwait 0.25\nkey b\n"), 0);
    int empty = 0;
    std::string key;
    while ((key = PlatformPollKey()).empty())
        ++empty;
    EXPECT_EQ(key, "b");
    // The clock was set on the first poll, which started the wait; the key comes on the poll
    // where the quarter second has passed.
    EXPECT_EQ(empty, 250);
    EXPECT_NEAR(PlatformClock(), 100.25, 1e-9);
}

// The clock is the program's steady clock: it runs on past the end of a day, never back.
TEST_F(ReplayTest, ClockNeverGoesBack) {
    ASSERT_EQ(ReplayLoadScriptText("clock 86399.999\nwait 0.002\nkey a\n"), 0);
    PlatformPollKey();
    EXPECT_NEAR(PlatformClock(), 86399.999, 1e-9);
    while (PlatformPollKey().empty()) {
    }
    EXPECT_NEAR(PlatformClock(), 86400.001, 1e-9);
}

TEST_F(ReplayTest, LoadingAgainStartsAfresh) {
    ASSERT_EQ(ReplayLoadScriptText("clock 5\nwait 10\nkey a\n"), 0);
    PlatformPollKey();
    ASSERT_EQ(ReplayLoadScriptText("key b\n"), 0);
    EXPECT_DOUBLE_EQ(PlatformClock(), 43200.0);
    EXPECT_EQ(PlatformPollKey(), "b");
}

TEST_F(ReplayTest, BadLinesAreRefusedNamingTheLine) {
    const struct {
        const char* script;
        int line;
    } cases[] = {
        {"bogus\n", 1},
        {"key a\nkey F11\n", 2},
        {"key\n", 1},
        {"type\n", 1},
        {"type caf\xc3\xa9\n", 1},
        {"wait -1\n", 1},
        {"wait 1s\n", 1},
        {"wait\n", 1},
        {"# fine\nclock 86400\n", 2},
        {"clock 1e3\n", 1},
        {"shot\n", 1},
        {"text   \n", 1},
        {"drive D\n", 1},
        {"drive 1 /\n", 1},
        {"drive D /no/such/directory/here\n", 1},
        {"key a\ndrive D /\n", 2},
        {"Key a\n", 1},
        {"close now\n", 1},
        {"title\n", 1},
        {"click 10\n", 1},
        {"click 10 20 30\n", 1},
        {"click 640 0\n", 1},
        {"click 0 -201\n", 1},
        {"rclick 1.5 2\n", 1},
        {"click -0x1 2\n", 1},
        {"drag 1 2 3\n", 1},
        {"drag 1 2 3 400\n", 1},
        {"wheel\n", 1},
        {"wheel 0\n", 1},
        {"wheel 1001\n", 1},
        {"wheel shift\n", 1},
        {"wheel 2 alt\n", 1},
        {"wheel 2 shift shift\n", 1},
        {"wheel 2 ctrl shift ctrl\n", 1},
        {"click 1 2 ctrl\n", 1},
        {"click 1 2 shift shift\n", 1},
        {"mclick 1\n", 1},
        {"drag 1 2 3 4 hold\n", 1},
        {"drag 1 2 3 4 hold -1\n", 1},
        {"drag 1 2 3 4 hold 86401\n", 1},
        {"drag 1 2 3 4 shift\n", 1},
        {"wheel 2 times 0\n", 1},
        {"wheel 2 times 101\n", 1},
        {"wheel 2 times\n", 1},
        {"wheel 2 times 3 shift\n", 1},
        {"dclick 5\n", 1},
        {"click 1 1\ndrive D /\n", 2},
    };
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        int status = ReplayLoadScriptText(c.script);
        std::string message = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 2) << c.script;
        EXPECT_NE(message.find("line " + std::to_string(c.line) + ":"), std::string::npos)
            << c.script << " gave: " << message;
        // A refused script leaves nothing to run.
        EXPECT_THROW(PlatformPollKey(), ScriptEnded) << c.script;
    }
}

// Each mouse directive gives its events one a poll, each followed by a poll that answers "" and
// gives nothing, as keys come; an event not taken by the poll that gave it is gone.
TEST_F(ReplayTest, MouseDirectivesGiveTheirEventsOneAtATime) {
    struct Event {
        int kind, button, buttons, x, y, wheel, shift;
    };
    const struct {
        const char* script;
        std::vector<Event> events;
    } cases[] = {
        {"click 10 20\n",
         {{kMousePress, kMouseLeft, kMouseLeft, 10, 20, 0, 0},
          {kMouseRelease, kMouseLeft, 0, 10, 20, 0, 0}}},
        {"rclick 319 199\n",
         {{kMousePress, kMouseRight, kMouseRight, 319, 199, 0, 0},
          {kMouseRelease, kMouseRight, 0, 319, 199, 0, 0}}},
        {"mclick 40 50\nclick 3 4 shift\n",
         {{kMousePress, kMouseMiddle, kMouseMiddle, 40, 50, 0, 0},
          {kMouseRelease, kMouseMiddle, 0, 40, 50, 0, 0},
          {kMousePress, kMouseLeft, kMouseLeft, 3, 4, 0, 1},
          {kMouseRelease, kMouseLeft, 0, 3, 4, 0, 1}}},
        // A drag moves a pixel at a time, diagonally where both coordinates change.
        {"drag 5 5 8 3\n",
         {{kMousePress, kMouseLeft, kMouseLeft, 5, 5, 0, 0},
          {kMouseMove, 0, kMouseLeft, 6, 4, 0, 0},
          {kMouseMove, 0, kMouseLeft, 7, 4, 0, 0},
          {kMouseMove, 0, kMouseLeft, 8, 3, 0, 0},
          {kMouseRelease, kMouseLeft, 0, 8, 3, 0, 0}}},
        {"drag -2 100 -2 100\n",
         {{kMousePress, kMouseLeft, kMouseLeft, -2, 100, 0, 0},
          {kMouseRelease, kMouseLeft, 0, -2, 100, 0, 0}}},
        // The wheel turns where the pointer was left.
        {"click 7 8\nwheel -3\nwheel 2 shift\n",
         {{kMousePress, kMouseLeft, kMouseLeft, 7, 8, 0, 0},
          {kMouseRelease, kMouseLeft, 0, 7, 8, 0, 0},
          {kMouseWheel, 0, 0, 7, 8, -3, 0},
          {kMouseWheel, 0, 0, 7, 8, 2, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        ASSERT_EQ(ReplayLoadScriptText(c.script), 0);
        std::vector<Event> seen;
        try {
            for (int i = 0; i < 100; ++i) {
                EXPECT_EQ(PlatformPollKey(), "");
                MouseEvent e;
                if (PlatformTakeMouse(e) == 0) continue;
                seen.push_back({e.kind, e.button, e.buttons, e.x, e.y, e.wheel, e.shift});
                EXPECT_EQ(PlatformTakeMouse(e), 0) << "an event is taken once";
                EXPECT_EQ(PlatformPollKey(), "");
                EXPECT_EQ(PlatformTakeMouse(e), 0) << "the poll after an event gives none";
            }
        } catch (const ScriptEnded&) {
        }
        ASSERT_EQ(seen.size(), c.events.size());
        for (size_t i = 0; i < seen.size(); i++) {
            const Event& a = seen[i];
            const Event& b = c.events[i];
            EXPECT_TRUE(a.kind == b.kind && a.button == b.button && a.buttons == b.buttons &&
                        a.x == b.x && a.y == b.y && a.wheel == b.wheel && a.shift == b.shift)
                << "event " << i << ": kind " << a.kind << " button " << a.button << " buttons "
                << a.buttons << " at " << a.x << "," << a.y << " wheel " << a.wheel << " shift "
                << a.shift;
        }
    }
    // Not taken by its own poll, an event is dropped; keys and events keep their order.
    ASSERT_EQ(ReplayLoadScriptText("click 1 2\nkey a\n"), 0);
    MouseEvent e;
    EXPECT_EQ(PlatformPollKey(), "");
    EXPECT_EQ(PlatformPollKey(), "");
    EXPECT_EQ(PlatformPollKey(), "");
    EXPECT_EQ(PlatformTakeMouse(e), 1);
    EXPECT_EQ(e.kind, kMouseRelease);
    EXPECT_EQ(PlatformPollKey(), "");
    EXPECT_EQ(PlatformPollKey(), "a");
}

// A double click and a wheel turned several times come back to back, as a person's do while
// the program is busy: no poll answers "" between their events, only after the last. The
// second press of a double click says so.
TEST_F(ReplayTest, BurstsComeBackToBack) {
    const struct {
        const char* script;
        std::vector<std::pair<int, int>> events; // kind, and clicks or notches
    } cases[] = {
        {"dclick 3 4\n",
         {{kMousePress, 1}, {kMouseRelease, 1}, {kMousePress, 2}, {kMouseRelease, 2}}},
        {"wheel -2 times 3\n", {{kMouseWheel, -2}, {kMouseWheel, -2}, {kMouseWheel, -2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        ASSERT_EQ(ReplayLoadScriptText(std::string(c.script) + "key a\n"), 0);
        for (const auto& [kind, count] : c.events) {
            MouseEvent e;
            EXPECT_EQ(PlatformPollKey(), "");
            ASSERT_EQ(PlatformTakeMouse(e), 1);
            EXPECT_EQ(e.kind, kind);
            EXPECT_EQ(kind == kMouseWheel ? e.wheel : e.clicks, count);
        }
        MouseEvent e;
        EXPECT_EQ(PlatformPollKey(), "");
        EXPECT_EQ(PlatformTakeMouse(e), 0) << "a poll with nothing after the burst";
        EXPECT_EQ(PlatformPollKey(), "a");
    }
}

// Ctrl and Shift go with a turn of the wheel; a drag held at its end keeps the button down,
// giving nothing while the clock runs on for the hold, and only then lets go.
TEST_F(ReplayTest, CtrlWheelAndAHeldDrag) {
    ASSERT_EQ(ReplayLoadScriptText("wheel 2 shift ctrl\ndrag 1 1 2 1 hold 0.5\n"), 0);
    std::vector<MouseEvent> seen;
    try {
        for (int i = 0; i < 2000; ++i) {
            EXPECT_EQ(PlatformPollKey(), "");
            MouseEvent e;
            if (PlatformTakeMouse(e) == 1) seen.push_back(e);
        }
    } catch (const ScriptEnded&) {
    }
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].kind, kMouseWheel);
    EXPECT_EQ(seen[0].ctrl, 1);
    EXPECT_EQ(seen[0].shift, 1);
    EXPECT_EQ(seen[1].kind, kMousePress);
    EXPECT_EQ(seen[1].ctrl, 0);
    EXPECT_EQ(seen[2].kind, kMouseMove);
    EXPECT_EQ(seen[2].buttons, kMouseLeft);
    EXPECT_EQ(seen[3].kind, kMouseRelease);
    EXPECT_GE(seen[3].time - seen[2].time, 0.5);
    EXPECT_LT(seen[3].time - seen[2].time, 0.51);
}

// `close` is the window's close button: the request is there once, at the poll after it, and
// no key is used up by it. `title` writes the title the system last set.
TEST_F(ReplayTest, CloseRequestsAndTheTitle) {
    ASSERT_EQ(ReplayLoadScriptText("title " + (dir / "t1.txt").string() + "\nclose\nkey a\ntitle " +
                                   (dir / "t2.txt").string() + "\n"),
              0);
    PlatformSetTitle("quoredit");
    EXPECT_EQ(PlatformTakeCloseRequest(), 0);
    EXPECT_EQ(PlatformPollKey(), ""); // the title is written, then the close request is made
    PlatformSetTitle("quoredit - MINE.ZT1 *");
    EXPECT_EQ(PlatformTakeCloseRequest(), 1);
    EXPECT_EQ(PlatformTakeCloseRequest(), 0);
    EXPECT_EQ(PlatformPollKey(), "a");
    PollToEnd();
    EXPECT_EQ(ReadFile(dir / "t1.txt"), "quoredit\n");
    EXPECT_EQ(ReadFile(dir / "t2.txt"), "quoredit - MINE.ZT1 *\n");
}

TEST_F(ReplayTest, DrivesAreMappedAsSoonAsTheScriptIsLoaded) {
    DosHostInit();
    fs::create_directories(dir / "sub");
    ASSERT_EQ(ReplayLoadScriptText("drive e " + dir.string() + "\ndrive F: " + dir.string() +
                                   "/sub\nkey a\n"),
              0);
    // In place before the first poll, so start-up already finds them.
    EXPECT_TRUE(DosDriveValid('E'));
    EXPECT_EQ(fs::path(DosPathToHost("F:\\")).lexically_normal(), (dir / "sub").lexically_normal());
    EXPECT_FALSE(DosDriveValid('G'));
    DosHostInit();
}

TEST_F(ReplayTest, ShotWritesTheFrameBufferWithTheCurrentPalette) {
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i)
        ScreenPixels[i] = static_cast<uint8_t>((i * 7 + i / 320) & 0xFF);
    for (int i = 0; i < 256; ++i) {
        Palette[i][0] = static_cast<uint8_t>(i % 64);
        Palette[i][1] = static_cast<uint8_t>((i / 4) % 64);
        Palette[i][2] = static_cast<uint8_t>(63 - i % 64);
    }
    fs::path shot = dir / "screen.png";
    ASSERT_EQ(ReplayLoadScriptText("shot " + shot.string() + "\n"), 0);
    PollToEnd();

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, shot.c_str())) << image.message;
    EXPECT_EQ(image.width, 320u);
    EXPECT_EQ(image.height, 200u);
    EXPECT_EQ(image.colormap_entries, 256u);
    EXPECT_TRUE(image.format & PNG_FORMAT_FLAG_COLORMAP);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    std::vector<uint8_t> colours(PNG_IMAGE_COLORMAP_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, colours.data()));
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) {
        if (pixels[i] != ScreenPixels[i]) {
            ADD_FAILURE() << "pixel " << i;
            break;
        }
    }
    // Each 6-bit value v becomes v * 255 / 63, rounded.
    const struct {
        int entry, channel, value;
    } checks[] = {{0, 0, 0}, {63, 0, 255}, {32, 0, 130}, {1, 0, 4}, {5, 2, 235}, {200, 1, 202}};
    for (const auto& c : checks)
        EXPECT_EQ(colours[c.entry * 3 + c.channel], c.value) << c.entry << "/" << c.channel;
}

// A picture that cannot be written is discarded, but a device named as the target is only
// written to, never deleted. A private copy of /dev/full stands for such a device.
TEST_F(ReplayTest, FailedShotNeverDeletesADevice) {
    fs::path device = dir / "full";
    if (mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 7)) != 0)
        GTEST_SKIP() << "cannot make a device node here";
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) // noise, so the picture is large
        ScreenPixels[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
    ASSERT_EQ(ReplayLoadScriptText("shot " + device.string() + "\n"), 0);
    ::testing::internal::CaptureStderr();
    int status = -1;
    try {
        PlatformPollKey();
    } catch (const ProgramExited& e) {
        status = e.status;
    }
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(fs::is_character_file(device));
}

TEST_F(ReplayTest, TextWritesTwentyFiveLinesOfFortyBytes) {
    ScreenText.assign(1000, ' ');
    ScreenText.replace(0, 5, "Hello");
    ScreenText[999] = '\x17';
    ScreenText[40] = '\x0c';
    fs::path out = dir / "screen.txt";
    ASSERT_EQ(ReplayLoadScriptText("text " + out.string() + "\n"), 0);
    PollToEnd();
    std::string dump = ReadFile(out);
    ASSERT_EQ(dump.size(), 25u * 41u);
    for (int row = 0; row < 25; ++row) {
        EXPECT_EQ(dump.substr(row * 41, 40), ScreenText.substr(row * 40, 40)) << row;
        EXPECT_EQ(dump[row * 41 + 40], '\n') << row;
    }
}

TEST_F(ReplayTest, DumpsShowTheScreenAsItStandsWhenTheProgramWaitsForTheNextKey) {
    fs::path before = dir / "before.txt";
    fs::path after = dir / "after.txt";
    ASSERT_EQ(
        ReplayLoadScriptText("text " + before.string() + "\nkey x\ntext " + after.string() + "\n"),
        0);
    ScreenText.assign(1000, 'a');
    EXPECT_EQ(PlatformPollKey(), "x");
    // The program handles the key, drains the keyboard, then draws and waits again.
    ScreenText.assign(1000, 'b');
    EXPECT_EQ(PlatformPollKey(), "");
    ScreenText.assign(1000, 'c');
    EXPECT_THROW(PlatformPollKey(), ScriptEnded);
    EXPECT_EQ(ReadFile(before).substr(0, 40), std::string(40, 'a'));
    EXPECT_EQ(ReadFile(after).substr(0, 40), std::string(40, 'c'));
}

TEST_F(ReplayTest, AFileThatCannotBeWrittenEndsTheRunWithStatusTwo) {
    ASSERT_EQ(ReplayLoadScriptText("text " + (dir / "missing" / "x.txt").string() + "\n"), 0);
    ::testing::internal::CaptureStderr();
    int status = -1;
    try {
        PlatformPollKey();
    } catch (const ProgramExited& e) {
        status = e.status;
    }
    std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2);
    EXPECT_NE(message.find("line 1:"), std::string::npos) << message;
}

// Runs the real program on a script file; returns its exit status and its stderr.
int RunReplay(const fs::path& dir, const std::string& script, std::string& err) {
    fs::path scriptFile = dir / "script.txt";
    std::ofstream(scriptFile) << script;
    fs::path errFile = dir / "stderr.txt";
    std::string cmd = std::string("cd '") + dir.string() + "' && '" + QUOREDIT_REPLAY + "' '" +
                      scriptFile.string() + "' >/dev/null 2>'" + errFile.string() + "'";
    int raw = std::system(cmd.c_str());
    std::ifstream in(errFile);
    std::stringstream s;
    s << in.rdbuf();
    err = s.str();
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST_F(ReplayTest, ProgramRefusesABadScriptBeforeStarting) {
    std::string err;
    EXPECT_EQ(RunReplay(dir, "key Esc\nwait soon\n", err), 2);
    EXPECT_NE(err.find("line 2:"), std::string::npos) << err;
    EXPECT_NE(err.find("wait soon"), std::string::npos) << err;
}

// A bad line is quoted only in part, and only as printable text, however long it is and
// whatever bytes it holds; a file name too long to write is quoted the same way.
TEST_F(ReplayTest, ProgramQuotesALongBadLineInOneShortLine) {
    const std::string big(4 << 20, 'x');
    std::string binary(1 << 20, '\0');
    for (size_t i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>(i % 256 == '\n' ? 0 : i % 256);
    const struct {
        const char* what;
        std::string line;
    } cases[] = {
        {"NUL bytes in a long type line", "type " + big + std::string(3, '\0') + big},
        {"a long line of every byte", binary},
        {"a long key name", "key " + big},
        {"a long file name to write", "shot " + big},
    };
    // The program starts for the last case; with its data file in place it says nothing else.
    fs::copy_file(DATA_FILE, dir / "quoredit.dat");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string err;
        EXPECT_EQ(RunReplay(dir, "key Esc\n" + c.line + "\n", err), 2);
        EXPECT_LT(err.size(), 300u);
        EXPECT_EQ(err.find('\n'), err.size() - 1) << err.substr(0, 300);
        for (char ch : err.substr(0, err.size() - 1))
            ASSERT_TRUE(ch >= 32 && ch <= 126) << err.substr(0, 300);
        EXPECT_NE(err.find("line 2:"), std::string::npos) << err.substr(0, 300);
    }
}

// Runs the real program on a script file as RunReplay does and returns its exit status; the
// most memory the run ever held, in kilobytes, goes to `maxKb`.
int RunReplayMeasured(const fs::path& dir, const std::string& script, long& maxKb) {
    fs::path scriptFile = dir / "script.txt";
    std::ofstream(scriptFile, std::ios::binary) << script;
    pid_t child = fork();
    if (child == 0) {
        int quiet = open("/dev/null", O_WRONLY);
        if (quiet < 0 || chdir(dir.c_str()) != 0) _exit(127);
        dup2(quiet, 1);
        dup2(quiet, 2);
        execl(QUOREDIT_REPLAY, QUOREDIT_REPLAY, scriptFile.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int raw = 0;
    struct rusage usage {};
    if (child < 0 || wait4(child, &raw, 0, &usage) != child) return -1;
    maxKb = usage.ru_maxrss;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// A script's keys cost a few bytes each while the program runs, not a whole step each: a
// 20 MB `type` line (read in full, though Quit comes first) adds less than 10 bytes a key to
// what the same run needs with a short line.
TEST_F(ReplayTest, ProgramHoldsALongTypeLineInLittleMoreThanItsLength) {
    const size_t keys = 20 << 20;
    long shortKb = 0, longKb = 0;
    ASSERT_EQ(RunReplayMeasured(dir, "key Esc\nkey y\ntype abc\n", shortKb), 0);
    ASSERT_EQ(
        RunReplayMeasured(dir, "key Esc\nkey y\ntype " + std::string(keys, 'k') + "\n", longKb), 0);
    EXPECT_LT(static_cast<double>(longKb - shortKb) * 1024, 10.0 * keys)
        << shortKb << " kB against " << longKb << " kB";
}

TEST_F(ReplayTest, ProgramEndsWithStatusZeroWhenTheScriptIsUsedUp) {
    std::string err;
    EXPECT_EQ(RunReplay(dir, "# nothing to do\n", err), 0) << err;
}

TEST_F(ReplayTest, ProgramWithoutAReadableScriptEndsWithStatusTwo) {
    int raw = std::system((std::string("'") + QUOREDIT_REPLAY + "' 2>/dev/null").c_str());
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    raw =
        std::system((std::string("'") + QUOREDIT_REPLAY + "' /no/such/script 2>/dev/null").c_str());
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    // A directory opens but cannot be read: it is no empty script that runs and succeeds.
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ReplayLoadScript(dir.string()), 2);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot read script"),
              std::string::npos);
}

} // namespace
