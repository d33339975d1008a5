// Two levels compared cell by cell, and two edits of one level merged cell by cell: what lets
// levels live under version control with a diff a person can read and a merge that conflicts
// only where both sides changed the same cell differently. Positions here are cells counted
// with the border, as the planes hold them.
#pragma once

#include <cstdint>
#include <vector>

#include "level/levelvalue.h"

// The plane a change is in.
constexpr int16_t TilePlaneKind = 0;
constexpr int16_t SpritePlaneKind = 1;

// A rectangle of cells (columns Col0..Col1, rows Row0..Row1) whose value in one plane went from
// From to To in every cell.
struct ChangedArea {
    int32_t Col0, Row0, Col1, Row1;
    int16_t Plane;
    int16_t From, To;
};

// What changed from one level to another over the cells both have (the top-left CommonWidth x
// CommonHeight cells; the rest of the larger level counts as added or removed, not here).
struct LevelDiff {
    // Ordered by top row, then left column, the tile before the sprite, so that one cell's
    // changes stand together and a listing reads from the top down.
    std::vector<ChangedArea> Areas;
    int32_t CommonWidth = 0, CommonHeight = 0;
    int32_t Cells = 0;   // cells where either plane changed
    int32_t Tiles = 0;   // cells whose tile changed
    int32_t Sprites = 0; // cells whose sprite changed
};

// The changes from `a` to `b`, each plane's changed cells covered by rectangles that each
// changed one way: growing rightwards along a row first, then downwards while whole rows
// match, so that a filled rectangle or a line comes out as one area.
LevelDiff DiffLevels(const Level& a, const Level& b);

// Whether `a` and `b` have the same size and the same cells.
bool SameLevel(const Level& a, const Level& b);

// One cell of one plane that both sides changed, to different values.
struct MergeConflict {
    int32_t Col, Row;
    int16_t Plane;
    int16_t Base, Ours, Theirs;
};

// Merges into `ours` the changes `theirs` made to `base`, cell by cell and plane by plane: a
// value changed on one side only takes that side's value, one changed on both sides to the same
// value takes it, one changed on both sides differently keeps ours and is listed in `conflicts`
// (row by row, the tile before the sprite). The three must have one size; returns false and
// leaves `ours` alone when they do not, as a level that grew or shrank has no cell-by-cell
// answer.
bool MergeLevels(const Level& base, Level& ours, const Level& theirs,
                 std::vector<MergeConflict>& conflicts);
