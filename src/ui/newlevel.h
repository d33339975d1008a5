// The New Level command and its size dialog.
#pragma once

#include <cstdint>
#include <string>

int16_t NewLevel();
// Asks an inside width and height in a box titled `title`, offering `width` and `height`;
// with 1, they hold the sizes typed, border included.
int16_t AskLevelSize(int16_t& width, int16_t& height, const char* title = "  NEW LEVEL");

// The value of a size field's text: the decimal number at its start (optional sign, digits,
// optional decimal point and exponent), rounded to the nearest whole number with an exact
// half going to the even neighbour; 0 when the text does not begin with a number. The result
// may lie far outside 16 bits (9E9), so it is kept as a double.
double FieldValue(const std::string& text);
