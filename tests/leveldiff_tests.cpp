// Comparing and merging levels cell by cell: the rectangles must cover exactly the changed
// cells, each changed one way, and the merge must take every one-sided change and stop only
// where both sides changed a value differently.
#include <gtest/gtest.h>

#include <random>

#include "level/leveldiff.h"

namespace {

// Only the tile plane is filled, and only its first Cells() entries. The sprites stay as
// BlankLevel left them.
Level Filled(int16_t width, int16_t height, int16_t tile) {
    Level level = BlankLevel(width, height);
    std::fill(level.TilePlane.begin(), level.TilePlane.begin() + level.Cells(), tile);
    return level;
}

// Paints the inclusive rectangle from (col0,row0) to (col1,row1), on the tile plane only.
void Paint(Level& level, int col0, int row0, int col1, int row1, int16_t tile) {
    for (int r = row0; r <= row1; r++)
        for (int c = col0; c <= col1; c++)
            level.TilePlane[level.Index(c, r)] = tile;
}

// Every area changed one way, no cell lies in two, and together they are exactly the cells
// whose value differs.
void ExpectExactCover(const Level& a, const Level& b, const LevelDiff& diff) {
    // Plane 0 and plane 1 are checked in turn. Each area carries a Plane value, and an area only
    // counts toward its own plane.
    for (int16_t plane = 0; plane < 2; plane++) {
        const auto& pa = plane == TilePlaneKind ? a.TilePlane : a.SpritePlane;
        const auto& pb = plane == TilePlaneKind ? b.TilePlane : b.SpritePlane;
        // covered is laid out over the common width and height. The levels may be of different
        // sizes, so each level's cells are read through its own Index.
        std::vector<int> covered(size_t(diff.CommonWidth * diff.CommonHeight), 0);
        for (const ChangedArea& area : diff.Areas) {
            if (area.Plane != plane) continue;
            for (int r = area.Row0; r <= area.Row1; r++)
                for (int c = area.Col0; c <= area.Col1; c++) {
                    // Every cell of an area must hold From in a and To in b. An area therefore
                    // never mixes cells that changed different ways.
                    ASSERT_EQ(pa[a.Index(c, r)], area.From) << c << "," << r;
                    ASSERT_EQ(pb[b.Index(c, r)], area.To) << c << "," << r;
                    covered[size_t(r * diff.CommonWidth + c)]++;
                }
        }
        // Each common cell must be covered exactly once if its values differ and never if they
        // match. This rules out overlaps and gaps. Cells outside the common size are not checked.
        for (int r = 0; r < diff.CommonHeight; r++)
            for (int c = 0; c < diff.CommonWidth; c++)
                ASSERT_EQ(covered[size_t(r * diff.CommonWidth + c)],
                          pa[a.Index(c, r)] != pb[b.Index(c, r)] ? 1 : 0)
                    << "plane " << plane << " cell " << c << "," << r;
    }
}

} // namespace

TEST(LevelDiff, GroupsChangesIntoRectangles) {
    struct Case {
        const char* what;
        void (*edit)(Level&);
        size_t areas;
    };
    // The expected counts show the rules. Different new values need separate areas. An L of one
    // value takes two rectangles. A tile and a sprite change in one cell are two areas, one per
    // plane.
    const Case cases[] = {
        {"nothing", [](Level&) {}, 0},
        {"one cell", [](Level& l) { Paint(l, 5, 4, 5, 4, 7); }, 1},
        {"a row", [](Level& l) { Paint(l, 3, 6, 10, 6, 7); }, 1},
        {"a filled rectangle", [](Level& l) { Paint(l, 3, 2, 8, 6, 7); }, 1},
        {"two values side by side",
         [](Level& l) {
             Paint(l, 3, 2, 4, 6, 7);
             Paint(l, 5, 2, 6, 6, 8);
         },
         2},
        {"an L of one value",
         [](Level& l) {
             Paint(l, 3, 2, 3, 6, 7);
             Paint(l, 4, 6, 8, 6, 7);
         },
         2},
        {"a tile and a sprite in one cell",
         [](Level& l) {
             Paint(l, 2, 2, 2, 2, 7);
             l.SpritePlane[l.Index(2, 2)] = 3;
         },
         2},
        {"the last cell", [](Level& l) { Paint(l, 19, 12, 19, 12, 7); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Level a = Filled(20, 13, 143);
        Level b = a;
        c.edit(b);
        const LevelDiff diff = DiffLevels(a, b);
        EXPECT_EQ(diff.Areas.size(), c.areas);
        ExpectExactCover(a, b, diff);
        // SameLevel must agree with the diff: the levels are the same exactly when there are no
        // areas.
        EXPECT_EQ(SameLevel(a, b), c.areas == 0);
    }
}

TEST(LevelDiff, CountsAndOrder) {
    const Level a = Filled(20, 13, 143);
    Level b = a;
    // Columns 3 to 8 and rows 2 to 6 give 6 × 5 = 30 tiles.
    Paint(b, 3, 2, 8, 6, 7);          // 30 tiles
    b.SpritePlane[b.Index(3, 2)] = 1; // in a changed cell
    b.SpritePlane[b.Index(0, 0)] = 2; // in an unchanged one
    const LevelDiff diff = DiffLevels(a, b);
    EXPECT_EQ(diff.Tiles, 30);
    EXPECT_EQ(diff.Sprites, 2);
    // Cells counts each changed cell once. The sprite at (3,2) shares its cell with a changed
    // tile, so 30 tiles and 2 sprites give 30 + 1 = 31 cells.
    EXPECT_EQ(diff.Cells, 31);
    ASSERT_EQ(diff.Areas.size(), 3u);
    // Top row first, then left column, a cell's tile before its sprite.
    EXPECT_EQ(diff.Areas[0].Plane, SpritePlaneKind);
    EXPECT_EQ(diff.Areas[0].Row0, 0);
    EXPECT_EQ(diff.Areas[1].Plane, TilePlaneKind);
    EXPECT_EQ(diff.Areas[2].Plane, SpritePlaneKind);
    EXPECT_EQ(diff.Areas[2].Col0, 3);
}

TEST(LevelDiff, RandomEditsAreCoveredExactly) {
    // A fixed seed makes every run draw the same 50 levels. Sizes run from 3 to 32 on each side.
    std::mt19937 random(25);
    for (int round = 0; round < 50; round++) {
        Level a = Filled(int16_t(3 + random() % 30), int16_t(3 + random() % 30), 0);
        for (int i = 0; i < a.Cells(); i++)
            a.TilePlane[size_t(i)] = int16_t(random() % 3);
        Level b = a;
        for (int i = 0; i < a.Cells(); i++) {
            if (random() % 3 == 0) b.TilePlane[size_t(i)] = int16_t(random() % 3);
            if (random() % 5 == 0) b.SpritePlane[size_t(i)] = int16_t(random() % 2);
        }
        ExpectExactCover(a, b, DiffLevels(a, b));
    }
}

TEST(LevelDiff, LevelsOfDifferentSizesCompareTheCellsBothHave) {
    const Level a = Filled(20, 13, 143);
    Level b = Filled(24, 11, 143);
    // Row 10, columns 19 to 23: only column 19 lies within a's width of 20, so one tile differs in
    // the common area.
    Paint(b, 19, 10, 23, 10, 7); // one cell inside a, four past its right edge
    const LevelDiff diff = DiffLevels(a, b);
    EXPECT_EQ(diff.CommonWidth, 20);
    EXPECT_EQ(diff.CommonHeight, 11);
    EXPECT_EQ(diff.Tiles, 1);
    ExpectExactCover(a, b, diff);
    EXPECT_FALSE(SameLevel(a, b));
    // The same value in every cell still differs here, because the sizes differ: SameLevel
    // compares size, not only the common cells.
    EXPECT_FALSE(SameLevel(Filled(20, 13, 1), Filled(13, 20, 1)));
}

TEST(LevelMerge, ValueByValue) {
    struct Case {
        int16_t base, ours, theirs, merged;
        bool conflict;
    };
    const Case cases[] = {
        {1, 1, 1, 1, false}, // untouched
        {1, 2, 1, 2, false}, // ours alone
        {1, 1, 3, 3, false}, // theirs alone
        {1, 4, 4, 4, false}, // both the same way
        {1, 2, 3, 2, true},  // both differently: ours kept
        {1, 1, 0, 0, false}, // theirs cleared it
    };
    for (const Case& c : cases) {
        // Each value case runs once on the tile plane and once on the sprite plane, always at cell
        // (7,4).
        for (int16_t plane = 0; plane < 2; plane++) {
            SCOPED_TRACE(testing::Message()
                         << c.base << " " << c.ours << " " << c.theirs << " plane " << plane);
            Level base = BlankLevel(20, 13), ours = base, theirs = base;
            auto at = [&](Level& l) -> int16_t& {
                return (plane == TilePlaneKind ? l.TilePlane : l.SpritePlane)[l.Index(7, 4)];
            };
            at(base) = c.base;
            at(ours) = c.ours;
            at(theirs) = c.theirs;
            std::vector<MergeConflict> conflicts;
            // MergeLevels writes the result into ours and reports success even when a conflict is
            // recorded.
            ASSERT_TRUE(MergeLevels(base, ours, theirs, conflicts));
            EXPECT_EQ(at(ours), c.merged);
            ASSERT_EQ(conflicts.size(), c.conflict ? 1u : 0u);
            // On a conflict, ours keeps its own value. The conflict records the cell, the plane
            // and all three values.
            if (c.conflict) {
                EXPECT_EQ(conflicts[0].Col, 7);
                EXPECT_EQ(conflicts[0].Row, 4);
                EXPECT_EQ(conflicts[0].Plane, plane);
                EXPECT_EQ(conflicts[0].Base, c.base);
                EXPECT_EQ(conflicts[0].Ours, c.ours);
                EXPECT_EQ(conflicts[0].Theirs, c.theirs);
            }
        }
    }
}

// ours changes the cell's tile and theirs its sprite. Each plane merges on its own, so both
// changes land without a conflict.
TEST(LevelMerge, TheTileAndTheSpriteOfOneCellMergeApart) {
    Level base = BlankLevel(20, 13), ours = base, theirs = base;
    ours.TilePlane[ours.Index(3, 3)] = 9;
    theirs.SpritePlane[theirs.Index(3, 3)] = 2;
    std::vector<MergeConflict> conflicts;
    ASSERT_TRUE(MergeLevels(base, ours, theirs, conflicts));
    EXPECT_TRUE(conflicts.empty());
    EXPECT_EQ(ours.Tile(3, 3), 9);
    EXPECT_EQ(ours.Sprite(3, 3), 2);
}

// Side 0 makes ours wider and side 1 makes theirs taller. Either way the change theirs made at
// cell 0 would otherwise merge.
TEST(LevelMerge, AResizeOnEitherSideIsRefusedAndLeavesOursAlone) {
    const Level base = BlankLevel(20, 13);
    for (int side = 0; side < 2; side++) {
        Level ours = side == 0 ? BlankLevel(21, 13) : base;
        Level theirs = side == 1 ? BlankLevel(20, 14) : base;
        theirs.TilePlane[0] = 5;
        const Level before = ours;
        std::vector<MergeConflict> conflicts;
        EXPECT_FALSE(MergeLevels(base, ours, theirs, conflicts));
        // A refused merge must leave ours exactly as it was, size and cells alike.
        EXPECT_TRUE(SameLevel(ours, before));
    }
}
