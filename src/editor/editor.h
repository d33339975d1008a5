// The editing loop and its key commands.
#pragma once

#include <cstdint>
#include <span>

#include "level/editstate.h" // the editing state the loop works on

// Runs the editor for the rest of the program; never returns.
[[noreturn]] void EditorLoop();

// A key of the editor and its command. Extended keys are character 0 followed by their scan
// code; everything else is one character, compared exactly. Commands that may change cells
// are marked: each run of one is a step of the undo history.
struct KeyCommand {
    bool extended;
    uint8_t code;
    void (*run)();
    bool changesCells = false;
    // It draws with the current tile, so the material brush, when on, fits the cells it wrote.
    bool drawsTile = false;
};
// The editor's key table, one command a key, for the test that holds it to the keys the help
// describes (ui/editorkeys.h).
std::span<const KeyCommand> EditorKeyCommands();

// Takes the last change to the level back / does the last undone change again: the cells are
// restored, the cursor goes to the cell where that command was given and the view follows.
void UndoChange();
void RedoChange();
