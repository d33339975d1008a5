// The level file codec: a 4-byte decoded length, then 16-bit words run-length coded with the
// marker 0xFEFE (marker, count, value). Reading accepts runs anywhere; writing codes only the
// header's run of eight zeros and the value 0xFEFE itself.
#include "level/levelfile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "filesys/filefunc.h"
#include "level/level.h"
#include "level/levelformat.h"
#include "platform/platform.h"

constexpr int32_t kReadChunk = 65536;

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
static inline uint16_t ReadWord(WordReader& r, bool& ok) {
    // Nearly every word lies wholly in the buffer; only a word split across two reads, or
    // one at the end of the file, goes byte by byte.
    if (r.pos + 2 <= r.avail) {
        const uint8_t* at = r.buffer.data() + r.pos;
        r.pos += 2;
        return static_cast<uint16_t>(at[0] | at[1] << 8);
    }
    int32_t lo = ReadByte(r, ok);
    int32_t hi = ok ? ReadByte(r, ok) : 0;
    return static_cast<uint16_t>(lo | hi << 8);
}

// How many of the `count` words at `bytes` come before the first run marker (all of them
// when there is none). Four words are tested at a time: a marker is a word whose two bytes
// are both 0xFE, which holds in either byte order.
static int32_t PlainWords(const uint8_t* bytes, int32_t count) {
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    constexpr uint64_t kAllFE = 0xFEFEFEFEFEFEFEFEULL;
    constexpr uint64_t kWordFlags = 0x0080008000800080ULL;
    auto markers = [&](int32_t at) {
        uint64_t x;
        std::memcpy(&x, bytes + 2 * at, 8);
        const uint64_t y = x ^ kAllFE; // bytes of 0xFE become 0
        const uint64_t zero = ~(((y & kLow7) + kLow7) | y | kLow7);
        return zero & (zero >> 8) & kWordFlags;
    };
    int32_t i = 0;
#if defined(__SSE2__)
    // Sixteen words at a time where the processor compares eight words in one step.
    const __m128i marker = _mm_set1_epi16(static_cast<int16_t>(LevelRunMarker));
    for (; i + 16 <= count; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 2 * i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 2 * i + 16));
        const __m128i hit = _mm_or_si128(_mm_cmpeq_epi16(a, marker), _mm_cmpeq_epi16(b, marker));
        if (_mm_movemask_epi8(hit) != 0) break;
    }
#endif
    for (; i + 8 <= count; i += 8)
        if (markers(i) | markers(i + 4)) break;
    for (; i + 4 <= count; i += 4)
        if (markers(i)) break;
    for (; i < count; i++)
        if (bytes[2 * i] == 0xFE && bytes[2 * i + 1] == 0xFE) break;
    return i;
}

// Reads the level file at `path`, opened in `mode`, and makes it the level when `apply`.
// `missing` becomes the number of cell values (of either plane) the file does not hold: those
// after its end, and the copies of a run whose count or value the end cut off.
static int16_t ReadLevelFrom(const std::string& path, int mode, bool apply, int32_t& missing) {
    int handle = PlatformOpenFile(path, mode);
    if (handle < 0) return 0;
    uint8_t size[4];
    PlatformSeekFile(handle, LevelWidthField);
    PlatformReadFile(handle, size, 4);
    const int16_t w = static_cast<int16_t>(size[0] | size[1] << 8);
    const int16_t h = static_cast<int16_t>(size[2] | size[3] << 8);
    const int32_t cells = static_cast<int32_t>(w) * h;
    // A size the model cannot hold, or that could not be saved again, is not a level.
    if (w < 1 || h < 1 || cells > MaxLevelCells ||
        PlatformSeekFile(handle, LevelHeaderBytes) != 1) {
        PlatformCloseFile(handle);
        return 0;
    }
    const int32_t padded = PaddedPlaneLength(cells);
    std::vector<int16_t> tiles(static_cast<size_t>(cells) + 1, 0);
    std::vector<int16_t> sprites(static_cast<size_t>(cells) + 1, 0);

    WordReader reader{handle, std::vector<uint8_t>(kReadChunk), 0, 0};
    // Decoded words are numbered from -8: the eight header words 8 to 15 come first and are
    // discarded, then position k < cells is tile cell k, cells to padded - 1 the tile plane's
    // padding (discarded), and padded + i sprite cell i. Reading ends once the last sprite
    // cell is filled, even in the middle of a run.
    const int32_t end = padded + cells;
    int32_t k = -8;
    bool cutRun = false;  // the run being placed lost its count or value to the file's end
    int32_t cutCells = 0; // cell values placed from such a run
    auto place = [&](uint16_t v) {
        if (cutRun && k >= 0 && (k < cells || k >= padded)) cutCells++;
        if (k >= 0) {
            if (k < cells)
                tiles[static_cast<size_t>(k)] = static_cast<int16_t>(v);
            else if (k >= padded)
                sprites[static_cast<size_t>(k - padded)] = static_cast<int16_t>(v);
        }
        return ++k < end;
    };
    bool complete = false;
    while (!complete) {
        // Plain words that lie wholly in the buffer go to their places a stretch at a time,
        // each stretch within one part of the decoded content; a run marker, a word split
        // across two reads and the end of the buffer take the word-by-word path below.
        while (k < end && reader.pos + 2 <= reader.avail) {
            std::vector<int16_t>* plane = nullptr;
            int32_t base = 0, limit = 0;
            if (k < 0) {
                limit = 0;
            } else if (k < cells) {
                plane = &tiles;
                limit = cells;
            } else if (k < padded) {
                limit = padded;
            } else {
                plane = &sprites;
                base = padded;
                limit = end;
            }
            const int32_t stop = std::min(limit - k, (reader.avail - reader.pos) / 2);
            const uint8_t* bytes = reader.buffer.data() + reader.pos;
            const int32_t i = PlainWords(bytes, stop);
            if (plane) {
                int16_t* cell = plane->data() + (k - base);
                // The file's words are little-endian; on a little-endian host they are the
                // plane's words already.
                if constexpr (std::endian::native == std::endian::little) {
                    std::memcpy(cell, bytes, static_cast<size_t>(i) * 2);
                } else {
                    for (int32_t j = 0; j < i; j++)
                        cell[j] = static_cast<int16_t>(bytes[2 * j] | bytes[2 * j + 1] << 8);
                }
            }
            k += i;
            reader.pos += 2 * i;
            if (i < stop) break; // a run marker
        }
        if (k >= end) break;
        bool ok = true;
        uint16_t v = ReadWord(reader, ok);
        if (!ok) break;
        if (v == LevelRunMarker) {
            // Count and value are read as they come: missing bytes are zeros. The count is
            // unsigned, so a run holds up to 65535 copies.
            bool whole = true;
            uint16_t count = ReadWord(reader, whole);
            uint16_t value = whole ? ReadWord(reader, whole) : 0;
            cutRun = !whole;
            for (int32_t i = 0; i < count && !complete; i++)
                complete = !place(value);
            cutRun = false;
        } else {
            complete = !place(v);
        }
    }
    // A read that failed is no end of the file: what came is not the level.
    if (PlatformCloseFile(handle) != 1) return 0;
    const int32_t tilesHeld = std::clamp(k, 0, cells);
    const int32_t spritesHeld = std::clamp(k - padded, 0, cells);
    missing = 2 * cells - tilesHeld - spritesHeld + cutCells;
    if (!apply) return 1;
    LevelWidth = w;
    LevelHeight = h;
    TilePlane.swap(tiles);
    SpritePlane.swap(sprites);
    LevelSaved = 1;
    return 1;
}

int16_t ReadLevelFile(const std::string& path) {
    if (FindFile(path, 0).empty()) return 0;
    int32_t missing = 0;
    return ReadLevelFrom(path, kFileRead, true, missing);
}

int16_t ReadUnlistedLevelFile(const std::string& path) {
    int32_t missing = 0;
    return ReadLevelFrom(path, kFileReadOwn, true, missing);
}

int32_t MissingLevelCells(const std::string& path, bool unlisted) {
    if (!unlisted && FindFile(path, 0).empty()) return -1;
    int32_t missing = 0;
    if (ReadLevelFrom(path, unlisted ? kFileReadOwn : kFileRead, false, missing) != 1) return -1;
    return missing;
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
        if (v == LevelRunMarker) {
            PutWord(out, LevelRunMarker);
            PutWord(out, 1);
        }
        PutWord(out, v);
    }
    for (int32_t i = cells; i < padded; i++)
        PutWord(out, 0);
}

int16_t EncodeLevel(std::vector<uint8_t>& out) {
    const int16_t w = LevelWidth;
    const int16_t h = LevelHeight;
    const int32_t cells = static_cast<int32_t>(w) * h;
    if (w < 1 || h < 1 || cells > MaxLevelCells || TilePlane.size() < static_cast<size_t>(cells) ||
        SpritePlane.size() < static_cast<size_t>(cells))
        return 0;
    const int32_t padded = PaddedPlaneLength(cells);

    out.clear();
    out.reserve(static_cast<size_t>(26 + 4 * padded + 64));
    const uint32_t length = LevelDecodedLength(cells);
    PutWord(out, static_cast<uint16_t>(length & 0xFFFF));
    PutWord(out, static_cast<uint16_t>(length >> 16));
    PutWord(out, static_cast<uint16_t>(w));
    PutWord(out, static_cast<uint16_t>(h));
    PutWord(out, LevelPlaneCount);
    for (int i = 0; i < 4; i++)
        PutWord(out, 0);
    PutWord(out, static_cast<uint16_t>(2 * padded)); // plane size in bytes
    PutWord(out, LevelRunMarker);                    // header words 8 to 15: eight zeros
    PutWord(out, LevelZeroHeaderWords);
    PutWord(out, 0);
    PutPlane(out, TilePlane, cells, padded);
    PutPlane(out, SpritePlane, cells, padded);
    return 1;
}

int16_t WriteLevelFile(const std::string& path) {
    std::vector<uint8_t> out;
    if (EncodeLevel(out) != 1) return 0;

    // A level is only saved under a name the browser lists again: not hidden (a name that is
    // only an extension among them) and not longer than a directory search reports.
    const std::string name = PathFileName(path.substr(path.find_last_of(":/") + 1));
    if (name.empty() || name[0] == '.' || name.size() > DosMaxNameLength) return 0;

    // The platform writes the new content beside the old file and replaces it in one step,
    // so a failed save never destroys the level already on disk.
    if (PlatformSaveFile(path, out.data(), static_cast<int32_t>(out.size())) != 1) return 0;
    LevelSaved = 1;
    return 1;
}
