// The list selector, the one-line text field and the message box.
#pragma once

#include <cstdint>
#include <string>

int16_t SelectItem(int16_t col, int16_t row, int16_t count, int16_t start);
std::string EditText(std::string& text, int16_t maxLength, int16_t col, int16_t row);
std::string ShowMessage(const std::string& message);
