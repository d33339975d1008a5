// quortool merge: git's merge driver for levels. Two edits of one level are merged cell by
// cell, so that people who change different cells of a level never conflict, and where both
// changed one cell differently the conflict is named by its position and its three values.
#include <cstdio>
#include <string>
#include <vector>

#include "level/levelcodec.h"
#include "level/leveldiff.h"
#include "level_access.h"
#include "level_changes.h"
#include "quortool.h"

static std::string MergeBasePath, MergeOursPath, MergeTheirsPath;
static std::string MergeNamedPath, MergePngPath, MergeDataPath;
static int MergeSet = -1;

static std::string SizeText(const Level& level) {
    return std::to_string(level.LevelWidth) + " x " + std::to_string(level.LevelHeight);
}

// The level's name for messages: the path in the repository when git gave it, else OURS.
static std::string MergeName() {
    return MergeNamedPath.empty() ? MergeOursPath : MergeNamedPath;
}

static void ListConflicts(const std::vector<MergeConflict>& conflicts) {
    std::fprintf(stderr,
                 "quortool: %s: %zu %s where both sides changed a cell differently; "
                 "ours is kept there:\n",
                 MergeName().c_str(), conflicts.size(),
                 conflicts.size() == 1 ? "conflict" : "conflicts");
    // The three sides are parted by semicolons: a name may hold a comma ("red brick, ledge").
    for (const MergeConflict& c : conflicts)
        std::fprintf(stderr, "%s: %s ours %s; theirs %s; base %s\n",
                     ToolCellsText(c.Col, c.Row, c.Col, c.Row).c_str(),
                     c.Plane == TilePlaneKind ? "tile" : "sprite",
                     ToolValueText(c.Plane, c.Ours, c.Theirs).c_str(),
                     ToolValueText(c.Plane, c.Theirs, c.Ours).c_str(),
                     ToolValueText(c.Plane, c.Base, c.Ours).c_str());
}

// git runs the driver as "quortool merge %O %A %B" and takes the result from %A: status 0
// for a clean merge, anything else for one a person must finish.
static void Merge() {
    Level base, ours, theirs;
    if (!ToolReadLevel(MergeBasePath, base) || !ToolReadLevel(MergeOursPath, ours) ||
        !ToolReadLevel(MergeTheirsPath, theirs))
        return;
    const int set = MergeSet >= 0 ? MergeSet : ToolSetFromName(MergeName());
    if (!ToolUseNames(MergeDataPath, set)) return;
    const Level before = ours;
    std::vector<MergeConflict> conflicts;
    if (!MergeLevels(base, ours, theirs, conflicts)) {
        std::fprintf(stderr,
                     "quortool: %s: the level's size changed (base %s, ours %s, theirs %s); "
                     "cells cannot be merged across a resize, so ours is left as it was\n",
                     MergeName().c_str(), SizeText(base).c_str(), SizeText(before).c_str(),
                     SizeText(theirs).c_str());
        QuortoolStatus = 1;
        return;
    }
    // Written only when the merge changed something: git's temporary file keeps its time
    // and a clean merge of nothing new writes nothing.
    if (!SameLevel(before, ours)) {
        std::vector<uint8_t> bytes;
        if (EncodeLevel(ours, bytes) != 1) {
            ToolFail(MergeOursPath + ": cannot be written");
            return;
        }
        if (!ToolSaveFile(MergeOursPath, bytes)) return;
    }
    if (!conflicts.empty()) ListConflicts(conflicts);
    if (!MergePngPath.empty()) {
        std::vector<CellBox> boxes;
        for (const MergeConflict& c : conflicts)
            boxes.push_back({c.Col, c.Row, c.Col, c.Row});
        if (!ToolWriteMarkedPicture(MergePngPath, ours, nullptr, boxes, MergeDataPath, set)) return;
    }
    if (!conflicts.empty() && QuortoolStatus == 0) QuortoolStatus = 1;
}

void RegisterMergeCommand(CLI::App& app) {
    CLI::App* merge = app.add_subcommand(
        "merge", "Merge THEIRS's changes to BASE into OURS cell by cell (git's merge driver; "
                 "status 0 clean, 1 conflicts)");
    merge->add_option("BASE", MergeBasePath, "the common ancestor (git's %O)")->required();
    merge->add_option("OURS", MergeOursPath, "our version, where the result goes (git's %A)")
        ->required();
    merge->add_option("THEIRS", MergeTheirsPath, "their version (git's %B)")->required();
    merge->add_option("--path", MergeNamedPath,
                      "the level's name in the repository (git's %P), for messages and the "
                      "tile set");
    merge->add_option("--conflicts-png", MergePngPath,
                      "also draw the merged level with every conflict outlined");
    merge
        ->add_option("--set", MergeSet,
                     "tile set 0, 1 or 2 for names and pictures (default: from the extension)")
        ->check(CLI::Range(0, 2));
    merge->add_option("--data", MergeDataPath, "the data file (default: the built-in one)");
    merge->callback(Merge);
}
