// Pieces of replay scripts for the tests: keys, typed text and screen-text dumps, written the
// way the replay backend reads them, for in-process runs and for the real program alike.
#pragma once

#include <string>

namespace keyscript {

// `times` presses of the key `name` (a replay key name or one printable character).
inline std::string Key(const std::string& name, int times = 1) {
    std::string s;
    for (int i = 0; i < times; i++)
        s += "key " + name + "\n";
    return s;
}
inline std::string Type(const std::string& text) {
    return "type " + text + "\n";
}
// A text dump of the screen once the program has settled into waiting for the next key (a
// dump taken at the very first poll of a wait would miss the pointer, drawn after that poll).
inline std::string Text(const std::string& file) {
    return "wait 0.01\ntext " + file + "\n";
}
// Empties the browser's name field (19 cells) or a size field.
inline std::string ClearField(int cells = 19) {
    return Key("Backspace", cells);
}

// The main menu's items, reached from "  New Level" with Down presses.
inline std::string MenuItem(int index) {
    return Key("Down", index) + Key("Enter");
}
// From the main menu: New Level with the sizes it offers (20 x 13 inside).
inline const std::string kNewDefaultLevel = Key("Enter") + Key("Enter") + Key("Enter");
// From the editor: back to the main menu.
inline const std::string kToMenu = Key("Esc");
// In the browser: name the file and accept.
inline std::string TypeName(const std::string& name) {
    return ClearField() + Type(name) + Key("Enter");
}

} // namespace keyscript
