// quortool fit: the material brush's refit of a whole level from the command line, as W does
// in the editor without a pending block: every cell of a material gets the piece its
// neighbours call for.
#include <cstdio>
#include <string>

#include "level/materials.h"
#include "level/tileclasses.h"
#include "level_access.h"
#include "quortool.h"

static std::string FitPath, FitOutPath, FitDataPath;
static int FitSet = -1;

static void FitLevelFile() {
    Level level;
    TileClasses classes;
    const int set = FitSet >= 0 ? FitSet : ToolSetFromName(FitPath);
    if (!ToolReadLevel(FitPath, level) || !ToolTileClasses(FitDataPath, set, classes)) return;
    const int32_t changed = FitLevel(level, classes.materials);
    if (!ToolWriteLevel(FitOutPath, level)) return;
    std::printf("%s: %d %s fitted\n", FitOutPath.c_str(), changed, changed == 1 ? "cell" : "cells");
    StdoutWritten(true);
}

void RegisterFitCommand(CLI::App& app) {
    CLI::App* fit = app.add_subcommand(
        "fit", "Give every material cell of a level the piece its neighbours call for");
    fit->add_option("LEVEL", FitPath, "the level file")->required();
    fit->add_option("OUT", FitOutPath, "the level file to write (may be LEVEL)")->required();
    fit->add_option("--set", FitSet,
                    "tile set 0, 1 or 2 (default: .zt1 is 0, .zt2 is 1, .zt3 is 2, else 0)")
        ->check(CLI::Range(0, 2));
    fit->add_option("--data", FitDataPath, "the data file (default: the built-in one)");
    fit->callback(FitLevelFile);
}
