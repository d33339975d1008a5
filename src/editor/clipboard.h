// The clipboard of blocks: a rectangle of cells, tiles and sprites, copied from the level
// and pasted back anywhere, also into another level or after a change of tile set.
#pragma once

#include <cstdint>
#include <vector>

// What the clipboard holds: ClipWidth x ClipHeight cells, row by row. Empty (0 x 0) at
// start-up; New Level, Open Level and Change Tileset leave it as it is.
struct Clipboard {
    int16_t ClipWidth = 0, ClipHeight = 0;
    std::vector<int16_t> ClipTiles, ClipSprites;
};
extern Clipboard Clip;

// Empties the clipboard, as at start-up.
void ResetClipboard();

// Copies the cells of the rectangle with corners (col1, row1) and (col2, row2), either way
// round, into the clipboard. Only the part inside the level is copied; a rectangle wholly
// outside it leaves the clipboard as it was.
void CopyBlock(int16_t col1, int16_t row1, int16_t col2, int16_t row2);

// Writes the clipboard into the level with its top-left cell at (col, row): tiles through
// PutTile and sprites directly, each noted for the undo history. Cells that fall outside the
// level are left out. A transparent paste (transparent 1) also leaves out the clipboard's
// empty cells, those holding the empty tile and no sprite, so what lies under them stays.
// The caller draws the view again.
void PasteBlock(int16_t col, int16_t row, int transparent);

// Copies the rectangle as CopyBlock does, then empties its cells in the level: the empty
// tile and no sprite, each noted for the undo history. The caller draws the view again.
void CutBlock(int16_t col1, int16_t row1, int16_t col2, int16_t row2);

// Mirrors the clipboard left to right (leftRight 1) or top to bottom (0). Tiles and sprites
// with a mirrored twin in the current tile set (screen/tilenames.h) become the twin.
void MirrorClipboard(int leftRight);
