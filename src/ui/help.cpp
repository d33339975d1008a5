// The help screen of the main menu (and of F1 in the editor): a framed panel over the lower
// part of the screen with the help text on pages, PgDn and PgUp between them, left by any
// other key. The first page is the welcome text; the others list every key of the program.
// The menu repaints itself afterwards, so nothing is saved here.
#include "ui/help.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "screen/text.h"
#include "ui/editorkeys.h"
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

// The pages of the editor's keys are drawn from the editor's key table (ui/editorkeys.h): each
// lists the keys of its topics, a blank line between topics, then its notes, a paragraph each,
// wrapped to the panel. A page whose lines do not fit goes on over as many pages as it needs,
// under the same title.
struct KeyPage {
    const char* title;
    std::vector<HelpTopic> topics;
    std::vector<const char*> notes;
};
static const KeyPage KeyPages[] = {
    {"EDITOR: MOVING AND FINDING", {kTopicMoving}, {}},
    {"EDITOR: TILES", {kTopicTiles}, {}},
    {"EDITOR: SPRITES", {kTopicSprites}, {}},
    {"EDITOR: BLOCKS, SHAPE AND THE BRUSH",
     {kTopicBlocks},
     {"The copy stays through New Level, Open Level and Change Tileset."}},
    {"EDITOR: TAKING BACK AND KEEPING WORK",
     {kTopicUndo},
     {"A level with unsaved changes shows a * in the window's title. New Level, Open Level, "
      "Quit and closing the window ask to save it first.",
      "Unsaved changes are also kept in a hidden copy beside the level, which Open Level offers "
      "to recover after a crash."}},
};

static const char* const Stars = "************************************";

// The pages after those of the editor's keys: the keys of the pickers, the dialogs and the
// file browser, the overview, the window and the mouse, written out here. A page is a list of
// lines, ended by nullptr; a new page is one more list in WrittenPages.
// clang-format off
static const char* const TilePickerPage[] = {
    "TILE PICKER (t)",
    "************************************",
    " arrows  move over the tile sheet",
    " PgUp PgDn  a page up / down",
    " Home End   the first / last tile",
    " Right   past the last column: the",
    "         tiles used last, latest on",
    "         top (q in the editor)",
    " 0 to 9  go to that tile number",
    " letters go to the first tile whose",
    "         name holds them",
    " Tab     the next such tile",
    " Backspace  take a typed key back",
    " z x c   put the tile into a slot",
    "         (while no name is typed)",
    " Enter   take it as the current tile",
    " Esc     leave",
    nullptr,
};
static const char* const SpritePickerPage[] = {
    "SPRITE PICKER (s)",
    "************************************",
    " arrows  move over the sprites",
    " Down    below the last sprite: the",
    "         Custom field, for any value",
    " 0 to 9  start typing a value there",
    " letters go to the first sprite",
    "         whose name holds them; Tab",
    "         the next such sprite",
    " Enter   take it as current sprite",
    " Esc     leave",
    "",
    "Typing starts again after a pause",
    "and after any other key.",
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
    " click   move the rectangle there;",
    "         drag it; click it: go there",
    "",
    "THE WINDOW",
    "************************************",
    " Alt+Enter  full screen on / off",
    " F11     square pixels / 4:3 picture",
    " F12     save a screenshot",
    "Closing the window asks as Quit",
    "does. A level file dropped on it",
    "opens as Open Level would open it.",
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
    "always does. Middle button: place",
    "the sprite; Shift+click: take the",
    "tile. The wheel scrolls 3 cells,",
    "with Shift sideways; Ctrl zooms.",
    "A click on a strip tile or on slot",
    "Z, X or C makes it the current tile.",
    "Pickers: a click takes a tile or a",
    "sprite; the wheel scrolls the tiles.",
    "Menus: a click chooses. Browser: a",
    "click highlights, another opens;",
    "the wheel scrolls. A click outside",
    "a picker or the browser is Esc.",
    nullptr,
};
// clang-format on

static const char* const* const WrittenPages[] = {
    TilePickerPage, SpritePickerPage, DialogsPage, OverviewPage, MousePage,
};

// A key's text starts in this column, or two blanks after a longer name of keys.
constexpr size_t KeyTextColumn = 9;

// Adds `text` to `lines` word by word, the first line starting with `first`, the others with
// `indent` blanks; a word goes on to the next line where it would pass HelpWidth.
static void Wrap(std::vector<std::string>& lines, std::string first, size_t indent,
                 const std::string& text) {
    std::string line = std::move(first);
    bool hasText = false;
    size_t i = 0;
    while (i < text.size()) {
        const size_t end = std::min(text.find(' ', i), text.size());
        const std::string word = text.substr(i, end - i);
        i = end + 1;
        if (word.empty()) continue;
        // A word too long for any line is written whole on the line it starts.
        if (line.size() + (hasText ? 1 : 0) + word.size() > HelpWidth &&
            (hasText || line.size() > indent)) {
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            lines.push_back(line);
            line.assign(indent, ' ');
            hasText = false;
        }
        if (hasText) line += ' ';
        line += word;
        hasText = true;
    }
    lines.push_back(line);
}

std::vector<std::string> HelpKeyLines(const std::string& keys, const std::string& text) {
    std::string first = " " + keys;
    first.append(first.size() + 2 <= KeyTextColumn ? KeyTextColumn - first.size() : 2, ' ');
    std::vector<std::string> lines;
    Wrap(lines, first, KeyTextColumn, text);
    return lines;
}

// The help's name for a run of keys that share a line: the group's name where the table gives
// one, else the names, parted by blanks when all are one character ("z x c") and by commas
// otherwise ("PgUp, PgDn").
static std::string RunName(std::span<const EditorKey> run) {
    if (run.front().group != nullptr) return run.front().group;
    bool shortNames = true;
    for (const EditorKey& key : run)
        shortNames = shortNames && std::string(key.name).size() == 1;
    std::string name;
    for (const EditorKey& key : run)
        name += (name.empty() ? "" : shortNames ? " " : ", ") + std::string(key.name);
    return name;
}

// The lines of the keys of `topic`, a block for each line of help, in the table's order.
static std::vector<std::vector<std::string>> TopicBlocks(HelpTopic topic) {
    const std::span<const EditorKey> keys = EditorKeys();
    std::vector<std::vector<std::string>> blocks;
    for (size_t i = 0; i < keys.size();) {
        size_t end = i + 1;
        while (end < keys.size() && keys[end].topic == keys[i].topic &&
               std::string(keys[end].description) == keys[i].description)
            end++;
        if (keys[i].topic == topic)
            blocks.push_back(HelpKeyLines(RunName(keys.subspan(i, end - i)), keys[i].description));
        i = end;
    }
    return blocks;
}

// Lays out one page of keys, going on to further pages where it does not fit. A block (one
// key's lines, or a paragraph of the notes) is never parted, and a blank line that would
// start a page is left out.
static void AddKeyPage(std::vector<std::vector<std::string>>& pages, const KeyPage& page) {
    std::vector<std::vector<std::string>> blocks;
    for (HelpTopic topic : page.topics) {
        if (!blocks.empty()) blocks.push_back({""});
        for (std::vector<std::string>& block : TopicBlocks(topic))
            blocks.push_back(std::move(block));
    }
    for (const char* note : page.notes) {
        blocks.push_back({""});
        std::vector<std::string> paragraph;
        Wrap(paragraph, "", 0, note);
        blocks.push_back(paragraph);
    }
    const std::vector<std::string> heading = {page.title, Stars};
    pages.push_back(heading);
    for (const std::vector<std::string>& block : blocks) {
        if (pages.back().size() + block.size() > HelpRows && pages.back().size() > heading.size())
            pages.push_back(heading);
        if (pages.back().size() == heading.size() && block == std::vector<std::string>{""})
            continue;
        pages.back().insert(pages.back().end(), block.begin(), block.end());
    }
}

static std::vector<std::vector<std::string>> MakePages() {
    std::vector<std::vector<std::string>> pages(1);
    for (int line : FirstPage)
        pages[0].push_back(HelpText[line]);
    for (const KeyPage& page : KeyPages)
        AddKeyPage(pages, page);
    for (const char* const* page : WrittenPages) {
        pages.emplace_back();
        for (const char* const* line = page; *line != nullptr; line++)
            pages.back().push_back(*line);
    }
    return pages;
}

// The pages are made once: the tables they come from never change.
static const std::vector<std::vector<std::string>>& Pages() {
    static const std::vector<std::vector<std::string>> pages = MakePages();
    return pages;
}

int HelpPageCount() {
    return static_cast<int>(Pages().size());
}

std::vector<std::string> HelpPage(int page) {
    if (page < 0 || page >= HelpPageCount()) return {};
    return Pages()[static_cast<size_t>(page)];
}

static void DrawPage(int page) {
    DrawFrame(0, 4, 40, 21);
    int16_t row = 5;
    for (const std::string& line : HelpPage(page))
        DrawText(line, 2, row++);
    // The frame's bottom edge says which page this is and how to turn.
    const std::string where = " Page " + std::to_string(page + 1) + " of " +
                              std::to_string(HelpPageCount()) + "  PgUp/PgDn ";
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
            next = page < HelpPageCount() - 1 ? page + 1 : page;
        else if (key == KeyPgUp)
            next = page > 0 ? page - 1 : page;
        else
            return;
        if (next != page) DrawPage(page = next);
    }
}
