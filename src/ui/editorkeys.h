// The editor's keys as users know them: each key's name and what it does, for the help pages
// to list. They live here, below the editor, because the help is shown from the main menu as
// well as from the editor; the editor's own table pairs the same keys with their commands.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// The subjects the help pages list the editor's keys under.
enum HelpTopic : uint8_t {
    kTopicMoving, // moving the cursor and the view, finding, the menu and the help
    kTopicTiles,
    kTopicSprites,
    kTopicBlocks,
    kTopicUndo,
};

// One key of the editor. An extended key is character 0 followed by `code` as its scan code;
// any other key is the one character `code` (platform/keycodes.h). Keys next to each other in
// the table that have the same topic and the same description share one line of the help:
// their names joined, or `group` of the first of them ("arrows") where that is shorter.
struct EditorKey {
    bool extended;
    uint8_t code;
    const char* name;        // as users see it: "Ctrl+Home", "PgUp", "a", "Space"
    const char* description; // what it does, a line of text that the help wraps to its width
    HelpTopic topic;
    const char* group = nullptr;
};

// Every key of the editor, in the order the help lists them.
std::span<const EditorKey> EditorKeys();

// Whether `key`, as the keyboard is read (ui/keys.h), is the key (extended, code).
inline bool KeyIs(const std::string& key, bool extended, uint8_t code) {
    return extended ? key.size() == 2 && key[0] == 0 && static_cast<uint8_t>(key[1]) == code
                    : key.size() == 1 && static_cast<uint8_t>(key[0]) == code;
}
