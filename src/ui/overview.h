// The level overview: the whole level on one screen, with a rectangle where the editor's view
// stands that the keys and the mouse move; Enter takes the view there.
#pragma once

#include <cstdint>
#include <vector>

// Shows the overview until Enter or Esc. Enter puts the editor's view (ViewLeft, ViewTop)
// where the rectangle stands and returns 1; Esc moves nothing and returns 0. The screen text
// is put back as it was; the caller draws its view again. The mouse: a click on a cell moves
// the rectangle's middle there, a drag moves the rectangle along, a click on the rectangle
// that does not move it is Enter, a click beside the level is Esc, and the wheel moves the
// rectangle three cells a notch (Shift: sideways).
int16_t ShowOverview();

// The overview's drawing, in the two parts it runs in: the picture of the level is made once
// when the overview opens (the level does not change while it is shown; the screen is not
// touched), and every key draws the whole screen again from it, with the rectangle around the
// view's cells from (viewLeft, viewTop). `reach` is the level check's mark of each cell
// (CheckResult::reach); the cells sealed off and those out of the movement model's reach are
// marked from it, none when it is empty.
void MakeOverviewPicture(const std::vector<uint8_t>& reach = {});
void DrawOverview(int16_t viewLeft, int16_t viewTop);

// The side of a cell's block in pixels: the largest whole number that fits the level into
// the 320 x 192 pixels above the status line, at least 1 and at most 16 (the tile's own
// picture). A level that does not fit at 1 pans with the rectangle.
int16_t OverviewScale();

// The colours the overview draws in: the background where no cell is, the mark of a cell
// holding a sprite, and the rectangle's two lines (a yellow one around the view's cells and
// a black one around that), and the marks of the cells a player cannot get to: sealed off
// whatever the physics, and out of reach of walking and jumping.
constexpr uint8_t OverviewBackground = 0;
constexpr uint8_t OverviewSpriteMark = 13;
constexpr uint8_t OverviewFrameInk = 14;
constexpr uint8_t OverviewFrameShade = 0;
constexpr uint8_t OverviewSealedMark = 12;
constexpr uint8_t OverviewOutOfReachMark = 11;
