// The list selector, the one-line text field, the message box and the wait box.
#pragma once

#include <cstdint>
#include <string>

int16_t SelectItem(int16_t col, int16_t row, int16_t count, int16_t start);
std::string EditText(std::string& text, int16_t maxLength, int16_t col, int16_t row);
std::string ShowMessage(const std::string& message);
// A framed one-line box centred on row 12. It returns at once and leaves the box on the
// screen; the caller puts the screen text back when its work is done.
void ShowWaitBox(const std::string& text);
