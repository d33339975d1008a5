// Finding and replacing end to end: "n" and Ctrl+N move the cursor to the next cell of the
// current tile or sprite, wrapping round; "e" replaces a tile everywhere after asking. Where the
// cursor lands is read from the status area and from the level saved after "k" put sprite 255
// on that cell; what "e" did, from the saved level, byte for byte.
#include "editor_script.h"

using namespace e2e;

namespace {

// Tile 50 on (2, 2), (20, 3) and (4, 12), tile 60 on (7, 7) alone; sprite 7 on (2, 2), (9, 2)
// and (3, 14), sprite 9 on (7, 7) alone and sprite 6 on (20, 3).
RefLevel SearchLevel() {
    RefLevel level = EmptyLevel(24, 17);
    for (auto [c, r] : {std::pair{2, 2}, {20, 3}, {4, 12}})
        SetTile(level, c, r, 50);
    SetTile(level, 7, 7, 60);
    for (auto [c, r] : {std::pair{2, 2}, {9, 2}, {3, 14}})
        SetSprite(level, c, r, 7);
    SetSprite(level, 7, 7, 9);
    SetSprite(level, 20, 3, 6);
    return level;
}

// Tile 50 and sprite 7 on the level's first cell (0, 0) only, in the border.
RefLevel CornerLevel() {
    RefLevel level = EmptyLevel(24, 17);
    SetTile(level, 0, 0, 50);
    SetSprite(level, 0, 0, 7);
    return level;
}

// 64 x 34, with tile 50 on (2, 2) and on (50, 25), far outside the first view.
RefLevel WideLevel() {
    RefLevel level = EmptyLevel(64, 34);
    SetTile(level, 2, 2, 50);
    SetTile(level, 50, 25, 50);
    return level;
}

class SearchTest : public EditorScriptTest {};

// Each case opens its level (the cursor on (2, 2)), takes the current tile or sprite from a
// cell, searches, and marks where the cursor landed with sprite 255.
TEST_F(SearchTest, NextCellOfTheCurrentTileOrSpriteWrapsRound) {
    struct Case {
        const char* name;
        RefLevel level;
        std::string keys;
        int col, row;     // the cell the cursor lands on
        const char* view; // the cursor's view cell, where the case is about the view
    } cases[] = {
        {"n", SearchLevel(), Key(".") + Key("n"), 20, 3, nullptr},
        {"n twice", SearchLevel(), Key(".") + Key("n", 2), 4, 12, nullptr},
        {"n wraps round to the first", SearchLevel(), Key(".") + Key("n", 3), 2, 2, nullptr},
        {"n from below the last", SearchLevel(), Key(".") + Key("Down", 12) + Key("n"), 2, 2,
         nullptr},
        {"n on the empty tile", SearchLevel(), Key("n"), 3, 2, nullptr},
        {"n finds none", SearchLevel(), Key(".") + Key("+") + Key("n"), 2, 2, nullptr},
        {"n finds only the cursor's cell", SearchLevel(),
         Key("Right", 5) + Key("Down", 5) + Key(".") + Key("n"), 7, 7, nullptr},
        {"Ctrl+N", SearchLevel(), Key("Ctrl+A") + Key("Ctrl+N"), 9, 2, nullptr},
        {"Ctrl+N twice", SearchLevel(), Key("Ctrl+A") + Key("Ctrl+N", 2), 3, 14, nullptr},
        {"Ctrl+N wraps round", SearchLevel(), Key("Ctrl+A") + Key("Ctrl+N", 3), 2, 2, nullptr},
        // The search wraps round to the level's very first cell. The tile and the sprite are
        // taken there, then the cursor goes back to (2, 2) to search from.
        {"n wraps round to (0, 0)", CornerLevel(),
         Key("Up", 2) + Key("Left", 2) + Key(".") + Key("Down", 2) + Key("Right", 2) + Key("n"), 0,
         0, "0,0"},
        {"Ctrl+N wraps round to (0, 0)", CornerLevel(),
         Key("Up", 2) + Key("Left", 2) + Key("Ctrl+A") + Key("Down", 2) + Key("Right", 2) +
             Key("Ctrl+N"),
         0, 0, "0,0"},
        {"Ctrl+N finds only the cursor's cell", SearchLevel(),
         Key("Right", 5) + Key("Down", 5) + Key("Ctrl+A") + Key("Ctrl+N"), 7, 7, nullptr},
        // The view scrolls the least needed: the cell lands in its bottom-right corner; back
        // at the first one, in its top-left corner.
        {"n scrolls the view", WideLevel(), Key(".") + Key("n"), 50, 25, "19,9"},
        {"n scrolls back", WideLevel(), Key(".") + Key("n", 2), 2, 2, "0,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(dir / "start.zt1", FileBytes(c.level));
        fs::remove(dir / "found.zt1");
        RunResult r = Run(Start() + Open("start") + c.keys + "wait 0.01\nshot found.png\n" +
                          Text("found.txt") + Key("k") + SaveAs("found"));
        ASSERT_EQ(r.status, 0) << r.err;
        char position[32];
        std::snprintf(position, sizeof position, "x%-3d y%-3d", c.col - 2, c.row - 2);
        EXPECT_EQ(DumpOf("found.txt").at(16, 24, 9), position);
        if (c.view != nullptr) {
            EXPECT_EQ(CursorCell(ShotPixels(dir / "found.png")), c.view);
        }
        RefLevel marked = c.level;
        SetSprite(marked, c.col, c.row, 255);
        EXPECT_EQ(FileOf("found.zt1"), FileBytes(marked));
    }
}

// "e" counts the cells of the cursor cell's tile and asks; y (or Y) puts the current tile in
// all of them as one undo step, sprites staying; any other key changes nothing; with nothing
// to change nothing is asked, and the key after "e" is an editor key again.
TEST_F(SearchTest, ReplaceAsksAndChangesEveryCellOfTheTile) {
    RefLevel replaced = SearchLevel();
    for (auto [c, r] : {std::pair{2, 2}, {20, 3}, {4, 12}})
        SetTile(replaced, c, r, 143);
    RefLevel walls = SearchLevel();
    for (auto [c, r] : {std::pair{2, 2}, {20, 3}, {4, 12}})
        SetTile(walls, c, r, 144);
    RefLevel noBorder = SearchLevel();
    for (uint16_t& tile : noBorder.tiles)
        if (tile == 144) tile = 143;
    struct Case {
        const char* name;
        std::string keys;
        const char* question; // on row 12 after "e", or nullptr for none
        std::string answer;
        RefLevel expected;
    } cases[] = {
        {"y", "", "Replace 3 tiles (Y/N)?", Key("y"), replaced},
        {"Y", "", "Replace 3 tiles (Y/N)?", Key("Y"), replaced},
        {"n", "", "Replace 3 tiles (Y/N)?", Key("n"), SearchLevel()},
        {"Esc", "", "Replace 3 tiles (Y/N)?", Key("Esc"), SearchLevel()},
        {"another current tile", Key("+"), "Replace 3 tiles (Y/N)?", Key("y"), walls},
        {"undone", "", "Replace 3 tiles (Y/N)?", Key("y") + Key("u"), SearchLevel()},
        // The border: 24 x 17 cells around 20 x 13.
        {"the border", Key("Up", 2), "Replace 148 tiles (Y/N)?", Key("y"), noBorder},
        // The cursor cell holds the current tile already: nothing to ask; the next key, "+",
        // is an editor key and Space places tile 144.
        {"nothing to change", Key("Right"), nullptr, Key("+") + Key("Space"),
         [] {
             RefLevel level = SearchLevel();
             SetTile(level, 3, 2, 144);
             return level;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(dir / "start.zt1", FileBytes(SearchLevel()));
        fs::remove(dir / "done.zt1");
        RunResult r = Run(Start() + Open("start") + c.keys + Key("e") + Text("asked.txt") +
                          c.answer + SaveAs("done"));
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string row = DumpOf("asked.txt").row(12);
        if (c.question != nullptr)
            EXPECT_NE(row.find(c.question), std::string::npos) << row;
        else
            EXPECT_EQ(row.find("Replace"), std::string::npos) << row;
        EXPECT_EQ(FileOf("done.zt1"), FileBytes(c.expected));
    }
}

} // namespace
