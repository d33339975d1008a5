// The window's title: the program, the level's file or "untitled", and "*" while the level has
// unsaved changes.
#pragma once

// Hands the title to the platform when it differs from the one shown last. The wait hook
// calls this at every wait, so the title follows every change as the user sees it.
void ShowWindowTitle();
// Forgets the title shown last, as at start-up.
void ResetWindowTitle();
