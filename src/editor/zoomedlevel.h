// The level drawn at 8 or 4 pixels a cell, kept between draws of the zoomed-out view, so that
// drawing the view is a copy of its part of the picture however many cells it shows.
#pragma once

#include <cstdint>

// Puts the level cells from (firstCol, firstRow) to (lastCol, lastRow), which the view at
// (viewLeft, viewTop) shows, on the screen at the current zoom (not at full size): their
// tiles and the sprites over them, raw-value boxes when RawSpriteMode is on, and values
// without a picture as numbers, as at full size. Cells beyond the level show
// BeyondLevelColour. The picture is brought up to date first: cells whose tile or sprite
// changed since it was made, however they were changed, are drawn again, and the whole
// level when the pictures, the palette, the level's size, the zoom or RawSpriteMode changed.
void DrawZoomedCells(int viewLeft, int viewTop, int firstCol, int firstRow, int lastCol,
                     int lastRow);
