// Rows and columns in and out of a level and a new size for it: the cells move as a whole,
// sprites with their tiles, and the two-cell border ring stays whole round the new size.
// These work on level values; the editor puts the result in place as one undo step.
#pragma once

#include <cstdint>

#include "level/levelvalue.h"

// A new column (row) at column `col` (row `row`) of the inside, the cells from there on moved
// one right (down). A position on or beyond the border is taken as the nearest inside one, so
// that a column can be added after the last. The new cells are filled as New Level fills
// them: `border` in the border rows (columns), the empty tile inside.
Level InsertLevelColumn(const Level& level, int col, int16_t border);
Level InsertLevelRow(const Level& level, int row, int16_t border);

// The level without column `col` (row `row`) of its inside, the cells after it moved back
// one. A position on the border leaves the level as it is (the caller can tell by the size).
Level DeleteLevelColumn(const Level& level, int col, int16_t border);
Level DeleteLevelRow(const Level& level, int row, int16_t border);

// Where a new size adds or takes away columns (rows): at the right (bottom), at the left
// (top), or half at each.
enum ResizeEdge { kEdgeEnd = 0, kEdgeStart = 1, kEdgeBoth = 2 };

// The level at a new size (border included): every inside cell that still fits the new
// inside keeps its place counted from the edge that stays (from the middle for kEdgeBoth);
// new cells are filled as New Level fills them.
Level ResizeLevel(const Level& level, int16_t width, int16_t height, int colEdge, int rowEdge,
                  int16_t border);
