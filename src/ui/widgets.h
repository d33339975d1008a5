// The list selector, the one-line text field, the message box and the wait box.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

// A left click on an item chooses it, as Enter on it would; a right click moves the pointer
// onto it. An item reaches from the pointer's column to the frame around the list.
int16_t SelectItem(int16_t col, int16_t row, int16_t count, int16_t start);
// `offered`, when given and true, marks the text as offered, the way a dialog offers a
// selected text: it is shown highlighted, the first printable key replaces it and a first
// Backspace keeps it and removes its last character; either key clears the flag. Keys that
// end the input leave the flag as it is. With `mouse`, a click or a turn of the wheel ends
// the input too: "" is returned and the event is in `mouse`. With `lettersLeave`, a letter
// typed while the text is still offered ends the input and is returned, untaken, for a
// caller that reads letters as something else than the field's text.
std::string EditText(std::string& text, int16_t maxLength, int16_t col, int16_t row,
                     bool* offered = nullptr, MouseEvent* mouse = nullptr,
                     bool lettersLeave = false);
// A framed box centred on row 12, with `message` on that row and, when given, `second` on the
// row below; waits for a key with the pointer after the last line, puts the screen text back
// and returns the key.
std::string ShowMessage(const std::string& message, const std::string& second = "");
// A framed one-line box centred on row 12. It returns at once and leaves the box on the
// screen; the caller puts the screen text back when its work is done.
void ShowWaitBox(const std::string& text);
