// Writing 8-bit indexed PNG pictures (screenshots, sheets) through libpng.
#pragma once

#include <cstdint>
#include <string>

// Writes width x height palette indices as an 8-bit indexed PNG at the host path. The 256
// palette entries are 6-bit values, each written as v * 255 / 63, rounded. Returns 1 on
// success, 0 when the file cannot be written.
int WriteIndexedPng(const std::string& hostPath, int width, int height, const uint8_t* pixels,
                    const uint8_t (*palette)[3]);
