// Indexed PNG writing.
#include "platform/png.h"

int WriteIndexedPng(const std::string&, int, int, const uint8_t*, const uint8_t (*)[3]) {
    return 0;
}
