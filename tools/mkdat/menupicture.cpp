// The picture behind the main menu: a stage with red curtains. The menu's backdrop colour 4 is
// the curtain's own cloth, so the picture fades into it wherever it ends, and the menu frame
// stands on the stage like a playbill between the curtains.
#include "mkdat.h"

// The picture is drawn at pixel (1, 0); the menu frame covers screen columns 72 to 239 and
// rows 40 to 159. Its area stays below 32768 pixels, so it is 255 x 128.
static const int Width = 255, Height = 128;
static const uint8_t Cloth = 4, ClothDark = 112, ClothDeep = 184, ClothLight = 40, ClothShine = 12,
                     Gold = 43, GoldLight = 44, GoldDark = 115;

// Vertical folds: bands of light and shade that repeat every `period` pixels.
static uint8_t FoldColour(int x, int period) {
    int phase = ((x % period) + period) % period;
    int quarter = period / 4;
    if (phase < quarter) return ClothDeep;
    if (phase < 2 * quarter) return ClothDark;
    if (phase < 3 * quarter) return Cloth;
    if (phase == 3 * quarter + 1) return ClothShine;
    return ClothLight;
}

// Ordered dither, so that folds melt into the plain cloth below them.
static bool DitherKeeps(int x, int y, int level16) {
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return bayer[y % 4][x % 4] < level16;
}

// Folds between x1 and x2 that melt into the plain cloth below row fadeFrom and, for the
// curtain that the picture's right edge cuts, right of column fadeRight.
static void Curtain(Picture& p, int x1, int x2, int period, int fadeFrom, int fadeRight) {
    for (int y = 0; y < Height; y++)
        for (int x = x1; x <= x2; x++) {
            int level = y < fadeFrom ? 16 : 16 - (y - fadeFrom) * 16 / (Height - fadeFrom);
            if (x > fadeRight) level = level * (x2 + 1 - x) / (x2 + 1 - fadeRight);
            if (DitherKeeps(x, y, level)) SetPixel(p, x, y, FoldColour(x - x1, period));
        }
}

static void Tassel(Picture& p, int x, int y) {
    Line(p, x, y, x, y + 4, GoldDark);
    FillEllipse(p, x - 2, y + 4, 5, 4, Gold);
    FillRect(p, x - 2, y + 7, 5, 5, Gold);
    for (int k = -2; k <= 2; k += 2)
        Line(p, x + k, y + 8, x + k, y + 11, GoldDark);
    SetPixel(p, x - 1, y + 5, GoldLight);
}

Picture MakeMenuPicture() {
    Picture p = NewPicture(Width, Height, Cloth);
    // Side curtains, gathered by golden ropes.
    Curtain(p, 0, 62, 12, 80, 62);
    Curtain(p, 239, 254, 8, 80, 246);
    for (int x = 0; x < 63; x++) {
        int y = 92 + (x * x) / 300;
        FillRect(p, x, y, 1, 3, Gold);
        SetPixel(p, x, y, GoldLight);
        SetPixel(p, x, y + 2, GoldDark);
    }
    Tassel(p, 62, 94 + 62 * 62 / 300);
    // The valance: a row of swags across the top with a golden fringe. Eight swags of 32
    // pixels fill the picture's width, so the last one ends whole at its right edge.
    FillRect(p, 0, 0, Width, 14, ClothDark);
    for (int x = -1; x < Width; x += 32) {
        FillEllipse(p, x, -14, 32, 44, ClothLight);
        FillEllipse(p, x + 3, -14, 26, 38, Cloth);
        FillEllipse(p, x + 6, -14, 20, 30, ClothLight);
        FillEllipse(p, x + 9, -14, 14, 22, ClothShine);
        FillEllipse(p, x + 11, -14, 10, 18, ClothLight);
    }
    for (int x = 0; x < Width; x++) {
        // The fringe follows the lower edge of each swag.
        int local = ((x + 1) % 32) - 16;
        int y = 29 - (local * local) / 18;
        if (y < 14) y = 14;
        SetPixel(p, x, y, GoldLight);
        SetPixel(p, x, y + 1, Gold);
        if (x % 2 == 0) FillRect(p, x, y + 2, 1, 3, Gold);
        if (x % 2 == 1) SetPixel(p, x, y + 2, GoldDark);
    }
    FillRect(p, 0, 0, Width, 3, GoldDark);
    FillRect(p, 0, 1, Width, 1, Gold);
    for (int x = 16; x < Width; x += 32)
        Tassel(p, x, 12);
    // A golden crown above the middle of the frame (screen x 156, picture x 155).
    Picture crown = NewPicture(34, 22, Clear);
    FillRect(crown, 1, 10, 32, 10, Gold);
    FillTriangle(crown, 1, 10, 1, 1, 9, 10, Gold);
    FillTriangle(crown, 8, 10, 16, 0, 24, 10, Gold);
    FillTriangle(crown, 25, 10, 32, 1, 32, 10, Gold);
    FillRect(crown, 1, 11, 32, 2, GoldLight);
    FillRect(crown, 1, 18, 32, 2, GoldDark);
    for (int k = 0; k < 3; k++) {
        int x = 6 + 10 * k;
        FillEllipse(crown, x, 13, 4, 4, k == 1 ? 32 : 40);
        SetPixel(crown, x + 1, 14, 15);
    }
    FillEllipse(crown, 0, 0, 3, 3, GoldLight);
    FillEllipse(crown, 15, 0, 3, 3, GoldLight);
    FillEllipse(crown, 31, 0, 3, 3, GoldLight);
    Outline(crown, ClothDeep);
    Paste(p, crown, 155 - 17, 8);
    return p;
}
