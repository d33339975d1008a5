// The mouse in the editor's view and status area, a second way to do what the cursor keys,
// Space and the tile strip's keys do.
#pragma once

#include <string>

#include "platform/platform.h"

// The editor loop calls this with the click or turn of the wheel that ended its wait. In
// the view the left button moves the cursor to the cell under the pointer and, with no
// rectangle or line pending, places the current tile there; held down, it paints every cell
// the pointer passes, as one step of the undo history. The right button, and the left one
// while an area is pending, only move the cursor. A pointer taken beyond the view's edge
// scrolls the view as the arrow keys do, and held there goes on scrolling at a steady rate.
// The middle button, and the left one with Shift, move the cursor and return the key whose
// command the click stands for ("a" places the current sprite, "." takes the cell's tile),
// for the loop to run as it runs keys; every other event returns "". The wheel scrolls the
// view three cells a notch (sideways with Shift), and zooms it with Ctrl. A click on a tile
// of the strip, or on quick slot Z, X or C, makes that tile the current tile.
std::string EditorMouse(const MouseEvent& event);
