// The whole level as one picture, drawn into a surface of its own with the view's own
// operations (DrawTile, DrawSpriteCell, the grid lines), so the picture shows every cell
// exactly as the view shows it.
#include "editor/levelpicture.h"

#include <algorithm>
#include <string>

#include "editor/view.h"
#include "level/level.h"
#include "screen/images.h"
#include "screen/screen.h"
#include "screen/text.h"

static constexpr uint8_t RawSpriteColour = 14;

void DrawSpriteCell(const Surface& surface, int32_t x, int32_t y, int16_t value, int16_t rows) {
    if (RawSpriteMode != 0) {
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

void DrawSpriteCell(int16_t x, int16_t y, int16_t value, int16_t rows) {
    if (RawSpriteMode == 0 && value != 0 && SpritePicture(value) == nullptr) {
        // On the screen the number is text. At the screen's right edge it is cut rather than
        // wrapped into the first cell of the next text row.
        const int col = x / 8;
        std::string number = std::to_string(value);
        number.resize(std::min<size_t>(number.size(), static_cast<size_t>(40 - col)));
        DrawText(number, static_cast<int16_t>(col), static_cast<int16_t>(y / 8));
        return;
    }
    DrawSpriteCell(ScreenSurface(), x, y, value, rows);
}

void DrawLevelPicture(const Surface& out, const Level& level, int16_t sprites, int16_t grid,
                      uint8_t background) {
    FillBox(out, 0, 0, out.width - 1, out.height - 1, background);
    const size_t cells = static_cast<size_t>(std::max(level.Cells(), 0));
    if (level.width < 1 || level.height < 1 || level.tiles.size() < cells ||
        level.sprites.size() < cells)
        return;
    for (int r = 0; r < level.height; r++)
        for (int c = 0; c < level.width; c++)
            DrawTile(out, c * 16, r * 16, level.Tile(c, r));

    if (sprites != 0) {
        for (int r = 0; r < level.height; r++) {
            for (int c = 0; c < level.width; c++) {
                const int16_t value = level.Sprite(c, r);
                if (value != 0) DrawSpriteCell(out, c * 16, r * 16, value, -1);
            }
        }
    }

    if (grid != 0) {
        for (int r = 0; r < level.height; r++)
            DrawLine(out, 0, r * 16, out.width - 1, r * 16, GridColour);
        for (int c = 0; c < level.width; c++)
            DrawLine(out, c * 16, 0, c * 16, out.height - 1, GridColour);
    }
}

void DrawLevelPicture(std::vector<uint8_t>& out, int16_t sprites, int16_t grid,
                      uint8_t background) {
    const int width = std::max<int>(LevelWidth, 0) * 16;
    const int height = std::max<int>(LevelHeight, 0) * 16;
    out.assign(static_cast<size_t>(width) * static_cast<size_t>(height), background);
    DrawLevelPicture(PictureSurface(out, width, height), CurrentLevelValue(), sprites, grid,
                     background);
}
