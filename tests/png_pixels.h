// Reading any PNG picture as 8-bit red, green, blue and alpha, for tests that compare
// pictures by their colours (our own indexed PNGs, Tiled's truecolour ones).
#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "screen/screen.h"

struct RgbaPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba; // 4 bytes a pixel, row by row
    bool ok() const { return width > 0 && height > 0; }
    uint32_t At(int x, int y) const {
        const uint8_t* p =
            &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) *
                  4];
        return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
               static_cast<uint32_t>(p[2]) << 8 | p[3];
    }
};

inline RgbaPicture ReadRgba(const std::string& path) {
    RgbaPicture picture;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.swap(pixels);
    return picture;
}

// Palette index `index` of the current palette as the PNGs show it: 6-bit components scaled
// to 8 bits, rounded, fully opaque.
inline uint32_t PaletteRgba(uint8_t index) {
    auto scale = [](uint8_t v) {
        return static_cast<uint32_t>((std::min<int>(v, 63) * 255 + 31) / 63);
    };
    return scale(Palette[index][0]) << 24 | scale(Palette[index][1]) << 16 |
           scale(Palette[index][2]) << 8 | 0xFF;
}
