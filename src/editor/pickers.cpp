// The full-screen tile and sprite pickers: choose CurrentTile, the three quick slots and
// CurrentSprite by their pictures, by a typed number or part of a name, or type any sprite
// value in the custom field.
#include "editor/pickers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "editor/recenttiles.h"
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

// The tile picker names the tile under its cursor on the line below the slots (row 23),
// filled with blanks to the frame so that it erases a longer name.
constexpr int16_t TileNameCol = 6;
constexpr size_t TileNameWidth = 33;

static void DrawTileName(const std::string& name) {
    std::string line = name.substr(0, TileNameWidth);
    line.resize(TileNameWidth, ' ');
    DrawText(line, TileNameCol, 23);
}

// The sprite picker's name line: the name cut or filled with blanks to the frame's inside.
constexpr size_t SpriteNameWidth = 22;
static std::string NameField(const std::string& name) {
    std::string line = name.substr(0, SpriteNameWidth);
    line.resize(SpriteNameWidth, ' ');
    return line;
}

// ---- Typing in the pickers --------------------------------------------------------------

// What has been typed in a picker to find a tile or a sprite: a number while it holds digits
// only, else a part of a name (digits typed after a letter belong to the name). It starts
// again after a pause in the typing, and after any key or click that moves the cursor
// otherwise, so that a new search never continues an old one by surprise.
struct TypedSearch {
    std::string text;
    double lastKey = 0;
};
static constexpr double TypingPause = 1.5; // seconds
static constexpr size_t MaxTyped = 24;

static bool IsDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

static char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `name` holds `part`, letters compared without case.
static bool NameHolds(const std::string& name, const std::string& part) {
    if (part.empty()) return false;
    return std::search(name.begin(), name.end(), part.begin(), part.end(),
                       [](char a, char b) { return Lower(a) == Lower(b); }) != name.end();
}

// Takes `key` into the typed text when it is one to type: a digit or a letter, and within a
// name a blank, a comma or a hyphen; Backspace takes the last character back. Returns
// whether the key was taken.
static bool TypeKey(TypedSearch& search, const std::string& key) {
    const double now = PlatformClock();
    if (now - search.lastKey > TypingPause) search.text.clear();
    if (key == KeyBackspace) {
        if (search.text.empty()) return false;
        search.text.pop_back();
        search.lastKey = now;
        return true;
    }
    if (key.size() != 1) return false;
    const char c = key[0];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    const bool inName = !search.text.empty() && !IsDigits(search.text);
    if (!letter && !digit && !(inName && (c == ' ' || c == ',' || c == '-'))) return false;
    if (search.text.size() < MaxTyped) search.text += c;
    search.lastKey = now;
    return true;
}

// The first of `count` numbered things, looking from `from` round to the start again, whose
// name holds the typed text; -1 when none does.
static int32_t FindNamed(const std::string& text, int32_t from, int32_t count,
                         std::string (*name)(int32_t)) {
    for (int32_t i = 0; i < count; i++) {
        const int32_t n = (from + i) % count;
        if (NameHolds(name(n), text)) return n;
    }
    return -1;
}

// The typed text as a picker shows it, in `width` characters: its end, and a mark after it
// where the next character goes.
static std::string TypedField(const TypedSearch& search, size_t width) {
    if (search.text.empty()) return std::string(width, ' ');
    std::string shown = search.text + "_";
    if (shown.size() > width) shown = shown.substr(shown.size() - width);
    shown.resize(width, ' ');
    return shown;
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
// The recent tiles stand in a column right of the sheet, the latest at the top, level with
// the sheet's rows: entry i at pixel (RecentLeft, TileGridTop + TilePitch * i).
static constexpr int RecentLeft = 288;
// The typed number or name shows where the slots end, on row 21.
static constexpr int16_t TypedCol = 23;
static constexpr size_t TypedWidth = 10;

static std::string TileNameOf(int32_t tile) {
    return TileName(static_cast<int16_t>(tile));
}

void PickTile() {
    const std::string saved = ScreenText;
    DrawFrame(5, 0, 35, 25);

    // The sheet scrolls over complete rows of 13 only. A set of fewer than 9 complete rows
    // cannot scroll at all; it shows every tile it has, the partial last row included.
    const int32_t completeRows = Pictures.TileCount / SheetColumns;
    const bool smallSet = completeRows < GridRows;
    const int32_t maxTop = smallSet ? 0 : completeRows - GridRows;

    int32_t top = 0, row = 0, col = 0;
    // Puts the cursor on `tile`, scrolling the sheet when the tile is out of sight (or
    // `always`) so that it stands in the middle row where the sheet allows. A tile of a
    // partial last row of a large set lies below the grid, where Up brings the cursor back.
    const auto placeOn = [&](int32_t tile, bool always = false) {
        const int32_t sheetRow = tile / SheetColumns;
        col = tile % SheetColumns;
        if (always || sheetRow < top || sheetRow >= top + GridRows)
            top = std::clamp(sheetRow - 4, int32_t{0}, maxTop);
        row = sheetRow - top;
    };
    // The picker opens on the current tile. A number outside the set (taken from the level
    // with ".") would place the cursor off the screen, so it opens on the nearest tile instead.
    placeOn(std::clamp<int32_t>(Edit.CurrentTile, 0, std::max(Pictures.TileCount - 1, 0)), true);

    const auto tileAt = [&](int32_t r, int32_t c) { return (r + top) * SheetColumns + c; };
    const auto exists = [&](int32_t tile) { return tile >= 0 && tile < Pictures.TileCount; };

    // The cursor is in the column of recent tiles while `recent` is 0 or more: on that entry.
    int32_t recent = -1;
    TypedSearch search;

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
        for (int i = 0; i < Edit.RecentCount; i++)
            DrawTile(RecentLeft, static_cast<int16_t>(TilePitch * i + TileGridTop),
                     Edit.RecentTiles[i]);
        const int16_t under =
            recent >= 0 ? Edit.RecentTiles[recent] : static_cast<int16_t>(tileAt(row, col));
        std::string number = std::to_string(under);
        if (number.size() < 4) number += std::string(4 - number.size(), ' ');
        DrawText(std::string(1, GlyphLabelCellTile) + number, 6, 21);
        DrawText(TypedField(search, TypedWidth), TypedCol, 21);
        DrawTileName(TileName(under));
        DrawText("Z   X   C  ", 11, 22);
        DrawTile(97, 168, Edit.TileSlots[0]);
        DrawTile(129, 168, Edit.TileSlots[1]);
        DrawTile(161, 168, Edit.TileSlots[2]);
        DrawText(std::string(1, top > 0 ? GlyphMoreAbove : ' '), 33, 21);
        DrawText(std::string(1, top < maxTop ? GlyphMoreBelow : ' '), 33, 22);

        MouseEvent mouse;
        const std::string key =
            recent >= 0
                ? WaitWithCursor(RecentLeft, static_cast<int16_t>(TilePitch * recent + TileGridTop),
                                 &mouse)
                : WaitWithCursor(static_cast<int16_t>(TilePitch * col + TileGridLeft),
                                 static_cast<int16_t>(TilePitch * row + TileGridTop), &mouse);

        // z, x and c put the tile into a slot as they always have, unless a name is being
        // typed: a name is found by any part of it, so one that begins with them is found
        // from its second letter.
        const bool slotKey =
            key.size() == 1 && std::string("zZxXcC").find(key[0]) != std::string::npos;
        if (!(slotKey && (search.text.empty() || PlatformClock() - search.lastKey > TypingPause)) &&
            TypeKey(search, key)) {
            // A number goes to that tile while the set has it; a name to the first tile that
            // holds it. Either leaves the cursor where it is when there is no such tile.
            int32_t found = -1;
            if (IsDigits(search.text)) {
                const long value = search.text.size() > 6 ? -1 : std::stol(search.text);
                if (value >= 0 && value < Pictures.TileCount) found = static_cast<int32_t>(value);
            } else {
                found = FindNamed(search.text, 0, Pictures.TileCount, TileNameOf);
            }
            if (found >= 0) {
                recent = -1;
                placeOn(found);
            }
            continue;
        }
        if (key == std::string(1, kCharTab)) {
            // The next tile after the cursor's whose name holds the typed text.
            if (!search.text.empty() && !IsDigits(search.text)) {
                const int32_t from = recent >= 0 ? 0 : tileAt(row, col) + 1;
                const int32_t found = FindNamed(search.text, from, Pictures.TileCount, TileNameOf);
                if (found >= 0) {
                    recent = -1;
                    placeOn(found);
                }
                search.lastKey = PlatformClock();
            }
            continue;
        }
        // Anything else ends the typing.
        search.text.clear();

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
            const int32_t onRecent = FloorDiv(mouse.y - TileGridTop, TilePitch);
            const int slot = FloorDiv(mouse.x - SlotLeft, SlotPitch);
            if (onGrid && exists(tileAt(r, c))) {
                recent = -1;
                row = r;
                col = c;
                if (mouse.button == kMouseLeft) {
                    Edit.CurrentTile = static_cast<int16_t>(tileAt(row, col));
                    break;
                }
            } else if (mouse.x >= RecentLeft && mouse.x < RecentLeft + TilePitch && onRecent >= 0 &&
                       onRecent < Edit.RecentCount) {
                recent = onRecent;
                if (mouse.button == kMouseLeft) {
                    Edit.CurrentTile = Edit.RecentTiles[recent];
                    break;
                }
            } else if (mouse.button == kMouseLeft && mouse.y >= SlotTop && mouse.y <= SlotBottom &&
                       slot >= 0 && slot < 3 && (mouse.x - SlotLeft) % SlotPitch < SlotWidth) {
                if (Pictures.TileCount > 0) Edit.TileSlots[slot] = under;
            } else if (mouse.button == kMouseLeft && OutsideFrame(mouse.x, mouse.y, 5, 0, 35, 25)) {
                break;
            }
        } else if (recent >= 0 && (key == KeyUp || key == KeyDown)) {
            recent = std::clamp(recent + (key == KeyUp ? -1 : 1), 0,
                                static_cast<int32_t>(Edit.RecentCount) - 1);
        } else if (recent >= 0 && key == KeyLeft) {
            // Back to the sheet's last column, on the row beside the entry.
            recent = -1;
            col = SheetColumns - 1;
            row = std::min(row, int32_t{GridRows - 1});
            while (row > 0 && !exists(tileAt(row, col)))
                row--;
            if (!exists(tileAt(row, col))) placeOn(std::max(Pictures.TileCount - 1, 0));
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
            if (col < SheetColumns - 1 && (!smallSet || exists(tileAt(row, col + 1)))) {
                col++;
            } else if (col == SheetColumns - 1 && Edit.RecentCount > 0 && recent < 0) {
                // Right of the sheet's last column lies the column of recent tiles.
                recent = std::clamp(row, int32_t{0}, static_cast<int32_t>(Edit.RecentCount) - 1);
            }
        } else if ((key == KeyPgUp || key == KeyPgDn) && Pictures.TileCount > 0) {
            // A page is the grid's nine rows: the sheet scrolls by that much and the cursor goes
            // with it, stopping at the first or last tile.
            const int32_t page = (key == KeyPgUp ? -GridRows : GridRows) * SheetColumns;
            const int32_t tile = std::clamp(tileAt(row, col) + page, 0, Pictures.TileCount - 1);
            const int32_t moved =
                std::clamp(top + (key == KeyPgUp ? -GridRows : GridRows), int32_t{0}, maxTop);
            if (tile / SheetColumns >= moved && tile / SheetColumns < moved + GridRows) top = moved;
            placeOn(tile);
            recent = -1;
        } else if ((key == KeyHome || key == KeyEnd) && Pictures.TileCount > 0) {
            placeOn(key == KeyHome ? 0 : Pictures.TileCount - 1);
            recent = -1;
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
// A name being typed shows after the custom field.
static constexpr int16_t SpriteTypedCol = 24;
static constexpr size_t SpriteTypedWidth = 8;

// The name of the sprite in place `n` of the grid, which holds sprite value n + 1.
static std::string SpriteNameOf(int32_t n) {
    return SpriteName(static_cast<int16_t>(n + 1));
}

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
    // digit typed in the grid opens the field with that digit as its first character; a
    // letter starts a name to find, as in the tile picker.
    bool offered = true;
    std::string firstDigit;
    TypedSearch search;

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
        DrawText(TypedField(search, SpriteTypedWidth), SpriteTypedCol, 20);

        std::string key;
        MouseEvent mouse;
        if (row < 3) {
            key = WaitWithCursor(static_cast<int16_t>(SpritePitch * col + SpriteGridLeft),
                                 static_cast<int16_t>(SpritePitch * row + SpriteGridTop), &mouse);
        } else {
            DrawText(std::string(1, GlyphPointer), 7, 20);
            key = EditText(text, 6, 17, 20, &offered, &mouse, true);
            // A number that does not fit in 16 bits cannot be stored; the value from before
            // the edit stays.
            const double typed = std::nearbyint(LeadingNumber(text) - 1);
            if (typed >= -32768 && typed <= 32767) sel = static_cast<int16_t>(typed);
            if (!text.empty() && text.back() == '*' && TheLevel.RawSpriteMode != 0) {
                sel = Wrap16((static_cast<uint16_t>(sel + 1) | 0x8000) - 1);
            }
            DrawText(" ", 7, 20);
        }

        // In the grid a letter, and what follows it, is a part of a name to find; Tab finds the
        // next sprite whose name holds it.
        const bool startsNumber =
            key.size() == 1 && key[0] >= '0' && key[0] <= '9' &&
            (search.text.empty() || PlatformClock() - search.lastKey > TypingPause);
        // A letter typed into the field while it still offers its value starts a name too.
        const bool letterFromField =
            row == 3 && offered && key.size() == 1 &&
            ((key[0] >= 'a' && key[0] <= 'z') || (key[0] >= 'A' && key[0] <= 'Z'));
        if ((row < 3 || letterFromField) && !startsNumber && TypeKey(search, key)) {
            const int32_t found = FindNamed(search.text, 0, shown, SpriteNameOf);
            if (found >= 0) {
                row = found / 6;
                col = found % 6;
                sel = static_cast<int16_t>(found);
            }
            continue;
        }
        if (row < 3 && key == std::string(1, kCharTab)) {
            if (!search.text.empty()) {
                const int32_t found =
                    FindNamed(search.text, 6 * row + col + 1, shown, SpriteNameOf);
                if (found >= 0) {
                    row = found / 6;
                    col = found % 6;
                    sel = static_cast<int16_t>(found);
                }
                search.lastKey = PlatformClock();
            }
            continue;
        }
        search.text.clear();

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
