// Writing 8-bit indexed PNG pictures (screenshots, sheets) through libpng.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes width x height palette indices as an 8-bit indexed PNG at the host path. The 256
// palette entries are 6-bit values, each written as v * 255 / 63, rounded. Returns 1 on
// success, 0 when the file cannot be written.
int WriteIndexedPng(const std::string& hostPath, int width, int height, const uint8_t* pixels,
                    const uint8_t (*palette)[3]);

// A palette value of the display (6 bits, 0..63) as an 8-bit colour value, v x 255 / 63
// rounded. Only 6 bits reach the display, so a larger value counts as 63.
inline uint8_t Scale6To8(uint8_t v) {
    return static_cast<uint8_t>(((v > 63 ? 63 : v) * 255 + 31) / 63);
}

// Encodes a PNG picture in memory into `out`, for callers that save the file whole. Without
// `alpha` it is an 8-bit indexed picture with the 256 palette entries scaled as above; with
// `alpha` (one byte a pixel, 0 transparent .. 255 opaque) it is 8-bit red, green, blue and
// alpha, each pixel's colour taken from the palette. Every pixel becomes a square of `scale`
// x `scale` pixels (nearest neighbour). Returns 1 on success, else 0.
int EncodePng(int width, int height, const uint8_t* pixels, const uint8_t (*palette)[3],
              const uint8_t* alpha, std::vector<uint8_t>& out, int scale = 1);
