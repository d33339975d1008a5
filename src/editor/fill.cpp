// The fill and area tools: flood fill of a 4-connected area, rectangle fill and lines of
// tiles. Every cell is written through PutTile, so cells in the view appear as they are filled.
#include "editor/fill.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "editor/view.h"
#include "level/level.h"

// The tile a flood fill replaces, taken from the cell it starts at.

// A span seed: a cell from which a horizontal run of the fill's target tile is filled.
struct FillSeed {
    int16_t col, row;
};

// Pushes one seed for every run of `target` cells in row `row` between columns left and
// right. Only the first cell of each run is pushed; the run is widened when the seed is taken.
// Runs are pushed right to left so that the leftmost is taken first.
static void PushRuns(std::vector<FillSeed>& work, int16_t target, int left, int right, int row) {
    const int16_t* line =
        TheLevel.TilePlane.data() + static_cast<size_t>(row) * TheLevel.LevelWidth;
    const size_t before = work.size();
    int c = left;
    while (c <= right) {
        if (line[c] != target) {
            c++;
            continue;
        }
        work.push_back({static_cast<int16_t>(c), static_cast<int16_t>(row)});
        while (c <= right && line[c] == target)
            c++;
    }
    std::reverse(work.begin() + static_cast<std::ptrdiff_t>(before), work.end());
}

void FloodFill(int16_t col, int16_t row, int16_t tile) {
    if (!CellInLevel(col, row)) return;
    const int16_t target = TileAt(col, row);
    if (tile == target) return;

    // Pending spans live on an explicit work list rather than in nested calls, so a winding
    // area of the largest level cannot exhaust the stack. The cells filled are the same: the
    // 4-connected area of target cells around the start cell.
    std::vector<FillSeed> work;
    work.push_back({col, row});
    const int width = TheLevel.LevelWidth;
    const int height = TheLevel.LevelHeight;
    while (!work.empty()) {
        const FillSeed seed = work.back();
        work.pop_back();
        const int16_t* line = TheLevel.TilePlane.data() + static_cast<size_t>(seed.row) * width;
        // A seed may already have been filled through another span since it was pushed.
        if (line[seed.col] != target) continue;

        int left = seed.col;
        while (left > 0 && line[left - 1] == target)
            left--;
        int right = seed.col;
        while (right < width - 1 && line[right + 1] == target)
            right++;

        for (int x = left; x <= right; x++)
            PutTile(static_cast<int16_t>(x), seed.row, tile);

        // Downward runs are pushed first so that the upward ones are taken first.
        if (seed.row < height - 1) PushRuns(work, target, left, right, seed.row + 1);
        if (seed.row > 0) PushRuns(work, target, left, right, seed.row - 1);
    }
}

void FillRectangle(int16_t col1, int16_t row1, int16_t col2, int16_t row2, int16_t tile) {
    // Written row by row from the anchor's row, each row from the anchor's column onwards.
    const int rowStep = row2 >= row1 ? 1 : -1;
    const int colStep = col2 >= col1 ? 1 : -1;
    for (int r = row1;; r += rowStep) {
        for (int c = col1;; c += colStep) {
            PutTile(static_cast<int16_t>(c), static_cast<int16_t>(r), tile);
            if (c == col2) break;
        }
        if (r == row2) break;
    }
}

std::vector<LineCell> LineCells(int16_t col1, int16_t row1, int16_t col2, int16_t row2) {
    std::vector<LineCell> cells{{col2, row2}}; // the far end first
    int c = col1;
    int r = row1;
    const int dx = std::abs(col2 - col1);
    const int sx = col2 >= col1 ? 1 : -1;
    const int dy = std::abs(row2 - row1);
    const int sy = row2 >= row1 ? 1 : -1;
    if (dy < dx) {
        int e = dx / 2;
        while (c != col2) {
            cells.push_back({static_cast<int16_t>(c), static_cast<int16_t>(r)});
            c += sx;
            e += dy;
            if (e > dx) {
                r += sy;
                e -= dx;
            }
        }
    } else {
        int e = dy / 2;
        while (r != row2) {
            cells.push_back({static_cast<int16_t>(c), static_cast<int16_t>(r)});
            r += sy;
            e += dx;
            if (e > dy) {
                c += sx;
                e -= dy;
            }
        }
    }
    return cells;
}

void DrawTileLine(int16_t col1, int16_t row1, int16_t col2, int16_t row2, int16_t tile) {
    for (const LineCell& cell : LineCells(col1, row1, col2, row2))
        PutTile(cell.col, cell.row, tile);
}
