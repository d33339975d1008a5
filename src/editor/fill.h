// The fill and area tools: flood fill, rectangle fill and lines of tiles.
#pragma once

#include <cstdint>

void FloodFill(int16_t col, int16_t row, int16_t tile);
void FillRectangle(int16_t col1, int16_t row1, int16_t col2, int16_t row2, int16_t tile);
void DrawTileLine(int16_t col1, int16_t row1, int16_t col2, int16_t row2, int16_t tile);
