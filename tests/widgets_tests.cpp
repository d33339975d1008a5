// The list selector, the text field and the message box, driven by replay scripts: keys,
// the pointer and cursor animations over the virtual clock, and where each draws.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "backend/replay.h"
#include "editor/startup.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "ui/widgets.h"

namespace {

// Thrown by the end handler when the script is used up, to get back to the test while the
// widget is still waiting. ScreenText then shows the widget as it stands at that moment.
struct ScriptEnded {};

void EndScript() {
    throw ScriptEnded{};
}

char Cell(int col, int row) {
    return ScreenText[static_cast<size_t>(row * 40 + col)];
}

class WidgetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // No font: whatever an earlier test in this process loaded is gone.
        ResetProgramState();
        ScreenText.assign(1000, '.');
        ReplaySetEndHandler(EndScript);
    }
    void TearDown() override { ReplaySetEndHandler(nullptr); }

    static void Script(const std::string& text) { ASSERT_EQ(ReplayLoadScriptText(text), 0); }
};

struct SelectCase {
    const char* script;
    int16_t count, start, expected;
};

TEST_F(WidgetsTest, SelectItemMovesWrapsAndChooses) {
    const SelectCase cases[] = {
        {"key Up\nkey Enter", 3, 0, 2},
        {"key Down\nkey Enter", 3, 2, 0},
        {"key Down\nkey Down\nkey Up\nkey Enter", 3, 0, 1},
        {"key Up\nkey Up\nkey Enter", 11, 0, 9},
        {"type 1\nkey Enter", 3, 2, 0},
        {"type 2\nkey Enter", 3, 0, 1},
        {"type 3\nkey Enter", 3, 1, 1}, // the last item has no digit
        {"type 0\nkey Enter", 3, 1, 1}, // "0" names no item
        {"type 9\nkey Enter", 11, 0, 8},
        {"type x\nkey Left\nkey Tab\nkey Enter", 3, 1, 1},
        {"key Esc", 11, 4, -1},
        {"type 2\nkey Esc", 3, 0, -1},
        {"key Enter", 3, 2, 2},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.script);
        ScreenText.assign(1000, '.');
        Script(c.script);
        EXPECT_EQ(SelectItem(10, 8, c.count, c.start), c.expected);
        // The pointer is gone: every item it visited is left blank.
        for (int i = 0; i < c.count; i++)
            EXPECT_TRUE(Cell(10, 8 + i) == ' ' || Cell(10, 8 + i) == '.');
        if (c.expected >= 0) {
            EXPECT_EQ(Cell(10, 8 + c.expected), ' ');
        }
    }
}

struct PointerCase {
    const char* script;
    char glyph;
};

TEST_F(WidgetsTest, SelectionPointerAnimatesEveryTenthOfASecond) {
    const PointerCase cases[] = {
        {"wait 0.05", 9},
        {"wait 0.15", 10},
        {"wait 0.25", 11},
        {"wait 0.35", 12},
        {"wait 0.45", 9},
        // The frame runs on across keys: the pointer on the next item shows frame 1.
        {"wait 0.15\nkey Down", 10},
        // A clock set forward counts as one long wait and moves the pointer on once.
        {"clock 80000\nwait 0.01", 10},
        {"clock 80000\nwait 0.35", 9},
    };
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.script);
        ScreenText.assign(1000, '.');
        Script(c.script);
        EXPECT_THROW(SelectItem(5, 3, 4, 0), ScriptEnded);
        bool movedDown = std::string(c.script).find("Down") != std::string::npos;
        EXPECT_EQ(Cell(5, movedDown ? 4 : 3), c.glyph);
        if (movedDown) {
            EXPECT_EQ(Cell(5, 3), ' ');
        }
    }
}

TEST_F(WidgetsTest, EditTextAppendsUpToItsLengthAndBacksUp) {
    std::string text;
    Script("type 1234");
    EXPECT_THROW(EditText(text, 3, 22, 12), ScriptEnded);
    EXPECT_EQ(text, "123");
    EXPECT_EQ(ScreenText.substr(12 * 40 + 21, 5), ".123."); // full: no cursor anywhere

    text.clear();
    Script("type 1234\nkey Backspace");
    EXPECT_THROW(EditText(text, 3, 22, 12), ScriptEnded);
    EXPECT_EQ(text, "12");
    EXPECT_EQ(ScreenText.substr(12 * 40 + 21, 5), ".12_.");

    text = "ab";
    Script("key Backspace\nkey Backspace\nkey Backspace\ntype z\nkey Enter");
    EXPECT_EQ(EditText(text, 6, 17, 20), "\r");
    EXPECT_EQ(text, "z");
    EXPECT_EQ(ScreenText.substr(20 * 40 + 16, 8), ".z     .");
}

// An offered text: the first character typed replaces it, a first Backspace edits it, keys
// that end the input keep the offer for the next call. Shown white on blue while offered.
TEST_F(WidgetsTest, EditTextReplacesAnOfferedTextWithTheFirstCharacter) {
    struct Case {
        const char* script;
        const char* start;
        const char* text;  // after the keys
        bool stillOffered; // the flag after the keys
    } cases[] = {
        {"type 60\nkey Enter", "20", "60", false},
        {"key Backspace\ntype 5\nkey Enter", "20", "25", false},
        {"key Backspace\nkey Backspace\ntype 7\nkey Enter", "180", "17", false},
        {"type m\nkey Enter", "..\\", "m", false},
        {"key Enter", "20", "20", true},
        {"key Left", "20", "20", true},
        {"type 123456789\nkey Enter", "20", "123", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::string text = c.start;
        bool offered = true;
        Script(c.script);
        EditText(text, 3, 22, 12, &offered);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(offered, c.stillOffered);
    }
}

TEST_F(WidgetsTest, AnOfferedTextIsShownHighlighted) {
    // No font is loaded here, so text leaves the white paper (colour 255) as it was and the
    // highlight alone shows: blue paper behind exactly the offered characters.
    ResetScreen();
    std::memset(ScreenPixels, 255, sizeof ScreenPixels);
    std::string text = "20";
    bool offered = true;
    Script("wait 0.01");
    EXPECT_THROW(EditText(text, 3, 22, 12, &offered), ScriptEnded);
    for (int y = 96; y < 104; y++)
        for (int x = 172; x < 200; x++)
            EXPECT_EQ(ScreenPixels[y * 320 + x], x >= 176 && x < 192 ? 1 : 255) << x << "," << y;
    EXPECT_EQ(Cell(24, 12), '_');
}

struct EndKeyCase {
    const char* script;
    std::string key;
};

TEST_F(WidgetsTest, EditTextEndsOnAnyKeyItDoesNotType) {
    const EndKeyCase cases[] = {
        {"key Enter", "\r"},
        {"key Esc", "\x1b"},
        {"key Tab", "\t"},
        {"key Up", std::string("\0H", 2)},
        {"key F1", std::string("\0;", 2)},
        {"key Ctrl+C", "\x03"},
    };
    for (const EndKeyCase& c : cases) {
        SCOPED_TRACE(c.script);
        std::string text = "LEVEL";
        Script(c.script);
        EXPECT_EQ(EditText(text, 19, 15, 23), c.key);
        EXPECT_EQ(text, "LEVEL");
    }
}

TEST_F(WidgetsTest, EditTextDrawsItsFieldAndBlinksTheCursor) {
    const PointerCase cases[] = {
        {"wait 0.2", '_'},
        {"wait 0.5", ' '},
        {"wait 0.9", '_'},
    };
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.script);
        ScreenText.assign(1000, 'x');
        std::string text = "ab";
        Script(c.script);
        EXPECT_THROW(EditText(text, 5, 10, 4), ScriptEnded);
        EXPECT_EQ(ScreenText.substr(4 * 40 + 9, 7), std::string("xab") + c.glyph + "  x");
    }
}

struct MessageCase {
    const char* message;
    int frameLeft, frameRight, pointer;
};

TEST_F(WidgetsTest, MessageBoxIsCentredAndPutsTheScreenBack) {
    const MessageCase cases[] = {
        {"Quit (Y/N?)", 13, 26, 25},
        {"Not yet implemented.", 8, 30, 29},
        {"Error loading level!", 8, 30, 29},
        {"Level not saved! Save (Y/N)?", 4, 34, 33},
        {"Too big! Defaulting to 20x13", 4, 34, 33},
        {"You must create or open a level!", 2, 36, 35},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.message);
        ScreenText.assign(1000, '.');
        Script("wait 0.01");
        EXPECT_THROW(ShowMessage(c.message), ScriptEnded);
        EXPECT_EQ(Cell(c.frameLeft - 1, 11), '.');
        EXPECT_EQ(Cell(c.frameLeft, 11), 23);
        EXPECT_EQ(Cell(c.frameRight, 11), 25);
        EXPECT_EQ(Cell(c.frameRight + 1, 11), '.');
        EXPECT_EQ(Cell(c.frameLeft, 13), 28);
        EXPECT_EQ(Cell(c.frameRight, 13), 30);
        EXPECT_EQ(Cell(c.frameRight, 12), 27);
        EXPECT_EQ(ScreenText.substr(12 * 40 + c.frameLeft + 1, std::string(c.message).size()),
                  c.message);
        EXPECT_EQ(Cell(c.pointer, 12), 9);
        EXPECT_EQ(Cell(c.frameLeft, 10), '.');
        EXPECT_EQ(Cell(c.frameLeft, 14), '.');
    }

    ScreenText.assign(1000, '.');
    for (const char* key : {"Y", "n"}) {
        Script(std::string("wait 0.3\nkey ") + key);
        EXPECT_EQ(ShowMessage("Quit (Y/N?)"), key);
        EXPECT_EQ(ScreenText, std::string(1000, '.'));
    }

    // Two lines: a row taller, as wide as the longer line, the pointer after the second.
    ScreenText.assign(1000, '.');
    Script("wait 0.01");
    EXPECT_THROW(ShowMessage("Level file is damaged:", "816 cells missing. Open it (Y/N)?"),
                 ScriptEnded);
    EXPECT_EQ(Cell(1, 11), '.');
    EXPECT_EQ(Cell(2, 11), 23);
    EXPECT_EQ(Cell(37, 11), 25);
    EXPECT_EQ(Cell(2, 14), 28);
    EXPECT_EQ(Cell(37, 14), 30);
    EXPECT_EQ(Cell(2, 15), '.');
    EXPECT_EQ(ScreenText.substr(12 * 40 + 3, 23), "Level file is damaged: ");
    EXPECT_EQ(ScreenText.substr(13 * 40 + 3, 33), "816 cells missing. Open it (Y/N)?");
    EXPECT_EQ(Cell(36, 13), 9);
    ScreenText.assign(1000, '.');
    Script("key y");
    EXPECT_EQ(ShowMessage("Level file is damaged:", "816 cells missing. Open it (Y/N)?"), "y");
    EXPECT_EQ(ScreenText, std::string(1000, '.'));
}

} // namespace
