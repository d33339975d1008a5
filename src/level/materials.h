// The material brush's rules: each building material of a tile set comes as a row of pieces
// (plain, edges, corners, a single block, a cracked block...), and which piece stands in a
// cell follows from which of its four neighbours hold the same material. The rules come from
// the names text ("fit" and "material" lines); fitting works on level values, like the level
// check, and changes nothing itself but the level it is given.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "level/levelvalue.h"

// The sides of a cell, added up into a set of open sides: a side is open when the neighbour
// there is not the same material.
enum MaterialSide : uint8_t { kOpenTop = 1, kOpenBottom = 2, kOpenLeft = 4, kOpenRight = 8 };

// One material: the tile that stands in a cell for each set of open sides.
struct MaterialRule {
    int16_t first = 0, last = 0; // the material's row of tiles
    int16_t pieces[16] = {};     // by set of open sides
};

// The rules of one tile set, with a table by tile number for the fitting.
struct MaterialRules {
    std::vector<MaterialRule> materials;
    // By tile number as an unsigned 16-bit word, all 65536 of them, so that a look-up needs no
    // test: 1 + the index of the material the tile is a piece of, 0 for tiles that are no
    // material to their neighbours (other tiles, and the pieces kept as placed).
    std::vector<uint8_t> materialOf = std::vector<uint8_t>(65536, 0);
    // By tile number, for the pieces of a material: the piece it stands for (itself, or for a
    // variant such as a cracked block the plain piece it may replace).
    std::vector<int16_t> standsFor;
    // By tile number times 16 plus a set of open sides, for the tiles standsFor covers: the
    // tile a cell holding that tile holds once fitted (its own where it keeps it), so that a
    // whole level's refit takes one look-up a cell.
    std::vector<int16_t> fitted;

    // 1 + the material of `tile`, 0 for none.
    uint8_t MaterialOf(int16_t tile) const { return materialOf[static_cast<uint16_t>(tile)]; }
};

// The most materials a tile set may have; further lines are skipped.
constexpr int MaxMaterials = 250;

// The rules of tile set `set` (0..2) from the names text. Lines "fit NAME P0 ... P15" name a
// layout of a material's row: for each set of open sides (0 none .. 15 all), the place in the
// row of the piece that stands there. Lines "material SET FIRST-LAST LAYOUT [PLACE=BASE ...]"
// make tiles FIRST..LAST a material laid out as the named layout (defined before) says;
// PLACE=BASE makes the piece at PLACE a variant that may stand where the piece at BASE does.
// The row's other pieces are kept as placed. Lines that do not read are skipped.
MaterialRules ParseMaterialRules(const std::string& text, int set);

// A cell to write: its index in the planes and its new tile.
struct CellFit {
    int32_t index;
    int16_t tile;
};

// The tile the cell at `index` should hold by the rules: the piece its neighbours call for
// when it holds a piece of a material, else what it holds. The level's border ring (the two
// outermost rows and columns) is never fitted, and counts as the same material to the cells
// beside it, so that a floor runs on into the wall; another material or anything else is open.
// A variant stays where its neighbours call for the piece it stands for.
int16_t FittedTile(const Level& level, const MaterialRules& rules, int32_t index);

// The cells that change when the cells `changed` and their neighbours get the pieces their
// neighbours call for, each once. Fitting never changes which material a cell holds, so the
// fits do not depend on each other: the list is worked out on `level` as it stands.
std::vector<CellFit> FitAround(const Level& level, const MaterialRules& rules,
                               const std::vector<int32_t>& changed);

// The cells that change when every cell of columns col1..col2 and rows row1..row2 (either
// order, clipped to the level) gets the piece its neighbours call for.
std::vector<CellFit> FitRegion(const Level& level, const MaterialRules& rules, int col1, int row1,
                               int col2, int row2);

// Writes the fits into `level`.
void ApplyFits(Level& level, const std::vector<CellFit>& fits);

// Every cell of the level fitted in place; returns how many changed.
int32_t FitLevel(Level& level, const MaterialRules& rules);
