// The level check: whether a level can be played, told as findings that each point at a
// cell. It looks at a level value through the classes of its tile set and changes nothing;
// the editor, the statistics and quortool all show what it finds.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "level/levelvalue.h"
#include "level/tileclasses.h"

enum class CheckSeverity : uint8_t { Error, Warning, Note };

// One thing found, at interior position (x, y) as the status line counts it (the cell less
// the border; the border itself has -2 and -1).
struct CheckFinding {
    int16_t x = 0, y = 0;
    CheckSeverity severity = CheckSeverity::Error;
    std::string text;
};

// The movement model: how high and how far across a player jumps, in cells.
struct CheckOptions {
    int16_t jumpHeight = 3;
    int16_t jumpReach = 4;
    // Raw-sprite levels hold values that are not sprites: those are notes, not errors.
    bool rawSprites = false;
};

// How far a player gets to each cell, for the overview's marks.
enum CellReach : uint8_t {
    kCellSolid = 0,  // a solid tile: nothing to reach
    kCellSealed,     // no player can ever get there, whatever the physics
    kCellOutOfModel, // reachable in principle, not by walking and jumping as the model does
    kCellReached,    // reached by the model
};

struct CheckResult {
    std::vector<CheckFinding> findings; // errors first, then warnings, then notes
    std::vector<uint8_t> reach;         // a CellReach for each cell, row-major; empty without
                                        // a (single) player start
    int32_t errors = 0, warnings = 0, notes = 0;
};

CheckResult CheckLevel(const Level& level, const TileClasses& classes,
                       const CheckOptions& options = CheckOptions());

// "error", "warning" or "note".
const char* CheckSeverityWord(CheckSeverity severity);

// The flood alone, without physics: for each cell whether a player could get there through
// non-solid cells from (startCol, startRow), doors opening once a key of their colour was
// reached. Exposed for the measurements.
std::vector<uint8_t> FloodWithoutPhysics(const Level& level, const TileClasses& classes,
                                         int startCol, int startRow);

// What a level holds, counted by class: what the statistics show and the check looks at.
struct LevelCounts {
    std::map<int32_t, int32_t> itemsByPoints; // points -> items worth that much
    int64_t score = 0;                        // what all the items are worth together
    std::vector<int32_t> keys, doors;         // by colour, as TileClasses::colours
    int32_t exits = 0, starts = 0;
    std::map<int16_t, int32_t> creatures; // sprite value -> how many
};

LevelCounts CountLevel(const Level& level, const TileClasses& classes);
