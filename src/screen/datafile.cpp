// Loading the font, the tile and sprite pictures and the shared pictures from the data file
// "quoredit.dat". When the file is missing, or so damaged that the font or the current tile
// set cannot be used, the copy built into the program is read instead. A damaged file that is still
// used never makes a load read or write outside the picture tables: counts are held to the table
// sizes and bytes the file does not have read as zeros.
#include "screen/datafile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "screen/datalayout.h"
#include "screen/images.h"
#include "screen/reduced.h"
#include "screen/text.h"
#include "screen/tilenames.h"

DataFileState DataFile;

std::string DataFilePath() {
    return DataFile.DataFileDirectory + "quoredit.dat";
}

// Diagnostics for a missing or damaged data file go to stderr, once per run each: they are
// for whoever installed the program, not for the user at the editor's screen.

void ResetDataFile() {
    DataFile = DataFileState();
}

static void Tell(bool& told, const std::string& line) {
    if (told) return;
    told = true;
    PlatformDiagnostic(line);
}

// One open data file, or the embedded copy, read sequentially from a position. Reads outside
// the file deliver zeros and mark the source damaged.
struct DataSource {
    int handle;           // -1 when reading the embedded copy
    const uint8_t* bytes; // the embedded copy
    int32_t length;
    int64_t position;
    bool damaged;
};

static void CloseDataSource(DataSource& source) {
    if (source.handle >= 0) PlatformCloseFile(source.handle);
    source.handle = -1;
    if (source.damaged) {
        Tell(DataFile.ToldDamaged,
             "quoredit: quoredit.dat is damaged; some pictures may be missing");
    }
}

static void SeekData(DataSource& source, int64_t offset) {
    source.position = offset;
}

// Fills `count` bytes from the current position; the part that lies outside the file reads
// as zeros.
static void ReadData(DataSource& source, uint8_t* out, int32_t count) {
    std::memset(out, 0, static_cast<size_t>(count));
    int64_t begin = std::max<int64_t>(source.position, 0);
    int64_t end = std::min<int64_t>(source.position + count, source.length);
    if (begin != source.position || end != source.position + count) source.damaged = true;
    if (begin < end) {
        uint8_t* dest = out + (begin - source.position);
        int32_t have = static_cast<int32_t>(end - begin);
        if (source.handle >= 0) {
            if (!PlatformSeekFile(source.handle, static_cast<int32_t>(begin)) ||
                PlatformReadFile(source.handle, dest, have) != have) {
                source.damaged = true;
            }
        } else {
            std::memcpy(dest, source.bytes + begin, static_cast<size_t>(have));
        }
    }
    source.position += count;
}

static int32_t ReadInt32(DataSource& source) {
    uint8_t b[4];
    ReadData(source, b, 4);
    return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                static_cast<uint32_t>(b[2]) << 16 |
                                static_cast<uint32_t>(b[3]) << 24);
}

static int32_t ReadInt32At(DataSource& source, int64_t offset) {
    SeekData(source, offset);
    return ReadInt32(source);
}

// Why the font cannot be used, or "": it must lie wholly inside the file, and at least one
// visible character must have an 8 x 8 glyph. Single broken glyphs are the loader's to hold.
static std::string WhyFontUnusable(DataSource& source) {
    const int64_t font = ReadInt32At(source, DatFontField);
    if (font < 0 || font + DatCountSize > source.length) return "the font lies outside the file";
    if (font + DatCountSize + static_cast<int64_t>(sizeof Pictures.GlyphImages) > source.length)
        return "the font runs past the end of the file";
    for (int32_t code = '!'; code <= '~'; code++) {
        uint8_t size[2];
        SeekData(source,
                 font + DatCountSize + code * static_cast<int64_t>(sizeof Pictures.GlyphImages[0]));
        ReadData(source, size, 2);
        if (size[0] == 8 && size[1] == 8) return "";
    }
    return "the font has no glyphs";
}

// Why the current tile set cannot be used, or "": its count must lie inside the file and not
// be negative, and a set that is not empty must have at least its first tile in the file. A
// count beyond the table or a set cut short is the loader's to hold.
static std::string WhyTileSetUnusable(DataSource& source) {
    const std::string set = "tile set " + std::to_string(TheLevel.TilesetIndex);
    const int64_t section = ReadInt32At(source, DatTileField(TheLevel.TilesetIndex));
    if (section < 0 || section + DatCountSize > source.length)
        return "the tiles of " + set + " lie outside the file";
    const int32_t count = ReadInt32At(source, section);
    if (count < 0) return set + " claims " + std::to_string(count) + " tiles";
    if (count > 0 && section + DatCountSize + static_cast<int64_t>(sizeof Pictures.TileImages[0]) >
                         source.length)
        return "the tiles of " + set + " lie outside the file";
    return "";
}

// Why the open file cannot stand for the data file at all, or "" when it can. Lesser damage
// is left to the loaders, which use what is there.
static std::string WhyUnusable(DataSource& source) {
    std::string why = WhyFontUnusable(source);
    if (why.empty()) why = WhyTileSetUnusable(source);
    source.position = 0;
    source.damaged = false;
    return why;
}

// Opens the data file, or the built-in copy in its place. A load of pictures (`judge`) looks
// at the file first and sets DataFileUnusable; the exit screen follows what the pictures did.
static DataSource OpenDataSource(bool judge) {
    DataSource source{-1, nullptr, 0, 0, false};
    source.handle = PlatformOpenFile(DataFilePath(), kFileRead);
    if (source.handle >= 0) source.length = PlatformFileLength(source.handle);
    if (source.handle >= 0 && source.length >= 0) {
        if (judge) {
            std::string why = WhyUnusable(source);
            DataFile.DataFileUnusable = !why.empty();
            if (DataFile.DataFileUnusable)
                Tell(DataFile.ToldUnusable, "quoredit: " + DataFilePath() + " is damaged (" + why +
                                                "), using the built-in copy");
        }
        if (!DataFile.DataFileUnusable) {
            if (judge) DataFile.DataFileInUse = DataFilePath();
            return source;
        }
    } else {
        // No copy in the start-up directory: the installed copy, where there is one, comes
        // before the built-in one, and is used without a word.
        if (!DataFile.InstalledDataFilePath.empty()) {
            DataSource installed{-1, nullptr, 0, 0, false};
            installed.handle = PlatformOpenFile(DataFile.InstalledDataFilePath, kFileRead);
            if (installed.handle >= 0) installed.length = PlatformFileLength(installed.handle);
            if (installed.handle >= 0 && installed.length >= 0) {
                if (judge) DataFile.DataFileInUse = DataFile.InstalledDataFilePath;
                return installed;
            }
            if (installed.handle >= 0) PlatformCloseFile(installed.handle);
        }
        Tell(DataFile.ToldEmbedded,
             "quoredit: cannot open " + DataFilePath() + ", using the built-in copy");
    }
    if (source.handle >= 0) PlatformCloseFile(source.handle);
    if (judge) DataFile.DataFileInUse.clear();
    return DataSource{-1, EmbeddedDataFile, static_cast<int32_t>(EmbeddedDataFileSize), 0, false};
}

// A count from the file, held to the size of the table it fills.
static int32_t HeldCount(DataSource& source, int32_t count, int32_t tableSize) {
    if (count >= 0 && count <= tableSize) return count;
    source.damaged = true;
    return std::clamp(count, 0, tableSize);
}

// One picture of its own size: width, height, then width * height pixels.
static std::vector<uint8_t> ReadPicture(DataSource& source) {
    uint8_t size[2];
    ReadData(source, size, 2);
    int32_t pixels = size[0] * size[1];
    if (pixels > DatMaxPictureArea) source.damaged = true;
    std::vector<uint8_t> picture(static_cast<size_t>(2 + pixels));
    picture[0] = size[0];
    picture[1] = size[1];
    ReadData(source, picture.data() + 2, pixels);
    return picture;
}

// Tiles and glyphs are read as whole fixed-size blocks. A record whose width and height claim
// more pixels than its slot holds would make every later drawing of it read past the slot,
// so it is kept as an empty picture instead.
static void KeepWithinSlot(DataSource& source, uint8_t* record, int32_t slotSize) {
    if (record[0] * record[1] <= slotSize - 2) return;
    source.damaged = true;
    record[0] = 0;
    record[1] = 0;
}

void LoadGlyphs() {
    DataSource source = OpenDataSource(true);
    int32_t font = ReadInt32At(source, DatFontField);
    SeekData(source, static_cast<int64_t>(font) + DatCountSize);
    for (auto& glyph : Pictures.GlyphImages) {
        ReadData(source, glyph, sizeof glyph);
        KeepWithinSlot(source, glyph, sizeof glyph);
    }
    CloseDataSource(source);
}

void LoadTileImages() {
    DataSource source = OpenDataSource(true);
    int32_t section = ReadInt32At(source, DatTileField(TheLevel.TilesetIndex));
    Pictures.TileCount = HeldCount(source, ReadInt32At(source, section), MaxTiles);
    for (int32_t i = 0; i < Pictures.TileCount; i++) {
        ReadData(source, Pictures.TileImages[i], sizeof Pictures.TileImages[i]);
        KeepWithinSlot(source, Pictures.TileImages[i], sizeof Pictures.TileImages[i]);
        Pictures.TileSlotFilled[i] = true;
    }
    CloseDataSource(source);
    PicturesChanged();
}

void LoadSpriteImages() {
    DataSource source = OpenDataSource(true);
    int32_t section = ReadInt32At(source, DatSpriteField(TheLevel.TilesetIndex));
    Pictures.SpriteCount = HeldCount(source, ReadInt32At(source, section), MaxSprites);
    for (int32_t i = 0; i < Pictures.SpriteCount; i++)
        Pictures.SpriteImages[i] = ReadPicture(source);
    int32_t shared = ReadInt32At(source, DatSharedField);
    SeekData(source, static_cast<int64_t>(shared) + DatCountSize);
    Pictures.Sprite255Image = ReadPicture(source);
    Pictures.MenuPicture = ReadPicture(source);
    CloseDataSource(source);
    PicturesChanged();
}

int ReadExitScreen(uint8_t* out3680) {
    DataSource source = OpenDataSource(false);
    SeekData(source, static_cast<int64_t>(source.length) - DatExitScreenSize);
    ReadData(source, out3680, DatExitScreenSize);
    bool whole = !source.damaged;
    CloseDataSource(source);
    return whole ? 1 : 0;
}

void LoadNames() {
    DataSource source = OpenDataSource(false);
    const int64_t end = static_cast<int64_t>(source.length) - DatExitScreenSize;
    std::string text;
    if (end >= DatHeaderSize + DatNamesTrailerSize) {
        SeekData(source, end - DatNamesTrailerSize);
        const int32_t length = ReadInt32(source);
        uint8_t mark[4];
        ReadData(source, mark, 4);
        if (std::memcmp(mark, DatNamesMark, 4) == 0 && length >= 0 && length <= DatMaxNamesSize &&
            length <= end - DatNamesTrailerSize) {
            text.resize(static_cast<size_t>(length));
            SeekData(source, end - DatNamesTrailerSize - length);
            ReadData(source, reinterpret_cast<uint8_t*>(text.data()), length);
        }
    }
    // A file without names is not damaged: it simply names nothing.
    source.damaged = false;
    CloseDataSource(source);
    SetNames(text);
}
