// Answering the requests to leave: the window's close button and the signals to stop. The key
// reader only notes them; the outermost waiting loops (the editor's and the main menu's) call
// this before each wait.
#pragma once

// With nothing pending, returns at once. A stop signal keeps the level in its recovery copy
// and ends the program. A close request is Quit answered with "y": the program ends at once
// without unsaved changes, else after "Level not saved! Save (Y/N)?"; Esc there (or a save
// that did not happen) returns with the screen as it was, so the user is where they were.
void AnswerLeaveRequest();
