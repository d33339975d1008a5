// The clipboard of blocks. It lives for the whole run, beside the level rather than in it, so
// that a piece copied from one level can be pasted into the next.
#include "editor/clipboard.h"

#include <algorithm>

#include "editor/view.h"
#include "level/level.h"

int16_t ClipWidth = 0, ClipHeight = 0;
std::vector<int16_t> ClipTiles, ClipSprites;

void ResetClipboard() {
    ClipWidth = ClipHeight = 0;
    ClipTiles.clear();
    ClipSprites.clear();
}

void CopyBlock(int16_t col1, int16_t row1, int16_t col2, int16_t row2) {
    const int left = std::max<int>(std::min(col1, col2), 0);
    const int top = std::max<int>(std::min(row1, row2), 0);
    const int right = std::min<int>(std::max(col1, col2), LevelWidth - 1);
    const int bottom = std::min<int>(std::max(row1, row2), LevelHeight - 1);
    if (left > right || top > bottom) return;
    ClipWidth = static_cast<int16_t>(right - left + 1);
    ClipHeight = static_cast<int16_t>(bottom - top + 1);
    ClipTiles.clear();
    ClipSprites.clear();
    for (int r = top; r <= bottom; r++) {
        const size_t first = static_cast<size_t>(r) * LevelWidth + left;
        ClipTiles.insert(ClipTiles.end(), TilePlane.begin() + first,
                         TilePlane.begin() + first + ClipWidth);
        ClipSprites.insert(ClipSprites.end(), SpritePlane.begin() + first,
                           SpritePlane.begin() + first + ClipWidth);
    }
}

void PasteBlock(int16_t col, int16_t row) {
    for (int r = 0; r < ClipHeight; r++) {
        for (int c = 0; c < ClipWidth; c++) {
            const int levelCol = col + c, levelRow = row + r;
            if (!CellInLevel(levelCol, levelRow)) continue;
            const size_t from = static_cast<size_t>(r) * ClipWidth + c;
            PutTile(static_cast<int16_t>(levelCol), static_cast<int16_t>(levelRow),
                    ClipTiles[from]);
            PutSprite(static_cast<int16_t>(levelCol), static_cast<int16_t>(levelRow),
                      ClipSprites[from]);
        }
    }
}
