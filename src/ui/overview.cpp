// The level overview. Each cell is a k x k block: for k of 16 the tile's own picture, below
// that the picture scaled down, each block pixel the average colour of the picture pixels it
// stands for, mapped to the nearest palette entry. A cell holding a sprite carries a mark.
// The picture of the whole level is made once when the overview opens; each key copies it
// to the screen, so moving the rectangle costs about a copy of the frame.
#include "ui/overview.h"

#include <algorithm>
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

// The blocks of the tile numbers met so far, Scale x Scale pixels each, found by the tile
// number as an unsigned 16-bit index; -1 where none is made yet.
static std::vector<int32_t> BlockOfTile;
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

// Makes the block of `tile`: the cell is drawn exactly as the view draws it (DrawTile in the
// screen's top-left corner over the background), then scaled down to Scale x Scale.
static int32_t MakeBlock(int16_t tile) {
    FillBox(0, 0, TilePixels - 1, TilePixels - 1, OverviewBackground);
    DrawTile(0, 0, tile);
    const int32_t offset = static_cast<int32_t>(Blocks.size());
    Blocks.resize(Blocks.size() + static_cast<size_t>(Scale * Scale));
    uint8_t* block = Blocks.data() + offset;
    for (int by = 0; by < Scale; by++) {
        const int y1 = by * TilePixels / Scale, y2 = (by + 1) * TilePixels / Scale;
        for (int bx = 0; bx < Scale; bx++) {
            const int x1 = bx * TilePixels / Scale, x2 = (bx + 1) * TilePixels / Scale;
            if (Scale == TilePixels) {
                block[by * Scale + bx] = ScreenPixels[by * ScreenWidth + bx];
                continue;
            }
            int32_t red = 0, green = 0, blue = 0;
            for (int y = y1; y < y2; y++) {
                for (int x = x1; x < x2; x++) {
                    const uint8_t* colour = Palette[ScreenPixels[y * ScreenWidth + x]];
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
    BlockOfTile.assign(65536, -1);
    Blocks.clear();
    PanX = PanY = 0;

    for (int r = 0; r < LevelHeight; r++) {
        const int16_t* tiles = TilePlane.data() + static_cast<size_t>(r) * LevelWidth;
        const int16_t* sprites = SpritePlane.data() + static_cast<size_t>(r) * LevelWidth;
        uint8_t* row = Picture.data() + static_cast<size_t>(r) * Scale * PictureWidth;
        for (int c = 0; c < LevelWidth; c++) {
            int32_t& block = BlockOfTile[static_cast<uint16_t>(tiles[c])];
            if (block < 0) block = MakeBlock(tiles[c]);
            if (Scale == 1) {
                row[c] = Blocks[static_cast<size_t>(block)];
            } else {
                for (int y = 0; y < Scale; y++)
                    std::memcpy(row + static_cast<size_t>(y) * PictureWidth + c * Scale,
                                &Blocks[static_cast<size_t>(block + y * Scale)],
                                static_cast<size_t>(Scale));
            }
            if (sprites[c] != 0) MarkSprite(c * Scale, r * Scale);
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

void DrawOverview(int16_t viewLeft, int16_t viewTop) {
    // The rectangle's pixels in the picture, its two lines included.
    const int rectX1 = viewLeft * Scale - 2, rectX2 = (viewLeft + ViewColumns) * Scale + 1;
    const int rectY1 = viewTop * Scale - 2, rectY2 = (viewTop + ViewRows) * Scale + 1;
    PanX = PanToShow(PanX, rectX1, rectX2, PictureWidth, MapWidth);
    PanY = PanToShow(PanY, rectY1, rectY2, PictureHeight, MapHeight);
    const int originX = MapOffset(PictureWidth, MapWidth, PanX);
    const int originY = MapOffset(PictureHeight, MapHeight, PanY);

    std::memset(ScreenPixels, OverviewBackground, static_cast<size_t>(MapWidth) * MapHeight);
    const int shownWidth = std::min(PictureWidth, MapWidth);
    const int shownHeight = std::min(PictureHeight, MapHeight);
    // A picture that fits starts at its origin; a panned one fills the map from its pan.
    const int fromX = originX < 0 ? -originX : 0, toX = std::max(originX, 0);
    const int fromY = originY < 0 ? -originY : 0, toY = std::max(originY, 0);
    for (int y = 0; y < shownHeight; y++)
        std::memcpy(ScreenPixels + static_cast<size_t>(toY + y) * ScreenWidth + toX,
                    Picture.data() + static_cast<size_t>(fromY + y) * PictureWidth + fromX,
                    static_cast<size_t>(shownWidth));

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

int16_t ShowOverview() {
    const std::string saved = ScreenText;
    MakeOverviewPicture();
    const int lastLeft = LastViewPosition(LevelWidth, ViewColumns);
    const int lastTop = LastViewPosition(LevelHeight, ViewRows);
    int left = std::clamp<int>(ViewLeft, 0, lastLeft);
    int top = std::clamp<int>(ViewTop, 0, lastTop);
    int16_t result = 0;
    for (;;) {
        DrawOverview(static_cast<int16_t>(left), static_cast<int16_t>(top));
        std::string key;
        while (key.empty())
            key = PollKey();
        // The arrows move the rectangle one cell; PgUp and PgDn a view's height, Home and End
        // a view's width.
        int dCol = 0, dRow = 0;
        if (key == KeyUp)
            dRow = -1;
        else if (key == KeyDown)
            dRow = 1;
        else if (key == KeyLeft)
            dCol = -1;
        else if (key == KeyRight)
            dCol = 1;
        else if (key == KeyPgUp)
            dRow = -ViewRows;
        else if (key == KeyPgDn)
            dRow = ViewRows;
        else if (key == KeyHome)
            dCol = -ViewColumns;
        else if (key == KeyEnd)
            dCol = ViewColumns;
        else if (key == KeyEnter) {
            // The cursor keeps its place within the view.
            ViewLeft = static_cast<int16_t>(left);
            ViewTop = static_cast<int16_t>(top);
            result = 1;
            break;
        } else if (key == KeyEsc) {
            break;
        }
        left = std::clamp(left + dCol, 0, lastLeft);
        top = std::clamp(top + dRow, 0, lastTop);
    }
    RestoreScreen(saved);
    return result;
}
