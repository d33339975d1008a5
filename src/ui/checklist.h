// The level check in the editor: the findings of the level being edited as a list to walk
// through, and the way from a finding to its cell.
#pragma once

// Checks the level being edited and lists what it finds (severity, interior x,y, text):
// Up and Down move, Enter leaves with the cursor on the finding's cell and the view around
// it, Esc leaves as it came. "No problems found" when there is nothing. The caller draws the
// view again. Returns 1 when Enter moved the cursor, else 0.
int ShowLevelCheck();
