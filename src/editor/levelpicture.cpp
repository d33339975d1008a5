// The whole level as one picture, drawn into a surface of its own with the view's own
// operations (DrawTile, DrawSpriteCell, the grid lines), so the picture shows every cell
// exactly as the view shows it.
#include "editor/levelpicture.h"

#include <algorithm>
#include <string>

#include "editor/view.h"
#include "level/level.h"
#include "screen/images.h"
#include "screen/reduced.h"
#include "screen/screen.h"
#include "screen/text.h"

static constexpr uint8_t RawSpriteColour = 14;

void DrawSpriteCell(const Surface& surface, int32_t x, int32_t y, int16_t value, int16_t rows) {
    if (TheLevel.RawSpriteMode != 0) {
        if (value != 0) DrawBox(surface, x, y, x + 15, y + 15, RawSpriteColour);
        return;
    }
    if (value == 0) return;
    const std::vector<uint8_t>* picture = SpritePicture(value);
    if (picture == nullptr) {
        // A value without a picture is shown as its number so it is not lost from sight.
        DrawGlyphs(surface, std::to_string(value), x, y);
    } else if (rows >= 0) {
        DrawImageRows(surface, x, y, *picture, 255, rows);
    } else {
        DrawImage(surface, x, y, *picture, 255);
    }
}

// The screen's own drawing, through the screen's entries, which the view calls for all its
// cells every time it is drawn.
void DrawSpriteCell(int16_t x, int16_t y, int16_t value, int16_t rows, int16_t side) {
    if (TheLevel.RawSpriteMode != 0) {
        if (value != 0)
            DrawBox(x, y, static_cast<int16_t>(x + side - 1), static_cast<int16_t>(y + side - 1),
                    RawSpriteColour);
        return;
    }
    if (value == 0) return;
    const std::vector<uint8_t>* picture =
        side == 16 ? SpritePicture(value) : ReducedSprite(value, side == 8 ? 1 : 2);
    if (picture == nullptr) {
        // On the screen the number is text. At the screen's right edge it is cut rather than
        // wrapped into the first cell of the next text row.
        const int col = x / 8;
        std::string number = std::to_string(value);
        number.resize(std::min<size_t>(number.size(), static_cast<size_t>(40 - col)));
        DrawText(number, static_cast<int16_t>(col), static_cast<int16_t>(y / 8));
    } else if (rows >= 0) {
        DrawImageRows(x, y, *picture, 255, rows);
    } else {
        DrawImage(x, y, *picture, 255);
    }
}

void DrawLevelPicture(const Surface& out, const Level& level, int16_t sprites, int16_t grid,
                      uint8_t background) {
    FillBox(out, 0, 0, out.width - 1, out.height - 1, background);
    const size_t cells = static_cast<size_t>(std::max(level.Cells(), 0));
    if (level.LevelWidth < 1 || level.LevelHeight < 1 || level.TilePlane.size() < cells ||
        level.SpritePlane.size() < cells)
        return;
    for (int r = 0; r < level.LevelHeight; r++)
        for (int c = 0; c < level.LevelWidth; c++)
            DrawTile(out, c * 16, r * 16, level.Tile(c, r));

    if (sprites != 0) {
        for (int r = 0; r < level.LevelHeight; r++) {
            for (int c = 0; c < level.LevelWidth; c++) {
                const int16_t value = level.Sprite(c, r);
                if (value != 0) DrawSpriteCell(out, c * 16, r * 16, value, -1);
            }
        }
    }

    if (grid != 0) {
        for (int r = 0; r < level.LevelHeight; r++)
            DrawLine(out, 0, r * 16, out.width - 1, r * 16, GridColour);
        for (int c = 0; c < level.LevelWidth; c++)
            DrawLine(out, c * 16, 0, c * 16, out.height - 1, GridColour);
    }
}

void DrawLevelPicture(std::vector<uint8_t>& out, int16_t sprites, int16_t grid,
                      uint8_t background) {
    const int width = std::max<int>(TheLevel.LevelWidth, 0) * 16;
    const int height = std::max<int>(TheLevel.LevelHeight, 0) * 16;
    out.assign(static_cast<size_t>(width) * static_cast<size_t>(height), background);
    DrawLevelPicture(PictureSurface(out, width, height), CurrentLevelValue(), sprites, grid,
                     background);
}
