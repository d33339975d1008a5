// How one cell is drawn, shared by the level view and the whole level as one picture (for
// quortool render and anything else that shows more than the view's 20 x 10 cells). Nothing
// here waits for keys, so programs without a keyboard can draw levels too.
#pragma once

#include <cstdint>
#include <vector>

#include "level/levelvalue.h"
#include "screen/screen.h"

// Draws `level` into `out`, whose pixel (0, 0) is the level's top-left pixel, 16 pixels a
// cell: the surface is filled with `background`, then every cell's tile is drawn, then the
// sprite layer when `sprites` is not 0 (raw-value boxes when RawSpriteMode is on), then the
// grid when `grid` is not 0. Pictures keep their size and hang from their cell's top-left
// pixel, later cells covering earlier ones, as in the view; what reaches past the surface's
// edge is cut off. Pixels where nothing is drawn (a negative tile number, a slot no tile set
// has filled) keep colour `background`. A level whose planes are shorter than its size draws
// nothing but the background.
void DrawLevelPicture(const Surface& out, const Level& level, int16_t sprites, int16_t grid,
                      uint8_t background);
// The editor's level in memory into `out`, made LevelWidth * 16 pixels wide and
// LevelHeight * 16 high, row by row. The screen is left as it is.
void DrawLevelPicture(std::vector<uint8_t>& out, int16_t sprites, int16_t grid, uint8_t background);

// One cell of the sprite layer on `surface`, whose top-left pixel is (x, y), with sprite value
// `value`: the raw-value box when RawSpriteMode is on, else the picture (at most `rows` rows
// of it; -1 for all) or, for a value without one, the value as a number cut at the surface's
// right edge.
void DrawSpriteCell(const Surface& surface, int32_t x, int32_t y, int16_t value, int16_t rows);
// The same on the screen, where a number is text: (x, y) must then lie on the screen, and the
// number's characters are recorded in ScreenText. A cell of `side` 8 or 4 pixels (the zoomed-
// out view) gets a box of that side and the picture reduced; a number stays text.
void DrawSpriteCell(int16_t x, int16_t y, int16_t value, int16_t rows, int16_t side = 16);
