// The editing loop and its key commands.
#pragma once

#include "level/editstate.h" // the editing state the loop works on

// Runs the editor for the rest of the program; never returns.
[[noreturn]] void EditorLoop();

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
