// Text and frames on the 40x25 grid of 8x8 cells, and the record of what each cell shows.
#pragma once

#include <cstdint>
#include <string>

#include "screen/screen.h"

extern std::string ScreenText; // 1000 characters, cell (col, row) at row * 40 + col

void DrawText(const std::string& text, int16_t col, int16_t row);
// The glyphs of `text` in a row on `surface` from pixel (x, y) on, cut at its right edge
// rather than carried on below; nothing is recorded in ScreenText.
void DrawGlyphs(const Surface& surface, const std::string& text, int32_t x, int32_t y);
void DrawFrame(int16_t col, int16_t row, int16_t width, int16_t height);
void RestoreScreen(const std::string& saved);
void ClearScreen();

// (n / 2) rounded to the nearest integer, an exact half going to the even neighbour: the
// left column of a box centred on the text grid.
int32_t HalfRoundedToEven(int32_t n);
