// The picture behind the main menu: a small stage with red curtains, centred over the menu
// frame. The menu's backdrop colour 4 is the curtain's own cloth, so the picture fades into it
// wherever it ends, and the frame stands on the stage like a playbill between the curtains.
#include "mkdat.h"

// The picture is drawn at pixel (1, 0); the menu frame covers screen columns 72 to 239 and
// rows 40 to 159. Its area stays below 32768 pixels, so it is 255 x 128.
static const int Width = 255, Height = 128;
// The frame's middle column, screen x 156, in picture coordinates.
static const int FrameMiddle = 155;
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

// A curtain between x1 and x2 whose folds melt into the plain cloth below row fadeFrom.
static void Curtain(Picture& p, int x1, int x2, int period, int fadeFrom) {
    for (int y = 0; y < p.height; y++)
        for (int x = x1; x <= x2; x++) {
            int level = y < fadeFrom ? 16 : 16 - (y - fadeFrom) * 16 / (p.height - fadeFrom);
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

// The stage: a valance of swags on a golden rail, with a narrow curtain on each side of the
// menu frame. It is drawn for its left half and mirrored, so that it stands exactly centred
// over the frame whatever the picture's own width.
static const int StageWidth = 199, StageMiddle = 99, SwagWidth = 28;

static Picture Stage() {
    Picture p = NewPicture(StageWidth, Height, Cloth);
    // The side curtain, gathered by a golden rope with a tassel on its outer side.
    Curtain(p, 0, 14, 8, 84);
    for (int x = 0; x <= 14; x++) {
        int y = 98 - x / 4;
        FillRect(p, x, y, 1, 3, Gold);
        SetPixel(p, x, y, GoldLight);
        SetPixel(p, x, y + 2, GoldDark);
    }
    Tassel(p, 2, 100);
    // Swags centred on the middle, each one hanging from the rail and trimmed with a fringe.
    FillRect(p, 0, 0, StageMiddle + 1, 14, ClothDark);
    for (int centre = StageMiddle; centre + SwagWidth / 2 >= 0; centre -= SwagWidth) {
        int x = centre - SwagWidth / 2;
        FillEllipse(p, x, -14, SwagWidth + 1, 42, ClothLight);
        FillEllipse(p, x + 3, -14, SwagWidth - 5, 36, Cloth);
        FillEllipse(p, x + 6, -14, SwagWidth - 11, 28, ClothLight);
        FillEllipse(p, x + 8, -14, SwagWidth - 15, 21, ClothShine);
        FillEllipse(p, x + 10, -14, SwagWidth - 19, 17, ClothLight);
    }
    for (int x = 0; x <= StageMiddle; x++) {
        int local = (StageMiddle - x + SwagWidth / 2) % SwagWidth - SwagWidth / 2;
        int y = 28 - (local * local) / 16;
        if (y < 14) y = 14;
        SetPixel(p, x, y, GoldLight);
        SetPixel(p, x, y + 1, Gold);
        if (x % 2 == 1) FillRect(p, x, y + 2, 1, 3, Gold);
        if (x % 2 == 0) SetPixel(p, x, y + 2, GoldDark);
    }
    // Tassels where two swags meet, and the rail with a round finial at its end.
    for (int x = StageMiddle - SwagWidth / 2; x >= 0; x -= SwagWidth)
        Tassel(p, x, 10);
    FillRect(p, 2, 0, StageMiddle, 3, GoldDark);
    FillRect(p, 2, 1, StageMiddle, 1, Gold);
    FillEllipse(p, 0, 0, 5, 4, Gold);
    SetPixel(p, 1, 1, GoldLight);
    // The right half is the left one in a mirror.
    for (int y = 0; y < Height; y++)
        for (int x = StageMiddle + 1; x < StageWidth; x++)
            SetPixel(p, x, y, GetPixel(p, StageWidth - 1 - x, y));
    return p;
}

Picture MakeMenuPicture() {
    // Outside the stage the picture is the plain cloth of the menu's backdrop, so its left
    // part matches the backdrop right of the picture and the stage stands alone.
    Picture p = NewPicture(Width, Height, Cloth);
    Paste(p, Stage(), FrameMiddle - StageMiddle, 0);
    // A golden crown above the middle of the frame.
    Picture crown = NewPicture(35, 22, Clear);
    FillRect(crown, 1, 10, 33, 10, Gold);
    FillTriangle(crown, 1, 10, 1, 1, 9, 10, Gold);
    FillTriangle(crown, 9, 10, 17, 0, 25, 10, Gold);
    FillTriangle(crown, 25, 10, 33, 1, 33, 10, Gold);
    FillRect(crown, 1, 11, 33, 2, GoldLight);
    FillRect(crown, 1, 18, 33, 2, GoldDark);
    for (int k = 0; k < 3; k++) {
        int x = 6 + 10 * k;
        FillEllipse(crown, x + 1, 13, 4, 4, k == 1 ? 32 : 40);
        SetPixel(crown, x + 2, 14, 15);
    }
    FillEllipse(crown, 0, 0, 3, 3, GoldLight);
    FillEllipse(crown, 16, 0, 3, 3, GoldLight);
    FillEllipse(crown, 32, 0, 3, 3, GoldLight);
    Outline(crown, ClothDeep);
    Paste(p, crown, FrameMiddle - 17, 8);
    return p;
}
