// The names text the data file is built from (data/names.txt), for the tests of what the
// shipped names, classes, mirror pairs and material rules say.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

inline std::string ShippedNamesText() {
    std::ifstream file(std::string(TEST_SOURCE_DIR) + "/../data/names.txt");
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
