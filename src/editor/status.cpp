// The status area under the view: the tile strip around the current tile, the quick slots, the
// current tile and sprite, the cursor cell's tile and sprite, the cursor's position and whether
// the material brush is on.
#include "editor/status.h"

#include <string>

#include "level/editstate.h"
#include "level/level.h"
#include "screen/glyphs.h"
#include "screen/images.h"
#include "screen/screen.h"
#include "screen/text.h"

// A number left-aligned in a field: blanks after it erase the digits of a longer number drawn
// there before; a number longer than the field is written whole.
static std::string Field(const std::string& number, size_t width) {
    return number.size() >= width ? number : number + std::string(width - number.size(), ' ');
}

static std::string Label(char glyph) {
    return std::string(1, glyph);
}

void DrawStatusArea() {
    for (int i = -StripReach; i <= StripReach; i++) {
        const int tile = Edit.CurrentTile + i;
        const int16_t x = static_cast<int16_t>(StripLeft + StripPitch * i);
        if (tile < 0 || tile > Pictures.TileCount - 1) {
            FillBox(x, StripTop, static_cast<int16_t>(x + 16), StripTop + 16, 15);
        } else {
            DrawTile(x, StripTop, static_cast<int16_t>(tile));
        }
    }
    DrawBox(StripLeft - 1, StripTop - 1, StripLeft + 16, StripTop + 16, 9);

    DrawText("Z   X   C  ", 0, 24);
    // The material brush, while it is on: a W after the quick slots, the key that turns it off.
    DrawText(Edit.BrushOn != 0 ? "W" : " ", 12, 24);
    for (int k = 0; k < 3; k++)
        DrawTile(static_cast<int16_t>(QuickSlotPitch * k + QuickSlotTileOffset), QuickSlotTop,
                 Edit.TileSlots[k]);

    DrawText(Label(GlyphLabelCurrentTile) + Field(std::to_string(Edit.CurrentTile), 3), 16, 23);
    // A cursor beyond the level has no tile or sprite: those two fields stay blank.
    const bool onLevel = CursorOnLevel();
    DrawText(Label(GlyphLabelCellTile) +
                 Field(onLevel ? std::to_string(TheLevel.TilePlane[CursorCellIndex()]) : "", 3),
             21, 23);
    DrawText(Label(GlyphLabelCellSprite) +
                 Field(onLevel ? SpriteValueText(TheLevel.SpritePlane[CursorCellIndex()]) : "", 6),
             26, 23);

    FillBox(287, 166, 319, 191, 15);
    DrawText(Label(GlyphLabelCurrentSprite) + Field(SpriteValueText(Edit.CurrentSprite), 6), 32,
             24);
    if (Edit.CurrentSprite >= 1 && Edit.CurrentSprite <= Pictures.SpriteCount &&
        Edit.CurrentSprite <= MaxSprites) {
        DrawImage(287, 166, Pictures.SpriteImages[Edit.CurrentSprite - 1], -1);
    } else if (Edit.CurrentSprite == 255) {
        DrawImage(287, 166, Pictures.Sprite255Image, -1);
    }

    // Positions are shown as interior positions: the two border cells are -2 and -1.
    DrawText("x" + Field(std::to_string(CursorCellCol() - 2), 3), 16, 24);
    DrawText("y" + Field(std::to_string(CursorCellRow() - 2), 3), 21, 24);
    // The zoom beside the position, only when zoomed out: the full-size status is unchanged.
    static const char* const ZoomTexts[ZoomSteps] = {"   ", "50%", "25%"};
    DrawText(ZoomTexts[Edit.Zoom], 26, 24);
}
