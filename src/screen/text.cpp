// Text and frames on the 40x25 grid of 8x8 cells, and ScreenText, the record of the character
// last drawn in each cell that dialogs copy on opening and repaint from on closing.
#include "screen/text.h"

#include <cstring>

#include "screen/glyphs.h"
#include "screen/images.h"
#include "screen/screen.h"

std::string ScreenText(1000, ' ');

constexpr int32_t TextColumns = 40;
constexpr int32_t TextRows = 25;

// Glyphs are drawn opaque, so every cell is repainted completely. A string longer than the
// rest of its row carries on at column 0 of the next one; whatever would land below the last
// row is neither drawn nor recorded. Codes above 127 have no glyph and count as blanks.
void DrawText(const std::string& text, int16_t col, int16_t row) {
    int32_t x = col * 8;
    int32_t y = row * 8;
    for (char ch : text) {
        uint8_t code = static_cast<uint8_t>(ch);
        if (code > 127) code = 32;
        const uint8_t* glyph = GlyphImages[code];
        if (glyph[0] == 8 && glyph[1] == 8 && x >= 0 && y >= 0 && x + 8 <= ScreenWidth &&
            y + 8 <= ScreenHeight) {
            // A whole glyph in a whole cell, the case of nearly every character: its eight
            // rows go straight to the screen, which makes a repaint of all 1000 cells cheap.
            uint8_t* screen = ScreenPixels + y * ScreenWidth + x;
            for (int32_t r = 0; r < 8; r++)
                std::memcpy(screen + r * ScreenWidth, glyph + 2 + r * 8, 8);
        } else {
            DrawImageBounded(static_cast<int16_t>(x), static_cast<int16_t>(y), glyph, 66, -1);
        }
        int32_t cellCol = x / 8;
        int32_t cellRow = y / 8;
        if (x >= 0 && y >= 0 && cellCol < TextColumns && cellRow < TextRows) {
            ScreenText[static_cast<size_t>(cellRow * TextColumns + cellCol)] =
                static_cast<char>(code);
        }
        x += 8;
        if (x >= ScreenWidth) {
            x %= ScreenWidth;
            y += 8;
            if (y / 8 >= TextRows) return;
        }
    }
}

void DrawGlyphs(const Surface& surface, const std::string& text, int32_t x, int32_t y) {
    for (char ch : text) {
        if (x >= surface.width) return;
        uint8_t code = static_cast<uint8_t>(ch);
        if (code > 127) code = 32;
        DrawImageBounded(surface, x, y, GlyphImages[code], DatGlyphRecordSize, -1);
        x += 8;
    }
}

// Corners 23, 25, 28, 30; top and bottom edges 24 and 29; left and right edges 26 and 27;
// the interior is blanked.
void DrawFrame(int16_t col, int16_t row, int16_t width, int16_t height) {
    if (width < 2 || height < 2) return;
    size_t inner = static_cast<size_t>(width - 2);
    DrawText(GlyphFrameTopLeft + std::string(inner, GlyphFrameTop) + GlyphFrameTopRight, col, row);
    std::string middle = GlyphFrameLeft + std::string(inner, ' ') + GlyphFrameRight;
    for (int32_t r = 1; r < height - 1; r++) {
        DrawText(middle, col, static_cast<int16_t>(row + r));
    }
    DrawText(GlyphFrameBottomLeft + std::string(inner, GlyphFrameBottom) + GlyphFrameBottomRight,
             col, static_cast<int16_t>(row + height - 1));
}

void RestoreScreen(const std::string& saved) {
    DrawText(saved, 0, 0);
}

void ClearScreen() {
    FillBox(0, 0, ScreenWidth - 1, ScreenHeight - 1, 15);
    ScreenText.assign(1000, ' ');
}

int32_t HalfRoundedToEven(int32_t n) {
    int32_t low = n >= 0 ? n / 2 : -((-n + 1) / 2); // floor(n / 2)
    if (n % 2 == 0) return low;
    return low % 2 == 0 ? low : low + 1;
}
