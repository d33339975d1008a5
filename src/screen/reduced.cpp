// The reduced tiles and sprites of the zoomed-out view, each made once from the picture store
// and the palette the first time it is drawn, and made again after either changes.
#include "screen/reduced.h"

#include <climits>
#include <cstddef>

#include "screen/images.h"
#include "screen/screen.h"

static constexpr int FullSide = 16;
// The slot after the sprites' own holds the shared picture of value 255.
static constexpr int SpriteSlots = MaxSprites + 1;

// Each made picture carries the version of the pictures and palette it was made from; one
// that carries another version is made again when it is next asked for.
struct ReducedStore {
    uint32_t Version = 1;
    std::vector<uint8_t> TilePixels[ReducedSteps];
    std::vector<uint32_t> TileMade[ReducedSteps];
    // The colour-12 box that stands for a tile number past the set.
    std::vector<uint8_t> PastSetBox[ReducedSteps];
    uint32_t PastSetMade[ReducedSteps] = {};
    std::vector<uint8_t> Sprites[ReducedSteps][SpriteSlots];
    uint32_t SpriteMade[ReducedSteps][SpriteSlots] = {};
};
static ReducedStore Reduced;

void PicturesChanged() {
    Reduced.Version++;
}

uint32_t PicturesVersion() {
    return Reduced.Version;
}

uint8_t NearestPaletteEntry(int32_t red, int32_t green, int32_t blue, int32_t count, int entries) {
    int64_t best = INT64_MAX;
    int bestIndex = 0;
    for (int i = 0; i < entries; i++) {
        // Distances are measured with the average scaled up by `count`, which keeps them whole.
        const int64_t dr = int64_t{Palette[i][0]} * count - red;
        const int64_t dg = int64_t{Palette[i][1]} * count - green;
        const int64_t db = int64_t{Palette[i][2]} * count - blue;
        const int64_t distance = dr * dr + dg * dg + db * db;
        if (distance < best) {
            best = distance;
            bestIndex = i;
        }
    }
    return static_cast<uint8_t>(bestIndex);
}

// Reduces `width` x `height` pixels by `factor` into `out`: the sides divided, rounded up,
// each pixel the average of the source pixels it stands for (those at the source's edge
// stand for fewer). With `transparent`, colour 255 is kept out of the averages and marks a
// pixel where more than half its source pixels have it.
static void Reduce(const uint8_t* pixels, int width, int height, int factor, bool transparent,
                   uint8_t* out) {
    const int outWidth = (width + factor - 1) / factor;
    const int outHeight = (height + factor - 1) / factor;
    for (int oy = 0; oy < outHeight; oy++) {
        for (int ox = 0; ox < outWidth; ox++) {
            int32_t red = 0, green = 0, blue = 0, opaque = 0, all = 0;
            for (int y = oy * factor; y < (oy + 1) * factor && y < height; y++) {
                for (int x = ox * factor; x < (ox + 1) * factor && x < width; x++) {
                    const uint8_t colour = pixels[y * width + x];
                    all++;
                    if (transparent && colour == 255) continue;
                    opaque++;
                    red += Palette[colour][0];
                    green += Palette[colour][1];
                    blue += Palette[colour][2];
                }
            }
            uint8_t& pixel = out[oy * outWidth + ox];
            if (opaque * 2 < all)
                pixel = 255;
            else
                pixel = NearestPaletteEntry(red, green, blue, opaque, transparent ? 255 : 256);
        }
    }
}

// The tile drawn at full size into a cell of its own, over colour 0 where it leaves pixels
// undrawn, then reduced.
static void MakeTile(int16_t tile, int step, uint8_t* out) {
    uint8_t cell[FullSide * FullSide] = {};
    DrawTile(Surface{cell, FullSide, FullSide, FullSide}, 0, 0, tile);
    Reduce(cell, FullSide, FullSide, 1 << step, false, out);
}

const uint8_t* ReducedTile(int16_t tile, int step) {
    if (tile < 0 || step < 1 || step > ReducedSteps) return nullptr;
    const int s = step - 1;
    const size_t area = static_cast<size_t>((FullSide >> step) * (FullSide >> step));
    // The numbers DrawTile takes from a slot; every other one is the colour-12 box.
    if (tile < 320 || (tile < Pictures.TileCount && tile < MaxTiles)) {
        if (!Pictures.TileSlotFilled[tile]) return nullptr;
        if (Reduced.TileMade[s].empty()) {
            Reduced.TilePixels[s].assign(MaxTiles * area, 0);
            Reduced.TileMade[s].assign(MaxTiles, 0);
        }
        uint8_t* pixels = &Reduced.TilePixels[s][static_cast<size_t>(tile) * area];
        if (Reduced.TileMade[s][static_cast<size_t>(tile)] != Reduced.Version) {
            MakeTile(tile, step, pixels);
            Reduced.TileMade[s][static_cast<size_t>(tile)] = Reduced.Version;
        }
        return pixels;
    }
    if (Reduced.PastSetMade[s] != Reduced.Version) {
        Reduced.PastSetBox[s].resize(area);
        MakeTile(tile, step, Reduced.PastSetBox[s].data());
        Reduced.PastSetMade[s] = Reduced.Version;
    }
    return Reduced.PastSetBox[s].data();
}

const std::vector<uint8_t>* ReducedSprite(int16_t value, int step) {
    const std::vector<uint8_t>* picture = SpritePicture(value);
    if (picture == nullptr || step < 1 || step > ReducedSteps) return nullptr;
    const int s = step - 1;
    const int slot = value == 255 ? MaxSprites : value - 1;
    std::vector<uint8_t>& out = Reduced.Sprites[s][slot];
    if (Reduced.SpriteMade[s][slot] != Reduced.Version) {
        Reduced.SpriteMade[s][slot] = Reduced.Version;
        out.clear();
        // A record that claims more pixels than it holds is drawn as nothing, reduced or not.
        const std::vector<uint8_t>& p = *picture;
        if (p.size() >= 2 && p[0] * p[1] <= static_cast<int>(p.size()) - 2) {
            const int factor = 1 << step;
            const int width = (p[0] + factor - 1) / factor;
            const int height = (p[1] + factor - 1) / factor;
            out.assign(2 + static_cast<size_t>(width * height), 255);
            out[0] = static_cast<uint8_t>(width);
            out[1] = static_cast<uint8_t>(height);
            Reduce(p.data() + 2, p[0], p[1], factor, true, out.data() + 2);
        }
    }
    return &out;
}
