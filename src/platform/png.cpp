// Writes 8-bit indexed PNG pictures through libpng: screenshots of the frame buffer with the
// current palette, and the picture sheets of quortool.
#include "platform/png.h"

#include <csetjmp>
#include <cstdio>
#include <png.h>
#include <sys/stat.h>

// Closes the file of a failed write and removes what was written, but only when it is a
// plain file: a device or pipe named as the target (/dev/stdout, say) is never deleted.
static void CloseAndDiscard(std::FILE* f, const std::string& hostPath) {
    struct stat info;
    bool plainFile = fstat(fileno(f), &info) == 0 && S_ISREG(info.st_mode);
    std::fclose(f);
    if (plainFile) std::remove(hostPath.c_str());
}

// Whoever asked for the picture reports a failed write in its own words; libpng's default
// handlers would print a second line of their own beside it.
static void StopOnError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

static void IgnoreWarning(png_structp, png_const_charp) {}

int WriteIndexedPng(const std::string& hostPath, int width, int height, const uint8_t* pixels,
                    const uint8_t (*palette)[3]) {
    if (width <= 0 || height <= 0 || !pixels || !palette) return 0;
    std::FILE* f = std::fopen(hostPath.c_str(), "wb");
    if (!f) return 0;

    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, StopOnError, IgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        CloseAndDiscard(f, hostPath);
        return 0;
    }
    // libpng reports a failed write (a full disk, say) by jumping back here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        CloseAndDiscard(f, hostPath);
        return 0;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The palette holds 6-bit components (0..63); scale them to 8 bits, rounded.
    png_color colours[256];
    for (int i = 0; i < 256; ++i) {
        colours[i].red = Scale6To8(palette[i][0]);
        colours[i].green = Scale6To8(palette[i][1]);
        colours[i].blue = Scale6To8(palette[i][2]);
    }
    png_set_PLTE(png, info, colours, 256);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(pixels + static_cast<size_t>(y) * width));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // The last bytes reach the file only when it is closed; a failure there (a full disk)
    // leaves a cut picture, which goes the same way as any other failed write.
    if (std::fflush(f) != 0) {
        CloseAndDiscard(f, hostPath);
        return 0;
    }
    return std::fclose(f) == 0 ? 1 : 0;
}

static void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
    std::vector<uint8_t>* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

static void FlushNothing(png_structp) {}

int EncodePng(int width, int height, const uint8_t* pixels, const uint8_t (*palette)[3],
              const uint8_t* alpha, std::vector<uint8_t>& out, int scale) {
    out.clear();
    if (width <= 0 || height <= 0 || !pixels || !palette || scale < 1) return 0;
    const size_t outWidth = static_cast<size_t>(width) * static_cast<size_t>(scale);
    const size_t outHeight = static_cast<size_t>(height) * static_cast<size_t>(scale);
    if (outWidth > PNG_USER_WIDTH_MAX || outHeight > PNG_USER_HEIGHT_MAX) return 0;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        return 0;
    }
    // Rows of the colour picture are built here; kept outside the jump so they are freed.
    std::vector<png_byte> row(outWidth * (alpha ? 4 : 1));
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        out.clear();
        return 0;
    }
    png_set_write_fn(png, &out, AppendToVector, FlushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(outWidth), static_cast<png_uint_32>(outHeight),
                 8, alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color colours[256];
    for (int i = 0; i < 256; ++i) {
        colours[i].red = Scale6To8(palette[i][0]);
        colours[i].green = Scale6To8(palette[i][1]);
        colours[i].blue = Scale6To8(palette[i][2]);
    }
    if (!alpha) png_set_PLTE(png, info, colours, 256);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const uint8_t* line = pixels + static_cast<size_t>(y) * static_cast<size_t>(width);
        const uint8_t* lineAlpha =
            alpha ? alpha + static_cast<size_t>(y) * static_cast<size_t>(width) : nullptr;
        if (!alpha && scale == 1) {
            png_write_row(png, const_cast<png_bytep>(line));
            continue;
        }
        png_byte* p = row.data();
        for (int x = 0; x < width; ++x) {
            for (int k = 0; k < scale; ++k) {
                if (!alpha) {
                    *p++ = line[x];
                    continue;
                }
                const png_color& c = colours[line[x]];
                *p++ = c.red;
                *p++ = c.green;
                *p++ = c.blue;
                *p++ = lineAlpha[x];
            }
        }
        for (int k = 0; k < scale; ++k)
            png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return 1;
}
