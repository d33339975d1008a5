// The clipboard of blocks. It lives for the whole run, beside the level rather than in it, so
// that a piece copied from one level can be pasted into the next.
#include "editor/clipboard.h"

#include <algorithm>

#include "editor/view.h"
#include "level/level.h"
#include "screen/tilenames.h"

// Clip is the single clipboard these functions share. CopyBlock fills it from TheLevel, CutBlock
// copies and then empties the cells, PasteBlock writes it back through PutTile and PutSprite, and
// MirrorClipboard rewrites it through the tile set's twins. ClipTiles and ClipSprites each hold
// ClipWidth x ClipHeight entries row by row, and pasting and mirroring index them on that basis.
Clipboard Clip;

void ResetClipboard() {
    // The default value is 0 x 0 with empty vectors, so a paste then writes nothing.
    Clip = Clipboard();
}

void CopyBlock(int16_t col1, int16_t row1, int16_t col2, int16_t row2) {
    // Corners are clamped to the level. For example, (-3, 2) and (5, -1) give columns 0..5 and
    // rows 0..2, a 6x3 clipboard. Corners (-5, r) and (-2, r) give left 0 and right -2, so the
    // function returns and the clipboard is kept.
    const int left = std::max<int>(std::min(col1, col2), 0);
    const int top = std::max<int>(std::min(row1, row2), 0);
    const int right = std::min<int>(std::max(col1, col2), TheLevel.LevelWidth - 1);
    const int bottom = std::min<int>(std::max(row1, row2), TheLevel.LevelHeight - 1);
    if (left > right || top > bottom) return;
    Clip.ClipWidth = static_cast<int16_t>(right - left + 1);
    Clip.ClipHeight = static_cast<int16_t>(bottom - top + 1);
    Clip.ClipTiles.clear();
    Clip.ClipSprites.clear();
    for (int r = top; r <= bottom; r++) {
        // The planes are indexed row * LevelWidth + column, so each clipped row is one contiguous
        // run of ClipWidth cells.
        const size_t first = static_cast<size_t>(r) * TheLevel.LevelWidth + left;
        Clip.ClipTiles.insert(Clip.ClipTiles.end(), TheLevel.TilePlane.begin() + first,
                              TheLevel.TilePlane.begin() + first + Clip.ClipWidth);
        Clip.ClipSprites.insert(Clip.ClipSprites.end(), TheLevel.SpritePlane.begin() + first,
                                TheLevel.SpritePlane.begin() + first + Clip.ClipWidth);
    }
}

void PasteBlock(int16_t col, int16_t row, int transparent) {
    for (int r = 0; r < Clip.ClipHeight; r++) {
        for (int c = 0; c < Clip.ClipWidth; c++) {
            const int levelCol = col + c, levelRow = row + r;
            // Cells are skipped one by one, so a paste at an edge still writes the part that fits.
            // The sums are taken in int, not int16_t.
            if (!CellInLevel(levelCol, levelRow)) continue;
            const size_t from = static_cast<size_t>(r) * Clip.ClipWidth + c;
            // Only a cell with both the empty tile and sprite 0 is skipped. A cell with the empty
            // tile and a sprite still writes the empty tile.
            if (transparent == 1 && Clip.ClipTiles[from] == EmptyTile &&
                Clip.ClipSprites[from] == 0)
                continue;
            PutTile(static_cast<int16_t>(levelCol), static_cast<int16_t>(levelRow),
                    Clip.ClipTiles[from]);
            PutSprite(static_cast<int16_t>(levelCol), static_cast<int16_t>(levelRow),
                      Clip.ClipSprites[from]);
        }
    }
}

void CutBlock(int16_t col1, int16_t row1, int16_t col2, int16_t row2) {
    const int left = std::max<int>(std::min(col1, col2), 0);
    const int top = std::max<int>(std::min(row1, row2), 0);
    const int right = std::min<int>(std::max(col1, col2), TheLevel.LevelWidth - 1);
    const int bottom = std::min<int>(std::max(row1, row2), TheLevel.LevelHeight - 1);
    if (left > right || top > bottom) return;
    // The raw corners are passed on, and CopyBlock repeats the same clamping, so the cells emptied
    // below are exactly those copied.
    CopyBlock(col1, row1, col2, row2);
    for (int r = top; r <= bottom; r++) {
        for (int c = left; c <= right; c++) {
            PutTile(static_cast<int16_t>(c), static_cast<int16_t>(r), EmptyTile);
            PutSprite(static_cast<int16_t>(c), static_cast<int16_t>(r), 0);
        }
    }
}

void MirrorClipboard(int leftRight) {
    const TileClasses& classes = TileClassesOf(TheLevel.TilesetIndex);
    const int topBottom = leftRight == 1 ? 0 : 1;
    // Working on a copy keeps unread cells intact. For example, at width 4 a left-right mirror
    // sends column 0 to 3 and column 3 to 0, and writing into Clip itself would lose one of them.
    // The copy's vectors already have the right size.
    Clipboard mirrored = Clip;
    for (int r = 0; r < Clip.ClipHeight; r++) {
        for (int c = 0; c < Clip.ClipWidth; c++) {
            const int toCol = leftRight == 1 ? Clip.ClipWidth - 1 - c : c;
            const int toRow = leftRight == 1 ? r : Clip.ClipHeight - 1 - r;
            const size_t from = static_cast<size_t>(r) * Clip.ClipWidth + c;
            const size_t to = static_cast<size_t>(toRow) * Clip.ClipWidth + toCol;
            mirrored.ClipTiles[to] = classes.Twin(Clip.ClipTiles[from], 0, topBottom);
            mirrored.ClipSprites[to] = classes.Twin(Clip.ClipSprites[from], 1, topBottom);
        }
    }
    Clip = mirrored;
}
