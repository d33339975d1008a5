// The editor's keys are named once: the table of their names and descriptions holds the same
// keys as the editor's command table, one to one, and the help pages and the README name each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "editor/editor.h"
#include "ui/editorkeys.h"
#include "ui/help.h"

namespace {

std::string KeyString(bool extended, uint8_t code) {
    return extended ? std::string(1, '\0') + static_cast<char>(code)
                    : std::string(1, static_cast<char>(code));
}

// The words of `text` parted by blanks and commas, backquotes and brackets left out.
std::set<std::string> Words(const std::string& text) {
    std::set<std::string> words;
    std::string word;
    for (char c : text + " ") {
        if (c == ' ' || c == ',' || c == '(' || c == ')') {
            if (!word.empty()) words.insert(word);
            word.clear();
        } else if (c != '`') {
            word += c;
        }
    }
    return words;
}

} // namespace

TEST(EditorKeys, EachDescribedKeyHasOneCommandAndEachCommandADescription) {
    std::set<std::string> described;
    for (const EditorKey& key : EditorKeys()) {
        SCOPED_TRACE(key.name);
        EXPECT_TRUE(described.insert(KeyString(key.extended, key.code)).second)
            << "described twice";
    }
    std::set<std::string> commanded;
    for (const KeyCommand& command : EditorKeyCommands()) {
        const std::string key = KeyString(command.extended, command.code);
        SCOPED_TRACE(testing::PrintToString(key));
        EXPECT_TRUE(commanded.insert(key).second) << "two commands for one key";
        EXPECT_TRUE(described.count(key)) << "a command for a key the help does not describe";
    }
    for (const EditorKey& key : EditorKeys())
        EXPECT_TRUE(commanded.count(KeyString(key.extended, key.code)))
            << key.name << " is described but runs nothing";
}

TEST(EditorKeys, KeyIsTellsExtendedKeysFromCharacters) {
    // Scan code 72 (Up) is also the character 'H'; scan codes past 127 read back whole.
    EXPECT_TRUE(KeyIs(KeyString(true, 72), true, 72));
    EXPECT_FALSE(KeyIs("H", true, 72));
    EXPECT_FALSE(KeyIs(KeyString(true, 72), false, 'H'));
    EXPECT_TRUE(KeyIs("H", false, 'H'));
    EXPECT_TRUE(KeyIs(KeyString(true, 141), true, 141));
    EXPECT_FALSE(KeyIs("", false, 0));
}

// Each key is named at the start of a line of the pages of the editor's keys, alone or among
// the keys that share the line, or by the group name that stands for them ("arrows").
TEST(EditorKeys, TheHelpPagesNameEveryKey) {
    std::set<std::string> named;
    for (int page = 0; page < HelpPageCount(); page++) {
        const std::vector<std::string> lines = HelpPage(page);
        if (lines.front().rfind("EDITOR: ", 0) != 0) continue;
        for (const std::string& line : lines) {
            if (line.size() < 2 || line[0] != ' ' || line[1] == ' ') continue;
            const std::set<std::string> words = Words(line.substr(1, line.find("  ") - 1));
            named.insert(words.begin(), words.end());
        }
    }
    const EditorKey* previous = nullptr;
    const char* group = nullptr;
    for (const EditorKey& key : EditorKeys()) {
        const bool sharesLine = previous != nullptr && previous->topic == key.topic &&
                                std::string(previous->description) == key.description;
        if (!sharesLine) group = key.group;
        EXPECT_TRUE(named.count(key.name) || (group != nullptr && named.count(group))) << key.name;
        previous = &key;
    }
}

// The README's table of the editor's keys names each key in its first column.
TEST(EditorKeys, TheReadmeNamesEveryKey) {
    std::ifstream file(std::filesystem::path(TEST_SOURCE_DIR) / ".." / "README.md");
    ASSERT_TRUE(file);
    std::string line;
    while (std::getline(file, line) && line != "The editor:") {
    }
    ASSERT_EQ(line, "The editor:");
    std::set<std::string> named;
    std::getline(file, line); // the blank line before the table
    while (std::getline(file, line) && line.rfind("|", 0) == 0) {
        const std::set<std::string> words = Words(line.substr(1, line.find('|', 1) - 1));
        named.insert(words.begin(), words.end());
    }
    ASSERT_FALSE(named.empty());
    for (const EditorKey& key : EditorKeys())
        EXPECT_TRUE(named.count(key.name)) << key.name << " is missing from the README";
}
