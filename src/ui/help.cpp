// The help screen of the main menu (and of F1 in the editor): a framed panel over the lower
// part of the screen with the help text on pages, PgDn and PgUp between them, left by any
// other key. The first page is the welcome text; the others list every key of the program.
// The menu repaints itself afterwards, so nothing is saved here.
#include "ui/help.h"

#include <iterator>
#include <string>

#include "platform/platform.h"
#include "screen/text.h"
#include "ui/keys.h"

constexpr int HelpLines = 36;

// The help text: 36 lines of exactly 36 characters. Lines 9 and 17 separate paragraphs;
// lines 21 to 35 are blank.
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

// The panel's interior holds HelpRows rows of text, each at most HelpWidth characters from
// column 2. The first page leaves out the two blank lines between its paragraphs so that all
// 21 lines of its text show at once.
static const int FirstPage[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20};

// The pages after the first: the keys of the editor, of the pickers, the dialogs and the file
// browser, the overview, the window and the mouse. A page is a list of lines, ended by
// nullptr; a new page is one more list in Pages.
// clang-format off
static const char* const MovingPage[] = {
    "EDITOR: MOVING AND FINDING",
    "************************************",
    " arrows  move the cursor; the view",
    "         scrolls at its edges",
    " PgUp    10 rows up (PgDn: down)",
    " Home    the first column (End: the",
    "         last)",
    " Ctrl+Home  the first cell inside",
    "         the border (Ctrl+End: last)",
    " Ctrl+arrows  8 cells at a time",
    " j       go to a typed x,y",
    " o       the level overview",
    " n       next cell of the current",
    "         tile",
    " Ctrl+N  next cell of the current",
    "         sprite",
    " Esc     drop a pending r, l or b;",
    "         else the main menu",
    " F1      these help pages",
    nullptr,
};
static const char* const TilesPage[] = {
    "EDITOR: TILES",
    "************************************",
    " + -     next / previous tile",
    " Space   place the current tile",
    " z x c   place quick slot Z, X or C",
    " Ctrl+Z, Ctrl+X, Ctrl+C  put the",
    "         cell's tile into a slot",
    " .       take the cell's tile",
    " t       the tile picker",
    " f       flood-fill with the tile",
    " r       mark a rectangle's corner",
    " l       mark a line's first cell",
    " Enter   fill the rectangle or draw",
    "         the line to the cursor",
    " e       replace every tile like the",
    "         cell's by the current tile",
    " g       grid on / off",
    nullptr,
};
static const char* const SpritesPage[] = {
    "EDITOR: SPRITES AND BLOCKS",
    "************************************",
    " a       place the current sprite",
    " A K S   remove the cell's sprite",
    " k       place sprite 255",
    " Ctrl+A, Ctrl+S  take the cell's",
    "         sprite as the current one",
    " s       the sprite picker",
    " m       sprite values raw on / off",
    "",
    " b       mark a block's corner; move",
    "         and Enter copies the block",
    "         (tiles and sprites)",
    " p       paste the copied block with",
    "         its top-left at the cursor",
    "",
    "The copied block stays through New",
    "Level, Open Level and Change",
    "Tileset.",
    nullptr,
};
static const char* const UndoPage[] = {
    "EDITOR: TAKING BACK AND KEEPING WORK",
    "************************************",
    " u       undo the last change",
    " Ctrl+R  redo it (Ctrl+Y too)",
    "",
    "A level with unsaved changes shows a",
    "* in the window's title. New Level,",
    "Open Level, Quit and closing the",
    "window ask to save it first.",
    "",
    "Unsaved changes are also kept in a",
    "hidden copy beside the level, which",
    "Open Level offers to recover after a",
    "crash.",
    nullptr,
};
static const char* const PickersPage[] = {
    "TILE PICKER (t)",
    "************************************",
    " arrows  move over the tile sheet",
    " z x c   put the tile into a slot",
    " Enter   take it as the current tile",
    " Esc     leave",
    "",
    "SPRITE PICKER (s)",
    "************************************",
    " arrows  move over the sprites",
    " Down    below the last sprite: the",
    "         Custom field, for any value",
    " 0 to 9  start typing a value there",
    " Enter   take it as current sprite",
    " Esc     leave",
    nullptr,
};
static const char* const DialogsPage[] = {
    "MENUS AND DIALOGS",
    "************************************",
    " Up Down move;  Enter  choose",
    " Esc     cancel",
    " 1 to 9  main menu: go to an item",
    " Left Right  New Level: a size",
    "         smaller / larger",
    "A text offered white on blue gives",
    "way to the first key typed.",
    "",
    "FILE BROWSER",
    "************************************",
    " arrows, Home, End, PgUp, PgDn  move",
    " Enter   open the highlighted entry",
    "         or the typed name (NAME\\ is",
    "         a directory, D: a drive)",
    " Esc     cancel",
    nullptr,
};
static const char* const OverviewPage[] = {
    "LEVEL OVERVIEW (o)",
    "************************************",
    " arrows  move the view's rectangle",
    " PgUp PgDn  a view up / down",
    " Home End   a view left / right",
    " Enter   edit there",
    " Esc     go back as it was",
    "",
    "THE WINDOW",
    "************************************",
    " Alt+Enter  full screen on / off",
    " F11     square pixels / 4:3 picture",
    " F12     save a screenshot",
    "Closing the window asks as Quit",
    "does.",
    nullptr,
};
static const char* const MousePage[] = {
    "THE MOUSE",
    "************************************",
    "In the view the left button moves",
    "the cursor and places the current",
    "tile; a drag paints a stroke. With",
    "a pending r, l or b it only moves",
    "the cursor, as the right button",
    "always does. The wheel scrolls up",
    "and down, with Shift left and right.",
    "A click on a strip tile or on slot",
    "Z, X or C makes it the current tile.",
    "Pickers: a click takes a tile or a",
    "sprite; the wheel scrolls the tiles.",
    "Menus: a click chooses.",
    "File browser: a click highlights, a",
    "click on the highlighted entry opens",
    "it; the wheel scrolls. A click",
    "outside a picker or the browser",
    "leaves it, as Esc does.",
    nullptr,
};
// clang-format on

static const char* const* const Pages[] = {
    nullptr, // the first page, from HelpText
    MovingPage, TilesPage, SpritesPage, UndoPage, PickersPage, DialogsPage, OverviewPage, MousePage,
};
constexpr int PageCount = static_cast<int>(std::size(Pages));

int HelpPageCount() {
    return PageCount;
}

std::vector<std::string> HelpPage(int page) {
    std::vector<std::string> lines;
    if (page == 0) {
        for (int line : FirstPage)
            lines.push_back(HelpText[line]);
    } else if (page > 0 && page < PageCount) {
        for (const char* const* line = Pages[page]; *line != nullptr; line++)
            lines.push_back(*line);
    }
    return lines;
}

static void DrawPage(int page) {
    DrawFrame(0, 4, 40, 21);
    int16_t row = 5;
    for (const std::string& line : HelpPage(page))
        DrawText(line, 2, row++);
    // The frame's bottom edge says which page this is and how to turn.
    const std::string where =
        " Page " + std::to_string(page + 1) + " of " + std::to_string(PageCount) + "  PgUp/PgDn ";
    DrawText(where, static_cast<int16_t>(39 - where.size()), 24);
}

void ShowHelp() {
    // PgDn and PgUp turn the pages (nothing beyond the first and the last); any other key
    // leaves, extended keys included, and the key itself is dropped.
    int page = 0;
    DrawPage(page);
    for (;;) {
        const std::string key = WaitForKey();
        int next;
        if (key == KeyPgDn)
            next = page < PageCount - 1 ? page + 1 : page;
        else if (key == KeyPgUp)
            next = page > 0 ? page - 1 : page;
        else
            return;
        if (next != page) DrawPage(page = next);
    }
}
