// The level overview. Each cell is a k x k block: for k of 16 the tile's own picture, below
// that the picture scaled down, each block pixel the average colour of the picture pixels it
// stands for, mapped to the nearest palette entry. A cell holding a sprite carries a mark,
// and so does a cell the level check finds sealed off or out of the movement model's reach.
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
#include "level/levelcheck.h"
#include "screen/images.h"
#include "screen/reduced.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "screen/tilenames.h"
#include "ui/keys.h"

// The map takes the screen above the status line, which is text row 24.
static constexpr int MapWidth = ScreenWidth;
static constexpr int MapHeight = ScreenHeight - 8;
static constexpr int16_t StatusRow = 24;
static constexpr int TilePixels = 16;

// Everything the overview keeps between its openings and while it is open.
struct OverviewState {
    int Scale = 1;
    // The level's picture, PictureWidth x PictureHeight pixels row by row, Scale pixels a
    // cell.
    std::vector<uint8_t> Picture;
    int PictureWidth = 0, PictureHeight = 0;
    // The picture's pixel shown at the map's left / top edge, when it is larger than the map.
    int PanX = 0, PanY = 0;
    // The map as the screen shows it, the picture at its place among the background, and the
    // pan it was made for (-1 when it needs making). It is made again only when the pan
    // moves, so that a key costs one copy of it.
    std::vector<uint8_t> Map = std::vector<uint8_t>(static_cast<size_t>(MapWidth) * MapHeight);
    int MapPanX = -1, MapPanY = -1;
    // Where the picture's first pixel landed on the screen when it was last drawn, for the
    // mouse.
    int OriginX = 0, OriginY = 0;
    // The blocks of the tile numbers met so far, Scale x Scale pixels each, found by the tile
    // number as an unsigned 16-bit index; -1 where none is made yet. The numbers met are
    // listed, so that the next opening forgets just those.
    std::vector<int32_t> BlockOfTile = std::vector<int32_t>(65536, -1);
    std::vector<uint16_t> TilesMet;
    std::vector<uint8_t> Blocks;
};
static OverviewState View;

int16_t OverviewScale() {
    const int k = std::min({MapWidth / std::max<int>(TheLevel.LevelWidth, 1),
                            MapHeight / std::max<int>(TheLevel.LevelHeight, 1), TilePixels});
    return static_cast<int16_t>(std::max(k, 1));
}

// Makes the block of `tile`: the cell is drawn exactly as the view draws it (DrawTile over
// the background, into a cell of its own), then scaled down to Scale x Scale.
static int32_t MakeBlock(int16_t tile) {
    uint8_t cell[TilePixels * TilePixels];
    const Surface surface{cell, TilePixels, TilePixels, TilePixels};
    FillBox(surface, 0, 0, TilePixels - 1, TilePixels - 1, OverviewBackground);
    DrawTile(surface, 0, 0, tile);
    const int32_t offset = static_cast<int32_t>(View.Blocks.size());
    View.Blocks.resize(View.Blocks.size() + static_cast<size_t>(View.Scale * View.Scale));
    uint8_t* block = View.Blocks.data() + offset;
    for (int by = 0; by < View.Scale; by++) {
        const int y1 = by * TilePixels / View.Scale, y2 = (by + 1) * TilePixels / View.Scale;
        for (int bx = 0; bx < View.Scale; bx++) {
            const int x1 = bx * TilePixels / View.Scale, x2 = (bx + 1) * TilePixels / View.Scale;
            if (View.Scale == TilePixels) {
                block[by * View.Scale + bx] = cell[by * TilePixels + bx];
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
            block[by * View.Scale + bx] =
                NearestPaletteEntry(red, green, blue, (y2 - y1) * (x2 - x1));
        }
    }
    return offset;
}

// The mark of a cell holding a sprite, over its block at (x, y) of the picture: small blocks
// are covered whole; larger ones get a square in their middle, edged in black once there is
// room, so that the mark stands out over every tile.
static void MarkSprite(int x, int y) {
    const int side = View.Scale < 4 ? View.Scale : (View.Scale + 1) / 2;
    const int inset = (View.Scale - side) / 2;
    for (int r = 0; r < side; r++)
        std::memset(
            &View.Picture[static_cast<size_t>(y + inset + r) * View.PictureWidth + x + inset],
            OverviewSpriteMark, static_cast<size_t>(side));
    if (View.Scale < 6) return;
    const int low = inset - 1, high = inset + side;
    for (int i = low; i <= high; i++) {
        View.Picture[static_cast<size_t>(y + low) * View.PictureWidth + x + i] = OverviewFrameShade;
        View.Picture[static_cast<size_t>(y + high) * View.PictureWidth + x + i] =
            OverviewFrameShade;
        View.Picture[static_cast<size_t>(y + i) * View.PictureWidth + x + low] = OverviewFrameShade;
        View.Picture[static_cast<size_t>(y + i) * View.PictureWidth + x + high] =
            OverviewFrameShade;
    }
}

// The colour a cell's reach is marked in, or 0 for none: only the cells a player cannot get
// to are marked, so that the parts of a level cut off stand out.
static uint8_t ReachMark(uint8_t reach) {
    return reach == kCellSealed       ? OverviewSealedMark
           : reach == kCellOutOfModel ? OverviewOutOfReachMark
                                      : 0;
}

// The mark of a cell a player cannot get to, over its block at (x, y) of the picture: small
// blocks are covered whole; larger ones get a frame, so that the tile still shows inside.
static void MarkReach(int x, int y, uint8_t colour) {
    const int s = View.Scale;
    uint8_t* top = &View.Picture[static_cast<size_t>(y) * View.PictureWidth + x];
    if (s < 4) {
        for (int r = 0; r < s; r++)
            std::memset(top + static_cast<size_t>(r) * View.PictureWidth, colour,
                        static_cast<size_t>(s));
        return;
    }
    std::memset(top, colour, static_cast<size_t>(s));
    std::memset(top + static_cast<size_t>(s - 1) * View.PictureWidth, colour,
                static_cast<size_t>(s));
    for (int r = 1; r < s - 1; r++) {
        top[static_cast<size_t>(r) * View.PictureWidth] = colour;
        top[static_cast<size_t>(r) * View.PictureWidth + s - 1] = colour;
    }
}

void MakeOverviewPicture(const std::vector<uint8_t>& reach) {
    View.Scale = OverviewScale();
    View.PictureWidth = TheLevel.LevelWidth * View.Scale;
    View.PictureHeight = TheLevel.LevelHeight * View.Scale;
    View.Picture.assign(static_cast<size_t>(View.PictureWidth) * View.PictureHeight,
                        OverviewBackground);
    for (uint16_t tile : View.TilesMet)
        View.BlockOfTile[tile] = -1;
    View.TilesMet.clear();
    View.Blocks.clear();
    View.PanX = View.PanY = 0;
    View.MapPanX = View.MapPanY = -1;

    // The blocks first, each once; then every cell is a copy of its block. The loops work on
    // plain pointers: stores of bytes could alias the vectors' own pointers otherwise.
    const size_t cells = static_cast<size_t>(TheLevel.LevelWidth) * TheLevel.LevelHeight;
    const int16_t* tiles = TheLevel.TilePlane.data();
    const int16_t* sprites = TheLevel.SpritePlane.data();
    // The marks of the check only where it has one for every cell.
    const uint8_t* reached = reach.size() == cells ? reach.data() : nullptr;
    int32_t* blockOf = View.BlockOfTile.data();
    for (size_t i = 0; i < cells; i++) {
        const uint16_t tile = static_cast<uint16_t>(tiles[i]);
        if (blockOf[tile] == -1) {
            blockOf[tile] = -2; // listed
            View.TilesMet.push_back(tile);
        }
    }
    for (uint16_t tile : View.TilesMet)
        blockOf[tile] = MakeBlock(static_cast<int16_t>(tile));
    if (View.Scale == 1) {
        // A cell is one pixel: the picture is the level's cells in order.
        const uint8_t* blocks = View.Blocks.data();
        uint8_t* out = View.Picture.data();
        for (size_t i = 0; i < cells; i++)
            out[i] = sprites[i] != 0 ? OverviewSpriteMark
                                     : blocks[blockOf[static_cast<uint16_t>(tiles[i])]];
        // Few cells are cut off in a level worth editing: a pass of their own keeps the loop
        // above as plain as it was.
        if (reached)
            for (size_t i = 0; i < cells; i++)
                if (const uint8_t mark = ReachMark(reached[i]); mark != 0 && sprites[i] == 0)
                    out[i] = mark;
        return;
    }
    for (int r = 0; r < TheLevel.LevelHeight; r++) {
        const int16_t* rowTiles = tiles + static_cast<size_t>(r) * TheLevel.LevelWidth;
        const int16_t* rowSprites = sprites + static_cast<size_t>(r) * TheLevel.LevelWidth;
        uint8_t* row =
            View.Picture.data() + static_cast<size_t>(r) * View.Scale * View.PictureWidth;
        for (int c = 0; c < TheLevel.LevelWidth; c++) {
            const int32_t block = blockOf[static_cast<uint16_t>(rowTiles[c])];
            for (int y = 0; y < View.Scale; y++)
                std::memcpy(row + static_cast<size_t>(y) * View.PictureWidth + c * View.Scale,
                            &View.Blocks[static_cast<size_t>(block + y * View.Scale)],
                            static_cast<size_t>(View.Scale));
            if (reached) {
                const uint8_t mark =
                    ReachMark(reached[static_cast<size_t>(r) * TheLevel.LevelWidth + c]);
                if (mark != 0) MarkReach(c * View.Scale, r * View.Scale, mark);
            }
            if (rowSprites[c] != 0) MarkSprite(c * View.Scale, r * View.Scale);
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
    View.MapPanX = View.PanX;
    View.MapPanY = View.PanY;
    std::fill(View.Map.begin(), View.Map.end(), OverviewBackground);
    const int toX = std::max(originX, 0), toY = std::max(originY, 0);
    const int fromX = toX - originX, fromY = toY - originY;
    const int shownWidth = std::min(View.PictureWidth - fromX, MapWidth - toX);
    const int shownHeight = std::min(View.PictureHeight - fromY, MapHeight - toY);
    for (int y = 0; y < shownHeight; y++)
        std::copy_n(View.Picture.begin() +
                        static_cast<std::ptrdiff_t>(fromY + y) * View.PictureWidth + fromX,
                    shownWidth,
                    View.Map.begin() + static_cast<std::ptrdiff_t>(toY + y) * MapWidth + toX);
}

void DrawOverview(int16_t viewLeft, int16_t viewTop) {
    // The rectangle's pixels in the picture, its two lines included.
    const int rectX1 = viewLeft * View.Scale - 2,
              rectX2 = (viewLeft + ViewColumns()) * View.Scale + 1;
    const int rectY1 = viewTop * View.Scale - 2, rectY2 = (viewTop + ViewRows()) * View.Scale + 1;
    View.PanX = PanToShow(View.PanX, rectX1, rectX2, View.PictureWidth, MapWidth);
    View.PanY = PanToShow(View.PanY, rectY1, rectY2, View.PictureHeight, MapHeight);
    const int originX = MapOffset(View.PictureWidth, MapWidth, View.PanX);
    const int originY = MapOffset(View.PictureHeight, MapHeight, View.PanY);
    View.OriginX = originX;
    View.OriginY = originY;

    if (View.PanX != View.MapPanX || View.PanY != View.MapPanY) MakeMap(originX, originY);
    std::memcpy(ScreenPixels, View.Map.data(), View.Map.size());

    // The black line first: where both land on the map's edge, the yellow one shows.
    MapBox(originX + rectX1, originY + rectY1, originX + rectX2, originY + rectY2,
           OverviewFrameShade);
    MapBox(originX + rectX1 + 1, originY + rectY1 + 1, originX + rectX2 - 1, originY + rectY2 - 1,
           OverviewFrameInk);

    // The map is pictures, not text: its cells are recorded as blanks.
    ScreenText.replace(0, static_cast<size_t>(StatusRow) * 40, static_cast<size_t>(StatusRow) * 40,
                       ' ');
    // Sizes and places count as the status line does, from the first cell inside the border:
    // a level made as 60 x 30 is "Level 60x30".
    const int insideWidth = std::max(TheLevel.LevelWidth - 2 * LevelBorder, 0);
    const int insideHeight = std::max(TheLevel.LevelHeight - 2 * LevelBorder, 0);
    std::string status = "Level " + std::to_string(insideWidth) + "x" +
                         std::to_string(insideHeight) + "  View at x" +
                         std::to_string(viewLeft - LevelBorder) + " y" +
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
// and End a view's width (`views` set: the steps count in views at the current zoom).
struct OverviewMove {
    const std::string* key;
    int dCol, dRow;
    bool views;
};
static const OverviewMove OverviewMoves[] = {
    {&KeyUp, 0, -1, false},   {&KeyDown, 0, 1, false}, {&KeyLeft, -1, 0, false},
    {&KeyRight, 1, 0, false}, {&KeyPgUp, 0, -1, true}, {&KeyPgDn, 0, 1, true},
    {&KeyHome, -1, 0, true},  {&KeyEnd, 1, 0, true},
};

// The level cell under frame pixel (x, y) as the overview was last drawn, into (col, row);
// returns false where the pixel shows no cell of the level (the background around a small
// level, the status line).
static bool CellAt(int x, int y, int& col, int& row) {
    const int px = x - View.OriginX, py = y - View.OriginY;
    col = px >= 0 ? px / View.Scale : -((View.Scale - 1 - px) / View.Scale);
    row = py >= 0 ? py / View.Scale : -((View.Scale - 1 - py) / View.Scale);
    return y >= 0 && y < MapHeight && x >= 0 && x < MapWidth && col >= 0 && row >= 0 &&
           col < TheLevel.LevelWidth && row < TheLevel.LevelHeight;
}

// A turn of the wheel moves the rectangle this many cells a notch, up and down, or left and
// right with Shift, as the editor's view scrolls.
static constexpr int WheelCells = 3;

int16_t ShowOverview() {
    const std::string saved = ScreenText;
    CheckOptions options;
    options.rawSprites = TheLevel.RawSpriteMode != 0;
    MakeOverviewPicture(CheckLevel(TheLevel, CurrentTileClasses(), options).reach);
    const int lastLeft = LastViewPosition(TheLevel.LevelWidth, ViewColumns());
    const int lastTop = LastViewPosition(TheLevel.LevelHeight, ViewRows());
    int left = std::clamp<int>(Edit.ViewLeft, 0, lastLeft);
    int top = std::clamp<int>(Edit.ViewTop, 0, lastTop);
    // A drag holds the rectangle by the cell it was taken at, (grabCol, grabRow) from its
    // corner. A press on the rectangle that lets go without moving it is Enter.
    bool dragging = false, onRectangle = false, moved = false;
    int grabCol = 0, grabRow = 0;
    bool enter = false, leave = false;
    int16_t result = 0;
    while (!enter && !leave) {
        DrawOverview(static_cast<int16_t>(left), static_cast<int16_t>(top));
        MouseEvent mouse;
        std::string key;
        do {
            mouse = MouseEvent();
            key = PollInput(mouse);
        } while (key.empty() && !MouseEndsWait(mouse) &&
                 !(dragging && (mouse.kind == kMouseMove || mouse.kind == kMouseRelease)));

        int dCol = 0, dRow = 0;
        int col = 0, row = 0;
        const bool onLevel = CellAt(mouse.x, mouse.y, col, row);
        if (!key.empty()) {
            dragging = false;
            enter = key == KeyEnter;
            leave = key == KeyEsc;
            for (const OverviewMove& move : OverviewMoves)
                if (key == *move.key)
                    dCol = move.dCol * (move.views ? ViewColumns() : 1),
                    dRow = move.dRow * (move.views ? ViewRows() : 1);
        } else if (mouse.kind == kMouseWheel) {
            (mouse.shift ? dCol : dRow) = -mouse.wheel * WheelCells;
        } else if (mouse.kind == kMousePress) {
            // A click beside the level leaves as Esc does; one on a cell takes the rectangle
            // there, its middle on the cell, unless the rectangle already holds the cell.
            if (!onLevel) {
                leave = mouse.button == kMouseLeft;
                continue;
            }
            onRectangle =
                col >= left && col < left + ViewColumns() && row >= top && row < top + ViewRows();
            if (!onRectangle) {
                left = std::clamp(col - ViewColumns() / 2, 0, lastLeft);
                top = std::clamp(row - ViewRows() / 2, 0, lastTop);
            }
            dragging = true;
            moved = false;
            grabCol = col - left;
            grabRow = row - top;
        } else if (mouse.kind == kMouseMove) {
            const int newLeft = std::clamp(col - grabCol, 0, lastLeft);
            const int newTop = std::clamp(row - grabRow, 0, lastTop);
            moved = moved || newLeft != left || newTop != top;
            left = newLeft;
            top = newTop;
        } else if (mouse.kind == kMouseRelease) {
            dragging = false;
            enter = onRectangle && !moved && mouse.button == kMouseLeft;
        }
        left = std::clamp(left + dCol, 0, lastLeft);
        top = std::clamp(top + dRow, 0, lastTop);
    }
    if (enter) {
        // The cursor keeps its place within the view.
        Edit.ViewLeft = static_cast<int16_t>(left);
        Edit.ViewTop = static_cast<int16_t>(top);
        result = 1;
    }
    RestoreScreen(saved);
    // The rest of a click that left is not for the screen behind.
    DropMouseEvents();
    return result;
}
