// The level file codec: a 4-byte decoded length, then 16-bit words run-length coded with the
// marker 0xFEFE (marker, count, value). Reading accepts runs anywhere; writing codes only the
// header's run of eight zeros and the value 0xFEFE itself.
#include "level/levelfile.h"

#include <vector>

#include "filesys/filefunc.h"
#include "level/level.h"
#include "platform/platform.h"

constexpr uint16_t kRunMarker = 0xFEFE;
constexpr int32_t kHeaderBytes = 20; // length, then the eight plain header words
constexpr int32_t kReadChunk = 4096;

// Plane length padded to a multiple of 8 words.
static int32_t PaddedPlaneLength(int32_t cells) {
    return (cells + 7) / 8 * 8;
}

// Buffered sequential reading of little-endian words from an open file.
struct WordReader {
    int handle;
    std::vector<uint8_t> buffer;
    int32_t pos;
    int32_t avail;
};

static int32_t ReadByte(WordReader& r, bool& ok) {
    if (r.pos >= r.avail) {
        r.avail = PlatformReadFile(r.handle, r.buffer.data(), kReadChunk);
        r.pos = 0;
        if (r.avail <= 0) {
            r.avail = 0;
            ok = false;
            return 0;
        }
    }
    return r.buffer[static_cast<size_t>(r.pos++)];
}

// Reads one word; `ok` turns false when the file ended before both of its bytes, and the
// missing bytes read as 0.
static uint16_t ReadWord(WordReader& r, bool& ok) {
    int32_t lo = ReadByte(r, ok);
    int32_t hi = ok ? ReadByte(r, ok) : 0;
    return static_cast<uint16_t>(lo | hi << 8);
}

int16_t ReadLevelFile(const std::string& path) {
    if (FindFile(path, 0).empty()) return 0;
    int handle = PlatformOpenFile(path, kFileRead);
    if (handle < 0) return 0;
    uint8_t size[4];
    PlatformSeekFile(handle, 4);
    PlatformReadFile(handle, size, 4);
    const int16_t w = static_cast<int16_t>(size[0] | size[1] << 8);
    const int16_t h = static_cast<int16_t>(size[2] | size[3] << 8);
    const int32_t cells = static_cast<int32_t>(w) * h;
    // A size the model cannot hold, or that could not be saved again, is not a level.
    if (w < 1 || h < 1 || cells > MaxLevelCells || PlatformSeekFile(handle, kHeaderBytes) != 1) {
        PlatformCloseFile(handle);
        return 0;
    }
    const int32_t padded = PaddedPlaneLength(cells);
    std::vector<int16_t> tiles(static_cast<size_t>(cells) + 1, 0);
    std::vector<int16_t> sprites(static_cast<size_t>(cells) + 1, 0);

    WordReader reader{handle, std::vector<uint8_t>(kReadChunk), 0, 0};
    int32_t n = 0; // words decoded so far
    int32_t row = 0, col = 0;
    bool complete = false;
    // Places one decoded word: the first eight are header words, then the tile plane, its
    // padding and the sprite plane. Returns false once the last sprite cell is filled.
    auto place = [&](uint16_t v) {
        n++;
        if (n <= 8) return true;
        if (row < h) {
            tiles[static_cast<size_t>(row * w + col)] = static_cast<int16_t>(v);
        } else if (n > 8 + padded) {
            sprites[static_cast<size_t>((row - h) * w + col)] = static_cast<int16_t>(v);
        } else {
            return true; // tile plane padding
        }
        if (++col == w) {
            col = 0;
            if (++row == 2 * h) return false;
        }
        return true;
    };
    while (!complete) {
        bool ok = true;
        uint16_t v = ReadWord(reader, ok);
        if (!ok) break;
        if (v == kRunMarker) {
            // Count and value are read as they come: missing bytes are zeros. The count is
            // unsigned, so a run holds up to 65535 copies.
            bool ignored = true;
            uint16_t count = ReadWord(reader, ignored);
            uint16_t value = ReadWord(reader, ignored);
            for (int32_t i = 0; i < count && !complete; i++)
                complete = !place(value);
        } else {
            complete = !place(v);
        }
    }
    PlatformCloseFile(handle);
    LevelWidth = w;
    LevelHeight = h;
    TilePlane.swap(tiles);
    SpritePlane.swap(sprites);
    LevelSaved = 1;
    return 1;
}

static void PutWord(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Writes a plane with its padding as plain words. The value 0xFEFE cannot stand as a plain
// word (the reader takes it for a run marker), so it goes out as a run of one.
static void PutPlane(std::vector<uint8_t>& out, const std::vector<int16_t>& plane, int32_t cells,
                     int32_t padded) {
    for (int32_t i = 0; i < cells; i++) {
        uint16_t v = static_cast<uint16_t>(plane[static_cast<size_t>(i)]);
        if (v == kRunMarker) {
            PutWord(out, kRunMarker);
            PutWord(out, 1);
        }
        PutWord(out, v);
    }
    for (int32_t i = cells; i < padded; i++)
        PutWord(out, 0);
}

// The temporary file a save writes first: a hidden name next to the level file, so that the
// rename that replaces the old file stays within one directory.
static std::string TemporaryPath(const std::string& path) {
    size_t cut = path.find_last_of("\\/:");
    std::string dir = cut == std::string::npos ? "" : path.substr(0, cut + 1);
    std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    if (name.empty()) return "";
    return dir + "." + name + ".tmp";
}

int16_t WriteLevelFile(const std::string& path) {
    const int16_t w = LevelWidth;
    const int16_t h = LevelHeight;
    const int32_t cells = static_cast<int32_t>(w) * h;
    if (w < 1 || h < 1 || cells > MaxLevelCells || TilePlane.size() < static_cast<size_t>(cells) ||
        SpritePlane.size() < static_cast<size_t>(cells))
        return 0;
    const int32_t padded = PaddedPlaneLength(cells);

    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(26 + 4 * padded + 64));
    const uint32_t length = static_cast<uint32_t>(32 + 4 * padded);
    PutWord(out, static_cast<uint16_t>(length & 0xFFFF));
    PutWord(out, static_cast<uint16_t>(length >> 16));
    PutWord(out, static_cast<uint16_t>(w));
    PutWord(out, static_cast<uint16_t>(h));
    PutWord(out, 2); // number of planes
    for (int i = 0; i < 4; i++)
        PutWord(out, 0);
    PutWord(out, static_cast<uint16_t>(2 * padded)); // plane size in bytes
    PutWord(out, kRunMarker);                        // header words 8 to 15: eight zeros
    PutWord(out, 8);
    PutWord(out, 0);
    PutPlane(out, TilePlane, cells, padded);
    PutPlane(out, SpritePlane, cells, padded);

    // The new content goes to a temporary file first and replaces the old file in one step,
    // so a failed save never destroys the level already on disk.
    const std::string temp = TemporaryPath(path);
    if (temp.empty()) return 0;
    int handle = PlatformOpenFile(temp, kFileWrite);
    if (handle < 0) return 0;
    int written = PlatformWriteFile(handle, out.data(), static_cast<int32_t>(out.size()));
    int closed = PlatformCloseFile(handle);
    if (!written || !closed || !PlatformRenameFile(temp, path)) {
        PlatformDeleteFile(temp);
        return 0;
    }
    LevelSaved = 1;
    return 1;
}
