// quortool unpack, pack and sheet: the pictures of a data file as PNG files and back.
//
// An unpacked data file is a folder of:
//   index.txt            the tile counts, the place and size of every sprite, the sizes of
//                        the two shared pictures
//   font.png             the 128 glyphs, 16 a row
//   tiles0..2.png        each tile set, 13 tiles a row, as the tile picker orders them
//   sprites0..2.png      each set's sprites side by side, at the places index.txt gives
//   sprite255.png, menu.png
//   exit.txt             the exit screen's characters as UTF-8 text
//   exit_attributes.txt  its colours: two hexadecimal digits a cell
//   names.txt            the names of tiles and sprites, as data/names.txt (only when the
//                        file has names; pack leaves them out when it is missing)
// All pictures are 8-bit indexed PNGs in the editor's palette (entry 255 white), so they
// show as the editor shows them; pack also takes pictures in any other colours. Every file is
// written whole under a temporary name and then renamed, so a failed run leaves each file as
// it was or complete.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "../mkdat/cp437.h"
#include "../mkdat/datlayout.h"
#include "level_access.h"
#include "platform/host_calls.h"
#include "platform/png.h"
#include "png_read.h"
#include "quortool.h"
#include "screen/screen.h"
#include "tool_input.h"

namespace fs = std::filesystem;

// Tile sheets have 13 tiles a row and the font sheet has 16 glyphs a row. The exit screen is 80 x
// 23 cells of two bytes each, a character and then its colour.
static const int SheetColumns = 13;
static const int FontColumns = 16;
static const int ExitColumns = 80, ExitRows = 23;

// These paths are filled in by CLI11 from the positional options in RegisterDataCommands.
static std::string UnpackDat, UnpackDir, PackDir, PackDat, SheetDat, SheetOut;
static int SheetSet = 0;

// The palette the editor shows: the standard one with entry 255 set to white.
static void EditorPalette() {
    // Palette is the table that EncodePng and ReadPngAsIndices are given, so this must run before
    // any sheet is written or read.
    ResetPalette();
    SetPaletteEntry(255, 255, 255, 255);
}

// Reads the data file at `path` into `c`, or says why it cannot.
static bool ReadDataFile(const std::string& path, DataContent& c) {
    // An empty problem string means success. The file is parsed only when reading it succeeded.
    std::vector<uint8_t> bytes;
    std::string problem = ToolReadInput(path, bytes);
    if (problem.empty()) problem = ParseDataFile(bytes, c);
    if (problem.empty()) return true;
    ToolError(path + ": " + problem);
    return false;
}

// Reads a text file of an unpacked folder, or says why it cannot.
static bool ReadFolderText(const fs::path& path, std::string& text) {
    const std::string problem = ToolReadInput(path.string(), text);
    if (problem.empty()) return true;
    ToolError(path.string() + ": " + problem);
    return false;
}

// A sheet of pictures being put together or taken apart.
struct Sheet {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

// The size_t product keeps width times height from overflowing int.
static Sheet NewSheet(int width, int height, uint8_t colour) {
    Sheet s;
    s.width = width;
    s.height = height;
    s.pixels.assign(size_t(width) * size_t(height), colour);
    return s;
}

// A record is byte 0 for width, byte 1 for height, then h rows of w palette indices. The caller
// keeps the rectangle inside the sheet.
static void PutRecord(Sheet& s, const std::vector<uint8_t>& record, int x, int y) {
    int w = record[0], h = record[1];
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++)
            s.pixels[size_t(y + j) * size_t(s.width) + size_t(x + i)] =
                record[size_t(2 + j * w + i)];
}

// Tile and glyph records are read by the editor as fixed blocks whatever their size bytes
// say; this gives such a record the size the editor shows it in.
static std::vector<uint8_t> AsBlock(std::vector<uint8_t> record, uint8_t size) {
    // The record is taken by value, so the caller's copy keeps its own size bytes. Only the two
    // size bytes change, which makes PutRecord read an 8 x 8 or 16 x 16 block.
    record[0] = record[1] = size;
    return record;
}

// This builds the same layout PutRecord reads. The uint8_t casts assume w and h are at most 255,
// which ReadIndex enforces for sprites and shared pictures; glyphs are 8 and tiles 16.
static std::vector<uint8_t> TakeRecord(const Sheet& s, int x, int y, int w, int h) {
    std::vector<uint8_t> r{uint8_t(w), uint8_t(h)};
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++)
            r.push_back(s.pixels[size_t(y + j) * size_t(s.width) + size_t(x + i)]);
    return r;
}

static bool WriteSheet(const fs::path& path, const Sheet& s) {
    std::vector<uint8_t> png;
    if (!EncodePng(s.width, s.height, s.pixels.data(), Palette, nullptr, png)) {
        ToolError(path.string() + ": the picture cannot be made");
        return false;
    }
    return ToolSaveFile(path.string(), png);
}

static bool WriteTextFile(const fs::path& path, const std::string& text) {
    return ToolSaveFile(path.string(), std::vector<uint8_t>(text.begin(), text.end()));
}

// This rounds up. For example, 13 tiles make 1 row, 14 make 2, and 0 make 0.
static int SheetRows(size_t count) {
    return int((count + SheetColumns - 1) / SheetColumns);
}

// ---- unpack ----------------------------------------------------------------------------------

static bool UnpackExitScreen(const DataContent& c, const fs::path& dir) {
    std::string text, attributes;
    for (int row = 0; row < ExitRows; row++) {
        for (int col = 0; col < ExitColumns; col++) {
            // Cells are two bytes apart in row order. For example, row 1 column 0 is byte 160.
            size_t cell = size_t(2 * (row * ExitColumns + col));
            AppendCp437AsUtf8(text, c.exitScreen[cell]);
            char hex[3];
            // Digits are written in upper case. PackExitScreen accepts either case.
            std::snprintf(hex, sizeof hex, "%02X", c.exitScreen[cell + 1]);
            attributes += hex;
        }
        text += '\n';
        attributes += '\n';
    }
    // The files are written in this order, and the first failure stops the rest.
    const std::pair<const char*, const std::string*> files[] = {
        {"exit.txt", &text}, {"exit_attributes.txt", &attributes}};
    for (auto& [name, content] : files)
        if (!WriteTextFile(dir / name, *content)) return false;
    return true;
}

static void Unpack() {
    DataContent c;
    if (!ReadDataFile(UnpackDat, c)) return;
    fs::path dir = UnpackDir;
    std::error_code ec;
    // The error_code form does not throw. The is_directory test then catches both a failed
    // creation and a path that already names a file.
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec)) return ToolError(UnpackDir + ": cannot make this folder");
    EditorPalette();

    // The index text is built in memory and written only after every picture and text file.
    std::ostringstream index;
    index << "; quoredit.dat unpacked by quortool. Change the pictures, then 'quortool pack'.\n"
             "; tiles SET COUNT: tilesSET.png holds COUNT tiles, 13 a row.\n"
             "; sprite SET X Y WIDTH HEIGHT: one sprite of spritesSET.png, in order.\n"
             "; sprite255 and menu WIDTH HEIGHT: the sizes of sprite255.png and menu.png.\n";
    // Glyphs go 16 a row in 8 x 8 cells; for 128 glyphs the sheet is 128 x 64 pixels. Unused
    // pixels are 255, which is white.
    Sheet font = NewSheet(8 * FontColumns, 8 * (DatGlyphCount / FontColumns), 255);
    for (int g = 0; g < DatGlyphCount; g++)
        PutRecord(font, AsBlock(c.glyphs[size_t(g)], 8), 8 * (g % FontColumns),
                  8 * (g / FontColumns));
    if (!WriteSheet(dir / "font.png", font)) return;

    for (int s = 0; s < 3; s++) {
        std::string set = std::to_string(s);
        const std::vector<std::vector<uint8_t>>& tiles = c.tiles[s];
        // A tiles line is written even for a set with no tiles, because ReadIndex requires one for
        // every set.
        index << "tiles " << s << " " << tiles.size() << "\n";
        if (!tiles.empty()) {
            // The sheet is 13 × 16 = 208 pixels wide. For example, 30 tiles need 3 rows, so it is
            // 48 pixels high, and the empty cells after the last tile stay white.
            Sheet sheet = NewSheet(16 * SheetColumns, 16 * SheetRows(tiles.size()), 255);
            for (size_t i = 0; i < tiles.size(); i++)
                PutRecord(sheet, AsBlock(tiles[i], 16), int(16 * (i % SheetColumns)),
                          int(16 * (i / SheetColumns)));
            if (!WriteSheet(dir / ("tiles" + set + ".png"), sheet)) return;
        }
        const std::vector<std::vector<uint8_t>>& sprites = c.sprites[s];
        // Sprites are laid side by side at y 0. The sheet is as wide as all their widths together
        // and as high as the tallest one.
        int width = 0, height = 0;
        for (const std::vector<uint8_t>& r : sprites) {
            width += r[0];
            height = std::max(height, int(r[1]));
        }
        Sheet sheet = NewSheet(width, height, 255);
        int x = 0;
        for (const std::vector<uint8_t>& r : sprites) {
            // Each sprite gets a line with its starting x, including sprites of zero size, so pack
            // rebuilds the same number of records in the same order.
            index << "sprite " << s << " " << x << " 0 " << int(r[0]) << " " << int(r[1]) << "\n";
            PutRecord(sheet, r, x, 0);
            x += r[0];
        }
        // A set whose sprites are all empty gets no PNG. Pack reads the sheet only when some
        // sprite has pixels.
        if (width > 0 && height > 0 && !WriteSheet(dir / ("sprites" + set + ".png"), sheet)) return;
    }
    const std::pair<const char*, const std::vector<uint8_t>*> shared[] = {
        {"sprite255", &c.sprite255}, {"menu", &c.menuPicture}};
    for (auto& [name, record] : shared) {
        // The size line is always written. The PNG is written only when the picture has pixels.
        int w = (*record)[0], h = (*record)[1];
        index << name << " " << w << " " << h << "\n";
        Sheet sheet = NewSheet(w, h, 255);
        PutRecord(sheet, *record, 0, 0);
        if (w > 0 && h > 0 && !WriteSheet(dir / (std::string(name) + ".png"), sheet)) return;
    }
    if (!UnpackExitScreen(c, dir)) return;
    if (!c.names.empty() && !WriteTextFile(dir / "names.txt", c.names)) return;
    // Because every earlier failure returns first, a folder that holds index.txt also holds every
    // file written before it.
    WriteTextFile(dir / "index.txt", index.str());
}

// ---- pack ------------------------------------------------------------------------------------

static bool ReadSheet(const fs::path& path, Sheet& s) {
    std::string error = ReadPngAsIndices(path.string(), Palette, s.width, s.height, s.pixels);
    if (!error.empty()) ToolError(error);
    return error.empty();
}

// Sizes must match exactly. For example, font.png must be 128 x 64 pixels when the font has 128
// glyphs.
static bool ReadSheetOfSize(const fs::path& path, int width, int height, Sheet& s) {
    if (!ReadSheet(path, s)) return false;
    if (s.width == width && s.height == height) return true;
    ToolError(path.string() + ": is " + std::to_string(s.width) + " x " + std::to_string(s.height) +
              " pixels, index.txt needs " + std::to_string(width) + " x " + std::to_string(height));
    return false;
}

struct SpritePlace {
    int x, y, w, h;
};

// tileCount and tilesGiven are per set. A sharedSize of -1 means no line was seen; entry 0 is
// sprite255 and entry 1 is menu.
struct Index {
    long tileCount[3] = {0, 0, 0};
    bool tilesGiven[3] = {false, false, false};
    std::vector<SpritePlace> sprites[3];
    int sharedSize[2][2] = {{-1, -1}, {-1, -1}}; // sprite255, menu
};

static bool ReadIndex(const fs::path& path, Index& index) {
    std::string text;
    if (!ReadFolderText(path, text)) return false;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    // Comment and blank lines are counted too, so each error names the file's real line.
    while (std::getline(in, line)) {
        lineNo++;
        // Removing the carriage return lets index files with Windows line endings parse.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        std::istringstream words(line);
        std::string what, rest;
        words >> what;
        std::string where = path.string() + ":" + std::to_string(lineNo) + ": ";
        // The values are parsed as long so that large numbers are read and then rejected by the
        // range checks. A failed read leaves ok false.
        long set = -1, a = -1, b = -1, w = -1, h = -1;
        bool ok;
        if (what == "tiles") {
            // If a set has two tiles lines, the later count wins.
            ok = bool(words >> set >> a) && set >= 0 && set <= 2 && a >= 0;
            if (ok && a > DatMaxTiles) {
                ToolError(where + "more than 690 tiles in tile set " + std::to_string(set));
                return false;
            }
            if (ok) {
                index.tileCount[set] = a;
                index.tilesGiven[set] = true;
            }
        } else if (what == "sprite") {
            // The coordinates must be 0 to 65535, so p.x + p.w in Pack stays well inside int.
            ok = bool(words >> set >> a >> b >> w >> h) && set >= 0 && set <= 2 && a >= 0 &&
                 b >= 0 && a <= 65535 && b <= 65535 && w >= 0 && h >= 0;
            if (ok && (w > 255 || h > 255)) {
                ToolError(where + "a sprite is at most 255 x 255 pixels");
                return false;
            }
            // Both sides are at most 255 here, so the product is at most 65025 and cannot
            // overflow. For example, 200 x 200 = 40000 is over the limit the message names.
            if (ok && w * h > DatMaxPictureArea) {
                ToolError(where + "a sprite has at most 32767 pixels");
                return false;
            }
            if (ok && index.sprites[set].size() >= size_t(DatMaxSprites)) {
                ToolError(where + "more than 18 sprites in tile set " + std::to_string(set));
                return false;
            }
            // Sprites keep their line order, and that order becomes their record order in the data
            // file.
            if (ok) index.sprites[set].push_back({int(a), int(b), int(w), int(h)});
        } else if (what == "sprite255" || what == "menu") {
            ok = bool(words >> w >> h) && w >= 0 && h >= 0;
            if (ok && (w > 255 || h > 255)) {
                ToolError(where + "the " + what + " picture is at most 255 x 255 pixels");
                return false;
            }
            if (ok && w * h > DatMaxPictureArea) {
                ToolError(where + "the " + what + " picture has at most 32767 pixels");
                return false;
            }
            if (ok) {
                // A bool converted to int gives 1 for menu and 0 for sprite255. A repeated line
                // overwrites the earlier size.
                int k = what == "menu";
                index.sharedSize[k][0] = int(w);
                index.sharedSize[k][1] = int(h);
            }
        } else {
            ok = false;
        }
        // A leftover word makes the whole line rejected, for example "tiles 0 12 x".
        if (!ok || (words >> rest)) {
            ToolError(where + "not understood: " + ToolQuoted(line, 60));
            return false;
        }
    }
    for (int s = 0; s < 3; s++)
        if (!index.tilesGiven[s]) {
            ToolError(path.string() + ": says nothing about the tiles of set " + std::to_string(s));
            return false;
        }
    // Width and height are always set together, so testing the width alone is enough.
    if (index.sharedSize[0][0] < 0 || index.sharedSize[1][0] < 0) {
        ToolError(path.string() + ": needs the sizes of sprite255 and menu");
        return false;
    }
    return true;
}

static bool PackExitScreen(const fs::path& dir, std::vector<uint8_t>& cells) {
    // The screen is 2 × 80 × 23 = 3680 bytes, all zero before filling. Lines after the 23rd in
    // either file are ignored.
    cells.assign(size_t(2 * ExitColumns * ExitRows), 0);
    fs::path textPath = dir / "exit.txt", attrPath = dir / "exit_attributes.txt";
    std::string textBytes, attributeBytes;
    if (!ReadFolderText(textPath, textBytes) || !ReadFolderText(attrPath, attributeBytes))
        return false;
    std::istringstream text(textBytes), attributes(attributeBytes);
    std::string line, codes;
    for (int row = 0; row < ExitRows; row++) {
        std::string where = textPath.string() + ":" + std::to_string(row + 1) + ": ";
        if (!std::getline(text, line)) {
            ToolError(textPath.string() + ": needs 23 lines");
            return false;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Length is counted in code page 437 characters after conversion, so a line of 80
        // box-drawing characters is accepted even though it is longer than 80 bytes.
        if (!Utf8LineToCp437(line, codes)) {
            ToolError(where + "holds a character that code page 437 does not have");
            return false;
        }
        if (codes.size() != size_t(ExitColumns)) {
            ToolError(where + "needs 80 characters");
            return false;
        }
        where = attrPath.string() + ":" + std::to_string(row + 1) + ": ";
        if (!std::getline(attributes, line)) {
            ToolError(attrPath.string() + ": needs 23 lines");
            return false;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A line needs exactly 160 hex digits, two per cell, in upper or lower case.
        if (line.size() != size_t(2 * ExitColumns) ||
            line.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
            ToolError(where + "needs 80 attributes of two hexadecimal digits each");
            return false;
        }
        for (int col = 0; col < ExitColumns; col++) {
            size_t cell = size_t(2 * (row * ExitColumns + col));
            cells[cell] = uint8_t(codes[size_t(col)]);
            // The two characters were checked to be hex digits above, so std::stoul cannot throw
            // here.
            cells[cell + 1] = uint8_t(std::stoul(line.substr(size_t(2 * col), 2), nullptr, 16));
        }
    }
    return true;
}

static void Pack() {
    fs::path dir = PackDir;
    struct stat folder;
    // errno is saved at once so it can tell a missing folder from one that cannot be read.
    if (HostStat(PackDir.c_str(), &folder) != 0) {
        const int error = errno;
        return ToolError(PackDir + (error == ENOENT ? std::string(": no such folder")
                                                    : std::string(": cannot be read (") +
                                                          std::strerror(error) + ")"));
    }
    if (!S_ISDIR(folder.st_mode)) return ToolError(PackDir + ": not a folder");
    EditorPalette();
    Index index;
    // The index comes first, because its counts and sizes decide which pictures are read and what
    // sizes they must have.
    if (!ReadIndex(dir / "index.txt", index)) return;
    DataContent c;

    Sheet font;
    if (!ReadSheetOfSize(dir / "font.png", 8 * FontColumns, 8 * (DatGlyphCount / FontColumns),
                         font))
        return;
    // Glyphs are taken in the same 16-a-row order that unpack places them in.
    for (int g = 0; g < DatGlyphCount; g++)
        c.glyphs.push_back(TakeRecord(font, 8 * (g % FontColumns), 8 * (g / FontColumns), 8, 8));

    for (int s = 0; s < 3; s++) {
        std::string set = std::to_string(s);
        size_t count = size_t(index.tileCount[s]);
        // A set with zero tiles needs no tiles PNG.
        if (count > 0) {
            Sheet sheet;
            // The height must match the count exactly. For example, 30 tiles need a 208 x 48
            // picture, and a 208 x 64 one is rejected.
            if (!ReadSheetOfSize(dir / ("tiles" + set + ".png"), 16 * SheetColumns,
                                 16 * SheetRows(count), sheet))
                return;
            for (size_t i = 0; i < count; i++)
                c.tiles[s].push_back(TakeRecord(sheet, int(16 * (i % SheetColumns)),
                                                int(16 * (i / SheetColumns)), 16, 16));
        }
        // If no sprite has pixels, the sheet stays 0 x 0 and is never read, and every record is
        // built from its size alone.
        bool anyPixels = false;
        for (const SpritePlace& p : index.sprites[s])
            anyPixels |= p.w > 0 && p.h > 0;
        Sheet sheet;
        fs::path sheetPath = dir / ("sprites" + set + ".png");
        if (anyPixels && !ReadSheet(sheetPath, sheet)) return;
        for (size_t i = 0; i < index.sprites[s].size(); i++) {
            const SpritePlace& p = index.sprites[s][i];
            // Only the sprite's rectangle is checked, so a sprite sheet may be larger than its
            // sprites need, unlike the tile and font sheets.
            if (p.w > 0 && p.h > 0 && (p.x + p.w > sheet.width || p.y + p.h > sheet.height)) {
                ToolError(sheetPath.string() + ": sprite " + std::to_string(i) +
                          " reaches past the picture's edge");
                return;
            }
            // A sprite with zero width or height is kept as a two-byte record with its sizes, for
            // example 0 x 12.
            c.sprites[s].push_back(p.w > 0 && p.h > 0
                                       ? TakeRecord(sheet, p.x, p.y, p.w, p.h)
                                       : std::vector<uint8_t>{uint8_t(p.w), uint8_t(p.h)});
        }
    }
    const char* names[2] = {"sprite255", "menu"};
    for (int k = 0; k < 2; k++) {
        int w = index.sharedSize[k][0], h = index.sharedSize[k][1];
        std::vector<uint8_t>& record = k == 0 ? c.sprite255 : c.menuPicture;
        // The record starts with its sizes only. A zero-sized picture keeps that form and its PNG
        // is never read.
        record = {uint8_t(w), uint8_t(h)};
        if (w == 0 || h == 0) continue;
        Sheet sheet;
        if (!ReadSheetOfSize(dir / (std::string(names[k]) + ".png"), w, h, sheet)) return;
        record = TakeRecord(sheet, 0, 0, w, h);
    }
    if (!PackExitScreen(dir, c.exitScreen)) return;
    // Only a names.txt that is not there means a data file without names. One that is there
    // but cannot be read (unreadable, a folder, a broken link) stops the pack: a data file
    // quietly without its names would lose them.
    struct stat st;
    const fs::path namesPath = dir / "names.txt";
    if (HostLstat(namesPath.c_str(), &st) == 0) {
        if (!ReadFolderText(namesPath, c.names)) return;
    } else if (const int error = errno; error != ENOENT) {
        return ToolError(namesPath.string() + ": cannot be read (" + std::strerror(error) + ")");
    }
    // The whole content is validated before anything is built, so a failed check writes nothing.
    std::string error = CheckDataContent(c);
    if (!error.empty()) return ToolError(PackDir + ": " + error);
    std::vector<uint8_t> bytes = BuildDataFile(c);
    // Written beside the old file and renamed over it, so a write that fails half way (a
    // full disk) leaves the old data file whole.
    ToolSaveFile(PackDat, bytes);
}

// ---- sheet -----------------------------------------------------------------------------------

// The tile set as the tile picker shows it: 13 tiles a row, one pixel apart, on the white of
// the picker's frame, with the number of each row's first tile written to its left in the
// data file's own font.
static void DrawSheet() {
    DataContent c;
    if (!ReadDataFile(SheetDat, c)) return;
    // The SET option has no range check, so the range is tested here.
    if (SheetSet < 0 || SheetSet > 2) return ToolError("tile sets are numbered 0, 1 and 2");
    const std::vector<std::vector<uint8_t>>& tiles = c.tiles[SheetSet];
    if (tiles.empty())
        return ToolError(SheetDat + ": tile set " + std::to_string(SheetSet) + " has no tiles");
    EditorPalette();
    // The margin is 8 × 3 + 4 = 28 pixels: three 8-pixel digits and a 4-pixel gap before the
    // tiles.
    const int digits = 3, margin = 8 * digits + 4, rows = SheetRows(tiles.size());
    // Tiles are 17 pixels apart, 16 plus a 1-pixel gap, with no gap after the last one. That gives
    // 28 + 13 × 17 − 1 = 248 pixels wide, and 30 tiles give 3 rows, 50 pixels high.
    Sheet sheet = NewSheet(margin + 17 * SheetColumns - 1, 17 * rows - 1, 255);
    for (int row = 0; row < rows; row++) {
        // The label is the number of the row's first tile. For example, row 2 is labelled "26".
        std::string number = std::to_string(row * SheetColumns);
        // Numbers are right-aligned to end 4 pixels before the tiles. For example, "26" starts at
        // 28 − 4 − 16 = 8.
        int x = margin - 4 - 8 * int(number.size());
        for (char ch : number) {
            // Each digit's character code picks its glyph, so the digits are drawn in the data
            // file's font. The 4-pixel drop centres the 8-pixel glyph on the 16-pixel tile row.
            PutRecord(sheet, AsBlock(c.glyphs[size_t(uint8_t(ch))], 8), x, 17 * row + 4);
            x += 8;
        }
    }
    // Tile i goes to column i % 13 and row i / 13.
    for (size_t i = 0; i < tiles.size(); i++)
        PutRecord(sheet, AsBlock(tiles[i], 16), margin + int(17 * (i % SheetColumns)),
                  int(17 * (i / SheetColumns)));
    WriteSheet(SheetOut, sheet);
}

// These three subcommands share the palette and Sheet helpers above. Only sheet's SET has no CLI11
// range check.
void RegisterDataCommands(CLI::App& app) {
    CLI::App* unpack =
        app.add_subcommand("unpack", "Write every picture of a data file as PNG files, and its "
                                     "exit screen as text, into a folder");
    unpack->add_option("DAT", UnpackDat, "the data file")->required();
    unpack->add_option("DIR", UnpackDir, "the folder to write (made when missing)")->required();
    unpack->callback(Unpack);

    CLI::App* pack =
        app.add_subcommand("pack", "Build a data file from a folder such as 'unpack' writes");
    pack->add_option("DIR", PackDir, "the folder with index.txt and the pictures")->required();
    pack->add_option("DAT", PackDat, "the data file to write")->required();
    pack->callback(Pack);

    CLI::App* sheet = app.add_subcommand(
        "sheet", "Draw a tile set as the tile picker shows it, with the tile numbers");
    sheet->add_option("DAT", SheetDat, "the data file")->required();
    sheet->add_option("SET", SheetSet, "the tile set: 0, 1 or 2")->required();
    sheet->add_option("OUT", SheetOut, "the PNG picture to write")->required();
    sheet->callback(DrawSheet);
}
