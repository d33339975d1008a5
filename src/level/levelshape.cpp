// Reshaping a level: each command says where each inside column and row of the old level goes
// in the new one, and one copy moves the cells there.
#include "level/levelshape.h"

#include <vector>

#include "level/level.h"

namespace {

// A level of `width` x `height` filled as New Level fills one.
Level FreshLevel(int16_t width, int16_t height, int16_t border) {
    Level level = BlankLevel(width, height);
    for (int r = 0; r < height; r++)
        for (int c = 0; c < width; c++) {
            const bool inBorder = c < LevelBorder || r < LevelBorder || c >= width - LevelBorder ||
                                  r >= height - LevelBorder;
            level.TilePlane[level.Index(c, r)] = inBorder ? border : EmptyTile;
        }
    return level;
}

// The new level of `width` x `height` with each inside cell (c, r) of `old` moved to
// (colTo[c], rowTo[r]); a cell whose place falls outside the new inside is left out.
Level MoveCells(const Level& old, int16_t width, int16_t height, const std::vector<int>& colTo,
                const std::vector<int>& rowTo, int16_t border) {
    Level level = FreshLevel(width, height, border);
    for (int r = LevelBorder; r < old.LevelHeight - LevelBorder; r++) {
        const int toRow = rowTo[static_cast<size_t>(r)];
        if (toRow < LevelBorder || toRow >= height - LevelBorder) continue;
        for (int c = LevelBorder; c < old.LevelWidth - LevelBorder; c++) {
            const int toCol = colTo[static_cast<size_t>(c)];
            if (toCol < LevelBorder || toCol >= width - LevelBorder) continue;
            level.TilePlane[level.Index(toCol, toRow)] = old.Tile(c, r);
            level.SpritePlane[level.Index(toCol, toRow)] = old.Sprite(c, r);
        }
    }
    return level;
}

// Each position kept where it is, moved by `shift` from `from` on, or left out at `gone`.
std::vector<int> Places(int count, int from, int shift, int gone) {
    std::vector<int> to(static_cast<size_t>(count));
    for (int i = 0; i < count; i++)
        to[static_cast<size_t>(i)] = i == gone ? -1 : (i >= from ? i + shift : i);
    return to;
}

int Clamp(int value, int low, int high) {
    return value < low ? low : (value > high ? high : value);
}

} // namespace

Level InsertLevelColumn(const Level& level, int col, int16_t border) {
    const int at = Clamp(col, LevelBorder, level.LevelWidth - LevelBorder);
    return MoveCells(level, static_cast<int16_t>(level.LevelWidth + 1), level.LevelHeight,
                     Places(level.LevelWidth, at, 1, -1), Places(level.LevelHeight, 0, 0, -1),
                     border);
}

Level InsertLevelRow(const Level& level, int row, int16_t border) {
    const int at = Clamp(row, LevelBorder, level.LevelHeight - LevelBorder);
    return MoveCells(level, level.LevelWidth, static_cast<int16_t>(level.LevelHeight + 1),
                     Places(level.LevelWidth, 0, 0, -1), Places(level.LevelHeight, at, 1, -1),
                     border);
}

Level DeleteLevelColumn(const Level& level, int col, int16_t border) {
    if (col < LevelBorder || col >= level.LevelWidth - LevelBorder) return level;
    return MoveCells(level, static_cast<int16_t>(level.LevelWidth - 1), level.LevelHeight,
                     Places(level.LevelWidth, col + 1, -1, col),
                     Places(level.LevelHeight, 0, 0, -1), border);
}

Level DeleteLevelRow(const Level& level, int row, int16_t border) {
    if (row < LevelBorder || row >= level.LevelHeight - LevelBorder) return level;
    return MoveCells(level, level.LevelWidth, static_cast<int16_t>(level.LevelHeight - 1),
                     Places(level.LevelWidth, 0, 0, -1),
                     Places(level.LevelHeight, row + 1, -1, row), border);
}

// How far the kept cells move when `grown` positions come or go at `edge`.
static int EdgeShift(int grown, int edge) {
    if (edge == kEdgeStart) return grown;
    if (edge == kEdgeBoth) return grown / 2;
    return 0;
}

Level ResizeLevel(const Level& level, int16_t width, int16_t height, int colEdge, int rowEdge,
                  int16_t border) {
    return MoveCells(
        level, width, height,
        Places(level.LevelWidth, 0, EdgeShift(width - level.LevelWidth, colEdge), -1),
        Places(level.LevelHeight, 0, EdgeShift(height - level.LevelHeight, rowEdge), -1), border);
}
