// The help screen of the main menu: a framed panel over the lower part of the screen with the
// help text, left by any key. The menu repaints itself afterwards, so nothing is saved here.
#include "ui/help.h"

#include "platform/platform.h"
#include "ui/keys.h"
#include "screen/text.h"

constexpr int HelpLines = 36;

// The help text: 36 lines of exactly 36 characters. Lines 9 and 17 separate paragraphs; the
// lines from 21 on are empty.
// clang-format off
static const char* const HelpText[HelpLines] = {
    "QUOR EDITOR - Help                  ",
    "************************************",
    "Welcome to QUOR EDITOR, the premier ",
    "DOS-based graphical level editor for",
    "the Quor game, episodes 1 to 3.     ",
    "To navigate the menus in QUOR EDITOR",
    "use the arrows (^,V) and ENTER to   ",
    "select an option, and ESC to cancel ",
    "a selection.                        ",
    "                                    ",
    "The options in the main menu are    ",
    "explained below. Most of these have ",
    "shortcut keys so they can be chosen ",
    "while editing a file, for faster and",
    "easier access. The shortcut keys are",
    "listed in parentheses following the ",
    "option name.                        ",
    "                                    ",
    " NEW LEVEL: Creates a new level. You",
    "   can specify a size for your level",
    "   up to 180x180 tiles              ",
    "                                    ",
    "                                    ",
    "                                    ",
    "                                    ",
    "                                    ",
    "                                    ",
    "                                    ",
    "                                    ",
    "                                    ",
    "                                    ",
    "                                    ",
    "                                    ",
    "                                    ",
    "                                    ",
    "                                    ",
};
// clang-format on

// The panel's interior holds 19 rows; the text has 21 lines. Leaving out the two blank lines
// between the paragraphs lets every line of text show at once, with no paging keys to learn.
static const int ShownLines[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20};

void ShowHelp() {
    DrawFrame(0, 4, 40, 21);
    int16_t row = 5;
    for (int line : ShownLines)
        DrawText(HelpText[line], 2, row++);

    // Any key leaves, extended keys included; the key itself is dropped.
    while (PollKey().empty()) {
    }
}
