// Choosing a tile or a sprite in the real editor with the built-in names: a typed number or a
// part of a name in the pickers, Tab to the next name, the column of recent tiles, and q back
// through the tiles used before. Each case chooses, places what it chose on the cursor's cell
// and saves; the saved level tells what was chosen.
#include "editor_script.h"

using namespace e2e;

namespace {

class ChoosingTest : public EditorScriptTest {};

TEST_F(ChoosingTest, TypedNamesNumbersAndRecentTilesChoose) {
    // The cursor starts on the first cell inside the border, (2, 2).
    const auto pick = [](const std::string& typed) {
        return Key("t") + Type(typed) + Key("Enter");
    };
    struct Case {
        const char* name;
        std::string keys; // in the editor, before Space or a places what was chosen
        int tile, sprite;
    } cases[] = {
        {"a number", pick("176"), 176, 0},
        {"a name", pick("exit"), 176, 0},
        {"the first name that holds the text", pick("ledge"), 12, 0},
        {"Tab to the next", Key("t") + Type("ledge") + Key("Tab") + Key("Enter"), 25, 0},
        {"a blank and a comma", Key("t") + Type("brick, ledge") + Key("Tab") + Key("Enter"), 168,
         0},
        {"a name that begins with c, from its second letter", pick("rystal, ledge"), 64, 0},
        {"a name typed after a pause starts again",
         Key("t") + Type("ledge") + "wait 2\n" + Type("exit") + Key("Enter"), 176, 0},
        {"q goes back one", pick("176") + pick("101") + Key("q"), 176, 0},
        {"q twice goes back two", pick("176") + pick("101") + pick("5") + Key("q", 2), 176, 0},
        {"q after a move toggles",
         pick("176") + pick("101") + Key("q") + Key("Right") + Key("Left") + Key("q"), 101, 0},
        {"the recent column",
         pick("176") + pick("101") + Key("t") + Key("Home") + Key("Right", 13) + Key("Down") +
             Key("Enter"),
         176, 0},
        {"a sprite by name", Key("s") + Type("spider") + Key("Enter"), 143, 3},
        {"a sprite by name, Tab", Key("s") + Type("robot") + Key("Tab") + Key("Enter"), 143, 7},
    };
    const RefLevel start = EmptyLevel(24, 17);
    WriteAll(dir / "start.zt1", FileBytes(start));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir / "placed.zt1");
        RunResult r = Run(Start() + Open("start") + c.keys + Key(c.sprite ? "a" : "Space") +
                          SaveAs("placed"));
        ASSERT_EQ(r.status, 0) << r.err;
        RefLevel placed = start;
        SetTile(placed, 2, 2, static_cast<uint16_t>(c.tile));
        SetSprite(placed, 2, 2, static_cast<uint16_t>(c.sprite));
        EXPECT_TRUE(FileOf("placed.zt1") == FileBytes(placed)) << "the saved level differs";
    }
}

} // namespace
