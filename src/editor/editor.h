// The editing loop and its key commands.
#pragma once

#include "level/editstate.h" // the editing state the loop works on

// Runs the editor for the rest of the program; never returns.
[[noreturn]] void EditorLoop();
