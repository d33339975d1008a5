// The exit screen on a terminal: the 80x25 text-mode cells (code page 437 characters with
// colour attributes) turned into UTF-8 lines, with ANSI colours when stdout is a terminal.
#pragma once

#include <cstdint>
#include <string>

// The UTF-8 form of one code page 437 character. Codes 1 to 31 and 127 are shown as the
// pictures the text mode draws for them; code 0 shows as a blank, as it does on screen.
std::string Cp437ToUtf8(uint8_t code);

// The ANSI escape sequence that selects the colours of a text-mode attribute byte: bits 0-3
// the foreground (bit 3 bright), bits 4-6 the background, bit 7 blinking.
std::string AnsiAttribute(uint8_t attribute);

// The whole presentation of a text screen: `cellCount` character/attribute pairs from cell 0
// on (80 cells a row; the rest of the screen blank), shown as whole lines of 80 characters,
// each ended by a newline, down to the row above the cursor (or further when the cells go
// further). With `terminal` the screen is cleared first and colours are included, and the
// cursor is moved to (cursorRow, cursorCol) when the lines do not leave it there already.
std::string FormatTextScreen(const uint8_t* cells, int cellCount, int cursorRow, int cursorCol,
                             bool terminal);

// Writes FormatTextScreen to stdout, with colours when stdout is a terminal.
void ShowTextScreenOnStdout(const uint8_t* cells, int cellCount, int cursorRow, int cursorCol);
