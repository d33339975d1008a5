// Reading PNG pictures into palette indices of the editor's palette.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads the PNG at `path` as width x height palette indices. An indexed picture whose palette
// entry i is exactly `palette` entry i keeps index i; every other colour becomes the nearest
// colour of `palette` (entries 0 to 254), and a see-through pixel becomes 255. Returns "" or
// what went wrong.
std::string ReadPngAsIndices(const std::string& path, const uint8_t (*palette)[3], int& width,
                             int& height, std::vector<uint8_t>& pixels);
