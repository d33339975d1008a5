// Reading and writing whole PNG pictures for the tests that look at screenshots: as RGB
// pixels to compare colours, or as palette indices with their colour map to scale them.
#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pngs {

// A picture as indices into a colour map of RGB triples.
struct Indexed {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> colourMap; // 3 bytes an entry
};

// The colours of a picture, 3 bytes a pixel, row by row. False when it cannot be read.
inline bool ReadRgb(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgb) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    rgb.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
    width = int(image.width);
    height = int(image.height);
    return true;
}

inline bool ReadIndexed(const std::string& path, Indexed& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB_COLORMAP;
    picture.pixels.assign(PNG_IMAGE_SIZE(image), 0);
    picture.colourMap.assign(PNG_IMAGE_COLORMAP_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, picture.colourMap.data()))
        return false;
    picture.colourMap.resize(size_t(image.colormap_entries) * 3);
    picture.width = int(image.width);
    picture.height = int(image.height);
    return true;
}

inline bool WriteIndexed(const std::string& path, const Indexed& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.width);
    image.height = png_uint_32(picture.height);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = png_uint_32(picture.colourMap.size() / 3);
    return png_image_write_to_file(&image, path.c_str(), 0, picture.pixels.data(), 0,
                                   picture.colourMap.data()) != 0;
}

// The colours of an indexed picture, as ReadRgb gives them.
inline std::vector<uint8_t> Colours(const Indexed& picture) {
    std::vector<uint8_t> rgb;
    rgb.reserve(picture.pixels.size() * 3);
    for (uint8_t p : picture.pixels)
        for (int c = 0; c < 3; c++)
            rgb.push_back(size_t(p) * 3 + c < picture.colourMap.size()
                              ? picture.colourMap[size_t(p) * 3 + c]
                              : 0);
    return rgb;
}

} // namespace pngs
