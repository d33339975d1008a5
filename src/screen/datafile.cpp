// Loading the font, the tile and sprite pictures and the shared pictures from the data file
// "quoredit.dat". When the file is
// missing the copy built into the program is read instead. A damaged file never makes a
// load read or write outside the picture tables: counts are held to the table sizes and
// bytes the file does not have read as zeros.
#include "screen/datafile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "screen/images.h"
#include "screen/text.h"

constexpr int32_t ExitScreenSize = 3680;
constexpr int32_t MaxSpritePixels = 32767;

std::string DataFileDirectory;
std::string InstalledDataFilePath;

std::string DataFilePath() {
    return DataFileDirectory + "quoredit.dat";
}

// Diagnostics for a missing or damaged data file go to stderr, once per run each: they are
// for whoever installed the program, not for the user at the editor's screen.
static bool ToldEmbedded = false;
static bool ToldDamaged = false;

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

static DataSource OpenDataSource() {
    DataSource source{-1, nullptr, 0, 0, false};
    // The start-up directory's copy first, then the installed one.
    for (const std::string& path : {DataFilePath(), InstalledDataFilePath}) {
        if (path.empty()) continue;
        source.handle = PlatformOpenFile(path, kFileRead);
        if (source.handle >= 0) {
            source.length = PlatformFileLength(source.handle);
            if (source.length >= 0) return source;
            PlatformCloseFile(source.handle);
            source.handle = -1;
        }
    }
    Tell(ToldEmbedded, "quoredit: cannot open " + DataFilePath() + ", using the built-in copy");
    source.bytes = EmbeddedDataFile;
    source.length = static_cast<int32_t>(EmbeddedDataFileSize);
    return source;
}

static void CloseDataSource(DataSource& source) {
    if (source.handle >= 0) PlatformCloseFile(source.handle);
    source.handle = -1;
    if (source.damaged) {
        Tell(ToldDamaged, "quoredit: quoredit.dat is damaged; some pictures may be missing");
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
    if (pixels > MaxSpritePixels) source.damaged = true;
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
    DataSource source = OpenDataSource();
    int32_t font = ReadInt32At(source, 28);
    SeekData(source, static_cast<int64_t>(font) + 4);
    for (auto& glyph : GlyphImages) {
        ReadData(source, glyph, sizeof glyph);
        KeepWithinSlot(source, glyph, sizeof glyph);
    }
    CloseDataSource(source);
}

void LoadTileImages() {
    DataSource source = OpenDataSource();
    int32_t section = ReadInt32At(source, 16 + 4 * TilesetIndex);
    TileCount = HeldCount(source, ReadInt32At(source, section), MaxTiles);
    for (int32_t i = 0; i < TileCount; i++) {
        ReadData(source, TileImages[i], sizeof TileImages[i]);
        KeepWithinSlot(source, TileImages[i], sizeof TileImages[i]);
        TileSlotFilled[i] = true;
    }
    CloseDataSource(source);
}

void LoadSpriteImages() {
    DataSource source = OpenDataSource();
    int32_t section = ReadInt32At(source, 4 * TilesetIndex);
    SpriteCount = HeldCount(source, ReadInt32At(source, section), MaxSprites);
    for (int32_t i = 0; i < SpriteCount; i++)
        SpriteImages[i] = ReadPicture(source);
    int32_t shared = ReadInt32At(source, 12);
    SeekData(source, static_cast<int64_t>(shared) + 4);
    Sprite255Image = ReadPicture(source);
    MenuPicture = ReadPicture(source);
    CloseDataSource(source);
}

int ReadExitScreen(uint8_t* out3680) {
    DataSource source = OpenDataSource();
    SeekData(source, static_cast<int64_t>(source.length) - ExitScreenSize);
    ReadData(source, out3680, ExitScreenSize);
    bool whole = !source.damaged;
    CloseDataSource(source);
    return whole ? 1 : 0;
}

