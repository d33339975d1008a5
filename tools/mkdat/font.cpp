// Reads the font from its text form: 'ink SYMBOL COLOUR' lines, then 'glyph CODE' headers,
// each followed by 8 rows of 8 symbols.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "mkdat.h"

std::string LoadFont(const std::string& path, std::vector<std::vector<uint8_t>>& glyphs) {
    std::ifstream in(path);
    if (!in) return "cannot read " + path;
    int inks[256];
    for (int& i : inks)
        i = -1;
    // '.' is bound to Clear before any ink line and an ink line may not rebind it, so it always
    // gives a transparent pixel.
    inks[uint8_t('.')] = Clear;
    // An empty vector marks a glyph not yet seen, which is how both duplicates and missing glyphs
    // are caught.
    glyphs.assign(128, std::vector<uint8_t>());
    std::string line;
    int lineNo = 0, code = -1, row = 0;
    auto where = [&] { return path + ":" + std::to_string(lineNo) + ": "; };
    while (std::getline(in, line)) {
        lineNo++;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "ink") {
            std::string symbol;
            int colour = -1;
            words >> symbol >> colour;
            if (symbol.size() != 1 || symbol == "." || colour < 0 || colour > 255)
                return where() + "an ink needs one symbol other than '.' and a colour 0..255";
            inks[uint8_t(symbol[0])] = colour;
        } else if (word == "glyph") {
            // A new header first checks that the glyph before it received all 8 rows.
            if (code >= 0 && row != 8)
                return where() + "glyph " + std::to_string(code) + " needs 8 rows";
            code = -1;
            words >> code;
            if (code < 0 || code > 127) return where() + "glyph codes run from 0 to 127";
            if (!glyphs[size_t(code)].empty())
                return where() + "glyph " + std::to_string(code) + " appears twice";
            // Braced initialisation makes a vector holding the two bytes 8 and 8, the width and
            // height; the 64 pixels are appended after them, for 66 bytes in all.
            glyphs[size_t(code)] = {8, 8};
            row = 0;
        } else {
            // Pixel rows before the first header, or after a glyph's eighth row, are refused.
            if (code < 0 || row >= 8) return where() + "a pixel row outside a glyph";
            if (line.size() != 8) return where() + "a glyph row needs 8 pixels";
            for (char c : line) {
                int ink = inks[uint8_t(c)];
                if (ink < 0) return where() + "no ink is declared for '" + std::string(1, c) + "'";
                glyphs[size_t(code)].push_back(uint8_t(ink));
            }
            row++;
        }
    }
    if (code >= 0 && row != 8) return path + ": glyph " + std::to_string(code) + " needs 8 rows";
    // 66 = 2 size bytes + 8 x 8 pixels; a code that never had a header still has size 0.
    for (int c = 0; c < 128; c++)
        if (glyphs[size_t(c)].size() != 66)
            return path + ": glyph " + std::to_string(c) + " is missing";
    return "";
}
