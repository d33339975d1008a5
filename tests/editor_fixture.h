// Shared set-up for the editor's unit tests: pictures whose colour tells which tile or sprite
// they are, small levels built in place, and a way to drive the editor with a key script.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "backend/replay.h"
#include "editor/editor.h"
#include "editor/startup.h"
#include "editor/view.h"
#include "level/level.h"
#include "platform/settings.h"
#include "screen/datafile.h"
#include "screen/images.h"
#include "screen/screen.h"
#include "screen/text.h"

namespace editortest {

// Thrown by the replay end handler to get back out of a loop that never returns.
struct ScriptEnd {};
inline void ThrowScriptEnd() {
    throw ScriptEnd{};
}

// Tile t is a plain 16x16 square of TileColour(t); colours stay clear of the ones the editor
// draws with itself (7, 8, 9, 12, 14, 15).
inline uint8_t TileColour(int t) {
    return static_cast<uint8_t>(16 + (t % 200));
}
// Sprite slot s is 16 wide and 24 high, its left pixel column transparent.
inline uint8_t SpriteColour(int s) {
    return static_cast<uint8_t>(216 + s);
}
constexpr uint8_t Sprite255Colour = 240;

inline uint8_t Pixel(int x, int y) {
    return ScreenPixels[y * ScreenWidth + x];
}
inline std::string TextAt(int col, int row, int length) {
    return ScreenText.substr(static_cast<size_t>(row) * 40 + col, static_cast<size_t>(length));
}

class EditorFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The program's start-up state, with nothing remembered from an earlier test, then
        // this fixture's pictures and level.
        ResetSettings();
        ResetProgramState();
        SetTiles(520);
        SetSprites(7);
        Pictures.Sprite255Image.assign(2 + 256, Sprite255Colour);
        Pictures.Sprite255Image[0] = 16;
        Pictures.Sprite255Image[1] = 16;
        // Glyph c is white (255, transparent over tiles) with its middle pixel in colour c.
        for (int c = 0; c < 128; c++) {
            Pictures.GlyphImages[c][0] = 8;
            Pictures.GlyphImages[c][1] = 8;
            std::memset(Pictures.GlyphImages[c] + 2, 255, 64);
            Pictures.GlyphImages[c][2 + 3 * 8 + 3] = static_cast<uint8_t>(c);
        }
        // The tile the tests place unless they choose one: the interior's own.
        Edit.CurrentTile = EmptyTile;
        Edit.TileSlots[0] = Edit.TileSlots[1] = Edit.TileSlots[2] = EmptyTile;
        MakeLevel(24, 17);
    }

    void TearDown() override { ReplaySetEndHandler(nullptr); }

    static void SetTiles(int count) {
        Pictures.TileCount = count;
        for (int t = 0; t < MaxTiles; t++) {
            Pictures.TileImages[t][0] = 16;
            Pictures.TileImages[t][1] = 16;
            std::memset(Pictures.TileImages[t] + 2, TileColour(t), 256);
            Pictures.TileSlotFilled[t] = true;
        }
    }

    static void SetSprites(int count) {
        Pictures.SpriteCount = count;
        for (int s = 0; s < MaxSprites; s++) {
            std::vector<uint8_t>& p = Pictures.SpriteImages[s];
            p.assign(2 + 16 * 24, SpriteColour(s));
            p[0] = 16;
            p[1] = 24;
            for (int y = 0; y < 24; y++)
                p[2 + y * 16] = 255;
        }
    }

    // A level of the given full size: border 144, interior 143, no sprites.
    static void MakeLevel(int width, int height) {
        TheLevel.LevelWidth = static_cast<int16_t>(width);
        TheLevel.LevelHeight = static_cast<int16_t>(height);
        const size_t cells = width > 0 && height > 0 ? static_cast<size_t>(width) * height : 0;
        TheLevel.TilePlane.assign(cells + 1, 0);
        TheLevel.SpritePlane.assign(cells + 1, 0);
        for (int r = 0; r < height; r++)
            for (int c = 0; c < width; c++)
                SetTile(c, r, (c < 2 || r < 2 || c >= width - 2 || r >= height - 2) ? 144 : 143);
    }

    // A level whose every cell holds its own tile, so a misplaced cell shows on the screen.
    static void MakePatternedLevel(int width, int height) {
        MakeLevel(width, height);
        for (int r = 0; r < height; r++)
            for (int c = 0; c < width; c++)
                SetTile(c, r, static_cast<int16_t>((c * 7 + r * 11) % 500));
    }

    static void SetTile(int c, int r, int16_t t) {
        TheLevel.TilePlane[static_cast<size_t>(r) * TheLevel.LevelWidth + c] = t;
    }
    static int16_t Tile(int c, int r) {
        return TheLevel.TilePlane[static_cast<size_t>(r) * TheLevel.LevelWidth + c];
    }
    static void SetSprite(int c, int r, int16_t v) {
        TheLevel.SpritePlane[static_cast<size_t>(r) * TheLevel.LevelWidth + c] = v;
    }
    static int16_t Sprite(int c, int r) {
        return TheLevel.SpritePlane[static_cast<size_t>(r) * TheLevel.LevelWidth + c];
    }

    // Runs `body` (a call that reads keys) on the script; the run ends when the body returns or
    // when the script is used up.
    template <typename Body> static void RunScript(const std::string& script, Body body) {
        ASSERT_EQ(ReplayLoadScriptText(script), 0) << script;
        ReplaySetEndHandler(ThrowScriptEnd);
        try {
            body();
        } catch (const ScriptEnd&) {
        }
        ReplaySetEndHandler(nullptr);
    }

    static void RunEditor(const std::string& script) {
        RunScript(script, [] { EditorLoop(); });
    }

    // Every view cell of the level shows its tile (checked at a pixel no sprite covers).
    static void ExpectViewShowsLevel() {
        for (int vr = 0; vr < 10; vr++)
            for (int vc = 0; vc < 20; vc++) {
                const int c = Edit.ViewLeft + vc, r = Edit.ViewTop + vr;
                if (c >= TheLevel.LevelWidth || r >= TheLevel.LevelHeight) continue;
                if (vc == Edit.CursorCol && vr == Edit.CursorRow) continue;
                ASSERT_EQ(Pixel(vc * 16 + 8, vr * 16 + 8), TileColour(Tile(c, r)))
                    << "view cell " << vc << "," << vr;
            }
    }
};

} // namespace editortest
