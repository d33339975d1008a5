// Painters of single 16 x 16 tiles. Every painter starts from a plain background so that
// things stand on the tile set's own empty colour, and outlines shapes in a dark colour so
// that they read clearly at the editor's small size.
#include "tileart.h"

#include <cstdlib>

// Colour index used for the outlines, shadows and dark marks of most sprites, so every sprite
// shares one outline colour.
static const uint8_t Black = 0;

// Fills every pixel of a new 16 x 16 picture with the colour; nearly every painter below begins
// from this and then draws over it.
Picture Plain(uint8_t colour) {
    return NewPicture(16, 16, colour);
}

// Shades a filled rectangle: light top and left, dark bottom and right.
static void Bevel(Picture& p, int x, int y, int w, int h, uint8_t light, uint8_t dark) {
    // Only the one-pixel border is drawn, and the interior is left as it was. The vertical pass
    // runs second, so the top-right corner ends up dark and the bottom-left corner ends up light.
    for (int i = x; i < x + w; i++) {
        SetPixel(p, i, y, light);
        SetPixel(p, i, y + h - 1, dark);
    }
    for (int j = y; j < y + h; j++) {
        SetPixel(p, x, j, light);
        SetPixel(p, x + w - 1, j, dark);
    }
}

// Paints a full tile of the material's pattern over its base colour, with no edges; Block adds the
// edges later. The seed is multiplied modulo 2^32 before it seeds r. Brick, Dirt, Planks, Ice,
// Leaves and Bark draw from r, while Stone and Planks also use the seed directly. Any pattern
// value without a case below returns the plain base tile.
Picture Texture(const Material& m, uint32_t seed) {
    Picture p = Plain(m.base);
    Random r{seed * 2654435761u + 17};
    switch (m.pattern) {
    case Brick:
        // Four courses of four rows; the fourth row of each course is a mortar line in shade.
        for (int band = 0; band < 4; band++) {
            int y = band * 4;
            FillRect(p, 0, y + 3, 16, 1, m.shade);
            // Odd courses shift their joints four columns so the bricks stagger. Course 0 puts
            // joints at x 7 and 15; course 1 puts them at 11 and 3.
            int offset = band % 2 ? 4 : 0;
            for (int k = 0; k < 2; k++) {
                int jx = (offset + 7 + 8 * k) % 16;
                FillRect(p, jx, y, 1, 3, m.shade);
                // The light top edge starts one column right of the joint and runs six pixels,
                // wrapping at 16. For example, jx 15 gives pixels 0 to 5.
                int bx = (jx + 1) % 16;
                for (int i = 0; i < 6; i++)
                    SetPixel(p, (bx + i) % 16, y, m.light);
                SetPixel(p, bx, y + 1, m.light);
            }
        }
        for (int k = 0; k < 6; k++) {
            int x = RandomBelow(r, 16), y = RandomBelow(r, 16);
            // A speckle only lands on a pixel still in the base colour, so joints and highlights
            // are never dotted over.
            if (GetPixel(p, x, y) == m.base) SetPixel(p, x, y, m.shade);
        }
        break;
    case Stone: {
        // Each entry is x, y, width, height. Together the six stones cover all 16 x 16 pixels:
        // three rows of stones, 6, 5 and 5 pixels tall.
        static const int stones[6][4] = {{0, 0, 10, 6}, {10, 0, 6, 6}, {0, 6, 5, 5},
                                         {5, 6, 11, 5}, {0, 11, 8, 5}, {8, 11, 8, 5}};
        // The whole tile starts as outline, and it shows through as mortar wherever the stones
        // leave gaps.
        FillRect(p, 0, 0, 16, 16, m.outline);
        for (int s = 0; s < 6; s++) {
            // Taking one from the width and height leaves the stone's last column and row as
            // outline. Stone 0 fills x 0 to 8 and y 0 to 4, so column 9 and row 5 stay as mortar.
            int x = stones[s][0], y = stones[s][1], w = stones[s][2] - 1, h = stones[s][3] - 1;
            // With seed 0, stones 0 and 3 take the light fill. Other seeds move the light fill to
            // other stones.
            FillRect(p, x, y, w, h, (s + seed) % 3 == 0 ? m.light : m.base);
            Bevel(p, x, y, w, h, m.highlight, m.shade);
            // These two pixels are set after Bevel: the top-left corner is softened to light and
            // the bottom-right corner is sunk into the outline.
            SetPixel(p, x, y, m.light);
            SetPixel(p, x + w - 1, y + h - 1, m.outline);
        }
        break;
    }
    case Dirt:
        for (int k = 0; k < 26; k++)
            SetPixel(p, RandomBelow(r, 16), RandomBelow(r, 16), m.shade);
        for (int k = 0; k < 12; k++)
            SetPixel(p, RandomBelow(r, 16), RandomBelow(r, 16), m.light);
        // Two pebbles: a 2 x 2 light square with a highlight at its top-left and an outline row
        // under it. The + 1 keeps each pebble off the left and top edges.
        for (int k = 0; k < 2; k++) {
            int x = RandomBelow(r, 13) + 1, y = RandomBelow(r, 13) + 1;
            FillRect(p, x, y, 2, 2, m.light);
            SetPixel(p, x, y, m.highlight);
            FillRect(p, x, y + 2, 2, 1, m.outline);
        }
        break;
    case Metal:
        // Two nested bevels make a raised plate: the outer ring runs light to outline and the
        // inner ring runs highlight to shade.
        Bevel(p, 0, 0, 16, 16, m.light, m.outline);
        Bevel(p, 1, 1, 14, 14, m.highlight, m.shade);
        // A horizontal seam across the middle: shade at row 7 over light at row 8, which reads as
        // a groove.
        FillRect(p, 2, 7, 12, 1, m.shade);
        FillRect(p, 2, 8, 12, 1, m.light);
        for (int k = 0; k < 4; k++) {
            // k % 2 picks the column and k / 2 picks the row, so the four rivets sit at (3,3),
            // (12,3), (3,12) and (12,12).
            int x = k % 2 ? 12 : 3, y = k / 2 ? 12 : 3;
            SetPixel(p, x, y, m.highlight);
            SetPixel(p, x + 1, y + 1, m.outline);
            SetPixel(p, x + 1, y, m.light);
            SetPixel(p, x, y + 1, m.shade);
        }
        break;
    case Planks:
        for (int plank = 0; plank < 4; plank++) {
            int y = plank * 4;
            FillRect(p, 0, y + 3, 16, 1, m.outline);
            FillRect(p, 0, y, 16, 1, m.light);
            // The joint column depends on the plank and the seed. With seed 0 the joints fall at x
            // 0, 7, 14 and 5 for planks 0 to 3.
            int joint = (plank * 7 + int(seed)) % 16;
            FillRect(p, joint, y, 1, 3, m.outline);
            // Shade knots two columns either side of the joint; + 14 modulo 16 is the same as - 2
            // with wrapping.
            SetPixel(p, (joint + 2) % 16, y + 1, m.shade);
            SetPixel(p, (joint + 14) % 16, y + 1, m.shade);
            for (int k = 0; k < 2; k++) {
                // Two grain streaks per plank, on the plank's second and third rows. Each is 3
                // plus RandomBelow(r, 4) pixels long.
                int gx = RandomBelow(r, 12), len = 3 + RandomBelow(r, 4);
                FillRect(p, gx, y + 1 + k, len, 1, m.shade);
            }
        }
        break;
    case Ice:
        // k runs -16, -9, -2, 5 and 12. Each pass draws a rising diagonal and the one beside it,
        // giving two-pixel stripes seven columns apart. The negative starts let stripes enter the
        // tile from its left edge.
        for (int k = -16; k < 16; k += 7) {
            Line(p, k, 15, k + 15, 0, m.light);
            Line(p, k + 1, 15, k + 16, 0, m.light);
        }
        // An L-shaped glint near the top-left corner.
        Line(p, 2, 3, 5, 3, m.highlight);
        Line(p, 2, 3, 2, 5, m.highlight);
        for (int k = 0; k < 2; k++) {
            // Each crack is two shade segments that bend back left. The + 3 keeps the start point
            // away from the top and left edges.
            int x = RandomBelow(r, 10) + 3, y = RandomBelow(r, 10) + 3;
            Line(p, x, y, x + 2, y + 3, m.shade);
            Line(p, x + 2, y + 3, x + 1, y + 5, m.shade);
        }
        break;
    case Leaves:
        for (int k = 0; k < 9; k++) {
            // Clump positions start two pixels up and left of the random value, so clumps can hang
            // off the top and left edges.
            int x = RandomBelow(r, 16) - 2, y = RandomBelow(r, 16) - 2;
            FillEllipse(p, x, y, 6, 5, m.shade);
            // The light blob sits one row above the shade blob, so each clump keeps a shaded
            // underside.
            FillEllipse(p, x, y - 1, 5, 4, m.light);
            SetPixel(p, x + 1, y, m.highlight);
        }
        for (int k = 0; k < 8; k++)
            SetPixel(p, RandomBelow(r, 16), RandomBelow(r, 16), m.outline);
        break;
    case Crystal:
        // Four triangles meet near the centre: top light, bottom and right shade, left base. Later
        // triangles overwrite the edges they share with earlier ones.
        FillTriangle(p, 0, 0, 15, 0, 8, 7, m.light);
        FillTriangle(p, 0, 15, 15, 15, 8, 8, m.shade);
        FillTriangle(p, 0, 0, 0, 15, 7, 8, m.base);
        FillTriangle(p, 15, 0, 15, 15, 8, 8, m.shade);
        // The highlight diagonal is drawn before the outline diagonal, so the outline wins
        // wherever the two lines overlap.
        Line(p, 0, 0, 15, 15, m.highlight);
        Line(p, 15, 0, 0, 15, m.outline);
        SetPixel(p, 4, 3, m.highlight);
        break;
    case Bark:
        // Every four columns, column x is light and column x + 3 is shade, giving vertical ridges.
        for (int x = 0; x < 16; x += 4) {
            FillRect(p, x + 3, 0, 1, 16, m.shade);
            FillRect(p, x, 0, 1, 16, m.light);
        }
        for (int k = 0; k < 6; k++) {
            // y comes from RandomBelow(r, 14) and the crack is three rows tall.
            int x = RandomBelow(r, 16), y = RandomBelow(r, 14);
            FillRect(p, x, y, 1, 3, m.outline);
        }
        break;
    }
    return p;
}

// Builds one tile of a material from its texture, with an edge on each side named in the sides
// bitmask. Bottom, Right and Left are drawn first and Top last, so the top edge or cap covers the
// side edges in the upper rows. Corners are rounded last of all.
Picture Block(const Material& m, int sides, uint8_t background, uint32_t seed) {
    Picture p = Texture(m, seed);
    if (sides & Bottom) {
        FillRect(p, 0, 14, 16, 1, m.shade);
        FillRect(p, 0, 15, 16, 1, m.outline);
    }
    if (sides & Right) {
        FillRect(p, 14, 0, 1, 16, m.shade);
        FillRect(p, 15, 0, 1, 16, m.outline);
    }
    if (sides & Left) {
        FillRect(p, 1, 0, 1, 16, m.light);
        FillRect(p, 0, 0, 1, 16, m.outline);
    }
    if (sides & Top) {
        // With no cap, the top edge is an outline row over a highlight row.
        if (m.cap == NoCap) {
            FillRect(p, 0, 1, 16, 1, m.highlight);
            FillRect(p, 0, 0, 16, 1, m.outline);
        } else {
            // A layer of grass, snow or moss with a ragged lower edge.
            uint8_t dark = m.cap == Grass ? 120 : m.cap == Snow ? Grey(11) : 144;
            uint8_t base = m.cap == Grass ? 2 : m.cap == Snow ? Grey(14) : 118;
            uint8_t light = m.cap == Grass ? 46 : m.cap == Snow ? 15 : 70;
            for (int x = 0; x < 16; x++) {
                // Cap depth is 3, 4 or 5 rows, varying per column. With seed 0, columns 0 to 3 get
                // depths 3, 5, 4 and 3.
                int h = 3 + (x * 5 + int(seed)) % 3;
                FillRect(p, x, 0, 1, h, base);
                SetPixel(p, x, 1, light);
                // The dark pixel sits directly under the cap's last row, which draws the ragged
                // lower edge.
                SetPixel(p, x, h, dark);
            }
            // Row 0 is dark for every cap except Snow, which uses colour 15.
            FillRect(p, 0, 0, 16, 1, m.cap == Snow ? 15 : dark);
            // On exposed sides the dark edge runs down rows 0 to 5. This reaches past the deepest
            // cap, whose dark edge can sit at row 5.
            if (sides & Left) FillRect(p, 0, 0, 1, 6, dark);
            if (sides & Right) FillRect(p, 15, 0, 1, 6, dark);
        }
    }
    // Round the exposed corners off against the background.
    auto corner = [&](int x, int y, int dx, int dy) {
        SetPixel(p, x, y, background);
        SetPixel(p, x + dx, y + dy, m.outline);
    };
    // Only a corner where two exposed sides meet is rounded.
    if ((sides & Top) && (sides & Left)) corner(0, 0, 1, 1);
    if ((sides & Top) && (sides & Right)) corner(15, 0, -1, 1);
    if ((sides & Bottom) && (sides & Left)) corner(0, 15, 1, -1);
    if ((sides & Bottom) && (sides & Right)) corner(15, 15, -1, -1);
    return p;
}

// Scales all five colours of the material by the same percentage. The cap is dropped, so a dimmed
// material never grows grass, snow or moss. All other fields, including the pattern, are kept.
Material Dimmed(const Material& m, int percent) {
    Material d = m;
    d.outline = ScaleColour(m.outline, percent);
    d.shade = ScaleColour(m.shade, percent);
    d.base = ScaleColour(m.base, percent);
    d.light = ScaleColour(m.light, percent);
    d.highlight = ScaleColour(m.highlight, percent);
    d.cap = NoCap;
    return d;
}

// The unnamed colour parameter is ignored. A back wall is only the texture at 45 percent, with no
// edges and no cap.
Picture BackWall(const Material& m, uint8_t, uint32_t seed) {
    return Texture(Dimmed(m, 45), seed);
}

// Writes 13 pictures, row[0] to row[12], so the caller must supply at least that many. Each
// variant gets seed plus its index so neighbouring variants differ. Index 0 is the inner block
// with no edges, and index 9 is a block standing alone with all four edges.
void MaterialRow(Picture* row, const Material& m, uint8_t background, uint32_t seed) {
    row[0] = Block(m, 0, background, seed);
    row[1] = Block(m, Top, background, seed + 1);
    row[2] = Block(m, Top | Left, background, seed + 2);
    row[3] = Block(m, Top | Right, background, seed + 3);
    row[4] = Block(m, Left, background, seed + 4);
    row[5] = Block(m, Right, background, seed + 5);
    row[6] = Block(m, Bottom, background, seed + 6);
    row[7] = Block(m, Bottom | Left, background, seed + 7);
    row[8] = Block(m, Bottom | Right, background, seed + 8);
    row[9] = Block(m, Top | Bottom | Left | Right, background, seed + 9);
    // A cracked block.
    row[10] = Block(m, 0, background, seed + 10);
    // The crack runs from the top edge at (3,0) down to the bottom edge at (9,15). It branches
    // right at (6,5).
    Line(row[10], 3, 0, 6, 5, m.outline);
    Line(row[10], 6, 5, 5, 9, m.outline);
    Line(row[10], 5, 9, 9, 13, m.outline);
    Line(row[10], 6, 5, 11, 6, m.outline);
    Line(row[10], 9, 13, 9, 15, m.outline);
    // A half block: the top half of a single block, the background below.
    Picture half = Block(m, Top | Bottom | Left | Right, background, seed + 11);
    // Rows 8 to 15 stay in the background colour.
    row[11] = Plain(background);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 16; x++)
            SetPixel(row[11], x, y, GetPixel(half, x, y < 6 ? y : y + 8));
    // A thin ledge that joins left and right.
    Picture ledge = Block(m, Top | Bottom, background, seed + 12);
    row[12] = Plain(background);
    for (int y = 0; y < 5; y++)
        for (int x = 0; x < 16; x++)
            SetPixel(row[12], x, y, GetPixel(ledge, x, y < 3 ? y : y + 11));
    // Two short supports under the slab, at columns 3 and 4 and columns 11 and 12, each ending in
    // an outline pixel.
    FillRect(row[12], 3, 5, 2, 3, m.shade);
    FillRect(row[12], 11, 5, 2, 3, m.shade);
    SetPixel(row[12], 4, 8, m.outline);
    SetPixel(row[12], 11, 8, m.outline);
}

// ---- Collectables ------------------------------------------------------------------------

Picture Gem(uint8_t bg, int size, uint8_t dark, uint8_t base, uint8_t light) {
    // As in most sprites below, the shape is drawn on a separate Clear picture g, outlined in
    // Black, then pasted onto the plain background.
    Picture p = Plain(bg);
    Picture g = NewPicture(16, 16, Clear);
    // top = 8 - half centres the stone vertically. For size 10: half 5, top 3, and a table two
    // pixels either side of x 8, so x 6 to 9 on row 3.
    int half = size / 2, cx = 8, top = 8 - half;
    // A cut stone: a flat table on top, a crown, and a pointed base.
    int table = half / 2;
    FillRect(g, cx - table, top, 2 * table, 1, light);
    for (int y = 0; y < half / 2 + 1; y++)
        FillRect(g, cx - table - y, top + 1 + y, 2 * (table + y), 1, y == 0 ? light : base);
    int widest = table + half / 2;
    int bottom = top + size - 1;
    // The pointed base is a triangle from the crown's widest row to a tip on the stone's last row.
    // For size 10 that is from (4,6) and (11,6) down to (7,12). The right part is then redrawn
    // dark.
    FillTriangle(g, cx - widest, top + half / 2 + 1, cx + widest - 1, top + half / 2 + 1, cx - 1,
                 bottom, base);
    FillTriangle(g, cx, top + half / 2 + 1, cx + widest - 1, top + half / 2 + 1, cx, bottom, dark);
    Line(g, cx - widest + 1, top + half / 2 + 1, cx - 1, bottom - 1, light);
    // Two colour-15 pixels make a glint at the left of the first crown row.
    SetPixel(g, cx - table, top + 1, 15);
    SetPixel(g, cx - table + 1, top + 1, 15);
    Outline(g, Black);
    Paste(p, g, 0, 0);
    // A sparkle beside the bigger stones.
    if (size >= 10) {
        SetPixel(p, 13, 2, 15);
        SetPixel(p, 12, 2, light);
        SetPixel(p, 14, 2, light);
        SetPixel(p, 13, 1, light);
        SetPixel(p, 13, 3, light);
    }
    return p;
}

Picture Chalice(uint8_t bg, uint8_t dark, uint8_t base, uint8_t light) {
    Picture p = Plain(bg);
    Picture g = NewPicture(16, 16, Clear);
    // The ellipse gives a round bowl, and the rectangle squares off its top rim. A dark row inside
    // the rim shows the cup's mouth.
    FillEllipse(g, 3, 1, 10, 9, base);
    FillRect(g, 3, 1, 10, 3, base);
    FillRect(g, 4, 2, 8, 1, dark);
    FillRect(g, 7, 9, 2, 3, base);
    FillRect(g, 4, 12, 8, 2, base);
    FillRect(g, 4, 13, 8, 1, dark);
    Line(g, 4, 3, 4, 6, light);
    Line(g, 5, 7, 6, 8, light);
    // Three single pixels in colours 40, 12 and 112 sit on the bowl as decoration.
    SetPixel(g, 8, 5, 40);
    SetPixel(g, 9, 5, 12);
    SetPixel(g, 8, 6, 112);
    Outline(g, Black);
    Paste(p, g, 0, 0);
    return p;
}

Picture Crown(uint8_t bg, uint8_t dark, uint8_t base, uint8_t light, uint8_t jewel) {
    Picture p = Plain(bg);
    Picture g = NewPicture(16, 16, Clear);
    FillRect(g, 2, 7, 12, 6, base);
    // Three triangles rise from row 7 into peaks near x 2, 8 and 13. A light pixel sits above each
    // peak.
    FillTriangle(g, 2, 7, 2, 2, 5, 7, base);
    FillTriangle(g, 5, 7, 8, 1, 11, 7, base);
    FillTriangle(g, 11, 7, 13, 2, 13, 7, base);
    FillRect(g, 2, 11, 12, 2, dark);
    FillRect(g, 2, 8, 12, 1, light);
    SetPixel(g, 2, 1, light);
    SetPixel(g, 8, 0, light);
    SetPixel(g, 13, 1, light);
    FillRect(g, 4, 9, 2, 2, jewel);
    FillRect(g, 10, 9, 2, 2, jewel);
    // A centre stone in colour 32 sits between the two side jewels, with a colour-15 glint at its
    // top-left.
    FillRect(g, 7, 9, 2, 2, 32);
    SetPixel(g, 7, 9, 15);
    Outline(g, Black);
    // The crown is pasted one row lower than it was drawn.
    Paste(p, g, 0, 1);
    return p;
}

Picture Coin(uint8_t bg, uint8_t dark, uint8_t base, uint8_t light) {
    Picture p = Plain(bg);
    Picture g = NewPicture(16, 16, Clear);
    // The dark ellipse is one pixel larger than the base ellipse drawn over it, leaving a dark rim
    // on the right and bottom. The light ring with a base centre forms the raised face.
    FillEllipse(g, 3, 2, 10, 12, dark);
    FillEllipse(g, 3, 2, 9, 11, base);
    FillEllipse(g, 5, 4, 5, 7, light);
    FillEllipse(g, 6, 5, 3, 5, base);
    SetPixel(g, 5, 4, 15);
    Outline(g, Black);
    Paste(p, g, 0, 0);
    return p;
}

Picture Cherries(uint8_t bg) {
    Picture p = Plain(bg);
    Picture g = NewPicture(16, 16, Clear);
    // Two stems meet at (9,2) under a leaf. Then the two round fruits are drawn over the stems'
    // lower ends.
    Line(g, 5, 9, 9, 2, 120);
    Line(g, 11, 10, 9, 2, 120);
    FillEllipse(g, 8, 1, 5, 3, 2);
    FillEllipse(g, 2, 8, 6, 6, 4);
    FillEllipse(g, 8, 9, 6, 6, 4);
    SetPixel(g, 3, 9, 12);
    SetPixel(g, 9, 10, 12);
    SetPixel(g, 3, 10, 64);
    SetPixel(g, 9, 11, 64);
    Outline(g, Black);
    Paste(p, g, 0, 0);
    return p;
}

Picture Potion(uint8_t bg, uint8_t liquid, uint8_t liquidLight) {
    Picture p = Plain(bg);
    Picture g = NewPicture(16, 16, Clear);
    // Stopper, neck and glass body are drawn first. The liquid and its lighter surface band fill
    // the lower part of the body.
    FillRect(g, 6, 1, 4, 2, 6);
    FillRect(g, 6, 3, 4, 3, Grey(13));
    FillEllipse(g, 3, 5, 10, 10, Grey(13));
    FillEllipse(g, 4, 8, 8, 6, liquid);
    FillRect(g, 5, 8, 6, 2, liquidLight);
    SetPixel(g, 5, 6, 15);
    SetPixel(g, 4, 7, 15);
    Outline(g, Black);
    Paste(p, g, 0, 0);
    return p;
}

Picture Chest(uint8_t bg) {
    Picture p = Plain(bg);
    Picture g = NewPicture(16, 16, Clear);
    // The body is filled first and the domed lid drawn over it. Two straps run down through both,
    // at columns 3 and 4 and columns 11 and 12.
    FillRect(g, 1, 6, 14, 8, 6);
    FillEllipse(g, 1, 2, 14, 8, 114);
    FillRect(g, 1, 6, 14, 1, 114);
    FillRect(g, 1, 7, 14, 1, 186);
    FillRect(g, 3, 2, 2, 12, 43);
    FillRect(g, 11, 2, 2, 12, 43);
    // A 2 x 3 lock plate in the middle, with a Black keyhole pixel at its bottom-left.
    FillRect(g, 7, 6, 2, 3, 14);
    SetPixel(g, 7, 8, Black);
    Line(g, 3, 9, 12, 9, 138);
    Outline(g, Black);
    Paste(p, g, 0, 1);
    return p;
}

Picture Star(uint8_t bg, uint8_t dark, uint8_t base, uint8_t light) {
    Picture p = Plain(bg);
    Picture g = NewPicture(16, 16, Clear);
    // Three overlapping base triangles form the star: one upright, one across, and one filling the
    // lower-left leg. A light facet lies on the left of the top point and a dark facet in the
    // lower right.
    FillTriangle(g, 8, 1, 4, 13, 12, 13, base);
    FillTriangle(g, 1, 6, 15, 6, 8, 11, base);
    FillTriangle(g, 4, 13, 8, 9, 8, 11, base);
    FillTriangle(g, 8, 1, 8, 9, 5, 7, light);
    FillTriangle(g, 8, 9, 12, 13, 10, 9, dark);
    SetPixel(g, 7, 5, 15);
    Outline(g, Black);
    Paste(p, g, 0, 0);
    return p;
}

Picture Snowflake(uint8_t bg, uint8_t base, uint8_t light) {
    Picture p = Plain(bg);
    // Three strokes cross at (8,8): one vertical and two diagonals. The centre pixel is set in
    // colour 15 last.
    Line(p, 8, 3, 8, 13, base);
    Line(p, 4, 5, 12, 11, base);
    Line(p, 4, 11, 12, 5, base);
    SetPixel(p, 7, 4, light);
    SetPixel(p, 9, 4, light);
    SetPixel(p, 7, 12, light);
    SetPixel(p, 9, 12, light);
    SetPixel(p, 8, 8, 15);
    return p;
}

Picture Pearl(uint8_t bg) {
    Picture p = Plain(bg);
    Picture g = NewPicture(16, 16, Clear);
    // A shell base is drawn under the pearl. The small Grey(11) square at the pearl's lower right
    // shades it.
    FillEllipse(g, 1, 8, 14, 6, 136);
    FillEllipse(g, 2, 9, 12, 4, 64);
    FillEllipse(g, 4, 3, 8, 8, Grey(12));
    FillEllipse(g, 5, 4, 6, 6, 15);
    FillRect(g, 9, 8, 2, 2, Grey(11));
    SetPixel(g, 6, 5, 100);
    Outline(g, Black);
    Paste(p, g, 0, 0);
    return p;
}

Picture Heart(uint8_t bg) {
    Picture p = Plain(bg);
    Picture g = NewPicture(16, 16, Clear);
    // Two circles and a downward triangle make the heart. The triangle's right half is redrawn in
    // a second colour for shading.
    FillEllipse(g, 1, 2, 8, 8, 40);
    FillEllipse(g, 7, 2, 8, 8, 40);
    FillTriangle(g, 1, 7, 14, 7, 8, 14, 40);
    FillTriangle(g, 8, 7, 14, 7, 8, 14, 4);
    FillRect(g, 3, 4, 2, 2, 64);
    SetPixel(g, 3, 4, 15);
    Outline(g, Black);
    Paste(p, g, 0, 0);
    return p;
}

Picture Key(uint8_t bg, uint8_t dark, uint8_t base, uint8_t light) {
    Picture p = Plain(bg);
    Picture g = NewPicture(16, 16, Clear);
    FillEllipse(g, 1, 4, 7, 7, base);
    // Writes Clear back into the middle of the bow so it becomes a ring.
    FillEllipse(g, 3, 6, 3, 3, Clear);
    FillRect(g, 7, 6, 8, 3, base);
    FillRect(g, 7, 8, 8, 1, dark);
    // Two teeth hang below the shaft, at columns 11 and 12 and at column 14.
    FillRect(g, 11, 9, 2, 3, base);
    FillRect(g, 14, 9, 1, 2, base);
    SetPixel(g, 2, 5, light);
    Line(g, 8, 6, 13, 6, light);
    Outline(g, Black);
    Paste(p, g, 0, 0);
    return p;
}

Picture ExitDoor(uint8_t bg, uint8_t frame, uint8_t wood, uint8_t woodLight) {
    Picture p = Plain(bg);
    // An arched frame with an arched wooden leaf inside it. Light board lines run at x 5, 7, 9 and
    // 11.
    FillRect(p, 2, 1, 12, 15, frame);
    FillEllipse(p, 2, 0, 12, 6, frame);
    FillRect(p, 4, 3, 8, 13, wood);
    FillEllipse(p, 4, 2, 8, 4, wood);
    for (int x = 5; x < 12; x += 2)
        FillRect(p, x, 3, 1, 13, woodLight);
    // A 2 x 2 handle at (9,9) with a darker pixel in its lower-right.
    FillRect(p, 9, 9, 2, 2, 14);
    SetPixel(p, 10, 10, 6);
    // A green exit light above the door.
    FillRect(p, 7, 0, 2, 1, 48);
    return p;
}

Picture LockedDoor(uint8_t bg, uint8_t dark, uint8_t base, uint8_t light) {
    Picture p = Plain(bg);
    // The door fills the tile's full height. Its dark sides, light left edge and two dark cross
    // rails are drawn before the keyhole plate.
    FillRect(p, 1, 0, 14, 16, dark);
    FillRect(p, 2, 0, 12, 16, base);
    FillRect(p, 2, 0, 1, 16, light);
    FillRect(p, 2, 4, 12, 1, dark);
    FillRect(p, 2, 11, 12, 1, dark);
    // The keyhole.
    FillRect(p, 6, 6, 4, 4, Grey(13));
    // The keyhole is a small round top joined to a slot below it, on a Grey(13) plate.
    FillEllipse(p, 7, 6, 2, 2, Black);
    FillRect(p, 7, 8, 2, 1, Black);
    SetPixel(p, 8, 7, Black);
    return p;
}

Picture Lever(uint8_t bg, uint8_t knob, int on) {
    Picture p = Plain(bg);
    // The base plate is drawn with a lighter top row and a darker bottom row.
    FillRect(p, 3, 12, 10, 4, Grey(8));
    FillRect(p, 3, 12, 10, 1, Grey(11));
    FillRect(p, 3, 15, 10, 1, Grey(4));
    if (on)
        Line(p, 8, 12, 12, 4, Grey(12));
    else
        Line(p, 8, 12, 4, 4, Grey(12));
    // A non-zero on tilts the handle right and puts the knob at x 11; zero tilts it left and puts
    // the knob at x 2. Both knob positions sit at the handle's top end.
    int kx = on ? 11 : 2;
    FillEllipse(p, kx, 2, 4, 4, knob);
    SetPixel(p, kx + 1, 3, 15);
    return p;
}

Picture Teleporter(uint8_t bg, uint8_t dark, uint8_t base, uint8_t light) {
    Picture p = Plain(bg);
    FillEllipse(p, 1, 10, 14, 6, Grey(8));
    FillEllipse(p, 2, 11, 12, 4, dark);
    FillEllipse(p, 4, 12, 8, 2, light);
    // Dots on odd rows 1 to 9, three columns apart. Rows 3 and 7 start one column later (x 4) than
    // rows 1, 5 and 9 (x 3). Rows 1, 5 and 9 are light and rows 3 and 7 are base.
    for (int y = 1; y < 11; y += 2)
        for (int x = 3 + (y / 2) % 2; x < 13; x += 3)
            SetPixel(p, x, y, y % 4 == 1 ? light : base);
    return p;
}

// ---- Scenery -----------------------------------------------------------------------------

Picture Torch(uint8_t bg) {
    Picture p = Plain(bg);
    // The stick and its holder are drawn first, then the flame as three nested ellipses. A
    // colour-42 pixel above the flame, at (8,0), gives it a tip.
    FillRect(p, 7, 7, 2, 8, 114);
    FillRect(p, 7, 7, 1, 8, 6);
    FillRect(p, 5, 12, 6, 2, Grey(8));
    FillEllipse(p, 5, 1, 6, 8, 40);
    FillEllipse(p, 6, 3, 4, 5, 42);
    FillEllipse(p, 7, 4, 2, 3, 14);
    SetPixel(p, 8, 0, 42);
    return p;
}

Picture Chain(uint8_t bg) {
    Picture p = Plain(bg);
    // Links start at rows 0, 6 and 12. Knocking out two opposite corners of each 4 x 5 frame
    // rounds the link, and the Grey(8) bar below it joins it to the next link.
    for (int y = 0; y < 16; y += 6) {
        FrameRect(p, 6, y, 4, 5, Grey(11));
        SetPixel(p, 6, y, bg);
        SetPixel(p, 9, y + 4, bg);
        FillRect(p, 7, y + 4, 2, 3, Grey(8));
    }
    return p;
}

Picture Stalactite(uint8_t bg, const Material& rock, int up) {
    Picture p = Plain(bg);
    Picture g = NewPicture(16, 16, Clear);
    // Points down by default, with the wide end on row 0. Rock facets are layered base, shade and
    // light, plus a second smaller spike on the right.
    FillTriangle(g, 1, 0, 14, 0, 7, 15, rock.base);
    FillTriangle(g, 8, 0, 14, 0, 8, 13, rock.shade);
    FillTriangle(g, 2, 0, 6, 0, 4, 6, rock.light);
    FillTriangle(g, 10, 0, 15, 0, 13, 8, rock.base);
    Outline(g, rock.outline);
    // A non-zero up flips the picture vertically by copying row y to row 15 - y in a fresh
    // picture, so the spike stands up from the floor.
    if (up) {
        Picture f = NewPicture(16, 16, Clear);
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++)
                SetPixel(f, x, 15 - y, GetPixel(g, x, y));
        g = f;
    }
    Paste(p, g, 0, 0);
    return p;
}

Picture Mushroom(uint8_t bg, uint8_t cap, uint8_t capLight) {
    Picture p = Plain(bg);
    Picture g = NewPicture(16, 16, Clear);
    // The stem has a lighter left half. Clearing rows 7 and 8 after the cap ellipse flattens the
    // cap's underside, and a row in the cap colour scaled to 60 percent is drawn there as the
    // gills.
    FillRect(g, 6, 8, 4, 7, Grey(14));
    FillRect(g, 8, 8, 2, 7, Grey(11));
    FillEllipse(g, 2, 2, 12, 9, cap);
    FillRect(g, 2, 7, 12, 2, Clear);
    FillRect(g, 3, 7, 10, 1, ScaleColour(cap, 60));
    FillRect(g, 5, 3, 2, 2, 15);
    FillRect(g, 10, 5, 2, 1, 15);
    SetPixel(g, 4, 4, capLight);
    Outline(g, Black);
    Paste(p, g, 0, 1);
    return p;
}

Picture Bones(uint8_t bg) {
    Picture p = Plain(bg);
    Picture g = NewPicture(16, 16, Clear);
    // Two parallel lines make one thick bone with knobs at both ends. A thinner second bone
    // crosses it, also with knobs. The outline here is Grey(4) rather than Black.
    Line(g, 2, 14, 13, 9, Grey(14));
    Line(g, 2, 13, 13, 8, Grey(14));
    FillRect(g, 1, 13, 2, 3, Grey(15));
    FillRect(g, 12, 7, 3, 2, Grey(15));
    Line(g, 3, 9, 12, 14, Grey(12));
    FillRect(g, 2, 8, 2, 2, Grey(15));
    FillRect(g, 12, 13, 2, 2, Grey(15));
    Outline(g, Grey(4));
    Paste(p, g, 0, 0);
    return p;
}

Picture Skull(uint8_t bg) {
    Picture p = Plain(bg);
    Picture g = NewPicture(16, 16, Clear);
    // Eye sockets are 2 x 2 Black squares. A nose pixel and three Grey(8) teeth on row 13 sit on
    // the jaw below the dome.
    FillEllipse(g, 3, 3, 10, 9, Grey(14));
    FillRect(g, 5, 10, 6, 4, Grey(14));
    FillRect(g, 5, 7, 2, 2, Black);
    FillRect(g, 9, 7, 2, 2, Black);
    SetPixel(g, 8, 10, Grey(5));
    for (int x = 5; x < 11; x += 2)
        SetPixel(g, x, 13, Grey(8));
    SetPixel(g, 5, 4, 15);
    Outline(g, Grey(3));
    Paste(p, g, 0, 0);
    return p;
}

Picture BarredWindow(uint8_t bg, const Material& wall, uint8_t glow) {
    // The bg parameter is ignored. The window sits on the wall texture, dimmed to 45 percent with
    // seed 77, which is the same tile BackWall gives for that material and seed 77.
    Picture p = Texture(Dimmed(wall, 45), 77);
    (void)bg;
    FillRect(p, 3, 3, 10, 10, wall.outline);
    FillRect(p, 4, 4, 8, 8, glow);
    // The upper-left of the glow is brightened by scaling the glow colour to 140 percent.
    FillEllipse(p, 4, 4, 5, 4, ScaleColour(glow, 140));
    // Bars at x 5, 8 and 11, plus one crossbar on row 8.
    for (int x = 5; x < 12; x += 3)
        FillRect(p, x, 4, 1, 8, Grey(6));
    FillRect(p, 4, 8, 8, 1, Grey(6));
    return p;
}

Picture Pipe(uint8_t bg, int shape, uint8_t dark, uint8_t base, uint8_t light) {
    // shape 0: across, 1: up and down, 2: bend from the left down, 3: bend from the right
    // down, 4: a crossing.
    Picture p = Plain(bg);
    // A horizontal run from x1 up to, but not including, x2, on rows 4 to 11. Black rows at 4 and
    // 11 edge it, with light on row 5 and dark on row 10.
    auto across = [&](int x1, int x2) {
        FillRect(p, x1, 4, x2 - x1, 8, base);
        FillRect(p, x1, 5, x2 - x1, 1, light);
        FillRect(p, x1, 10, x2 - x1, 1, dark);
        FillRect(p, x1, 4, x2 - x1, 1, Black);
        FillRect(p, x1, 11, x2 - x1, 1, Black);
    };
    // The vertical counterpart on columns 4 to 11, covering rows y1 up to, but not including, y2.
    auto down = [&](int y1, int y2) {
        FillRect(p, 4, y1, 8, y2 - y1, base);
        FillRect(p, 5, y1, 1, y2 - y1, light);
        FillRect(p, 10, y1, 1, y2 - y1, dark);
        FillRect(p, 4, y1, 1, y2 - y1, Black);
        FillRect(p, 11, y1, 1, y2 - y1, Black);
    };
    // A shape outside 0 to 4 leaves only the plain background.
    if (shape == 0) across(0, 16);
    if (shape == 1) down(0, 16);
    if (shape == 2) {
        across(0, 12);
        down(4, 16);
        // Refilling the joint with base erases the inner black edges where the two runs
        // overlapped. The Black column at x 11 then closes the outer side of the bend.
        FillRect(p, 4, 5, 7, 6, base);
        FillRect(p, 11, 4, 1, 8, Black);
    }
    if (shape == 3) {
        across(4, 16);
        down(4, 16);
        // The mirror of shape 2: the fill starts at x 5, and the Black column at x 4 closes the
        // left side.
        FillRect(p, 5, 5, 7, 6, base);
        FillRect(p, 4, 4, 1, 8, Black);
    }
    if (shape == 4) {
        across(0, 16);
        down(0, 16);
        // A square collar covers the crossing: a dark ring, a base inside, and a light top row.
        FillRect(p, 3, 3, 10, 10, dark);
        FillRect(p, 4, 4, 8, 8, base);
        FillRect(p, 4, 4, 8, 1, light);
    }
    return p;
}

Picture Crate(uint8_t bg) {
    (void)bg;
    // The bg parameter is ignored. The crate always fills the whole tile in colour 6.
    Picture p = Plain(6);
    FrameRect(p, 0, 0, 16, 16, 186);
    FrameRect(p, 1, 1, 14, 14, 114);
    // Braces run corner to corner both ways. The shifted line beside the first brace thickens it,
    // and the top inner row is relit afterwards.
    Line(p, 2, 2, 13, 13, 114);
    Line(p, 2, 3, 12, 13, 66);
    Line(p, 13, 2, 2, 13, 114);
    FillRect(p, 1, 1, 14, 1, 66);
    // Nails at the four inner corners: (2,2), (2,13), (13,2) and (13,13).
    for (int k : {2, 13})
        for (int j : {2, 13})
            SetPixel(p, k, j, Grey(12));
    return p;
}

Picture Barrel(uint8_t bg) {
    Picture p = Plain(bg);
    Picture g = NewPicture(16, 16, Clear);
    // The ellipse and rectangle together give a rounded barrel. Staves run at x 4, 7 and 10, with
    // hoops on rows 3 and 4 and rows 11 and 12. A light stave line at x 5 is drawn last.
    FillEllipse(g, 2, 0, 12, 16, 6);
    FillRect(g, 3, 1, 10, 14, 6);
    for (int x = 4; x < 13; x += 3)
        FillRect(g, x, 1, 1, 14, 114);
    FillRect(g, 2, 3, 12, 2, Grey(8));
    FillRect(g, 2, 11, 12, 2, Grey(8));
    FillRect(g, 5, 1, 1, 14, 66);
    Outline(g, Black);
    Paste(p, g, 0, 0);
    return p;
}

Picture Ladder(uint8_t bg, uint8_t dark, uint8_t base) {
    Picture p = Plain(bg);
    // Rails fill columns 2 and 3 and columns 12 and 13, each with a dark right column. Rungs sit
    // at rows 2, 7 and 12, and each rung's second row is dark.
    FillRect(p, 2, 0, 2, 16, base);
    FillRect(p, 12, 0, 2, 16, base);
    FillRect(p, 3, 0, 1, 16, dark);
    FillRect(p, 13, 0, 1, 16, dark);
    for (int y = 2; y < 16; y += 5) {
        FillRect(p, 4, y, 8, 2, base);
        FillRect(p, 4, y + 1, 8, 1, dark);
    }
    return p;
}

Picture Rope(uint8_t bg) {
    Picture p = Plain(bg);
    for (int y = 0; y < 16; y++) {
        // The colour-66 pixel alternates between the two columns, stepping down one row at a time:
        // column 7 on rows 0, 3, 6 and so on, column 8 on rows 1, 4, 7 and so on. This reads as a
        // twist.
        SetPixel(p, 7, y, y % 3 == 0 ? 66 : 6);
        SetPixel(p, 8, y, y % 3 == 1 ? 66 : 114);
    }
    return p;
}

Picture Bridge(uint8_t bg, uint8_t dark, uint8_t base, uint8_t light) {
    Picture p = Plain(bg);
    Line(p, 0, 1, 15, 1, Grey(9));
    // Planks are three columns wide and four apart, leaving a one-column gap. Each plank hangs
    // from the rail on row 1 by a line at x + 1.
    for (int x = 0; x < 16; x += 4) {
        FillRect(p, x, 6, 3, 5, base);
        FillRect(p, x, 6, 3, 1, light);
        FillRect(p, x, 10, 3, 1, dark);
        Line(p, x + 1, 2, x + 1, 5, Grey(9));
    }
    // A dark line on row 8 crosses every plank and the gaps between them.
    Line(p, 0, 8, 15, 8, dark);
    return p;
}

Picture Spikes(uint8_t bg, int direction, uint8_t dark, uint8_t base, uint8_t light) {
    // direction 0: points up, 1: down, 2: left, 3: right.
    Picture g = Plain(bg);
    // Two cones a tile, lit from the left, widening from a sharp tip to the foot.
    for (int k = 0; k < 2; k++) {
        int x = 8 * k;
        // half goes from 0 to 3 over rows 1 to 13. Rows 1 to 4 give 0, row 5 gives 1, row 8 gives
        // 2, and rows 11 to 13 give 3. So each cone grows from 2 to 8 pixels wide, and the two
        // cones together fill the 16 columns at the foot.
        for (int y = 1; y < 14; y++) {
            int half = (y - 1) * 4 / 13; // 0 at the tip, 3 at the foot
            for (int i = x + 3 - half; i <= x + 4 + half; i++)
                SetPixel(g, i, y, i < x + 3 ? light : i == x + 3 ? base : i == x + 4 ? base : dark);
            // The outermost pixels are written again in light and dark so the two sides stay
            // distinct even where half is 0.
            SetPixel(g, x + 3 - half, y, light);
            SetPixel(g, x + 4 + half, y, dark);
        }
        SetPixel(g, x + 3, 1, 15);
        // A colour-15 glint runs from the tip down the lit side to (x + 2, 10).
        Line(g, x + 3, 2, x + 2, 10, 15);
    }
    // Rows 14 and 15 form the base strip, with a lighter top row. This strip turns along with the
    // spikes.
    FillRect(g, 0, 14, 16, 2, Grey(5));
    FillRect(g, 0, 14, 16, 1, Grey(9));
    Picture p = g;
    // p starts as a copy of g, which is the answer for direction 0 and any other unlisted value.
    // Directions 1 to 3 overwrite every pixel: 1 mirrors rows, 2 swaps x and y so the base ends up
    // at columns 14 and 15 and the tips point left, and 3 puts the base at columns 0 and 1 so the
    // tips point right.
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            uint8_t c = GetPixel(g, x, y);
            if (direction == 1) SetPixel(p, x, 15 - y, c);
            if (direction == 2) SetPixel(p, y, x, c);
            if (direction == 3) SetPixel(p, 15 - y, x, c);
        }
    return p;
}

Picture Liquid(uint8_t bg, int surface, uint8_t dark, uint8_t base, uint8_t light) {
    // The tile starts fully in the liquid colour. A non-zero surface first blanks the top five
    // rows to the background and then rebuilds a wavy surface.
    Picture p = Plain(base);
    if (surface) {
        FillRect(p, 0, 0, 16, 5, bg);
        for (int x = 0; x < 16; x++) {
            // The wave repeats every eight columns. Columns 0 and 1 start at row 2, columns 2 and
            // 3 at row 3, columns 4 and 5 at row 4, and columns 6 and 7 at row 3. Each column's
            // top pixel is light.
            int h = 3 + ((x / 2) % 4 == 0 ? -1 : (x / 2) % 4 == 2 ? 1 : 0);
            FillRect(p, x, h, 1, 16 - h, base);
            SetPixel(p, x, h, light);
        }
    }
    // Ripple rows are 8 and 13 under a surface, otherwise 2, 7 and 12. The start column (y * 3) %
    // 7 staggers them: row 8 starts at x 3 and row 2 at x 6. Each ripple is a light dash with a
    // dark dash two rows lower and one column right.
    for (int y = surface ? 8 : 2; y < 16; y += 5)
        for (int x = (y * 3) % 7; x < 16; x += 7) {
            FillRect(p, x, y, 3, 1, light);
            FillRect(p, x + 1, y + 2, 3, 1, dark);
        }
    return p;
}

Picture Conveyor(uint8_t bg, int direction) {
    Picture p = Plain(bg);
    // A belt body on rows 3 to 12, lighter on row 3 and darker on row 12. Two rollers sit eight
    // columns apart.
    FillRect(p, 0, 3, 16, 10, Grey(4));
    FillRect(p, 0, 3, 16, 1, Grey(10));
    FillRect(p, 0, 12, 16, 1, Grey(2));
    for (int x = 0; x < 16; x += 8) {
        FillEllipse(p, x + 1, 5, 6, 6, Grey(9));
        FillEllipse(p, x + 3, 7, 2, 2, Grey(3));
    }
    for (int k = 0; k < 2; k++) {
        int x = 3 + 8 * k;
        // Arrows sit on rows 0 to 2. A non-zero direction points them right, tip at x + 2; zero
        // points them left, tip at x.
        if (direction)
            FillTriangle(p, x, 0, x, 2, x + 2, 1, 14);
        else
            FillTriangle(p, x + 2, 0, x + 2, 2, x, 1, 14);
    }
    return p;
}

Picture Spring(uint8_t bg) {
    Picture p = Plain(bg);
    FillRect(p, 2, 3, 12, 2, 40);
    FillRect(p, 2, 3, 12, 1, 12);
    // Each pass draws one coil as two lines, out and back, over rows y to y + 2. Passes start at
    // rows 5, 7, 9 and 11, so each coil joins the next.
    for (int y = 5; y < 13; y += 2) {
        Line(p, 4, y, 11, y + 1, Grey(12));
        Line(p, 11, y + 1, 4, y + 2, Grey(9));
    }
    FillRect(p, 2, 13, 12, 3, Grey(7));
    FillRect(p, 2, 13, 12, 1, Grey(11));
    return p;
}

// Post, board and inner panel are drawn first. The arrow is drawn on a separate Clear picture a
// and pasted last.
Picture ArrowSign(uint8_t bg, int direction) {
    // direction 0: up, 1: down, 2: left, 3: right.
    Picture p = Plain(bg);
    FillRect(p, 7, 9, 2, 7, 114);
    FillRect(p, 1, 1, 14, 9, 186);
    FillRect(p, 2, 2, 12, 7, 66);
    Picture a = NewPicture(16, 16, Clear);
    switch (direction) {
    case 0:
        FillTriangle(a, 8, 2, 5, 5, 10, 5, 4), FillRect(a, 7, 5, 2, 3, 4);
        break;
    case 1:
        FillTriangle(a, 8, 7, 5, 4, 10, 4, 4), FillRect(a, 7, 2, 2, 2, 4);
        break;
    case 2:
        FillTriangle(a, 3, 5, 6, 2, 6, 8, 4), FillRect(a, 6, 4, 6, 2, 4);
        break;
    // Any direction other than 0, 1 or 2 falls to the right-pointing arrow.
    default:
        FillTriangle(a, 12, 5, 9, 2, 9, 8, 4), FillRect(a, 4, 4, 6, 2, 4);
        break;
    }
    Paste(p, a, 0, 0);
    return p;
}

Picture BonusBlock(uint8_t bg, uint8_t dark, uint8_t base, uint8_t light) {
    (void)bg;
    // The bg parameter is ignored. The block always fills the whole tile in its base colour, then
    // gets a bevel and a Black frame.
    Picture p = Plain(base);
    Bevel(p, 0, 0, 16, 16, light, dark);
    FrameRect(p, 0, 0, 16, 16, Black);
    // The same pattern is stamped twice: first in Black one column to the right, then in colour
    // 15. The Black copy shows as a one-pixel shadow.
    Stamp(p, 5, 3, {".###.", "#...#", "...#.", "..#..", ".....", "..#.."}, {{'#', Black}});
    Stamp(p, 4, 3, {".###.", "#...#", "...#.", "..#..", ".....", "..#.."}, {{'#', 15}});
    return p;
}

Picture Flower(uint8_t bg, uint8_t petal, uint8_t centre) {
    Picture p = Plain(bg);
    // Stem and two leaves are drawn first. Then come four petals around the middle, and the centre
    // over them.
    Line(p, 8, 8, 8, 15, 2);
    FillEllipse(p, 9, 11, 4, 2, 46);
    FillEllipse(p, 3, 12, 4, 2, 46);
    FillEllipse(p, 4, 2, 4, 4, petal);
    FillEllipse(p, 9, 2, 4, 4, petal);
    FillEllipse(p, 4, 6, 4, 4, petal);
    FillEllipse(p, 9, 6, 4, 4, petal);
    FillEllipse(p, 6, 4, 5, 5, centre);
    SetPixel(p, 7, 5, 15);
    return p;
}

Picture Bush(uint8_t bg, uint8_t dark, uint8_t base, uint8_t light) {
    Picture p = Plain(bg);
    Picture g = NewPicture(16, 16, Clear);
    // Three overlapping base blobs form the bush. Light patches go on its upper left and a dark
    // patch on its lower right, and the bottom row is dark.
    FillEllipse(g, 0, 6, 9, 10, base);
    FillEllipse(g, 6, 5, 10, 11, base);
    FillEllipse(g, 3, 2, 10, 10, base);
    FillEllipse(g, 4, 3, 5, 4, light);
    FillEllipse(g, 1, 8, 4, 3, light);
    FillEllipse(g, 9, 12, 6, 4, dark);
    FillRect(g, 0, 15, 16, 1, dark);
    Outline(g, Black);
    Paste(p, g, 0, 0);
    return p;
}

Picture TallGrass(uint8_t bg, uint8_t dark, uint8_t base) {
    Picture p = Plain(bg);
    for (int k = 0; k < 8; k++) {
        // Blades rise from row 15 at x 1, 3, 5 and so on up to 15. Tops start at 4, 9, 7 and 5 for
        // k 0 to 3. Blades lean alternately left and right, and blades 0, 3 and 6 are dark.
        int x = 1 + 2 * k, top = 4 + (k * 5) % 7;
        Line(p, x, 15, x + (k % 2 ? 1 : -1), top, k % 3 ? base : dark);
    }
    return p;
}

Picture Fence(uint8_t bg, uint8_t dark, uint8_t base) {
    Picture p = Plain(bg);
    // Posts at x 1 and 9 with pointed tops and a dark right column. The rails are drawn after the
    // posts, so they cross in front of them.
    for (int x = 1; x < 16; x += 8) {
        FillRect(p, x, 3, 4, 13, base);
        FillTriangle(p, x, 3, x + 3, 3, x + 1, 1, base);
        FillRect(p, x + 3, 3, 1, 13, dark);
    }
    FillRect(p, 0, 6, 16, 2, base);
    FillRect(p, 0, 11, 16, 2, base);
    FillRect(p, 0, 7, 16, 1, dark);
    FillRect(p, 0, 12, 16, 1, dark);
    return p;
}

Picture TreeTop(uint8_t bg, int part, uint8_t dark, uint8_t base, uint8_t light) {
    // part 0: left half of a crown of leaves, 1: right half, 2: its lower middle.
    Picture p = Plain(bg);
    // The whole crown is drawn 32 pixels wide. Parts 0 and 1 each take one 16-column half of it,
    // so the two tiles join edge to edge.
    Picture g = NewPicture(32, 16, Clear);
    FillEllipse(g, 1, 2, 30, 16, base);
    FillEllipse(g, 5, 3, 12, 7, light);
    FillEllipse(g, 16, 9, 13, 7, dark);
    for (int k = 0; k < 9; k++)
        SetPixel(g, 4 + 3 * k, 6 + (k * 5) % 8, dark);
    Outline(g, Black);
    Picture src = NewPicture(16, 16, Clear);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            SetPixel(src, x, y, GetPixel(g, x + (part == 1 ? 16 : 0), y));
    // Part 2 replaces the cut-out entirely with a leaf fill: speckles at positions stepped by
    // fixed multipliers, and the top of a trunk at columns 6 to 9 from row 10 down.
    if (part == 2) {
        src = Plain(base);
        for (int k = 0; k < 12; k++) {
            SetPixel(src, (k * 7) % 16, (k * 5) % 16, dark);
            SetPixel(src, (k * 11 + 3) % 16, (k * 3 + 1) % 16, light);
        }
        FillRect(src, 6, 10, 4, 6, 114);
        FillRect(src, 6, 10, 1, 6, 6);
    }
    Paste(p, src, 0, 0);
    return p;
}

Picture Trunk(uint8_t bg) {
    Picture p = Plain(bg);
    // The trunk fills columns 4 to 11 from top to bottom, with Black sides. A light band and a
    // dark band lie inside, plus two short dark streaks.
    FillRect(p, 4, 0, 8, 16, 6);
    FillRect(p, 4, 0, 1, 16, Black);
    FillRect(p, 11, 0, 1, 16, Black);
    FillRect(p, 5, 0, 2, 16, 66);
    FillRect(p, 9, 0, 2, 16, 114);
    Line(p, 7, 3, 7, 7, 114);
    Line(p, 8, 10, 8, 13, 114);
    return p;
}

Picture Vine(uint8_t bg) {
    Picture p = Plain(bg);
    for (int y = 0; y < 16; y++)
        SetPixel(p, 7 + (y / 4) % 2, y, 120);
    for (int y = 2; y < 16; y += 5) {
        FillEllipse(p, 3, y, 4, 3, 2);
        FillEllipse(p, 9, y + 2, 4, 3, 46);
    }
    return p;
}

Picture Lantern(uint8_t bg) {
    Picture p = Plain(bg);
    // A hanging line leads to a cap. The glass panel has a brighter core and a frame, and a base
    // sits under it.
    Line(p, 8, 0, 8, 3, Grey(7));
    FillRect(p, 5, 3, 6, 2, Grey(5));
    FillRect(p, 5, 5, 6, 8, 14);
    FillRect(p, 7, 6, 2, 5, 15);
    FrameRect(p, 5, 5, 6, 8, Grey(5));
    FillRect(p, 4, 13, 8, 2, Grey(5));
    return p;
}

Picture Icicles(uint8_t bg) {
    Picture p = Plain(bg);
    // An icy band across rows 0 and 1. Four icicles hang from it, four columns apart.
    FillRect(p, 0, 0, 16, 2, 15);
    for (int k = 0; k < 4; k++) {
        // Lengths are 6, 13, 11 and 9 for k 0 to 3. Each icicle is a triangle with a colour-15
        // line down its left side.
        int x = 4 * k, len = 6 + (k * 7) % 9;
        FillTriangle(p, x, 1, x + 3, 1, x + 1, len, 100);
        Line(p, x + 1, 1, x + 1, len - 1, 15);
    }
    return p;
}

Picture SnowPile(uint8_t bg) {
    Picture p = Plain(bg);
    Picture g = NewPicture(16, 16, Clear);
    // The mound is a wide ellipse. A bright patch sits on its upper left and a shaded patch on its
    // lower right, and the outline is Grey(9) rather than Black.
    FillEllipse(g, 0, 7, 16, 14, Grey(14));
    FillEllipse(g, 3, 8, 8, 5, 15);
    FillEllipse(g, 9, 12, 7, 6, 102);
    Outline(g, Grey(9));
    Paste(p, g, 0, 0);
    return p;
}

Picture PineTree(uint8_t bg, int part) {
    // part 0: the top of a snowy fir, 1: its lower half with the trunk.
    Picture p = Plain(bg);
    Picture g = NewPicture(16, 16, Clear);
    // Part 0 stacks two green triangles, each with a colour-15 snow edge and a shaded patch on its
    // right. Part 1, or any non-zero part, draws one wider tier with a trunk below it.
    if (part == 0) {
        FillTriangle(g, 8, 0, 3, 9, 13, 9, 120);
        FillTriangle(g, 8, 4, 1, 15, 15, 15, 120);
        Line(g, 8, 0, 4, 7, 15);
        Line(g, 8, 4, 2, 13, 15);
        FillTriangle(g, 9, 5, 12, 9, 9, 9, 192);
    } else {
        FillTriangle(g, 8, 0, 0, 10, 16, 10, 120);
        Line(g, 7, 1, 1, 9, 15);
        FillTriangle(g, 9, 3, 14, 9, 9, 9, 192);
        FillRect(g, 6, 10, 4, 6, 114);
    }
    Outline(g, Black);
    Paste(p, g, 0, 0);
    return p;
}

Picture CrystalCluster(uint8_t bg, uint8_t dark, uint8_t base, uint8_t light) {
    Picture p = Plain(bg);
    Picture g = NewPicture(16, 16, Clear);
    // Three crystals share the bottom row. The middle one is tallest, lit on its left and base on
    // its right, with a colour-15 line inside.
    FillTriangle(g, 2, 15, 6, 15, 3, 5, base);
    FillTriangle(g, 6, 15, 11, 15, 8, 1, light);
    FillTriangle(g, 8, 1, 8, 15, 11, 15, base);
    FillTriangle(g, 10, 15, 15, 15, 13, 7, dark);
    Line(g, 7, 4, 7, 13, 15);
    Outline(g, Black);
    Paste(p, g, 0, 0);
    return p;
}

Picture Stars(uint8_t bg, uint32_t seed) {
    Picture p = Plain(bg);
    // The seed gets its own multiplier and offset, separate from the one Texture uses.
    Random r{seed * 7919u + 3};
    for (int k = 0; k < 4; k++) {
        int x = RandomBelow(r, 16), y = RandomBelow(r, 16);
        // Four dots. The first is always colour 15; the rest take a Grey level from 9 upward,
        // chosen at random.
        SetPixel(p, x, y, k == 0 ? 15 : Grey(9 + RandomBelow(r, 5)));
    }
    return p;
}
