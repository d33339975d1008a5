// Names, positions and outlined pictures for quortool diff and merge (see level_changes.h).
#include "level_changes.h"

#include <algorithm>

#include "editor/levelpicture.h"
#include "level/level.h"
#include "level_access.h"
#include "platform/png.h"
#include "screen/screen.h"
#include "screen/tilenames.h"

// The outline of a box: a red line with a white one inside it, which shows on dark and on
// light tiles alike (entries of the standard palette, which the tile sets leave as they are).
static constexpr uint8_t OutlineOuter = 40;
static constexpr uint8_t OutlineInner = 15;

// One interior coordinate or range of them.
static std::string Span(int32_t first, int32_t last) {
    std::string text = std::to_string(first - 2);
    if (last != first) text += ".." + std::to_string(last - 2);
    return text;
}

std::string ToolCellsText(int32_t col0, int32_t row0, int32_t col1, int32_t row1) {
    return "x" + Span(col0, col1) + ",y" + Span(row0, row1);
}

static std::string NameOf(int16_t plane, int16_t value) {
    if (plane == SpritePlaneKind) return value == 0 ? "none" : SpriteName(value);
    return TileName(value);
}

std::string ToolValueText(int16_t plane, int16_t value, int16_t other) {
    const std::string name = NameOf(plane, value);
    if (name.empty()) return std::to_string(value);
    if (other != value && name == NameOf(plane, other)) return name + " " + std::to_string(value);
    return name;
}

// The cells' rectangle's outline on `pixels`, two pixels thick, cut at the picture's edges.
static void Outline(std::vector<uint8_t>& pixels, int32_t width, int32_t height,
                    const CellBox& box) {
    const int32_t x0 = box.Col0 * 16, y0 = box.Row0 * 16;
    const int32_t x1 = box.Col1 * 16 + 15, y1 = box.Row1 * 16 + 15;
    auto put = [&](int32_t x, int32_t y, uint8_t colour) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels[size_t(y) * size_t(width) + size_t(x)] = colour;
    };
    for (int32_t ring = 0; ring < 2; ring++) {
        const uint8_t colour = ring == 0 ? OutlineOuter : OutlineInner;
        for (int32_t x = x0 + ring; x <= x1 - ring; x++) {
            put(x, y0 + ring, colour);
            put(x, y1 - ring, colour);
        }
        for (int32_t y = y0 + ring; y <= y1 - ring; y++) {
            put(x0 + ring, y, colour);
            put(x1 - ring, y, colour);
        }
    }
}

// The sprites of `faded` over `pixels` on every other pixel. Drawn twice on different
// backgrounds, a pixel a sprite covers is the one that comes out the same both times.
static void DrawFadedSprites(std::vector<uint8_t>& pixels, int32_t width, int32_t height,
                             const Level& faded) {
    Level sprites = faded;
    std::fill(sprites.TilePlane.begin(), sprites.TilePlane.end(), int16_t{-1});
    std::vector<uint8_t> first(pixels.size()), second(pixels.size());
    DrawLevelPicture(PictureSurface(first, width, height), sprites, 1, 0, 0);
    DrawLevelPicture(PictureSurface(second, width, height), sprites, 1, 0, 1);
    for (int32_t y = 0; y < height; y++)
        for (int32_t x = (y & 1); x < width; x += 2) {
            const size_t at = size_t(y) * size_t(width) + size_t(x);
            if (first[at] == second[at]) pixels[at] = first[at];
        }
}

bool ToolWriteMarkedPicture(const std::string& outPath, const Level& level, const Level* faded,
                            const std::vector<CellBox>& boxes, const std::string& dataPath,
                            int set) {
    if (!ToolUseTileSet(dataPath, set)) return false;
    TheLevel.TilesetIndex = static_cast<int16_t>(set);
    TheLevel.RawSpriteMode = 0;
    const int32_t width = level.LevelWidth * 16, height = level.LevelHeight * 16;
    std::vector<uint8_t> pixels(size_t(width) * size_t(height));
    DrawLevelPicture(PictureSurface(pixels, width, height), level, 1, 0, 0);
    if (faded) DrawFadedSprites(pixels, width, height, *faded);
    for (const CellBox& box : boxes)
        Outline(pixels, width, height, box);
    std::vector<uint8_t> png;
    if (!EncodePng(width, height, pixels.data(), Palette, nullptr, png))
        return ToolFail(outPath + ": a picture of " + std::to_string(width) + " x " +
                        std::to_string(height) + " pixels cannot be made");
    return ToolSaveFile(outPath, png);
}
