// The help screen of the main menu: a framed panel over the lower part of the screen with the
// help text on two pages, PgDn and PgUp between them, left by any other key. The menu repaints
// itself afterwards, so nothing is saved here.
#include "ui/help.h"

#include "platform/platform.h"
#include "ui/keys.h"
#include "screen/text.h"

constexpr int HelpLines = 36;

// The help text: 36 lines of exactly 36 characters. Lines 9 and 17 separate paragraphs; the
// lines from 21 on are the second page: undo, redo and what keeps unsaved work.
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
    "EDITOR: TAKING BACK AND KEEPING WORK",
    "************************************",
    " u       undo the last change       ",
    " Ctrl+R  redo it (Ctrl+Y too)       ",
    "                                    ",
    "A level with unsaved changes shows a",
    "* in the window's title. New Level, ",
    "Open Level, Quit and closing the    ",
    "window ask to save it first.        ",
    "                                    ",
    "Unsaved changes are also kept in a  ",
    "hidden copy beside the level, which ",
    "Open Level offers to recover after a",
    "crash. PgUp goes back.              ",
    "                                    ",
};
// clang-format on

// The panel's interior holds 19 rows. The first page leaves out the two blank lines between
// its paragraphs so that all 21 lines of it show at once; the second page is lines 21 to 35.
static const int FirstPage[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20};

static void DrawPage(int page) {
    DrawFrame(0, 4, 40, 21);
    int16_t row = 5;
    if (page == 0) {
        for (int line : FirstPage)
            DrawText(HelpText[line], 2, row++);
        // The frame's bottom edge says where the rest is.
        DrawText(" PgDn: more ", 27, 24);
    } else {
        for (int line = 21; line < HelpLines; line++)
            DrawText(HelpText[line], 2, row++);
    }
}

void ShowHelp() {
    // PgDn and PgUp turn between the two pages; any other key leaves, extended keys
    // included, and the key itself is dropped.
    int page = 0;
    DrawPage(page);
    for (;;) {
        std::string key;
        while (key.empty())
            key = PollKey();
        const int next = key == KeyPgDn ? 1 : key == KeyPgUp ? 0 : -1;
        if (next < 0) return;
        if (next != page) DrawPage(page = next);
    }
}
