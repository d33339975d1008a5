// The full-screen tile and sprite pickers: choose CurrentTile, the three quick slots and
// CurrentSprite by their pictures, or type any sprite value in the custom field.
#include "editor/pickers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "editor/view.h"
#include "level/editstate.h"
#include "level/level.h"
#include "platform/floordiv.h"
#include "platform/platform.h"
#include "screen/glyphs.h"
#include "screen/images.h"
#include "screen/text.h"
#include "screen/tilenames.h"
#include "ui/keys.h"
#include "ui/widgets.h"

// A name filled with blanks to the longest a name can be, so that it erases a longer one.
// The tile picker names the tile under its cursor in two lines of ten cells between the quick
// slots and the scroll marks (columns 23 to 32 of rows 21 and 22), broken at a blank where the
// name has one in the right place.
constexpr int16_t TileNameCol = 23;
constexpr size_t TileNameWidth = 10;

static void DrawTileName(const std::string& name) {
    std::string first = name, second;
    if (name.size() > TileNameWidth) {
        size_t cut = name.rfind(' ', TileNameWidth);
        if (cut != std::string::npos && cut > 0 && name.size() - cut - 1 <= TileNameWidth) {
            first = name.substr(0, cut);
            second = name.substr(cut + 1);
        } else {
            first = name.substr(0, TileNameWidth);
            second = name.substr(TileNameWidth, TileNameWidth);
        }
    }
    first.resize(TileNameWidth, ' ');
    second.resize(TileNameWidth, ' ');
    DrawText(first, TileNameCol, 21);
    DrawText(second, TileNameCol, 22);
}

static std::string NameField(const std::string& name) {
    return name + std::string(MaxNameLength - std::min(name.size(), MaxNameLength), ' ');
}

// ---- The mouse in the pickers -----------------------------------------------------------

// Whether frame pixel (x, y) lies outside the frame drawn by DrawFrame(col, row, width,
// height): a click there leaves the picker, as Esc does.
static bool OutsideFrame(int x, int y, int col, int row, int width, int height) {
    return x < col * 8 || x >= (col + width) * 8 || y < row * 8 || y >= (row + height) * 8;
}

// The grid cell of a picker's grid (`rows` x `cols` cells from pixel (left, top), `pitch`
// pixels apart) under frame pixel (x, y), into (r, c). Each cell takes the gap after it, so
// that every pixel of the grid belongs to a cell. Returns false outside the grid.
static bool GridCellAt(int x, int y, int left, int top, int pitch, int rows, int cols, int32_t& r,
                       int32_t& c) {
    r = FloorDiv(y - top, pitch);
    c = FloorDiv(x - left, pitch);
    return r >= 0 && r < rows && c >= 0 && c < cols;
}

// ---- Tile picker ------------------------------------------------------------------------

static constexpr int SheetColumns = 13;
static constexpr int GridRows = 9;
// Grid cell (r, c) of the tile sheet at pixel (TileGridLeft + TilePitch * c, TileGridTop +
// TilePitch * r), for its drawing, its cursor and the mouse.
static constexpr int TileGridLeft = 49, TileGridTop = 9, TilePitch = 17;
// Quick slot k in the tile picker: its letter at pixel (88 + 32k, 176), its tile at
// (97 + 32k, 168).
static constexpr int SlotLeft = 88, SlotPitch = 32, SlotWidth = 25, SlotTop = 168, SlotBottom = 183;

void PickTile() {
    const std::string saved = ScreenText;
    DrawFrame(5, 0, 30, 24);

    // The sheet scrolls over complete rows of 13 only. A set of fewer than 9 complete rows
    // cannot scroll at all; it shows every tile it has, the partial last row included.
    const int32_t completeRows = Pictures.TileCount / SheetColumns;
    const bool smallSet = completeRows < GridRows;
    const int32_t maxTop = smallSet ? 0 : completeRows - GridRows;

    // The picker opens on the current tile. A number outside the set (taken from the level
    // with ".") would place the cursor off the screen, so it opens on the nearest tile instead.
    int32_t t = Edit.CurrentTile;
    if (t > Pictures.TileCount - 1) t = Pictures.TileCount - 1;
    if (t < 0) t = 0;
    int32_t top = t / SheetColumns - 4;
    int32_t row = 4;
    int32_t col = t % SheetColumns;
    while (top < 0) {
        top++;
        row--;
    }
    while (top > maxTop) {
        top--;
        row++;
    }

    const auto tileAt = [&](int32_t r, int32_t c) { return (r + top) * SheetColumns + c; };
    const auto exists = [&](int32_t tile) { return tile >= 0 && tile < Pictures.TileCount; };

    for (;;) {
        for (int r = 0; r < GridRows; r++) {
            for (int c = 0; c < SheetColumns; c++) {
                const int32_t tile = tileAt(r, c);
                if (tile < Pictures.TileCount) {
                    DrawTile(static_cast<int16_t>(TilePitch * c + TileGridLeft),
                             static_cast<int16_t>(TilePitch * r + TileGridTop),
                             static_cast<int16_t>(tile));
                }
            }
        }
        std::string number = std::to_string(tileAt(row, col));
        if (number.size() < 4) number += std::string(4 - number.size(), ' ');
        DrawText(std::string(1, GlyphLabelCellTile) + number, 6, 21);
        DrawTileName(TileName(static_cast<int16_t>(tileAt(row, col))));
        DrawText("Z   X   C  ", 11, 22);
        DrawTile(97, 168, Edit.TileSlots[0]);
        DrawTile(129, 168, Edit.TileSlots[1]);
        DrawTile(161, 168, Edit.TileSlots[2]);
        DrawText(std::string(1, top > 0 ? GlyphMoreAbove : ' '), 33, 21);
        DrawText(std::string(1, top < maxTop ? GlyphMoreBelow : ' '), 33, 22);

        MouseEvent mouse;
        const std::string key =
            WaitWithCursor(static_cast<int16_t>(TilePitch * col + TileGridLeft),
                           static_cast<int16_t>(TilePitch * row + TileGridTop), &mouse);
        const int16_t under = static_cast<int16_t>(tileAt(row, col));
        if (key.empty() && mouse.kind == kMouseWheel) {
            // The wheel scrolls the sheet; the cursor keeps its tile while it is in sight.
            const int32_t tile = tileAt(row, col);
            top = std::clamp(top - mouse.wheel, int32_t{0}, maxTop);
            row = std::clamp(tile / SheetColumns - top, int32_t{0}, int32_t{GridRows - 1});
        } else if (key.empty()) {
            // A left click on a tile takes it, as Enter does; a right click moves the cursor
            // there. A click on a quick slot puts the tile under the cursor into it, and a
            // click outside the frame leaves.
            int32_t r = 0, c = 0;
            const bool onGrid = GridCellAt(mouse.x, mouse.y, TileGridLeft, TileGridTop, TilePitch,
                                           GridRows, SheetColumns, r, c);
            const int slot = FloorDiv(mouse.x - SlotLeft, SlotPitch);
            if (onGrid && exists(tileAt(r, c))) {
                row = r;
                col = c;
                if (mouse.button == kMouseLeft) {
                    Edit.CurrentTile = static_cast<int16_t>(tileAt(row, col));
                    break;
                }
            } else if (mouse.button == kMouseLeft && mouse.y >= SlotTop && mouse.y <= SlotBottom &&
                       slot >= 0 && slot < 3 && (mouse.x - SlotLeft) % SlotPitch < SlotWidth) {
                if (Pictures.TileCount > 0) Edit.TileSlots[slot] = under;
            } else if (mouse.button == kMouseLeft && OutsideFrame(mouse.x, mouse.y, 5, 0, 30, 24)) {
                break;
            }
        } else if (key == KeyUp) {
            if (row > 0) {
                row--;
            } else if (top > 0) {
                top--;
            }
        } else if (key == KeyDown) {
            if (smallSet) {
                if (row < GridRows - 1 && exists(tileAt(row + 1, col))) row++;
            } else if (row < GridRows - 1) {
                row++;
            } else if (top < maxTop) {
                top++;
            }
        } else if (key == KeyLeft) {
            if (col > 0) col--;
        } else if (key == KeyRight) {
            if (col < SheetColumns - 1 && (!smallSet || exists(tileAt(row, col + 1)))) col++;
        } else if (key == "z" || key == "Z") {
            if (Pictures.TileCount > 0) Edit.TileSlots[0] = under;
        } else if (key == "x" || key == "X") {
            if (Pictures.TileCount > 0) Edit.TileSlots[1] = under;
        } else if (key == "c" || key == "C") {
            if (Pictures.TileCount > 0) Edit.TileSlots[2] = under;
        } else if (key == KeyEnter) {
            if (Pictures.TileCount > 0) Edit.CurrentTile = under;
            break;
        } else if (key == KeyEsc) {
            break;
        }
    }
    RestoreScreen(saved);
    // The rest of a double click that chose is not for the view behind the picker.
    DropMouseEvents();
}

// ---- Sprite picker ----------------------------------------------------------------------

static int16_t Wrap16(int32_t value) {
    return static_cast<int16_t>(static_cast<uint16_t>(value));
}

// Reads the number at the start of `text`: leading blanks, an optional sign, digits and an
// optional fraction. Text that does not start with a number reads as 0.
static double LeadingNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        i++;
    double sign = 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') sign = -1;
        i++;
    }
    double value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        value = value * 10 + (text[i++] - '0');
    if (i < text.size() && text[i] == '.') {
        i++;
        double scale = 0.1;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            value += (text[i++] - '0') * scale;
            scale /= 10;
        }
    }
    return sign * value;
}

// The name line above the custom field: the name of the sprite under the cursor, or of the
// value in the field. A value without a name shows where the player's start is found, the
// one sprite that has no place in the grid.
static std::string SpriteLine(bool inGrid, int16_t value) {
    const std::string name = SpriteName(value);
    if (!name.empty() || inGrid) return name;
    const std::string start = SpriteName(255);
    return start.empty() ? "" : "255 = " + start;
}

// Grid cell (r, c) of the sprite grid (3 rows of 6) at pixel (SpriteGridLeft + SpritePitch * c,
// SpriteGridTop + SpritePitch * r), for its drawing, its cursor and the mouse.
static constexpr int SpriteGridLeft = 57, SpriteGridTop = 49, SpritePitch = 33;

void PickSprite() {
    const std::string saved = ScreenText;
    DrawFrame(6, 5, 27, 17);

    const int32_t shown = Pictures.SpriteCount < MaxSprites ? Pictures.SpriteCount : MaxSprites;
    int16_t sel = Wrap16(Edit.CurrentSprite - 1);
    int32_t row = 3;
    int32_t col = 0;
    if (!(sel > shown - 1 || sel < 0 || TheLevel.RawSpriteMode != 0)) {
        row = sel / 6;
        col = sel % 6;
    }
    // The custom field offers the value it shows: the first character typed replaces it. A
    // digit typed in the grid opens the field with that digit as its first character.
    bool offered = true;
    std::string firstDigit;

    for (;;) {
        for (int r = 0; r < 3; r++) {
            for (int c = 0; c < 6; c++) {
                if (6 * r + c < shown) {
                    DrawImage(static_cast<int16_t>(SpritePitch * c + SpriteGridLeft),
                              static_cast<int16_t>(SpritePitch * r + SpriteGridTop),
                              Pictures.SpriteImages[6 * r + c], 255);
                }
            }
        }
        DrawText("  Custom: ", 7, 20);
        std::string text = SpriteValueText(Wrap16(sel + 1));
        if (!firstDigit.empty()) {
            text = firstDigit;
            firstDigit.clear();
            offered = false;
        }
        DrawText(text + std::string(text.size() < 6 ? 6 - text.size() : 0, ' '), 17, 20);
        DrawText(NameField(SpriteLine(row < 3, Wrap16(sel + 1))), 9, 19);

        std::string key;
        MouseEvent mouse;
        if (row < 3) {
            key = WaitWithCursor(static_cast<int16_t>(SpritePitch * col + SpriteGridLeft),
                                 static_cast<int16_t>(SpritePitch * row + SpriteGridTop), &mouse);
        } else {
            DrawText(std::string(1, GlyphPointer), 7, 20);
            key = EditText(text, 6, 17, 20, &offered, &mouse);
            // A number that does not fit in 16 bits cannot be stored; the value from before
            // the edit stays.
            const double typed = std::nearbyint(LeadingNumber(text) - 1);
            if (typed >= -32768 && typed <= 32767) sel = static_cast<int16_t>(typed);
            if (!text.empty() && text.back() == '*' && TheLevel.RawSpriteMode != 0) {
                sel = Wrap16((static_cast<uint16_t>(sel + 1) | 0x8000) - 1);
            }
            DrawText(" ", 7, 20);
        }

        if (key.empty()) {
            // A left click on a sprite takes it, as Enter does; a right click moves the cursor
            // there. A click on the custom field goes to it, and a click outside the frame
            // leaves.
            int32_t r = 0, c = 0;
            if (mouse.kind != kMousePress) continue;
            if (GridCellAt(mouse.x, mouse.y, SpriteGridLeft, SpriteGridTop, SpritePitch, 3, 6, r,
                           c) &&
                6 * r + c < shown) {
                row = r;
                col = c;
                sel = static_cast<int16_t>(6 * row + col);
                if (mouse.button == kMouseLeft) {
                    Edit.CurrentSprite = Wrap16(sel + 1);
                    break;
                }
            } else if (mouse.y / 8 == 20 && mouse.x >= 7 * 8 && mouse.x < 23 * 8) {
                if (row < 3) offered = true;
                row = 3;
                col = 0;
            } else if (mouse.button == kMouseLeft && OutsideFrame(mouse.x, mouse.y, 6, 5, 27, 17)) {
                break;
            }
        } else if (key == KeyUp) {
            if (row == 1 || row == 2) {
                row--;
                sel = static_cast<int16_t>(6 * row + col);
            } else if (row == 3 && shown > 0) {
                // From the custom field Up jumps to the last sprite. With no sprites at all
                // there is nowhere to go and the cursor stays in the field.
                row = (shown - 1) / 6;
                col = (shown - 1) % 6;
                sel = static_cast<int16_t>(6 * row + col);
            }
        } else if (key == KeyLeft) {
            if (col > 0 && row < 3) {
                col--;
                sel = static_cast<int16_t>(6 * row + col);
            }
        } else if (key == KeyRight) {
            if (col < 5 && 6 * row + col + 1 < shown) {
                col++;
                sel = static_cast<int16_t>(6 * row + col);
            }
        } else if (key == KeyDown) {
            if (6 * row + col + 6 < shown) {
                if (row < 2) {
                    row++;
                    sel = static_cast<int16_t>(6 * row + col);
                }
            } else {
                row = 3;
                col = 0;
                offered = true;
            }
        } else if (key == KeyEnter) {
            Edit.CurrentSprite = Wrap16(sel + 1);
            break;
        } else if (key == KeyEsc) {
            break;
        } else if (row < 3 && key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
            row = 3;
            col = 0;
            firstDigit = key;
        }
    }
    RestoreScreen(saved);
    // The rest of a double click that chose is not for the view behind the picker.
    DropMouseEvents();
}
