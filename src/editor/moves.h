// The editor's cursor moves: a cell at a time, by a view's height, to the level's edges, by
// eight cells, and to a typed position.
#pragma once

#include <cstdint>
#include <string>

// The arrow keys' moves: the cursor one cell, the view scrolling by one at its edge.
void MoveUp();
void MoveLeft();
void MoveRight();
void MoveDown();

void MovePageUp();          // PgUp: the view and the cursor a view's height up
void MovePageDown();        // PgDn
void MoveToFirstColumn();   // Home: the level's first column
void MoveToLastColumn();    // End: its last column
void MoveToFirstInterior(); // Ctrl+Home: the first cell inside the border
void MoveToLastInterior();  // Ctrl+End: the last cell inside the border
void MoveStrideLeft();      // Ctrl+arrows: eight cells
void MoveStrideRight();
void MoveStrideUp();
void MoveStrideDown();

// Puts the cursor on level cell (col, row), or the nearest cell of the level, the view
// moving the least needed to show it (and drawn again only when it moved).
void MoveCursorTo(int col, int row);

// "j": asks "Go to x,y:" and moves the cursor to that interior position, or to the nearest
// cell of the level; Esc leaves everything as it was.
void GoToCell();
// Reads the go-to field's text, two whole numbers parted by a comma or blanks.
bool ParseGoTo(const std::string& text, int32_t& x, int32_t& y);
