// Reading PNG pictures through libpng and mapping their colours onto the editor's palette, so
// that a user can bring pictures drawn in any paint program.
#include "png_read.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <map>

#include "tool_input.h"

static uint8_t To8(uint8_t v6) {
    return uint8_t((v6 * 255 + 31) / 63);
}

static uint8_t Nearest(const uint8_t (*palette)[3], int r, int g, int b,
                       std::map<uint32_t, uint8_t>& cache) {
    uint32_t key = uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    int best = 0;
    long bestDistance = -1;
    // Entry 255 is left out: it is see-through in sprites, and white is also entry 15.
    for (int i = 0; i < 255; i++) {
        long dr = To8(palette[i][0]) - r, dg = To8(palette[i][1]) - g, db = To8(palette[i][2]) - b;
        long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    cache[key] = uint8_t(best);
    return uint8_t(best);
}

// libpng reports problems through these instead of printing them, so that quortool says what
// is wrong in its own single line.
static void KeepError(png_structp png, png_const_charp message) {
    char* kept = static_cast<char*>(png_get_error_ptr(png));
    std::snprintf(kept, 128, "%s", message);
    png_longjmp(png, 1);
}

static void IgnoreWarning(png_structp, png_const_charp) {}

// The picture's bytes, read by libpng from memory.
struct PngBytes {
    const std::vector<uint8_t>* bytes;
    size_t at;
};

static void ReadFromBytes(png_structp png, png_bytep out, png_size_t length) {
    PngBytes* source = static_cast<PngBytes*>(png_get_io_ptr(png));
    if (length > source->bytes->size() - source->at) png_error(png, "the file ends too early");
    std::memcpy(out, source->bytes->data() + source->at, length);
    source->at += length;
}

std::string ReadPngAsIndices(const std::string& path, const uint8_t (*palette)[3], int& width,
                             int& height, std::vector<uint8_t>& pixels) {
    // The whole file is read first, through the one reader of every input, which holds the
    // bound on its size; libpng then reads from memory.
    std::vector<uint8_t> file;
    const std::string problem = ToolReadInput(path, file);
    if (!problem.empty()) return path + ": " + problem;
    if (file.size() < 8 || png_sig_cmp(file.data(), 0, 8) != 0) return path + ": not a PNG picture";
    char damage[128] = "";
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, damage, KeepError, IgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_read_struct(&png, &info, nullptr);
        return path + ": cannot be read";
    }
    // Everything that owns memory is declared before the jump point, so that a damaged
    // picture that makes libpng jump back skips no destructor.
    std::vector<png_byte> data;
    std::vector<png_bytep> rows;
    std::map<uint32_t, uint8_t> cache;
    PngBytes source{&file, 8};
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return path + ": damaged PNG picture (" + damage + ")";
    }
    png_set_read_fn(png, &source, ReadFromBytes);
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    int colourType = png_get_color_type(png, info);
    int depth = png_get_bit_depth(png, info);
    if (w > 4096 || h > 4096) {
        png_destroy_read_struct(&png, &info, nullptr);
        return path + ": larger than any picture of a data file";
    }

    // What each palette entry of an indexed picture stands for.
    bool indexed = colourType == PNG_COLOR_TYPE_PALETTE;
    uint8_t entryIndex[256] = {};
    if (indexed) {
        png_colorp entries = nullptr;
        int count = 0;
        png_get_PLTE(png, info, &entries, &count);
        png_bytep alpha = nullptr;
        int alphaCount = 0;
        png_color_16p unusedColour = nullptr;
        if (png_get_valid(png, info, PNG_INFO_tRNS))
            png_get_tRNS(png, info, &alpha, &alphaCount, &unusedColour);
        for (int i = 0; i < count && i < 256; i++) {
            const png_color& e = entries[i];
            bool seeThrough = i < alphaCount && alpha[i] < 128;
            if (seeThrough)
                entryIndex[i] = 255;
            else if (e.red == To8(palette[i][0]) && e.green == To8(palette[i][1]) &&
                     e.blue == To8(palette[i][2]))
                entryIndex[i] = uint8_t(i);
            else
                entryIndex[i] = Nearest(palette, e.red, e.green, e.blue, cache);
        }
        if (depth < 8) png_set_packing(png);
    } else {
        // Everything else is read as 8-bit red, green, blue and alpha.
        if (depth == 16) png_set_strip_16(png);
        if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
            png_set_gray_to_rgb(png);
        if (depth < 8) png_set_expand(png);
        if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
        if (!(colourType & PNG_COLOR_MASK_ALPHA)) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    size_t rowBytes = png_get_rowbytes(png, info);
    data.assign(rowBytes * h, 0);
    rows.assign(h, nullptr);
    for (png_uint_32 y = 0; y < h; y++)
        rows[y] = data.data() + y * rowBytes;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);

    width = int(w);
    height = int(h);
    pixels.assign(size_t(w) * h, 0);
    for (png_uint_32 y = 0; y < h; y++)
        for (png_uint_32 x = 0; x < w; x++) {
            size_t at = size_t(y) * w + x;
            if (indexed) {
                pixels[at] = entryIndex[rows[y][x]];
            } else {
                const png_byte* p = rows[y] + 4 * x;
                pixels[at] = p[3] < 128 ? 255 : Nearest(palette, p[0], p[1], p[2], cache);
            }
        }
    return "";
}
