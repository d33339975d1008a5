// The level overview. Each cell is a k x k block: for k of 16 the tile's own picture, below
// that the picture scaled down, each block pixel the average colour of the picture pixels it
// stands for, mapped to the nearest palette entry. A cell holding a sprite carries a mark.
// The picture of the whole level is made once when the overview opens, and the map as the
// screen shows it from that; each key copies the map to the screen, so moving the rectangle
// costs about a copy of the frame.
#include "ui/overview.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "level/editstate.h"
#include "level/level.h"
#include "screen/images.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "ui/keys.h"

// The map takes the screen above the status line, which is text row 24.
static constexpr int MapWidth = ScreenWidth;
static constexpr int MapHeight = ScreenHeight - 8;
static constexpr int16_t StatusRow = 24;
static constexpr int TilePixels = 16;

static int Scale = 1;
// The level's picture, PictureWidth x PictureHeight pixels row by row, Scale pixels a cell.
static std::vector<uint8_t> Picture;
static int PictureWidth = 0, PictureHeight = 0;
// The picture's pixel shown at the map's left / top edge, when it is larger than the map.
static int PanX = 0, PanY = 0;
// The map as the screen shows it, the picture at its place among the background, and the pan
// it was made for (-1 when it needs making). It is made again only when the pan moves, so
// that a key costs one copy of it.
static std::vector<uint8_t> Map(static_cast<size_t>(MapWidth) * MapHeight);
static int MapPanX = -1, MapPanY = -1;

// The blocks of the tile numbers met so far, Scale x Scale pixels each, found by the tile
// number as an unsigned 16-bit index; -1 where none is made yet. The numbers met are listed,
// so that the next opening forgets just those.
static std::vector<int32_t> BlockOfTile(65536, -1);
static std::vector<uint16_t> TilesMet;
static std::vector<uint8_t> Blocks;

int16_t OverviewScale() {
    const int k = std::min({MapWidth / std::max<int>(LevelWidth, 1),
                            MapHeight / std::max<int>(LevelHeight, 1), TilePixels});
    return static_cast<int16_t>(std::max(k, 1));
}

// The palette entry nearest to the average of `count` colours whose components add up to
// (red, green, blue); the first of equally near entries.
static uint8_t NearestEntry(int32_t red, int32_t green, int32_t blue, int32_t count) {
    int64_t best = INT64_MAX;
    int bestIndex = 0;
    for (int i = 0; i < 256; i++) {
        // Distances are measured with the average scaled up by `count`, which keeps them whole.
        const int64_t dr = int64_t{Palette[i][0]} * count - red;
        const int64_t dg = int64_t{Palette[i][1]} * count - green;
        const int64_t db = int64_t{Palette[i][2]} * count - blue;
        const int64_t distance = dr * dr + dg * dg + db * db;
        if (distance < best) {
            best = distance;
            bestIndex = i;
        }
    }
    return static_cast<uint8_t>(bestIndex);
}

// Makes the block of `tile`: the cell is drawn exactly as the view draws it (DrawTile over
// the background, into a cell of its own), then scaled down to Scale x Scale.
static int32_t MakeBlock(int16_t tile) {
    uint8_t cell[TilePixels * TilePixels];
    const Surface surface{cell, TilePixels, TilePixels, TilePixels};
    FillBox(surface, 0, 0, TilePixels - 1, TilePixels - 1, OverviewBackground);
    DrawTile(surface, 0, 0, tile);
    const int32_t offset = static_cast<int32_t>(Blocks.size());
    Blocks.resize(Blocks.size() + static_cast<size_t>(Scale * Scale));
    uint8_t* block = Blocks.data() + offset;
    for (int by = 0; by < Scale; by++) {
        const int y1 = by * TilePixels / Scale, y2 = (by + 1) * TilePixels / Scale;
        for (int bx = 0; bx < Scale; bx++) {
            const int x1 = bx * TilePixels / Scale, x2 = (bx + 1) * TilePixels / Scale;
            if (Scale == TilePixels) {
                block[by * Scale + bx] = cell[by * TilePixels + bx];
                continue;
            }
            int32_t red = 0, green = 0, blue = 0;
            for (int y = y1; y < y2; y++) {
                for (int x = x1; x < x2; x++) {
                    const uint8_t* colour = Palette[cell[y * TilePixels + x]];
                    red += colour[0];
                    green += colour[1];
                    blue += colour[2];
                }
            }
            block[by * Scale + bx] = NearestEntry(red, green, blue, (y2 - y1) * (x2 - x1));
        }
    }
    return offset;
}

// The mark of a cell holding a sprite, over its block at (x, y) of the picture: small blocks
// are covered whole; larger ones get a square in their middle, edged in black once there is
// room, so that the mark stands out over every tile.
static void MarkSprite(int x, int y) {
    const int side = Scale < 4 ? Scale : (Scale + 1) / 2;
    const int inset = (Scale - side) / 2;
    for (int r = 0; r < side; r++)
        std::memset(&Picture[static_cast<size_t>(y + inset + r) * PictureWidth + x + inset],
                    OverviewSpriteMark, static_cast<size_t>(side));
    if (Scale < 6) return;
    const int low = inset - 1, high = inset + side;
    for (int i = low; i <= high; i++) {
        Picture[static_cast<size_t>(y + low) * PictureWidth + x + i] = OverviewFrameShade;
        Picture[static_cast<size_t>(y + high) * PictureWidth + x + i] = OverviewFrameShade;
        Picture[static_cast<size_t>(y + i) * PictureWidth + x + low] = OverviewFrameShade;
        Picture[static_cast<size_t>(y + i) * PictureWidth + x + high] = OverviewFrameShade;
    }
}

void MakeOverviewPicture() {
    Scale = OverviewScale();
    PictureWidth = LevelWidth * Scale;
    PictureHeight = LevelHeight * Scale;
    Picture.assign(static_cast<size_t>(PictureWidth) * PictureHeight, OverviewBackground);
    for (uint16_t tile : TilesMet)
        BlockOfTile[tile] = -1;
    TilesMet.clear();
    Blocks.clear();
    PanX = PanY = 0;
    MapPanX = MapPanY = -1;

    // The blocks first, each once; then every cell is a copy of its block. The loops work on
    // plain pointers: stores of bytes could alias the vectors' own pointers otherwise.
    const size_t cells = static_cast<size_t>(LevelWidth) * LevelHeight;
    const int16_t* tiles = TilePlane.data();
    const int16_t* sprites = SpritePlane.data();
    int32_t* blockOf = BlockOfTile.data();
    for (size_t i = 0; i < cells; i++) {
        const uint16_t tile = static_cast<uint16_t>(tiles[i]);
        if (blockOf[tile] == -1) {
            blockOf[tile] = -2; // listed
            TilesMet.push_back(tile);
        }
    }
    for (uint16_t tile : TilesMet)
        blockOf[tile] = MakeBlock(static_cast<int16_t>(tile));
    if (Scale == 1) {
        // A cell is one pixel: the picture is the level's cells in order.
        const uint8_t* blocks = Blocks.data();
        uint8_t* out = Picture.data();
        for (size_t i = 0; i < cells; i++)
            out[i] = sprites[i] != 0 ? OverviewSpriteMark
                                     : blocks[blockOf[static_cast<uint16_t>(tiles[i])]];
        return;
    }
    for (int r = 0; r < LevelHeight; r++) {
        const int16_t* rowTiles = tiles + static_cast<size_t>(r) * LevelWidth;
        const int16_t* rowSprites = sprites + static_cast<size_t>(r) * LevelWidth;
        uint8_t* row = Picture.data() + static_cast<size_t>(r) * Scale * PictureWidth;
        for (int c = 0; c < LevelWidth; c++) {
            const int32_t block = blockOf[static_cast<uint16_t>(rowTiles[c])];
            for (int y = 0; y < Scale; y++)
                std::memcpy(row + static_cast<size_t>(y) * PictureWidth + c * Scale,
                            &Blocks[static_cast<size_t>(block + y * Scale)],
                            static_cast<size_t>(Scale));
            if (rowSprites[c] != 0) MarkSprite(c * Scale, r * Scale);
        }
    }
}

// Where the picture's first pixel lands on the map, for a picture of `size` pixels on a map
// of `span`: a picture that fits is centred; a larger one is moved back by its pan.
static int MapOffset(int size, int span, int pan) {
    return size <= span ? (span - size) / 2 : -pan;
}

// Moves the pan the least needed for the picture's pixels from `first` to `last` to be on the
// map, held to the picture's edges.
static int PanToShow(int pan, int first, int last, int size, int span) {
    if (size <= span) return 0;
    if (first < pan) pan = first;
    if (last > pan + span - 1) pan = last - (span - 1);
    return std::clamp(pan, 0, size - span);
}

// A horizontal or vertical line of map pixels. A side of the rectangle that falls beyond the
// map's edge (the view at the level's edge, on a level whose picture fills the map, or a
// level smaller than the view) is drawn on the edge instead, so that all four always show.
static void MapLine(int x1, int y1, int x2, int y2, uint8_t colour) {
    const auto x = [](int v) { return static_cast<int16_t>(std::clamp(v, 0, MapWidth - 1)); };
    const auto y = [](int v) { return static_cast<int16_t>(std::clamp(v, 0, MapHeight - 1)); };
    DrawLine(x(x1), y(y1), x(x2), y(y2), colour);
}

static void MapBox(int x1, int y1, int x2, int y2, uint8_t colour) {
    MapLine(x1, y1, x2, y1, colour);
    MapLine(x1, y2, x2, y2, colour);
    MapLine(x1, y1, x1, y2, colour);
    MapLine(x2, y1, x2, y2, colour);
}

// Makes the map: the picture's part that is on it, with its first pixel at (originX, originY),
// and the background around it.
static void MakeMap(int originX, int originY) {
    MapPanX = PanX;
    MapPanY = PanY;
    std::fill(Map.begin(), Map.end(), OverviewBackground);
    const int toX = std::max(originX, 0), toY = std::max(originY, 0);
    const int fromX = toX - originX, fromY = toY - originY;
    const int shownWidth = std::min(PictureWidth - fromX, MapWidth - toX);
    const int shownHeight = std::min(PictureHeight - fromY, MapHeight - toY);
    for (int y = 0; y < shownHeight; y++)
        std::copy_n(Picture.begin() + static_cast<std::ptrdiff_t>(fromY + y) * PictureWidth + fromX,
                    shownWidth,
                    Map.begin() + static_cast<std::ptrdiff_t>(toY + y) * MapWidth + toX);
}

void DrawOverview(int16_t viewLeft, int16_t viewTop) {
    // The rectangle's pixels in the picture, its two lines included.
    const int rectX1 = viewLeft * Scale - 2, rectX2 = (viewLeft + ViewColumns) * Scale + 1;
    const int rectY1 = viewTop * Scale - 2, rectY2 = (viewTop + ViewRows) * Scale + 1;
    PanX = PanToShow(PanX, rectX1, rectX2, PictureWidth, MapWidth);
    PanY = PanToShow(PanY, rectY1, rectY2, PictureHeight, MapHeight);
    const int originX = MapOffset(PictureWidth, MapWidth, PanX);
    const int originY = MapOffset(PictureHeight, MapHeight, PanY);

    if (PanX != MapPanX || PanY != MapPanY) MakeMap(originX, originY);
    std::memcpy(ScreenPixels, Map.data(), Map.size());

    // The black line first: where both land on the map's edge, the yellow one shows.
    MapBox(originX + rectX1, originY + rectY1, originX + rectX2, originY + rectY2,
           OverviewFrameShade);
    MapBox(originX + rectX1 + 1, originY + rectY1 + 1, originX + rectX2 - 1, originY + rectY2 - 1,
           OverviewFrameInk);

    // The map is pictures, not text: its cells are recorded as blanks.
    ScreenText.replace(0, static_cast<size_t>(StatusRow) * 40, static_cast<size_t>(StatusRow) * 40,
                       ' ');
    std::string status = "Level " + std::to_string(LevelWidth) + "x" + std::to_string(LevelHeight) +
                         "  View at x" + std::to_string(viewLeft - LevelBorder) + " y" +
                         std::to_string(viewTop - LevelBorder);
    status.resize(40, ' ');
    DrawText(status, 0, StatusRow);
}

// The largest view position that still shows the level's last column or row; 0 for a level
// smaller than the view, whose view never moves.
static int LastViewPosition(int cells, int shown) {
    return cells > shown ? cells - shown : 0;
}

// The keys that move the rectangle: the arrows one cell, PgUp and PgDn a view's height, Home
// and End a view's width.
struct OverviewMove {
    const std::string* key;
    int dCol, dRow;
};
static const OverviewMove OverviewMoves[] = {
    {&KeyUp, 0, -1},
    {&KeyDown, 0, 1},
    {&KeyLeft, -1, 0},
    {&KeyRight, 1, 0},
    {&KeyPgUp, 0, -ViewRows},
    {&KeyPgDn, 0, ViewRows},
    {&KeyHome, -ViewColumns, 0},
    {&KeyEnd, ViewColumns, 0},
};

int16_t ShowOverview() {
    const std::string saved = ScreenText;
    MakeOverviewPicture();
    const int lastLeft = LastViewPosition(LevelWidth, ViewColumns);
    const int lastTop = LastViewPosition(LevelHeight, ViewRows);
    int left = std::clamp<int>(Edit.ViewLeft, 0, lastLeft);
    int top = std::clamp<int>(Edit.ViewTop, 0, lastTop);
    int16_t result = 0;
    for (;;) {
        DrawOverview(static_cast<int16_t>(left), static_cast<int16_t>(top));
        const std::string key = WaitForKey();
        if (key == KeyEnter) {
            // The cursor keeps its place within the view.
            Edit.ViewLeft = static_cast<int16_t>(left);
            Edit.ViewTop = static_cast<int16_t>(top);
            result = 1;
            break;
        }
        if (key == KeyEsc) break;
        int dCol = 0, dRow = 0;
        for (const OverviewMove& move : OverviewMoves)
            if (key == *move.key) dCol = move.dCol, dRow = move.dRow;
        left = std::clamp(left + dCol, 0, lastLeft);
        top = std::clamp(top + dRow, 0, lastTop);
    }
    RestoreScreen(saved);
    return result;
}
