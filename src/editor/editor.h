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
};
// The editor's key table, one command a key, for the test that holds it to the keys the help
// describes (ui/editorkeys.h).
std::span<const KeyCommand> EditorKeyCommands();

// Takes the last change to the level back / does the last undone change again: the cells are
// restored, the cursor goes to the cell where that command was given and the view follows.
void UndoChange();
void RedoChange();

// The arrow keys' moves: the cursor one cell, the view scrolling by one at its edge.
void MoveUp();
void MoveLeft();
void MoveRight();
void MoveDown();
// Draws the status area under the view: the tile strip, the quick slots and the numbers.
void DrawStatusArea();

// The status area's places, for its drawing and for the mouse. The tile strip: position i
// (-StripReach..StripReach) shows tile CurrentTile + i at pixel (StripLeft + StripPitch * i,
// StripTop), 16 pixels square with a pixel between positions; the current tile's frame lies
// one pixel around it.
constexpr int StripLeft = 124, StripPitch = 17, StripReach = 7, StripTop = 166;
// Quick slot k: its letter at pixel column QuickSlotPitch * k of the last text row, its tile
// QuickSlotTileOffset pixels further right, from row QuickSlotTop to the screen's last row.
constexpr int QuickSlotPitch = 32, QuickSlotTileOffset = 9, QuickSlotTop = 183;
