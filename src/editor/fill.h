// The fill and area tools: flood fill, rectangle fill and lines of tiles.
#pragma once

#include <cstdint>
#include <vector>

void FloodFill(int16_t col, int16_t row, int16_t tile);
void FillRectangle(int16_t col1, int16_t row1, int16_t col2, int16_t row2, int16_t tile);
// Writes `tile` into the level's cells along the line (the view is drawn afterwards).
void DrawTileLine(int16_t col1, int16_t row1, int16_t col2, int16_t row2, int16_t tile);

// The cells a line from (col1, row1) to (col2, row2) covers, in the order DrawTileLine writes
// them (the far end first); the preview of a pending line shows the same cells.
struct LineCell {
    int16_t col, row;
};
std::vector<LineCell> LineCells(int16_t col1, int16_t row1, int16_t col2, int16_t row2);
