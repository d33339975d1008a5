// The zoomed-out level picture: tiles and sprites drawn once from the reduced pictures, each
// cell drawn again only when its tile or sprite, or a sprite that reaches over it, changes.
// Changes are found by comparing the level's planes with copies of what was drawn, so no
// command has to tell of its changes.
#include "editor/zoomedlevel.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "editor/levelpicture.h"
#include "editor/view.h"
#include "level/editstate.h"
#include "level/level.h"
#include "screen/images.h"
#include "screen/reduced.h"
#include "screen/screen.h"

static constexpr uint8_t RawSpriteColour = 14;

struct ZoomedLevel {
    int Step = 0; // 0: nothing drawn yet
    int Side = 0;
    int Width = 0, Height = 0; // in cells
    int16_t RawSprites = 0;
    uint32_t Version = 0; // of the pictures and palette it was drawn from (PicturesVersion)
    // How many cells a sprite picture reaches beyond its own to the right and below.
    int ReachCols = 0, ReachRows = 0;
    std::vector<uint8_t> Picture;        // Width * Side x Height * Side pixels, row after row
    std::vector<int16_t> Tiles, Sprites; // the planes as they were drawn
    // For each row, how many of its cells hold a value written as a number, so that the rows
    // without one are passed over.
    std::vector<int32_t> NumbersInRow;
};
static ZoomedLevel Zoomed;

// Whether sprite value `value` is drawn into the picture: a box in raw mode, else a picture.
// Values without a picture are numbers, which the screen writes as text.
static const std::vector<uint8_t>* SpriteOf(int16_t value) {
    if (value == 0 || Zoomed.RawSprites != 0) return nullptr;
    return ReducedSprite(value, Zoomed.Step);
}

// Whether sprite value `value` is written on the screen as a number.
static bool IsNumber(int16_t value) {
    return value != 0 && Zoomed.RawSprites == 0 && SpritePicture(value) == nullptr;
}

static Surface CellSurface(int col, int row, int cols, int rows) {
    const int pitch = Zoomed.Width * Zoomed.Side;
    return Surface{Zoomed.Picture.data() + static_cast<size_t>(row * Zoomed.Side) * pitch +
                       static_cast<size_t>(col * Zoomed.Side),
                   cols * Zoomed.Side, rows * Zoomed.Side, pitch};
}

// The sprite of cell (col, row) on `surface`, whose top-left pixel is that of cell
// (originCol, originRow); the surface cuts it off.
static void DrawCellSprite(const Surface& surface, int col, int row, int originCol, int originRow) {
    const int16_t value = TheLevel.SpritePlane[static_cast<size_t>(row) * Zoomed.Width + col];
    const int x = (col - originCol) * Zoomed.Side, y = (row - originRow) * Zoomed.Side;
    if (value != 0 && Zoomed.RawSprites != 0) {
        DrawBox(surface, x, y, x + Zoomed.Side - 1, y + Zoomed.Side - 1, RawSpriteColour);
    } else if (const std::vector<uint8_t>* picture = SpriteOf(value)) {
        DrawImage(surface, x, y, *picture, 255);
    }
}

static void DrawCellTile(const Surface& surface, int col, int row, int originCol, int originRow) {
    const int16_t tile = TheLevel.TilePlane[static_cast<size_t>(row) * Zoomed.Width + col];
    const uint8_t* pixels = ReducedTile(tile, Zoomed.Step);
    const int x = (col - originCol) * Zoomed.Side, y = (row - originRow) * Zoomed.Side;
    if (pixels == nullptr)
        FillBox(surface, x, y, x + Zoomed.Side - 1, y + Zoomed.Side - 1, BeyondLevelColour);
    else
        BlitBlock(surface, x, y, static_cast<int16_t>(Zoomed.Side),
                  static_cast<int16_t>(Zoomed.Side), pixels, 0);
}

// Draws cell (col, row) again: its tile, then every sprite that reaches over it, in the order
// of the whole picture's drawing, cut at the cell's edges.
static void RedrawCell(int col, int row) {
    const Surface cell = CellSurface(col, row, 1, 1);
    DrawCellTile(cell, col, row, col, row);
    for (int r = std::max(row - Zoomed.ReachRows, 0); r <= row; r++)
        for (int c = std::max(col - Zoomed.ReachCols, 0); c <= col; c++)
            DrawCellSprite(cell, c, r, col, row);
}

// Draws the whole level: every tile, then every sprite over them, row after row.
static void Remake() {
    Zoomed.Step = Edit.Zoom;
    Zoomed.Side = 16 >> Edit.Zoom;
    Zoomed.Width = TheLevel.LevelWidth;
    Zoomed.Height = TheLevel.LevelHeight;
    Zoomed.RawSprites = TheLevel.RawSpriteMode;
    Zoomed.ReachCols = Zoomed.ReachRows = 0;
    for (int value = 1; value <= 255; value++) {
        if (const std::vector<uint8_t>* picture = SpriteOf(static_cast<int16_t>(value))) {
            if (picture->size() < 2) continue;
            Zoomed.ReachCols = std::max(Zoomed.ReachCols, ((*picture)[0] - 1) / Zoomed.Side);
            Zoomed.ReachRows = std::max(Zoomed.ReachRows, ((*picture)[1] - 1) / Zoomed.Side);
        }
    }
    const size_t cells = static_cast<size_t>(Zoomed.Width) * Zoomed.Height;
    Zoomed.Picture.assign(cells * static_cast<size_t>(Zoomed.Side * Zoomed.Side),
                          BeyondLevelColour);
    Zoomed.Tiles.assign(TheLevel.TilePlane.begin(),
                        TheLevel.TilePlane.begin() + static_cast<std::ptrdiff_t>(cells));
    Zoomed.Sprites.assign(TheLevel.SpritePlane.begin(),
                          TheLevel.SpritePlane.begin() + static_cast<std::ptrdiff_t>(cells));
    Zoomed.NumbersInRow.assign(static_cast<size_t>(Zoomed.Height), 0);
    for (size_t i = 0; i < cells; i++)
        Zoomed.NumbersInRow[i / static_cast<size_t>(Zoomed.Width)] += IsNumber(Zoomed.Sprites[i]);
    const Surface all = CellSurface(0, 0, Zoomed.Width, Zoomed.Height);
    for (int r = 0; r < Zoomed.Height; r++)
        for (int c = 0; c < Zoomed.Width; c++)
            DrawCellTile(all, c, r, 0, 0);
    for (int r = 0; r < Zoomed.Height; r++)
        for (int c = 0; c < Zoomed.Width; c++)
            DrawCellSprite(all, c, r, 0, 0);
}

// Draws again the cells of the rectangle from (col1, row1) to (col2, row2), held to the level,
// whose tile or sprite changed since they were drawn, and the cells their sprites reach.
static void Refresh(int col1, int row1, int col2, int row2) {
    if (Zoomed.Step != Edit.Zoom || Zoomed.Width != TheLevel.LevelWidth ||
        Zoomed.Height != TheLevel.LevelHeight || Zoomed.RawSprites != TheLevel.RawSpriteMode ||
        Zoomed.Version != PicturesVersion()) {
        Zoomed.Version = PicturesVersion();
        Remake();
        return;
    }
    // A sprite changed up and to the left of the rectangle may reach into it.
    col1 = std::max(col1 - Zoomed.ReachCols, 0);
    row1 = std::max(row1 - Zoomed.ReachRows, 0);
    col2 = std::min(col2, Zoomed.Width - 1);
    row2 = std::min(row2, Zoomed.Height - 1);
    if (col1 > col2 || row1 > row2) return;
    const size_t span = static_cast<size_t>(col2 - col1 + 1) * sizeof(int16_t);
    for (int r = row1; r <= row2; r++) {
        const size_t first = static_cast<size_t>(r) * Zoomed.Width + col1;
        const int16_t* tiles = TheLevel.TilePlane.data() + first;
        const int16_t* sprites = TheLevel.SpritePlane.data() + first;
        int16_t* drawnTiles = Zoomed.Tiles.data() + first;
        int16_t* drawnSprites = Zoomed.Sprites.data() + first;
        if (std::memcmp(tiles, drawnTiles, span) == 0 &&
            std::memcmp(sprites, drawnSprites, span) == 0)
            continue;
        for (int i = 0; i <= col2 - col1; i++) {
            if (tiles[i] == drawnTiles[i] && sprites[i] == drawnSprites[i]) continue;
            Zoomed.NumbersInRow[static_cast<size_t>(r)] +=
                IsNumber(sprites[i]) - IsNumber(drawnSprites[i]);
            drawnTiles[i] = tiles[i];
            drawnSprites[i] = sprites[i];
            const int c = col1 + i;
            for (int rr = r; rr <= std::min(r + Zoomed.ReachRows, Zoomed.Height - 1); rr++)
                for (int cc = c; cc <= std::min(c + Zoomed.ReachCols, Zoomed.Width - 1); cc++)
                    RedrawCell(cc, rr);
        }
    }
}

void DrawZoomedCells(int viewLeft, int viewTop, int firstCol, int firstRow, int lastCol,
                     int lastRow) {
    const int side = CellPixels();
    const size_t cells = static_cast<size_t>(std::max<int>(TheLevel.LevelWidth, 0)) *
                         static_cast<size_t>(std::max<int>(TheLevel.LevelHeight, 0));
    // A level whose planes are shorter than its size is drawn as nothing, as at full size.
    if (side == 16 || TheLevel.TilePlane.size() < cells || TheLevel.SpritePlane.size() < cells)
        return;
    Refresh(firstCol, firstRow, lastCol, lastRow);
    const int pitch = Zoomed.Width * side;
    for (int r = firstRow; r <= lastRow; r++) {
        uint8_t* screenRow = ScreenPixels + static_cast<size_t>((r - viewTop) * side) * ScreenWidth;
        // The cells in the level as one stretch of the picture, those beyond it in the beyond
        // colour.
        int from = std::max(firstCol, 0), to = std::min(lastCol, Zoomed.Width - 1);
        if (r < 0 || r >= Zoomed.Height || from > to) from = lastCol + 1, to = lastCol;
        for (int y = 0; y < side; y++) {
            uint8_t* out = screenRow + static_cast<size_t>(y) * ScreenWidth;
            if (from > firstCol)
                std::memset(out + (firstCol - viewLeft) * side, BeyondLevelColour,
                            static_cast<size_t>((from - firstCol) * side));
            if (from <= to)
                std::memcpy(out + (from - viewLeft) * side,
                            Zoomed.Picture.data() + static_cast<size_t>(r * side + y) * pitch +
                                static_cast<size_t>(from * side),
                            static_cast<size_t>((to - from + 1) * side));
            if (to < lastCol)
                std::memset(out + (to + 1 - viewLeft) * side, BeyondLevelColour,
                            static_cast<size_t>((lastCol - to) * side));
        }
    }
    // Values without a picture are numbers in text, written over the cells as at full size.
    if (Zoomed.RawSprites != 0) return;
    for (int r = std::max(firstRow, 0); r <= std::min(lastRow, Zoomed.Height - 1); r++) {
        if (Zoomed.NumbersInRow[static_cast<size_t>(r)] == 0) continue;
        const int16_t* values = TheLevel.SpritePlane.data() + static_cast<size_t>(r) * Zoomed.Width;
        for (int c = std::max(firstCol, 0); c <= std::min(lastCol, Zoomed.Width - 1); c++) {
            if (!IsNumber(values[c])) continue;
            DrawSpriteCell(static_cast<int16_t>((c - viewLeft) * side),
                           static_cast<int16_t>((r - viewTop) * side), values[c], -1,
                           static_cast<int16_t>(side));
        }
    }
}
