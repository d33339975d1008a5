// The editing loop and its key commands.
#pragma once

#include "level/editstate.h" // the editing state the loop works on

// Runs the editor for the rest of the program; never returns.
[[noreturn]] void EditorLoop();

// Takes the last change to the level back / does the last undone change again: the cells are
// restored, the cursor goes to the cell where that command was given and the view follows.
void UndoChange();
void RedoChange();
