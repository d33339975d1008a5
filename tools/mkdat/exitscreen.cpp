// Reads the exit screen from its two text sources: the characters as UTF-8 text and a colour
// map in which each cell's key stands for a text-mode attribute (background * 16 + ink).
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "cp437.h"
#include "mkdat.h"

static const int Columns = 80, Rows = 23;

std::string LoadExitScreen(const std::string& textPath, const std::string& coloursPath,
                           std::vector<uint8_t>& cells) {
    // Each of the 80 x 23 cells takes two bytes, the character at the even offset and its
    // attribute at the odd one, 3680 bytes in all; zeroing them first leaves every attribute 0
    // until the colour map fills it.
    cells.assign(size_t(Columns * Rows * 2), 0);
    std::ifstream text(textPath);
    if (!text) return "cannot read " + textPath;
    std::string line, codes;
    int row = 0;
    while (std::getline(text, line)) {
        // Dropping a trailing carriage return lets files with CRLF line endings through; otherwise
        // it would be converted as one more character.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The row check comes before conversion, so a 24th line is refused even when it is blank.
        if (row >= Rows) return textPath + ": more than 23 lines";
        if (!Utf8LineToCp437(line, codes))
            return textPath + ":" + std::to_string(row + 1) + ": not code page 437 text";
        if (codes.size() > size_t(Columns))
            return textPath + ":" + std::to_string(row + 1) + ": longer than 80 characters";
        // Lines may end early; the rest of the row is blank.
        codes.resize(size_t(Columns), ' ');
        for (int col = 0; col < Columns; col++)
            cells[size_t(2 * (row * Columns + col))] = uint8_t(codes[size_t(col)]);
        row++;
    }
    // Rows the text never reached are filled with spaces, so the text may have fewer than 23
    // lines; the colour map below may not.
    for (; row < Rows; row++)
        for (int col = 0; col < Columns; col++)
            cells[size_t(2 * (row * Columns + col))] = ' ';

    std::ifstream colours(coloursPath);
    if (!colours) return "cannot read " + coloursPath;
    // Maps a key character to its attribute, with -1 for a key not yet declared.
    int attributes[256];
    for (int& a : attributes)
        a = -1;
    int lineNo = 0;
    row = 0;
    while (std::getline(colours, line)) {
        lineNo++;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string where = coloursPath + ":" + std::to_string(lineNo) + ": ";
        // Key lines may come anywhere, even between rows; only rows read after them see the key,
        // and declaring a symbol again replaces its attribute.
        if (line.rfind("key ", 0) == 0) {
            std::istringstream words(line.substr(4));
            std::string symbol, hex;
            words >> symbol >> hex;
            unsigned long value = 256;
            char* end = nullptr;
            if (hex.size() == 2) value = std::strtoul(hex.c_str(), &end, 16);
            // When hex is not two characters, end is still null, and when a character is not a hex
            // digit, end stops short; both cases fall back to 256 and fail the range check.
            // Example: 'key r 4F' gives 79, background 4 and ink 15.
            if (end != hex.c_str() + 2) value = 256;
            if (symbol.size() != 1 || value > 255)
                return where + "a key needs one symbol and a two-digit hexadecimal attribute";
            attributes[uint8_t(symbol[0])] = int(value);
            continue;
        }
        if (line.empty() || line[0] == ';') continue;
        if (row >= Rows) return where + "more than 23 rows of colours";
        if (line.size() != size_t(Columns)) return where + "a row of colours needs 80 keys";
        for (int col = 0; col < Columns; col++) {
            int a = attributes[uint8_t(line[size_t(col)])];
            if (a < 0) return where + "undeclared colour key '" + line.substr(size_t(col), 1) + "'";
            cells[size_t(2 * (row * Columns + col) + 1)] = uint8_t(a);
        }
        row++;
    }
    if (row != Rows) return coloursPath + ": needs 23 rows of colours";
    return "";
}
