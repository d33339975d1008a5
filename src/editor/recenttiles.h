// The tiles recently made current, which the tile picker shows and q walks back through.
#pragma once

// Keeps the list up to date after a command other than q: a walk back with q ends there, the
// tile it reached moving to the front, and a tile newly made current (by the picker, ".", "+",
// a click on the strip) goes to the front, once.
void NoteCurrentTile();

// q: makes the tile before the current one in the list current; pressed again, the one before
// that. The list keeps its order while q walks, so that q, q and then a command leaves the
// tile reached at the front and the tile left just behind it.
void StepBackRecentTile();
