// The sprites of the three tile sets (creatures, moving things, the player's start), drawn
// from simple shapes on a see-through background and outlined in black.
#include "mkdat.h"

// 0 and 15 are black and white in the EGA part of VgaColour's table.
static const uint8_t Black = 0, White = 15;

// Starting all Clear leaves the background see-through and gives Outline nothing to trace but the
// drawn shapes.
static Picture Canvas(int w, int h) {
    return NewPicture(w, h, Clear);
}

static void Eye(Picture& p, int x, int y, int lookRight) {
    // A 2 x 3 white eye with a two-pixel pupil in its lower two rows, in the right column when
    // lookRight is nonzero and the left one otherwise.
    FillRect(p, x, y, 2, 3, White);
    SetPixel(p, x + (lookRight ? 1 : 0), y + 1, Black);
    SetPixel(p, x + (lookRight ? 1 : 0), y + 2, Black);
}

static Picture Finish(Picture p) {
    // Each sprite ends here, after all its shapes and Clear cuts, so the black edge follows the
    // final silhouette; outline pixels must lie inside the canvas, so a shape touching the border
    // is left open there.
    Outline(p, Black);
    return p;
}

// ---- Cave ------------------------------------------------------------------------------------

static Picture Bat() {
    Picture p = Canvas(24, 24);
    // The wings mirror each other about x = 11.5 (1 and 22, 10 and 13, 8 and 15).
    FillTriangle(p, 1, 6, 10, 8, 8, 16, 5);
    FillTriangle(p, 22, 6, 13, 8, 15, 16, 5);
    // Clear triangles bite three notches out of each wing's lower edge; they come before the body,
    // which overlaps the inner notches, so that the body stays whole.
    for (int k = 0; k < 3; k++) {
        FillTriangle(p, 2 + 3 * k, 14 - k, 5 + 3 * k, 13, 3 + 3 * k, 11, Clear);
        FillTriangle(p, 21 - 3 * k, 14 - k, 18 - 3 * k, 13, 20 - 3 * k, 11, Clear);
    }
    Line(p, 2, 7, 9, 9, 13);
    Line(p, 21, 7, 14, 9, 13);
    FillEllipse(p, 8, 7, 8, 10, 106);
    FillTriangle(p, 8, 8, 9, 4, 11, 8, 106);
    FillTriangle(p, 15, 8, 14, 4, 12, 8, 106);
    // Eyes are 2 x 2 blocks with the pupil in each block's inner lower corner.
    FillRect(p, 9, 10, 2, 2, 44);
    FillRect(p, 13, 10, 2, 2, 44);
    SetPixel(p, 10, 11, Black);
    SetPixel(p, 13, 11, Black);
    SetPixel(p, 11, 14, White);
    SetPixel(p, 12, 14, White);
    return Finish(p);
}

static Picture Slime(int size, uint8_t dark, uint8_t base, uint8_t light) {
    Picture p = Canvas(size, size);
    int top = size / 4;
    // The ellipse's box reaches row 2 * size - top - 3, far below the canvas, so its centre sits
    // on the last row and only the upper half shows: a dome widest at the bottom. Example size 32:
    // top 8, box rows 8 to 53, clipped at 31.
    FillEllipse(p, 1, top, size - 2, 2 * (size - top) - 2, base);
    // The bottom two rows are cleared, then the row above the last is refilled dark but one pixel
    // narrower on each side, so only the last row stays empty and the base has rounded ends.
    FillRect(p, 1, size - 2, size - 2, 1, Clear);
    FillRect(p, 1, size - 1, size - 2, 1, Clear);
    FillEllipse(p, 2, size - 6, size - 4, 4, dark);
    FillRect(p, 2, size - 2, size - 4, 1, dark);
    FillEllipse(p, size / 5, top + 2, size / 4, size / 6, light);
    SetPixel(p, size / 5 + 1, top + 3, White);
    // Eyes sit a quarter of the size below the top of the dome: rows 8 to 10 for size 16.
    int ey = top + size / 4;
    Eye(p, size / 2 - 4, ey, 1);
    Eye(p, size / 2 + 2, ey, 1);
    // Large slimes get a second pair one column further out, overlapping the first, which widens
    // each eye to three columns, and a mouth six rows below the eyes.
    if (size >= 24) {
        Eye(p, size / 2 - 5, ey, 1);
        Eye(p, size / 2 + 3, ey, 1);
        Line(p, size / 2 - 3, ey + 6, size / 2 + 3, ey + 6, Black);
    }
    return Finish(p);
}

static Picture Spider() {
    Picture p = Canvas(32, 32);
    Line(p, 16, 0, 16, 9, Grey(12));
    // Eight legs, four per side, each a line from the body's side out to a knee at (kx, ky) and
    // then down. Example left side, k = 0: from (12, 14) to the knee (6, 10), then to (4, 18). The
    // legs come first so the body covers their roots.
    for (int side = 0; side < 2; side++)
        for (int k = 0; k < 4; k++) {
            int sx = side ? 19 : 12, dir = side ? 1 : -1;
            int kx = sx + dir * (6 + 2 * k), ky = 10 + 3 * k;
            Line(p, sx, 14 + k * 2, kx, ky, Grey(4));
            Line(p, kx, ky, kx + dir * 2, ky + 8 + k, Grey(4));
        }
    FillEllipse(p, 8, 13, 16, 14, Grey(3));
    FillEllipse(p, 11, 8, 10, 8, Grey(5));
    FillEllipse(p, 10, 15, 6, 5, Grey(6));
    FillRect(p, 13, 10, 2, 2, 40);
    FillRect(p, 17, 10, 2, 2, 40);
    SetPixel(p, 15, 12, 40);
    SetPixel(p, 16, 12, 40);
    FillRect(p, 14, 19, 4, 4, 40);
    return Finish(p);
}

static Picture Fireball() {
    Picture p = Canvas(16, 16);
    // The outer flame with two tongues rising from its top, then two smaller ellipses nested
    // inside, each drawn over the one before.
    FillEllipse(p, 3, 4, 11, 11, 40);
    FillTriangle(p, 4, 6, 2, 1, 8, 5, 40);
    FillTriangle(p, 8, 5, 10, 0, 12, 6, 40);
    FillEllipse(p, 5, 6, 7, 7, 42);
    FillEllipse(p, 6, 8, 4, 4, 44);
    SetPixel(p, 7, 9, White);
    return Finish(p);
}

static Picture Skeleton() {
    Picture p = Canvas(16, 24);
    FillEllipse(p, 4, 0, 9, 8, Grey(14));
    FillRect(p, 5, 7, 6, 2, Grey(13));
    FillRect(p, 5, 3, 2, 2, Black);
    FillRect(p, 9, 3, 2, 2, Black);
    SetPixel(p, 8, 6, Grey(6));
    FillRect(p, 7, 9, 2, 7, Grey(13));
    // Three rib rows at y = 10, 12 and 14 laid across the spine.
    for (int y = 10; y < 15; y += 2)
        FillRect(p, 4, y, 8, 1, Grey(14));
    Line(p, 4, 10, 1, 16, Grey(13));
    Line(p, 11, 10, 14, 15, Grey(13));
    FillRect(p, 13, 12, 2, 6, 6);
    FillRect(p, 5, 15, 6, 2, Grey(12));
    Line(p, 6, 17, 4, 23, Grey(13));
    Line(p, 9, 17, 11, 23, Grey(13));
    FillRect(p, 2, 23, 3, 1, Grey(13));
    FillRect(p, 11, 23, 3, 1, Grey(13));
    return Finish(p);
}

// A small tracked robot with an arrow on its body showing which way it moves.
static Picture Robot(int direction, uint8_t dark, uint8_t base, uint8_t light) {
    Picture p = Canvas(24, 24);
    // Tracks and wheels go first, then the body with a light band at its top and a dark one at its
    // bottom, then a dark panel that carries the arrow.
    FillRect(p, 3, 17, 18, 6, Grey(4));
    for (int x = 4; x < 20; x += 4)
        FillEllipse(p, x, 18, 4, 4, Grey(9));
    FillRect(p, 4, 5, 16, 12, base);
    FillRect(p, 4, 5, 16, 2, light);
    FillRect(p, 4, 15, 16, 2, dark);
    FillRect(p, 10, 1, 4, 4, Grey(9));
    FillRect(p, 11, 0, 2, 1, 40);
    FillRect(p, 7, 8, 10, 6, Grey(3));
    // The arrow's tip: direction 0 points right (x = 15), 1 left (x = 8), 2 up (y = 8); any other
    // value draws the downward one (tip at y = 13).
    switch (direction) {
    case 0:
        FillTriangle(p, 15, 11, 12, 8, 12, 13, 48), FillRect(p, 8, 10, 4, 2, 48);
        break;
    case 1:
        FillTriangle(p, 8, 11, 11, 8, 11, 13, 48), FillRect(p, 12, 10, 4, 2, 48);
        break;
    case 2:
        FillTriangle(p, 12, 8, 9, 11, 14, 11, 48), FillRect(p, 11, 11, 2, 2, 48);
        break;
    default:
        FillTriangle(p, 12, 13, 9, 10, 14, 10, 48), FillRect(p, 11, 8, 2, 2, 48);
        break;
    }
    return Finish(p);
}

static Picture Ghost(int size, uint8_t base, uint8_t light) {
    Picture p = Canvas(size, size);
    // Ellipse and rectangle together give a round head on straight sides reaching nearly to the
    // bottom.
    FillEllipse(p, 2, 1, size - 4, size - 2, base);
    FillRect(p, 2, size / 2, size - 4, size / 2 - 2, base);
    // Clear triangles cut a zigzag hem: for size 24, five notches at x = 2, 6, 10, 14 and 18, each
    // rising from row 22 to a point at row 19.
    for (int x = 2; x < size - 2; x += 4)
        FillTriangle(p, x, size - 2, x + 2, size - 5, x + 4, size - 2, Clear);
    FillEllipse(p, 4, 3, size / 3, size / 4, light);
    // Eyes and mouth are placed from size, so they scale with the ghost.
    FillEllipse(p, size / 2 - 5, size / 3, 4, 5, Black);
    FillEllipse(p, size / 2 + 2, size / 3, 4, 5, Black);
    FillEllipse(p, size / 2 - 2, size / 3 + 6, 4, 4, Black);
    return Finish(p);
}

static Picture Crusher() {
    Picture p = Canvas(32, 32);
    FillRect(p, 14, 0, 4, 8, Grey(7));
    FillRect(p, 2, 8, 28, 22, Grey(8));
    FillRect(p, 2, 8, 28, 2, Grey(12));
    FillRect(p, 2, 26, 28, 4, Grey(5));
    // Small teeth along the bottom edge, one every four pixels from x = 3.
    for (int x = 3; x < 30; x += 4)
        FillTriangle(p, x, 30, x + 3, 30, x + 1, 31, Grey(12));
    FillRect(p, 7, 14, 6, 5, White);
    FillRect(p, 19, 14, 6, 5, White);
    FillRect(p, 9, 16, 3, 3, Black);
    FillRect(p, 21, 16, 3, 3, Black);
    // Slanted black lines above the eyes, lower at their inner ends.
    Line(p, 6, 12, 13, 14, Black);
    Line(p, 25, 12, 19, 14, Black);
    FillRect(p, 10, 22, 12, 2, Black);
    return Finish(p);
}

// ---- Forest ----------------------------------------------------------------------------------

static Picture Bird() {
    Picture p = Canvas(24, 24);
    FillEllipse(p, 4, 8, 16, 12, 32);
    FillEllipse(p, 12, 4, 10, 10, 32);
    // The tail points left, the beak right at x = 21 to 23, and the eye looks right, so the bird
    // faces right.
    FillTriangle(p, 4, 12, 0, 8, 1, 16, 104);
    FillEllipse(p, 6, 12, 9, 6, 9);
    FillTriangle(p, 21, 8, 23, 10, 20, 11, 44);
    FillEllipse(p, 8, 13, 10, 6, 56);
    Eye(p, 17, 6, 1);
    FillRect(p, 9, 20, 1, 3, 43);
    FillRect(p, 13, 20, 1, 3, 43);
    return Finish(p);
}

static Picture MushroomMan() {
    Picture p = Canvas(16, 24);
    FillEllipse(p, 0, 0, 16, 12, 40);
    // A Clear band cuts the cap ellipse at rows 8 to 10; the stem drawn next fills its middle,
    // leaving the cap's rim standing out on both sides.
    FillRect(p, 0, 8, 16, 3, Clear);
    FillRect(p, 3, 2, 3, 2, White);
    FillRect(p, 10, 4, 3, 2, White);
    FillRect(p, 7, 1, 2, 1, White);
    FillRect(p, 3, 8, 10, 12, Grey(14));
    FillRect(p, 10, 8, 3, 12, Grey(11));
    Eye(p, 5, 11, 1);
    Eye(p, 9, 11, 1);
    FillRect(p, 3, 20, 4, 3, 6);
    FillRect(p, 9, 20, 4, 3, 6);
    return Finish(p);
}

static Picture Snail() {
    Picture p = Canvas(32, 32);
    // Foot and head come first and the shell is laid over them as four ellipses, each inside the
    // one before.
    FillRect(p, 2, 24, 28, 6, 70);
    FillRect(p, 2, 28, 28, 2, 118);
    FillEllipse(p, 24, 12, 7, 16, 70);
    Line(p, 26, 13, 24, 5, 70);
    Line(p, 29, 13, 30, 5, 70);
    FillRect(p, 23, 3, 3, 3, White);
    FillRect(p, 29, 3, 3, 3, White);
    SetPixel(p, 24, 4, Black);
    SetPixel(p, 30, 4, Black);
    FillEllipse(p, 3, 6, 22, 22, 42);
    FillEllipse(p, 7, 10, 14, 14, 114);
    FillEllipse(p, 9, 12, 10, 10, 43);
    FillEllipse(p, 12, 15, 4, 4, 114);
    FillEllipse(p, 6, 8, 6, 4, 68);
    return Finish(p);
}

static Picture Bee() {
    Picture p = Canvas(16, 16);
    FillEllipse(p, 3, 0, 6, 6, 80);
    FillEllipse(p, 8, 1, 6, 5, 80);
    FillEllipse(p, 1, 5, 13, 9, 44);
    // Two black stripes across the body and a black sting at the left end; the eye is at the right
    // end.
    FillRect(p, 5, 5, 2, 9, Black);
    FillRect(p, 9, 5, 2, 9, Black);
    FillTriangle(p, 0, 9, 2, 8, 2, 11, Black);
    Eye(p, 12, 7, 1);
    return Finish(p);
}

static Picture Gnome() {
    Picture p = Canvas(16, 24);
    FillTriangle(p, 8, 0, 3, 8, 13, 8, 40);
    FillRect(p, 3, 8, 10, 6, 90);
    FillEllipse(p, 3, 10, 10, 8, White);
    FillRect(p, 5, 9, 2, 2, Black);
    FillRect(p, 9, 9, 2, 2, Black);
    FillEllipse(p, 7, 11, 3, 2, 64);
    FillRect(p, 3, 16, 10, 5, 32);
    FillRect(p, 3, 18, 10, 1, 44);
    FillRect(p, 3, 21, 4, 3, 114);
    FillRect(p, 9, 21, 4, 3, 114);
    return Finish(p);
}

static Picture Hedgehog() {
    Picture p = Canvas(24, 24);
    // Six spikes along the back, every other one a row taller (tips at rows 5 and 4), drawn before
    // the body so only their tips show above it.
    for (int k = 0; k < 6; k++)
        FillTriangle(p, 1 + 3 * k, 14, 4 + 3 * k, 5 - (k % 2), 7 + 3 * k, 14, 114);
    FillEllipse(p, 1, 8, 19, 14, 114);
    FillEllipse(p, 12, 12, 11, 10, 66);
    FillRect(p, 22, 16, 2, 2, Black);
    Eye(p, 17, 13, 1);
    FillRect(p, 5, 21, 3, 3, 66);
    FillRect(p, 14, 21, 3, 3, 66);
    // Five dots over the spikes, alternating between rows 11 and 12.
    for (int k = 0; k < 5; k++)
        SetPixel(p, 4 + 3 * k, 11 + k % 2, 138);
    return Finish(p);
}

static Picture Ladybug() {
    Picture p = Canvas(16, 16);
    FillEllipse(p, 1, 3, 14, 12, 40);
    FillEllipse(p, 4, 0, 8, 6, Black);
    // A black line down the middle splits the shell, with two spots on each half.
    Line(p, 8, 5, 8, 14, Black);
    FillRect(p, 4, 7, 2, 2, Black);
    FillRect(p, 10, 7, 2, 2, Black);
    FillRect(p, 3, 11, 2, 2, Black);
    FillRect(p, 11, 11, 2, 2, Black);
    SetPixel(p, 5, 2, White);
    SetPixel(p, 10, 2, White);
    return Finish(p);
}

static Picture Butterfly() {
    Picture p = Canvas(16, 16);
    // Upper and lower wings are drawn in mirrored pairs, then the body and two antennae over the
    // join.
    FillEllipse(p, 0, 1, 8, 8, 13);
    FillEllipse(p, 8, 1, 8, 8, 13);
    FillEllipse(p, 1, 8, 7, 6, 36);
    FillEllipse(p, 8, 8, 7, 6, 36);
    FillRect(p, 2, 3, 3, 3, 44);
    FillRect(p, 11, 3, 3, 3, 44);
    FillRect(p, 7, 2, 2, 12, Black);
    Line(p, 7, 2, 5, 0, Black);
    Line(p, 8, 2, 10, 0, Black);
    return Finish(p);
}

static Picture TreeSpirit() {
    Picture p = Canvas(32, 32);
    // A wide crown over a trunk whose right five columns take a second colour, with feet below and
    // arms reaching out and up from x = 9 and x = 22.
    FillEllipse(p, 1, 0, 30, 18, 2);
    FillEllipse(p, 4, 2, 12, 7, 46);
    FillRect(p, 9, 12, 14, 16, 6);
    FillRect(p, 18, 12, 5, 16, 114);
    FillRect(p, 5, 28, 8, 4, 6);
    FillRect(p, 19, 28, 8, 4, 6);
    FillEllipse(p, 11, 15, 4, 5, 44);
    FillEllipse(p, 17, 15, 4, 5, 44);
    FillRect(p, 12, 17, 2, 2, Black);
    FillRect(p, 18, 17, 2, 2, Black);
    FillEllipse(p, 13, 22, 6, 4, Black);
    Line(p, 9, 16, 2, 12, 6);
    Line(p, 22, 16, 29, 12, 6);
    return Finish(p);
}

static Picture Frog() {
    Picture p = Canvas(16, 16);
    FillEllipse(p, 1, 6, 14, 9, 2);
    FillEllipse(p, 2, 2, 5, 5, 2);
    FillEllipse(p, 9, 2, 5, 5, 2);
    Eye(p, 3, 3, 1);
    Eye(p, 10, 3, 1);
    FillEllipse(p, 4, 9, 8, 5, 70);
    Line(p, 5, 8, 10, 8, 120);
    FillRect(p, 0, 13, 4, 2, 2);
    FillRect(p, 12, 13, 4, 2, 2);
    return Finish(p);
}

static Picture Mole() {
    Picture p = Canvas(24, 24);
    FillRect(p, 0, 18, 24, 6, 114);
    FillEllipse(p, 1, 16, 6, 4, 6);
    FillEllipse(p, 17, 17, 6, 4, 6);
    FillEllipse(p, 5, 4, 14, 18, Grey(5));
    FillEllipse(p, 8, 10, 8, 8, Grey(8));
    FillEllipse(p, 10, 10, 4, 3, 13);
    FillRect(p, 8, 7, 2, 1, Black);
    FillRect(p, 14, 7, 2, 1, Black);
    FillRect(p, 3, 14, 4, 3, 89);
    FillRect(p, 17, 14, 4, 3, 89);
    return Finish(p);
}

// ---- Ice -------------------------------------------------------------------------------------

static Picture Penguin(int lookRight) {
    Picture p = Canvas(24, 24);
    // Dark body, white belly, then the head ellipse shifted right so it overlaps the top of the
    // belly.
    FillEllipse(p, 4, 2, 16, 21, Grey(3));
    FillEllipse(p, 8, 7, 10, 15, White);
    // The head is turned, with the beak pointing ahead, so the two ways round differ.
    FillEllipse(p, 9, 2, 11, 8, Grey(3));
    Eye(p, 12, 4, 1);
    Eye(p, 16, 4, 1);
    FillTriangle(p, 18, 7, 18, 10, 22, 9, 43);
    FillTriangle(p, 4, 10, 1, 18, 5, 16, Grey(3));
    FillTriangle(p, 19, 10, 22, 18, 18, 16, Grey(3));
    FillRect(p, 7, 22, 4, 2, 43);
    FillRect(p, 13, 22, 4, 2, 43);
    // Outlined before mirroring, so the left-facing copy carries the same outline.
    p = Finish(p);
    return lookRight ? p : Mirror(p);
}

static Picture Snowman() {
    Picture p = Canvas(16, 24);
    // Two stacked balls, the hat over the top of the head, and a band across the neck with an end
    // hanging down its right side.
    FillEllipse(p, 1, 11, 14, 13, White);
    FillEllipse(p, 3, 3, 10, 10, White);
    FillRect(p, 4, 0, 8, 4, Grey(3));
    FillRect(p, 2, 3, 12, 1, Grey(3));
    FillRect(p, 5, 6, 2, 2, Black);
    FillRect(p, 9, 6, 2, 2, Black);
    FillTriangle(p, 7, 8, 8, 8, 12, 9, 42);
    FillRect(p, 3, 12, 10, 2, 40);
    FillRect(p, 10, 14, 2, 3, 40);
    SetPixel(p, 8, 16, Black);
    SetPixel(p, 8, 19, Black);
    FillEllipse(p, 10, 17, 4, 5, 101);
    return Finish(p);
}

static Picture Yeti() {
    Picture p = Canvas(32, 32);
    FillEllipse(p, 5, 4, 22, 24, Grey(14));
    FillEllipse(p, 9, 0, 14, 12, Grey(14));
    FillRect(p, 7, 24, 7, 8, Grey(13));
    FillRect(p, 18, 24, 7, 8, Grey(13));
    FillEllipse(p, 0, 10, 8, 16, Grey(13));
    FillEllipse(p, 24, 10, 8, 16, Grey(13));
    FillEllipse(p, 11, 3, 10, 8, 78);
    Eye(p, 12, 5, 1);
    Eye(p, 18, 5, 1);
    FillRect(p, 13, 9, 6, 2, 54);
    FillEllipse(p, 10, 14, 12, 10, Grey(12));
    // Four marks across the belly, alternating between rows 20 and 21.
    for (int k = 0; k < 4; k++)
        SetPixel(p, 9 + 5 * k, 20 + k % 2, Grey(10));
    return Finish(p);
}

static Picture IceBat() {
    Picture p = Canvas(16, 16);
    FillTriangle(p, 0, 3, 7, 6, 5, 12, 78);
    FillTriangle(p, 15, 3, 8, 6, 10, 12, 78);
    FillEllipse(p, 5, 4, 6, 8, 54);
    FillRect(p, 6, 6, 1, 1, White);
    FillRect(p, 9, 6, 1, 1, White);
    return Finish(p);
}

static Picture Fox() {
    Picture p = Canvas(24, 24);
    FillEllipse(p, 0, 10, 10, 8, White);
    FillEllipse(p, 4, 10, 16, 10, Grey(14));
    FillEllipse(p, 14, 4, 10, 10, Grey(14));
    FillTriangle(p, 15, 6, 16, 0, 19, 5, Grey(14));
    FillTriangle(p, 20, 5, 22, 0, 23, 7, Grey(14));
    FillRect(p, 6, 19, 3, 5, Grey(12));
    FillRect(p, 15, 19, 3, 5, Grey(12));
    Eye(p, 18, 7, 1);
    FillRect(p, 23, 10, 1, 2, Black);
    return Finish(p);
}

static Picture Snowball() {
    Picture p = Canvas(16, 16);
    FillEllipse(p, 1, 1, 14, 14, Grey(14));
    FillEllipse(p, 3, 3, 6, 5, White);
    FillEllipse(p, 8, 9, 5, 4, 102);
    SetPixel(p, 10, 5, 102);
    SetPixel(p, 5, 11, 102);
    return Finish(p);
}

static Picture FallingIcicle() {
    Picture p = Canvas(16, 24);
    FillRect(p, 2, 0, 12, 4, White);
    // A white base along the top, the icicle as a triangle pointing down to row 23, a white streak
    // down its left part and a second colour on its right.
    FillTriangle(p, 3, 3, 12, 3, 8, 23, 100);
    Line(p, 6, 3, 8, 20, White);
    FillTriangle(p, 9, 3, 12, 3, 9, 16, 78);
    return Finish(p);
}

static Picture Spinner() {
    Picture p = Canvas(16, 16);
    // Four triangles meeting at (8, 8), pointing up, down, left and right; up and left share one
    // colour, down and right another, and a white hub covers the centre.
    FillTriangle(p, 8, 0, 5, 8, 11, 8, 100);
    FillTriangle(p, 8, 15, 5, 8, 11, 8, 78);
    FillTriangle(p, 0, 8, 8, 5, 8, 11, 100);
    FillTriangle(p, 15, 8, 8, 5, 8, 11, 78);
    FillEllipse(p, 6, 6, 4, 4, White);
    return Finish(p);
}

static Picture Fish() {
    Picture p = Canvas(16, 16);
    FillEllipse(p, 2, 4, 11, 8, 54);
    FillTriangle(p, 11, 8, 15, 4, 15, 12, 54);
    FillEllipse(p, 3, 8, 8, 3, 102);
    // The tail is at the right, so the fish faces left and its eye looks left.
    Eye(p, 4, 6, 0);
    Line(p, 7, 5, 9, 10, 126);
    return Finish(p);
}

static Picture IceGolem() {
    Picture p = Canvas(24, 24);
    FillRect(p, 4, 2, 16, 14, 100);
    FillRect(p, 4, 2, 16, 2, White);
    FillRect(p, 2, 8, 4, 10, 78);
    FillRect(p, 18, 8, 4, 10, 78);
    FillRect(p, 6, 16, 5, 8, 78);
    FillRect(p, 13, 16, 5, 8, 78);
    FillRect(p, 7, 6, 3, 3, 32);
    FillRect(p, 14, 6, 3, 3, 32);
    FillRect(p, 8, 12, 8, 1, 126);
    Line(p, 12, 3, 10, 10, 78);
    return Finish(p);
}

static Picture Owl() {
    Picture p = Canvas(24, 24);
    // Ear tufts as triangles on the head, two round eyes with black pupils, a beak between them
    // and six dots in two alternating rows on the breast.
    FillEllipse(p, 3, 3, 18, 20, White);
    FillTriangle(p, 3, 6, 5, 0, 8, 4, White);
    FillTriangle(p, 20, 6, 18, 0, 15, 4, White);
    FillEllipse(p, 5, 5, 6, 6, 44);
    FillEllipse(p, 13, 5, 6, 6, 44);
    FillRect(p, 7, 7, 2, 2, Black);
    FillRect(p, 15, 7, 2, 2, Black);
    FillTriangle(p, 11, 10, 13, 10, 12, 13, 43);
    for (int k = 0; k < 6; k++)
        SetPixel(p, 7 + 2 * k, 15 + (k % 2) * 2, Grey(9));
    FillRect(p, 8, 22, 3, 2, 43);
    FillRect(p, 13, 22, 3, 2, 43);
    return Finish(p);
}

static Picture Turtle() {
    Picture p = Canvas(24, 24);
    // The head at the right is drawn first so the shell covers its back; the shell's top is split
    // into two triangles of different colours.
    FillEllipse(p, 17, 10, 7, 7, 70);
    FillEllipse(p, 2, 6, 18, 14, 53);
    FillTriangle(p, 6, 8, 11, 3, 16, 8, 100);
    FillTriangle(p, 11, 3, 11, 14, 16, 8, 78);
    FillRect(p, 4, 18, 4, 5, 70);
    FillRect(p, 14, 18, 4, 5, 70);
    Eye(p, 20, 11, 1);
    return Finish(p);
}

// ---- The player's start ------------------------------------------------------------------------

Picture MakeSprite255() {
    Picture p = Canvas(16, 24);
    // A 16 x 24 figure built top to bottom: head with a band over its top, body with a stripe at
    // row 13, arms, hands, legs and feet, outlined like every other sprite.
    FillEllipse(p, 4, 1, 8, 8, 66);
    FillRect(p, 4, 0, 8, 3, 114);
    FillRect(p, 3, 2, 10, 1, 114);
    FillRect(p, 6, 4, 1, 2, Black);
    FillRect(p, 9, 4, 1, 2, Black);
    FillRect(p, 4, 9, 8, 8, 2);
    FillRect(p, 4, 13, 8, 1, 114);
    FillRect(p, 2, 9, 2, 6, 2);
    FillRect(p, 12, 9, 2, 6, 2);
    FillRect(p, 2, 15, 2, 2, 66);
    FillRect(p, 12, 15, 2, 2, 66);
    FillRect(p, 5, 17, 2, 5, 1);
    FillRect(p, 9, 17, 2, 5, 1);
    FillRect(p, 4, 22, 3, 2, 114);
    FillRect(p, 9, 22, 3, 2, 114);
    return Finish(p);
}

std::vector<Picture> MakeSprites(int set) {
    // Set 0 yields 12 pictures, set 1 yields 11, and any other value falls through to the 14 of
    // the last list; as the trailing comments number them, the picture at position k is for value
    // k + 1.
    if (set == 0)
        return {Bat(),                 // 1
                Slime(32, 120, 2, 72), // 2: the big slime
                Spider(),              // 3
                Slime(16, 104, 9, 80), // 4: a small blue slime
                Skeleton(),            // 5
                Robot(0, 114, 43, 68), // 6 to 9: the patrol robot and its
                Robot(1, 114, 43, 68), // four directions
                Robot(2, 114, 43, 68),
                Robot(3, 114, 43, 68),
                Ghost(24, Grey(13), White), // 10
                Crusher(),                  // 11
                Fireball()};                // 12
    if (set == 1)
        return {Bird(),              // 1
                MushroomMan(),       // 2
                Snail(),             // 3
                Bee(),               // 4
                Gnome(),             // 5
                Hedgehog(),          // 6
                Ladybug(),           // 7
                Butterfly(),         // 8
                TreeSpirit(),        // 9
                Frog(),              // 10
                Mole()};             // 11
    return {Penguin(1),              // 1 (and 11, the same penguin the other way round)
            Snowman(),               // 2
            Yeti(),                  // 3
            IceBat(),                // 4
            Fox(),                   // 5
            Snowball(),              // 6
            FallingIcicle(),         // 7
            Spinner(),               // 8
            Fish(),                  // 9
            Slime(16, 126, 78, 100), // 10
            Penguin(0),              // 11
            IceGolem(),              // 12
            Owl(),                   // 13
            Turtle()};               // 14
}
