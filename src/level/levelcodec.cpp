// The level file codec: a 4-byte decoded length, then 16-bit words run-length coded with the
// marker 0xFEFE (marker, count, value). Decoding accepts runs anywhere; encoding codes only
// the header's run of eight zeros and the value 0xFEFE itself.
#include "level/levelcodec.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "level/level.h"
#include "level/levelformat.h"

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

// The word at byte `at`; bytes past the end read as 0.
static uint16_t WordAt(const uint8_t* bytes, size_t size, size_t at) {
    const uint32_t lo = at < size ? bytes[at] : 0;
    const uint32_t hi = at + 1 < size ? bytes[at + 1] : 0;
    return static_cast<uint16_t>(lo | hi << 8);
}

// How many of the positions first .. first + count - 1 lie in from .. to - 1.
static int32_t Overlap(int32_t first, int32_t count, int32_t from, int32_t to) {
    return std::max(0, std::min(first + count, to) - std::max(first, from));
}

LevelDecodeResult DecodeLevel(const uint8_t* bytes, size_t size, Level& level) {
    LevelDecodeResult result;
    const int16_t w = static_cast<int16_t>(WordAt(bytes, size, LevelWidthField));
    const int16_t h = static_cast<int16_t>(WordAt(bytes, size, LevelHeightField));
    // A size the model cannot hold, or that could not be saved again, is not a level.
    if (w < 1 || h < 1) {
        result.status = kLevelSizeNotPositive;
        return result;
    }
    const int32_t cells = static_cast<int32_t>(w) * h;
    if (cells > MaxLevelCells) {
        result.status = kLevelTooManyCells;
        return result;
    }
    const int32_t padded = PaddedPlaneLength(cells);
    std::vector<int16_t> tiles(static_cast<size_t>(cells) + 1, 0);
    std::vector<int16_t> sprites(static_cast<size_t>(cells) + 1, 0);

    // Decoded words are numbered from -8: the eight header words 8 to 15 come first and are
    // discarded, then position k < cells is tile cell k, cells to padded - 1 the tile plane's
    // padding (discarded), and padded + i sprite cell i. Decoding ends once the last sprite
    // cell is filled, even in the middle of a run; anything after it is never looked at.
    const int32_t end = padded + cells;
    int32_t k = -8;
    int32_t cutCells = 0;
    size_t pos = LevelHeaderBytes;
    while (k < end) {
        // Plain words go to their places a stretch at a time, each stretch within one part of
        // the decoded content. A word the bytes hold only half of ends the file.
        const size_t words = pos < size ? (size - pos) / 2 : 0;
        if (words == 0) break;
        int16_t* plane = nullptr;
        int32_t limit = 0;
        if (k < 0) {
            limit = 0;
        } else if (k < cells) {
            plane = tiles.data() + k;
            limit = cells;
        } else if (k < padded) {
            limit = padded;
        } else {
            plane = sprites.data() + (k - padded);
            limit = end;
        }
        const int32_t stop =
            static_cast<int32_t>(std::min<size_t>(static_cast<size_t>(limit - k), words));
        const uint8_t* at = bytes + pos;
        const int32_t plain = PlainWords(at, stop);
        if (plane) {
            // The file's words are little-endian; on a little-endian host they are the
            // plane's words already.
            if constexpr (std::endian::native == std::endian::little) {
                std::memcpy(plane, at, static_cast<size_t>(plain) * 2);
            } else {
                for (int32_t j = 0; j < plain; j++)
                    plane[j] = static_cast<int16_t>(at[2 * j] | at[2 * j + 1] << 8);
            }
        }
        k += plain;
        pos += 2 * static_cast<size_t>(plain);
        if (plain == stop) continue;

        // A run marker. Count and value are read as they come: missing bytes are zeros. The
        // count is unsigned, so a run holds up to 65535 copies; those past the last sprite
        // cell are never placed.
        const uint16_t count = WordAt(bytes, size, pos + 2);
        const int16_t value = static_cast<int16_t>(WordAt(bytes, size, pos + 4));
        const bool cut = pos + 6 > size;
        pos += 6;
        const int32_t copies = std::min<int32_t>(count, end - k);
        const int32_t tileCount = Overlap(k, copies, 0, cells);
        const int32_t spriteCount = Overlap(k, copies, padded, end);
        if (tileCount > 0) std::fill_n(tiles.data() + std::max(k, 0), tileCount, value);
        if (spriteCount > 0)
            std::fill_n(sprites.data() + (std::max(k, padded) - padded), spriteCount, value);
        // Copies of a value the file cut off are no cells it held.
        if (cut) cutCells += tileCount + spriteCount;
        k += copies;
    }
    const int32_t tilesHeld = std::clamp(k, 0, cells);
    const int32_t spritesHeld = std::clamp(k - padded, 0, cells);
    result.missingCells = (cells - tilesHeld) + (cells - spritesHeld) + cutCells;

    level.width = w;
    level.height = h;
    level.tiles.swap(tiles);
    level.sprites.swap(sprites);
    return result;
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

int16_t EncodeLevel(const Level& level, std::vector<uint8_t>& out) {
    const int16_t w = level.width;
    const int16_t h = level.height;
    const int32_t cells = static_cast<int32_t>(w) * h;
    if (w < 1 || h < 1 || cells > MaxLevelCells ||
        level.tiles.size() < static_cast<size_t>(cells) ||
        level.sprites.size() < static_cast<size_t>(cells))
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
    PutPlane(out, level.tiles, cells, padded);
    PutPlane(out, level.sprites, cells, padded);
    return 1;
}
