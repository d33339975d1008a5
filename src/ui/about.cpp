// The About box: what program this is, which version, which data file its pictures come
// from and which tile set is loaded. The version is the project's one version number, set in
// the build and printed by `quortool --version` too.
#include "ui/about.h"

#include "level/level.h"
#include "screen/datafile.h"
#include "screen/images.h"
#include "screen/text.h"
#include "ui/keys.h"
#include "ui/tileset.h"

// A path longer than this many lines shows its end, after "...".
static constexpr size_t MaxPathLines = 6;

// The path cut into lines of the box's width.
static std::vector<std::string> PathLines(const std::string& path) {
    std::string shown = path;
    const size_t room = MaxPathLines * AboutTextWidth;
    if (shown.size() > room) shown = "..." + shown.substr(shown.size() - (room - 3));
    std::vector<std::string> lines;
    for (size_t at = 0; at < shown.size(); at += AboutTextWidth)
        lines.push_back(shown.substr(at, AboutTextWidth));
    return lines;
}

std::vector<std::string> AboutLines() {
    std::vector<std::string> lines = {
        "THE QUOR EDITOR",
        std::string("quoredit version ") + QUOREDIT_VERSION,
        "",
        "Data file:",
    };
    if (DataFile.DataFileInUse.empty()) {
        lines.push_back("built in");
    } else {
        for (const std::string& line : PathLines(DataFile.DataFileInUse))
            lines.push_back(line);
    }
    lines.push_back("");
    lines.push_back("Tile set: " + TilesetTitle(TheLevel.TilesetIndex));
    lines.push_back(std::to_string(Pictures.TileCount) + " tiles, " +
                    std::to_string(Pictures.SpriteCount) + " sprites");
    return lines;
}

void ShowAbout() {
    const std::string saved = ScreenText;
    const std::vector<std::string> lines = AboutLines();
    // The frame spans columns 1 to 38 with a blank column inside each edge; the box is
    // centred on row 12.
    const int16_t height = static_cast<int16_t>(lines.size() + 4);
    const int16_t top = static_cast<int16_t>(12 - height / 2);
    DrawFrame(1, top, 38, height);
    for (size_t i = 0; i < lines.size(); i++)
        DrawText(lines[i], 3, static_cast<int16_t>(top + 2 + i));
    WaitForKey();
    RestoreScreen(saved);
}
