// The designer's task measured: the scripts of tests/tasks build the same 60 x 30 cavern, one
// with the keyboard alone and one with the mouse and the keys together. Each must still build
// the level checked in as text, which the level check must pass without a finding, and each
// must stay within its number of keys and mouse actions, as the README states them.
#include "e2e_support.h"
#include "tool_run.h"

using namespace e2e;

namespace {

const fs::path kTasks = fs::path(TEST_SOURCE_DIR) / "tasks";
const fs::path kReadme = fs::path(TEST_SOURCE_DIR) / ".." / "README.md";

// What a script asks of a hand: each key one, each typed character one (as the key it is),
// each click, drag and wheel notch one mouse action.
struct Effort {
    int keys = 0;
    int mouse = 0;
    std::string unknown; // the first line with a directive this count does not know
};

Effort CountEffort(const std::string& script) {
    Effort e;
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word[0] == '#') continue;
        if (word == "key") {
            e.keys++;
        } else if (word == "type") {
            // The text is the rest of the line after the one blank that follows the word.
            const size_t text = line.find("type") + 5;
            e.keys += line.size() > text ? static_cast<int>(line.size() - text) : 0;
        } else if (word == "click" || word == "rclick" || word == "mclick" || word == "drag") {
            e.mouse++;
        } else if (word == "dclick") {
            e.mouse += 2;
        } else if (word == "wheel") {
            // "wheel N [shift] [ctrl] [times K]": N notches, K times.
            int notches = 0, times = 1;
            words >> notches;
            std::string rest;
            while (words >> rest)
                if (rest == "times") words >> times;
            e.mouse += std::abs(notches) * times;
        } else if (word != "drive" && word != "wait" && word != "clock" && word != "shot" &&
                   word != "text" && word != "title" && word != "failfile") {
            if (e.unknown.empty()) e.unknown = line;
        }
    }
    return e;
}

TEST(TaskEffort, CountsKeysTypedCharactersAndMouseActions) {
    struct Case {
        const char* script;
        int keys, mouse;
    };
    const Case cases[] = {
        {"# key a\n\ndrive C .\nwait 0.5\nshot a.png\n", 0, 0},
        {"key Enter\nkey Ctrl+Up\nkey [\n", 3, 0},
        {"type 60\ntype cave\ntype a b\r\n", 9, 0},
        {"click 1 2\nrclick 1 2 shift\nmclick 3 4\ndrag 1 2 3 4 hold 1\n", 0, 4},
        {"dclick 5 5\n", 0, 2},
        {"wheel -3\nwheel 2 ctrl times 4\n", 0, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const Effort e = CountEffort(c.script);
        EXPECT_EQ(e.keys, c.keys);
        EXPECT_EQ(e.mouse, c.mouse);
        EXPECT_EQ(e.unknown, "");
    }
    EXPECT_EQ(CountEffort("key a\nclose\n").unknown, "close");
}

class DesignerTask : public E2eTest {};

TEST_F(DesignerTask, BothScriptsBuildTheCheckedInCavernWithinTheirGoals) {
    struct Case {
        const char* script;
        int keyLimit;   // the keys may not reach it
        int totalLimit; // nor the keys and mouse actions together
        bool mouse;     // whether the script may use the mouse at all
    };
    const Case cases[] = {
        {"cavern-keys.replay", 150, 150, false},
        {"cavern-mouse.replay", 70, 70, true},
    };
    InstallDataFile();
    const std::string expected = ReadAll(kTasks / "cavern.txt");
    const std::string readme = ReadAll(kReadme);
    ASSERT_FALSE(expected.empty());
    std::vector<std::string> levels;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const std::string script = ReadAll(kTasks / c.script);
        ASSERT_FALSE(script.empty());

        const Effort e = CountEffort(script);
        EXPECT_EQ(e.unknown, "") << "a directive the count does not know";
        EXPECT_LT(e.keys, c.keyLimit);
        EXPECT_LT(e.keys + e.mouse, c.totalLimit);
        if (!c.mouse) {
            EXPECT_EQ(e.mouse, 0);
        }
        // The README's table of the task gives the same figures.
        const std::string row = std::string("| `tests/tasks/") + c.script + "` | " +
                                std::to_string(e.keys) + " | " + std::to_string(e.mouse) + " | " +
                                std::to_string(e.keys + e.mouse) + " |";
        EXPECT_NE(readme.find(row), std::string::npos) << "the README has no row " << row;

        fs::remove(dir / "cave.zt1");
        const RunResult r = Run(script);
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_TRUE(fs::exists(dir / "cave.zt1"));
        levels.push_back(FileOf("cave.zt1"));

        const ToolRun text = RunQuortool(dir.string(), "textconv cave.zt1");
        ASSERT_EQ(text.status, 0) << text.err;
        EXPECT_EQ(text.out, expected) << "the script no longer builds tests/tasks/cavern.txt";

        const ToolRun check = RunQuortool(dir.string(), "check cave.zt1");
        EXPECT_EQ(check.status, 0) << check.out << check.err;
        EXPECT_EQ(check.out, "") << "the level check finds something";
    }
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0], levels[1]) << "the two scripts save different files";
}

} // namespace
