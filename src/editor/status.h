// The status area under the view, and where its parts lie, for its drawing and for the mouse.
#pragma once

// Draws the status area under the view: the tile strip, the quick slots and the numbers.
void DrawStatusArea();

// The tile strip: position i (-StripReach..StripReach) shows tile CurrentTile + i at pixel
// (StripLeft + StripPitch * i, StripTop), 16 pixels square with a pixel between positions; the
// current tile's frame lies one pixel around it.
constexpr int StripLeft = 124, StripPitch = 17, StripReach = 7, StripTop = 166;
// Quick slot k: its letter at pixel column QuickSlotPitch * k of the last text row, its tile
// QuickSlotTileOffset pixels further right, from row QuickSlotTop to the screen's last row.
constexpr int QuickSlotPitch = 32, QuickSlotTileOffset = 9, QuickSlotTop = 183;
