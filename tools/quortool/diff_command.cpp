// quortool textconv and diff: what changed between two versions of a level, as text git can
// diff line by line, as rectangles of cells with the tiles' and sprites' names, as JSON for
// scripts, or as a picture of the new version with the changed cells outlined.
#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "level/leveldiff.h"
#include "level_access.h"
#include "level_changes.h"
#include "quortool.h"

static std::string TextconvPath;
static std::vector<std::string> DiffPaths;
static std::string DiffPngPath, DiffDataPath;
static int DiffSet = -1;
static bool DiffJson = false;

// textconv: the size, then one line a row ("y5: " and its tile numbers, then "|" and the
// cells that hold a sprite as x=value), so that a change to one cell changes one line and the
// line says which row it is.
static void Textconv() {
    Level level;
    if (!ToolReadLevel(TextconvPath, level)) return;
    // The size as the editor counts it, and the coordinates the rows and sprites are given in,
    // the border's included.
    std::printf("size %d x %d inside the border (x%d..%d, y%d..%d with it)\n",
                std::max(level.LevelWidth - 4, 0), std::max(level.LevelHeight - 4, 0), -2,
                level.LevelWidth - 3, -2, level.LevelHeight - 3);
    std::string line;
    for (int32_t row = 0; row < level.LevelHeight; row++) {
        line = "y" + std::to_string(row - 2) + ":";
        for (int32_t col = 0; col < level.LevelWidth; col++)
            line += " " + std::to_string(level.Tile(col, row));
        line += " |";
        for (int32_t col = 0; col < level.LevelWidth; col++)
            if (level.Sprite(col, row) != 0)
                line +=
                    " x" + std::to_string(col - 2) + "=" + std::to_string(level.Sprite(col, row));
        line += "\n";
        std::fputs(line.c_str(), stdout);
        if (!StdoutWritten(false)) return;
    }
}

// Columns or rows one level has past the other's edge, in interior coordinates: "x58..61".
static std::string EdgeSpan(const char* axis, int32_t from, int32_t to) {
    return axis + std::to_string(from - 2) + (to > from ? ".." + std::to_string(to - 2) : "");
}

static nlohmann::json JsonSpan(int32_t from, int32_t to) {
    if (from > to) return nullptr;
    return nlohmann::json::array({from - 2, to - 2});
}

// The lines that say how two sizes differ, for the text listing.
static void PrintSizeChange(const Level& a, const Level& b) {
    if (a.LevelWidth == b.LevelWidth && a.LevelHeight == b.LevelHeight) return;
    // Sizes count as the editor counts them, inside the border, as the columns and rows do.
    const auto inside = [](int cells) { return std::max(cells - 4, 0); };
    std::printf("size %d x %d -> %d x %d inside the border\n", inside(a.LevelWidth),
                inside(a.LevelHeight), inside(b.LevelWidth), inside(b.LevelHeight));
    if (b.LevelWidth > a.LevelWidth)
        std::printf("columns %s added\n", EdgeSpan("x", a.LevelWidth, b.LevelWidth - 1).c_str());
    if (b.LevelWidth < a.LevelWidth)
        std::printf("columns %s removed\n", EdgeSpan("x", b.LevelWidth, a.LevelWidth - 1).c_str());
    if (b.LevelHeight > a.LevelHeight)
        std::printf("rows %s added\n", EdgeSpan("y", a.LevelHeight, b.LevelHeight - 1).c_str());
    if (b.LevelHeight < a.LevelHeight)
        std::printf("rows %s removed\n", EdgeSpan("y", b.LevelHeight, a.LevelHeight - 1).c_str());
}

// "1 cell", "2 cells": a count with its noun.
static std::string Counted(int count, const char* noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

static void PrintDiffText(const Level& a, const Level& b, const LevelDiff& diff) {
    PrintSizeChange(a, b);
    for (const ChangedArea& area : diff.Areas) {
        std::printf("%s: %s %s -> %s\n",
                    ToolCellsText(area.Col0, area.Row0, area.Col1, area.Row1).c_str(),
                    area.Plane == TilePlaneKind ? "tile" : "sprite",
                    ToolValueText(area.Plane, area.From, area.To).c_str(),
                    ToolValueText(area.Plane, area.To, area.From).c_str());
        if (!StdoutWritten(false)) return;
    }
    if (!SameLevel(a, b))
        std::printf("%s changed: %s, %s\n", Counted(diff.Cells, "cell").c_str(),
                    Counted(diff.Tiles, "tile").c_str(), Counted(diff.Sprites, "sprite").c_str());
}

static void PrintDiffJson(const Level& a, const Level& b, const LevelDiff& diff) {
    nlohmann::json changes = nlohmann::json::array();
    for (const ChangedArea& area : diff.Areas)
        changes.push_back({{"x", JsonSpan(area.Col0, area.Col1)},
                           {"y", JsonSpan(area.Row0, area.Row1)},
                           {"plane", area.Plane == TilePlaneKind ? "tile" : "sprite"},
                           {"from", area.From},
                           {"to", area.To},
                           {"fromName", ToolValueText(area.Plane, area.From, area.From)},
                           {"toName", ToolValueText(area.Plane, area.To, area.To)}});
    nlohmann::json out = {{"same", SameLevel(a, b)},
                          {"sizeA", {a.LevelWidth, a.LevelHeight}},
                          {"sizeB", {b.LevelWidth, b.LevelHeight}},
                          {"columnsAdded", JsonSpan(a.LevelWidth, b.LevelWidth - 1)},
                          {"columnsRemoved", JsonSpan(b.LevelWidth, a.LevelWidth - 1)},
                          {"rowsAdded", JsonSpan(a.LevelHeight, b.LevelHeight - 1)},
                          {"rowsRemoved", JsonSpan(b.LevelHeight, a.LevelHeight - 1)},
                          {"changes", changes},
                          {"cells", diff.Cells},
                          {"tiles", diff.Tiles},
                          {"sprites", diff.Sprites}};
    std::printf("%s\n", out.dump(2).c_str());
}

// The changed rectangles, and the columns and rows `b` has past `a`'s edges, as boxes to
// outline on a picture of `b`.
static std::vector<CellBox> ChangedBoxes(const Level& a, const Level& b, const LevelDiff& diff) {
    std::vector<CellBox> boxes;
    for (const ChangedArea& area : diff.Areas)
        boxes.push_back({area.Col0, area.Row0, area.Col1, area.Row1});
    if (b.LevelWidth > a.LevelWidth)
        boxes.push_back({a.LevelWidth, 0, b.LevelWidth - 1, b.LevelHeight - 1});
    if (b.LevelHeight > a.LevelHeight)
        boxes.push_back({0, a.LevelHeight, b.LevelWidth - 1, b.LevelHeight - 1});
    return boxes;
}

// The sprites `a` has where `b` has another or none, as a level of `a`'s size.
static Level RemovedSprites(const Level& a, const Level& b) {
    Level removed = BlankLevel(a.LevelWidth, a.LevelHeight);
    for (int32_t row = 0; row < a.LevelHeight; row++)
        for (int32_t col = 0; col < a.LevelWidth; col++) {
            const int16_t was = a.Sprite(col, row);
            const bool kept =
                col < b.LevelWidth && row < b.LevelHeight && b.Sprite(col, row) == was;
            if (was != 0 && !kept) removed.SpritePlane[a.Index(col, row)] = was;
        }
    return removed;
}

// git runs an external diff as "PATH OLD-FILE OLD-HEX OLD-MODE NEW-FILE NEW-HEX NEW-MODE",
// with /dev/null for a side that does not exist, and takes any status but 0 as a failure.
static void Diff() {
    const bool fromGit = DiffPaths.size() == 7;
    if (!fromGit && DiffPaths.size() != 2) {
        ToolError("diff takes two level files (or the seven arguments git gives an external diff)");
        return;
    }
    const std::string pathA = fromGit ? DiffPaths[1] : DiffPaths[0];
    const std::string pathB = fromGit ? DiffPaths[4] : DiffPaths[1];
    const std::string named = fromGit ? DiffPaths[0] : pathB;
    const int set = DiffSet >= 0 ? DiffSet : ToolSetFromName(named);
    if (fromGit) std::printf("diff --quortool a/%s b/%s\n", named.c_str(), named.c_str());
    if (fromGit && (pathA == "/dev/null" || pathB == "/dev/null")) {
        Level level;
        if (!ToolReadLevel(pathA == "/dev/null" ? pathB : pathA, level)) return;
        std::printf("%s level, %d x %d\n", pathA == "/dev/null" ? "new" : "deleted",
                    level.LevelWidth, level.LevelHeight);
        return;
    }
    Level a, b;
    if (!ToolReadLevel(pathA, a) || !ToolReadLevel(pathB, b)) return;
    if (!ToolUseNames(DiffDataPath, set)) return;
    const LevelDiff diff = DiffLevels(a, b);
    if (DiffJson)
        PrintDiffJson(a, b, diff);
    else
        PrintDiffText(a, b, diff);
    if (!DiffPngPath.empty()) {
        const Level removed = RemovedSprites(a, b);
        if (!ToolWriteMarkedPicture(DiffPngPath, b, &removed, ChangedBoxes(a, b, diff),
                                    DiffDataPath, set))
            return;
    }
    if (!fromGit && !SameLevel(a, b) && QuortoolStatus == 0) QuortoolStatus = 1;
}

void RegisterDiffCommands(CLI::App& app) {
    CLI::App* textconv = app.add_subcommand(
        "textconv", "Print a level as text, one line a row, for git diff to compare");
    textconv->add_option("LEVEL", TextconvPath, "the level file")->required();
    textconv->callback(Textconv);

    CLI::App* diff = app.add_subcommand(
        "diff", "Say which cells changed from level A to level B (status 0 same, 1 different)");
    diff->add_option("A B", DiffPaths, "the two level files")->required()->expected(2, 7);
    diff->add_flag("--json", DiffJson, "the changes as JSON");
    diff->add_option("--png", DiffPngPath, "also draw B with every changed cell outlined");
    diff->add_option("--set", DiffSet,
                     "tile set 0, 1 or 2 for names and pictures (default: from B's extension)")
        ->check(CLI::Range(0, 2));
    diff->add_option("--data", DiffDataPath, "the data file (default: the built-in one)");
    diff->callback(Diff);
}
