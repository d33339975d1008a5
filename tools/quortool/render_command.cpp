// quortool render: a whole level as one PNG picture, drawn by the editor's own view code into
// a picture of its own.
#include <string>
#include <vector>

#include "editor/levelpicture.h"
#include "level/level.h"
#include "level_access.h"
#include "platform/png.h"
#include "quortool.h"
#include "screen/screen.h"

// Filled in by the options registered in RegisterRenderCommand before CLI11 calls Render.
static std::string RenderLevelPath, RenderOutPath, RenderDataPath;
// -1 means no --set was given, so Render takes the tile set from the level's file name through
// ToolSetFromName.
static int RenderSet = -1;
static int RenderScale = 1;
static bool RenderNoSprites = false, RenderGrid = false, RenderRaw = false;

// Pixels where the editor draws nothing (negative tile numbers, slots no tile set has filled)
// are black in the picture.
static constexpr uint8_t RenderBackground = 0;

// Stops at the first step that fails, either reading the level, loading the tile set or encoding
// the picture.
static void Render() {
    Level level;
    if (!ToolReadLevel(RenderLevelPath, level)) return;
    const int set = RenderSet >= 0 ? RenderSet : ToolSetFromName(RenderLevelPath);
    if (!ToolUseTileSet(RenderDataPath, set)) return;
    // Set either way rather than left as it was, so the mode before DrawLevelPicture runs is
    // exactly the one --raw asked for.
    RawSpriteMode = RenderRaw ? 1 : 0;
    // Every cell is 16 x 16 pixels, so a 40 x 25 level makes a 640 x 400 picture.
    const int width = level.width * 16, height = level.height * 16;
    // Both sides are cast to size_t before multiplying, so the pixel count is worked out in size_t
    // and not in int.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    DrawLevelPicture(PictureSurface(pixels, width, height), level, RenderNoSprites ? 0 : 1,
                     RenderGrid ? 1 : 0, RenderBackground);
    std::vector<uint8_t> png;
    // EncodePng does the enlarging, so the buffer stays at scale 1; at --scale 3 a 640 x 400 level
    // is reported as 1920 x 1200 when it fails.
    if (!EncodePng(width, height, pixels.data(), Palette, nullptr, png, RenderScale)) {
        ToolFail(RenderOutPath + ": a picture of " + std::to_string(width * RenderScale) + " x " +
                 std::to_string(height * RenderScale) + " pixels cannot be made");
        return;
    }
    ToolSaveFile(RenderOutPath, png);
}

void RegisterRenderCommand(CLI::App& app) {
    CLI::App* render = app.add_subcommand(
        "render", "Draw a whole level as the editor draws it, as an 8-bit indexed PNG");
    render->add_option("LEVEL", RenderLevelPath, "the level file")->required();
    render->add_option("OUT", RenderOutPath, "the PNG picture to write")->required();
    render
        ->add_option("--set", RenderSet,
                     "tile set 0, 1 or 2 (default: .zt1 is 0, .zt2 is 1, .zt3 is 2, else 0)")
        ->check(CLI::Range(0, 2));
    render->add_option("--data", RenderDataPath, "the data file (default: the built-in one)");
    render->add_flag("--no-sprites", RenderNoSprites, "tiles only");
    render->add_flag("--raw", RenderRaw,
                     "sprites as raw-value boxes, as the editor's m key shows them");
    render->add_flag("--grid", RenderGrid, "the editor's grid over the cells");
    render->add_option("--scale", RenderScale, "each pixel as K x K pixels (1 to 8)")
        ->check(CLI::Range(1, 8));
    render->callback(Render);
}
