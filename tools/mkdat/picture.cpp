// Drawing operations on mkdat's pictures.
#include "picture.h"

#include <algorithm>
#include <cstdlib>

Picture NewPicture(int width, int height, uint8_t colour) {
    Picture p;
    p.width = width;
    p.height = height;
    p.pixels.assign(size_t(width) * size_t(height), colour);
    return p;
}

uint8_t GetPixel(const Picture& p, int x, int y) {
    // Reads outside the picture give Clear, so Paste and Outline treat everything beyond the edge
    // as transparent.
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return Clear;
    return p.pixels[size_t(y) * size_t(p.width) + size_t(x)];
}

void SetPixel(Picture& p, int x, int y, uint8_t colour) {
    // Writes outside are dropped, so shapes may be placed partly off the picture and come out
    // clipped.
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return;
    p.pixels[size_t(y) * size_t(p.width) + size_t(x)] = colour;
}

void FillRect(Picture& p, int x, int y, int w, int h, uint8_t colour) {
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++)
            SetPixel(p, i, j, colour);
}

void FrameRect(Picture& p, int x, int y, int w, int h, uint8_t colour) {
    for (int i = x; i < x + w; i++) {
        SetPixel(p, i, y, colour);
        SetPixel(p, i, y + h - 1, colour);
    }
    for (int j = y; j < y + h; j++) {
        SetPixel(p, x, j, colour);
        SetPixel(p, x + w - 1, j, colour);
    }
}

// Integer line drawing with both end points set: err tracks the error in x and y at once (dy is
// kept negative), and each step moves in x, in y or in both. Example (0, 0) to (4, 2): dx 4, dy
// -2, err 2, and the points set are (0, 0), (1, 1), (2, 1), (3, 2), (4, 2).
void Line(Picture& p, int x1, int y1, int x2, int y2, uint8_t colour) {
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        SetPixel(p, x1, y1, colour);
        if (x1 == x2 && y1 == y2) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

void FillEllipse(Picture& p, int x, int y, int w, int h, uint8_t colour) {
    // Pixel centres are tested against the ellipse inscribed in the box, in doubled units
    // so that even and odd sizes both come out symmetric.
    long cx = 2 * x + w, cy = 2 * y + h;
    // Example w = 4 at x = 0: cx = 4, and the pixel centres give px = -3, -1, 1, 3 against radius
    // 4, mirror images about the middle; w = 3 gives -2, 0, 2 against 3.
    long rx = w, ry = h;
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++) {
            long px = 2 * i + 1 - cx, py = 2 * j + 1 - cy;
            if (px * px * ry * ry + py * py * rx * rx <= rx * rx * ry * ry)
                SetPixel(p, i, j, colour);
        }
}

void FillTriangle(Picture& p, int x1, int y1, int x2, int y2, int x3, int y3, uint8_t colour) {
    int minX = std::min({x1, x2, x3}), maxX = std::max({x1, x2, x3});
    int minY = std::min({y1, y2, y3}), maxY = std::max({y1, y2, y3});
    // The cross product of a->b with a->p; its sign says on which side of the edge p lies.
    auto edge = [](long ax, long ay, long bx, long by, long px, long py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    for (int j = minY; j <= maxY; j++)
        for (int i = minX; i <= maxX; i++) {
            long a = edge(x1, y1, x2, y2, i, j), b = edge(x2, y2, x3, y3, i, j),
                 c = edge(x3, y3, x1, y1, i, j);
            // A pixel is inside when all three signs agree either way round, so the points may be
            // given clockwise or anticlockwise; zero counts as inside, so pixels on the edges are
            // filled.
            if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0))
                SetPixel(p, i, j, colour);
        }
}

void Paste(Picture& dst, const Picture& src, int x, int y) {
    for (int j = 0; j < src.height; j++)
        for (int i = 0; i < src.width; i++) {
            // Skipping Clear means colour 255 is never pasted, even where it would be meant as
            // white.
            uint8_t c = GetPixel(src, i, j);
            if (c != Clear) SetPixel(dst, x + i, y + j, c);
        }
}

Picture Mirror(const Picture& p) {
    // Starting from a copy gives m the right size; every pixel is then overwritten from p.
    Picture m = p;
    for (int j = 0; j < p.height; j++)
        for (int i = 0; i < p.width; i++)
            SetPixel(m, p.width - 1 - i, j, GetPixel(p, i, j));
    return m;
}

void Outline(Picture& p, uint8_t colour) {
    // Neighbours are read from an untouched copy, so pixels coloured in this pass don't count as
    // shape and the outline stays one pixel thick instead of spreading; an outline pixel must lie
    // inside the picture, so a shape touching the border gets none on that side.
    Picture src = p;
    for (int j = 0; j < p.height; j++)
        for (int i = 0; i < p.width; i++) {
            if (GetPixel(src, i, j) != Clear) continue;
            if (GetPixel(src, i - 1, j) != Clear || GetPixel(src, i + 1, j) != Clear ||
                GetPixel(src, i, j - 1) != Clear || GetPixel(src, i, j + 1) != Clear)
                SetPixel(p, i, j, colour);
        }
}

void Recolour(Picture& p, uint8_t from, uint8_t to) {
    for (uint8_t& c : p.pixels)
        if (c == from) c = to;
}

void Stamp(Picture& p, int x, int y, std::initializer_list<const char*> rows,
           std::initializer_list<InkKey> keys) {
    int j = 0;
    for (const char* row : rows) {
        // Every key with a matching symbol is applied in turn, so when a symbol is listed twice
        // the last one wins; rows may differ in length.
        for (int i = 0; row[i]; i++)
            for (const InkKey& k : keys)
                if (k.symbol == row[i]) SetPixel(p, x + i, y + j, k.colour);
        j++;
    }
}

uint32_t NextRandom(Random& r) {
    // xorshift32: small, fast and the same on every machine.
    uint32_t x = r.state ? r.state : 0x9E3779B9u;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    r.state = x;
    return x;
}

int RandomBelow(Random& r, int n) {
    // n of zero or less gives 0 without advancing the state.
    return n <= 0 ? 0 : int(NextRandom(r) % uint32_t(n));
}

void VgaColour(int index, int rgb[3]) {
    static const int ega[16][3] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
                                   {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
                                   {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                                   {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
    static const int greys[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
    // The nine hue rings: five steps from the lowest to the highest component each.
    static const int steps[9][5] = {
        {0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63},
        {0, 7, 14, 21, 28},  {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28},
        {0, 4, 8, 12, 16},   {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16}};
    // Index ranges: 0 to 15 the EGA colours, 16 to 31 the greys, 32 to 247 nine rings of 24 hues,
    // 248 to 254 black, 255 white.
    if (index < 16) {
        for (int k = 0; k < 3; k++)
            rgb[k] = ega[index][k];
    } else if (index < 32) {
        rgb[0] = rgb[1] = rgb[2] = greys[index - 16];
    } else if (index < 248) {
        // Example: index 42 gives ring 0 and h = 10, so leg 2 and t = 2: r = hi = 63, g = s[2] =
        // 31, b = lo = 0.
        const int* s = steps[(index - 32) / 24];
        int h = (index - 32) % 24;
        // Round the wheel from blue: red rises, blue falls, green rises, red falls,
        // blue rises, green falls; each leg takes four steps.
        int leg = h / 4, t = h % 4;
        // up climbs s[0] to s[3] and down falls s[4] to s[1]; the next leg takes over at the far
        // end of s, so neighbouring hues differ by one step.
        int up = s[t], down = s[4 - t];
        int lo = s[0], hi = s[4];
        int r = 0, g = 0, b = 0;
        switch (leg) {
        case 0:
            r = up, g = lo, b = hi;
            break;
        case 1:
            r = hi, g = lo, b = down;
            break;
        case 2:
            r = hi, g = up, b = lo;
            break;
        case 3:
            r = down, g = hi, b = lo;
            break;
        case 4:
            r = lo, g = hi, b = up;
            break;
        default:
            r = lo, g = down, b = hi;
            break;
        }
        rgb[0] = r, rgb[1] = g, rgb[2] = b;
    } else if (index < 255) {
        rgb[0] = rgb[1] = rgb[2] = 0;
    } else {
        rgb[0] = rgb[1] = rgb[2] = 63;
    }
}

uint8_t NearestColour(int red, int green, int blue) {
    int best = 0;
    long bestDistance = -1;
    // Stopping before 255 keeps the see-through index out; the strict comparison keeps the lowest
    // index on a tie, so pure black gives 0 rather than 16 or 248.
    for (int i = 0; i < 255; i++) {
        int c[3];
        VgaColour(i, c);
        long d = long(c[0] - red) * (c[0] - red) + long(c[1] - green) * (c[1] - green) +
                 long(c[2] - blue) * (c[2] - blue);
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return uint8_t(best);
}

uint8_t ScaleColour(uint8_t colour, int percent) {
    int c[3];
    VgaColour(colour, c);
    // Components are capped at 63, the top of the 6-bit range, so percentages above 100 saturate.
    auto scale = [&](int v) { return v * percent / 100 > 63 ? 63 : v * percent / 100; };
    return NearestColour(scale(c[0]), scale(c[1]), scale(c[2]));
}
