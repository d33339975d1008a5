// Flood fill, rectangle fill and tile lines on the tile plane.
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "editor/editor.h"
#include "editor/fill.h"
#include "level/level.h"

namespace {

using Cell = std::pair<int, int>;

// Each test starts with the view at the level's top-left corner and the grid hidden.
class FillTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Edit.ViewLeft = 0;
        Edit.ViewTop = 0;
        Edit.GridShown = 0;
    }

    // A level of the given full size with a border of 144 and an interior of 143.
    static void MakeLevel(int width, int height) {
        TheLevel.LevelWidth = static_cast<int16_t>(width);
        TheLevel.LevelHeight = static_cast<int16_t>(height);
        // Both planes hold one element more than width times height. The tests check that this
        // spare last element stays 0 whatever is filled.
        TheLevel.TilePlane.assign(static_cast<size_t>(width) * height + 1, 0);
        TheLevel.SpritePlane.assign(static_cast<size_t>(width) * height + 1, 0);
        // The border ring is two cells thick. For 24 by 17, columns 0, 1, 22 and 23 and rows 0, 1,
        // 15 and 16 hold 144.
        for (int r = 0; r < height; r++)
            for (int c = 0; c < width; c++)
                Set(c, r, (c < 2 || r < 2 || c >= width - 2 || r >= height - 2) ? 144 : 143);
    }
    static void Set(int c, int r, int16_t t) {
        // Cells are stored row by row, so cell (c, r) is at r times the width plus c.
        TheLevel.TilePlane[static_cast<size_t>(r) * TheLevel.LevelWidth + c] = t;
    }
    static int16_t Get(int c, int r) {
        return TheLevel.TilePlane[static_cast<size_t>(r) * TheLevel.LevelWidth + c];
    }

    // Every cell holding `tile`.
    static std::set<Cell> CellsHolding(int16_t tile) {
        // Only the width times height real cells are scanned, never the spare element.
        std::set<Cell> cells;
        for (int r = 0; r < TheLevel.LevelHeight; r++)
            for (int c = 0; c < TheLevel.LevelWidth; c++)
                if (Get(c, r) == tile) cells.insert({c, r});
        return cells;
    }
};

TEST_F(FillTest, NewLevelInteriorAndBorderRing) {
    MakeLevel(24, 17);
    const std::vector<int16_t> before = TheLevel.TilePlane;
    // The interior of 143 is one 4-connected area, so filling from (5,7) turns every interior cell
    // to 7 and leaves the ring of 144 alone.
    FloodFill(5, 7, 7);
    for (int r = 0; r < 17; r++)
        for (int c = 0; c < 24; c++) {
            const bool border = c < 2 || r < 2 || c >= 22 || r >= 15;
            EXPECT_EQ(Get(c, r), border ? 144 : 7) << c << "," << r;
        }
    EXPECT_EQ(TheLevel.TilePlane.back(), 0) << "the spare element is not part of any cell";

    TheLevel.TilePlane = before;
    // The border ring is itself connected, so filling from a corner reaches the whole ring and no
    // interior cell.
    FloodFill(23, 16, 7); // a corner of the border ring
    for (int r = 0; r < 17; r++)
        for (int c = 0; c < 24; c++) {
            const bool border = c < 2 || r < 2 || c >= 22 || r >= 15;
            EXPECT_EQ(Get(c, r), border ? 7 : 143) << c << "," << r;
        }
}

TEST_F(FillTest, SameTileChangesNothing) {
    MakeLevel(24, 17);
    const std::vector<int16_t> before = TheLevel.TilePlane;
    // Filling with the tile a cell already holds must leave the plane exactly as it was.
    FloodFill(5, 5, 143);
    EXPECT_EQ(TheLevel.TilePlane, before);
}

TEST_F(FillTest, AreasTouchingAtACornerStaySeparate) {
    MakeLevel(10, 10);
    // Two 2x2 blocks of tile 5 meeting only diagonally at (4,4)-(5,5).
    for (const Cell& c :
         std::vector<Cell>{{3, 3}, {4, 3}, {3, 4}, {4, 4}, {5, 5}, {6, 5}, {5, 6}, {6, 6}})
        Set(c.first, c.second, 5);
    // Only the four side neighbours count as joined. The block at (5,5) touches (4,4) just
    // diagonally, so it keeps tile 5.
    FloodFill(3, 3, 9);
    EXPECT_EQ(CellsHolding(9), (std::set<Cell>{{3, 3}, {4, 3}, {3, 4}, {4, 4}}));
    EXPECT_EQ(CellsHolding(5), (std::set<Cell>{{5, 5}, {6, 5}, {5, 6}, {6, 6}}));
}

// A serpentine corridor through the largest level: every other row is a wall open at
// alternating ends, so the area winds through all 178 rows.
TEST_F(FillTest, WindingAreaOfTheLargestLevelFillsCompletely) {
    MakeLevel(184, 178);
    ASSERT_LE(184 * 178, MaxLevelCells);
    // The whole plane is set to 143 first, so the usual border does not block the corridor.
    for (int r = 0; r < 178; r++)
        for (int c = 0; c < 184; c++)
            Set(c, r, 143);
    for (int r = 1; r < 178; r += 2)
        for (int c = 0; c < 184; c++) {
            // The wall on row r is open at column 183 when r/2 is even and at column 0 otherwise.
            // For example, row 1 has its gap at 183 and row 3 at 0, which forces the path to
            // zigzag.
            const bool gap = ((r / 2) % 2 == 0) ? c == 183 : c == 0;
            if (!gap) Set(c, r, 1);
        }
    // The corridor is recorded before the fill, so the check needs every 143 cell, and nothing
    // else, to become 2.
    const std::set<Cell> corridor = CellsHolding(143);
    FloodFill(0, 0, 2);
    EXPECT_EQ(CellsHolding(2), corridor);
    EXPECT_TRUE(CellsHolding(143).empty());
}

// Random levels against a plain breadth-first search of the 4-connected area.
TEST_F(FillTest, MatchesBreadthFirstSearchOnRandomLevels) {
    struct Case {
        int width, height, percentOpen;
        unsigned seed;
    };
    const Case cases[] = {{30, 20, 55, 1}, {30, 20, 65, 2}, {57, 31, 60, 3},
                          {7, 90, 70, 4},  {1, 40, 80, 5},  {40, 1, 80, 6}};
    for (const Case& k : cases) {
        MakeLevel(k.width, k.height);
        std::mt19937 rng(k.seed);
        for (int r = 0; r < k.height; r++)
            for (int c = 0; c < k.width; c++)
                Set(c, r, static_cast<int>(rng() % 100) < k.percentOpen ? 143 : 1);
        for (int start = 0; start < 5; start++) {
            const int sc = static_cast<int>(rng() % k.width);
            const int sr = static_cast<int>(rng() % k.height);
            // The start cell may be a wall of 1, which is then filled like any other area. The new
            // tiles, 300 and up, never occur in the plane, so each fill changes at least the start
            // cell.
            const int16_t target = Get(sc, sr);
            const int16_t tile = static_cast<int16_t>(300 + start);
            // The five fills build on one another. The reference copies the plane as it stands
            // after the earlier fills.
            std::vector<int16_t> expected = TheLevel.TilePlane;
            // Cells are marked as they are queued, so none is queued twice.
            std::deque<Cell> queue{{sc, sr}};
            expected[static_cast<size_t>(sr) * k.width + sc] = tile;
            while (!queue.empty()) {
                auto [c, r] = queue.front();
                queue.pop_front();
                const Cell next[] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
                for (auto [nc, nr] : next) {
                    if (nc < 0 || nr < 0 || nc >= k.width || nr >= k.height) continue;
                    int16_t& e = expected[static_cast<size_t>(nr) * k.width + nc];
                    if (e != target) continue;
                    e = tile;
                    queue.push_back({nc, nr});
                }
            }
            FloodFill(static_cast<int16_t>(sc), static_cast<int16_t>(sr), tile);
            EXPECT_EQ(TheLevel.TilePlane, expected)
                << k.width << "x" << k.height << " seed " << k.seed << " start " << sc << "," << sr;
        }
    }
}

TEST_F(FillTest, StartOutsideTheLevelDoesNothing) {
    MakeLevel(8, 6);
    const std::vector<int16_t> before = TheLevel.TilePlane;
    // Column 12 is past an 8-wide level and row 8 is past a 6-high one.
    FloodFill(12, 3, 7);
    FloodFill(3, 8, 7);
    EXPECT_EQ(TheLevel.TilePlane, before);
}

TEST_F(FillTest, RectanglesInEveryDirection) {
    struct Case {
        int c1, r1, c2, r2;
    };
    // The corners may come in any order. The expected cells are the inclusive box between them,
    // covering a single cell ({4,4,4,4}) and a single row ({2,2,7,2}).
    const Case cases[] = {{5, 5, 3, 4}, {3, 4, 5, 5}, {5, 4, 3, 5}, {4, 4, 4, 4}, {2, 2, 7, 2}};
    for (const Case& k : cases) {
        MakeLevel(12, 10);
        FillRectangle(k.c1, k.r1, k.c2, k.r2, 7);
        std::set<Cell> expected;
        for (int r = std::min(k.r1, k.r2); r <= std::max(k.r1, k.r2); r++)
            for (int c = std::min(k.c1, k.c2); c <= std::max(k.c1, k.c2); c++)
                expected.insert({c, r});
        EXPECT_EQ(CellsHolding(7), expected)
            << k.c1 << "," << k.r1 << " to " << k.c2 << "," << k.r2;
    }
}

TEST_F(FillTest, LinesPickTheDocumentedCells) {
    struct Case {
        int c1, r1, c2, r2;
        std::set<Cell> cells;
    };
    // The line takes one cell for each step along its longer axis. The cells picked depend on
    // direction: 0,0 to 4,2 uses (1,0) and (3,1), while 4,2 to 0,0 uses (3,2) and (1,1).
    const Case cases[] = {
        {0, 0, 4, 2, {{4, 2}, {0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {4, 2, 0, 0, {{0, 0}, {4, 2}, {3, 2}, {2, 1}, {1, 1}}},
        {0, 0, 2, 2, {{2, 2}, {0, 0}, {1, 1}}},
        {3, 3, 3, 3, {{3, 3}}},
        {1, 0, 0, 5, {{0, 5}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {0, 4}}},
        {6, 1, 6, 4, {{6, 1}, {6, 2}, {6, 3}, {6, 4}}},
    };
    for (const Case& k : cases) {
        MakeLevel(12, 10);
        for (int r = 0; r < 10; r++)
            for (int c = 0; c < 12; c++)
                Set(c, r, 143);
        DrawTileLine(k.c1, k.r1, k.c2, k.r2, 7);
        EXPECT_EQ(CellsHolding(7), k.cells) << k.c1 << "," << k.r1 << " to " << k.c2 << "," << k.r2;
    }
}

// A corner beyond a level smaller than the view: only the level's own cells are written.
TEST_F(FillTest, AreaToolsStayInsideTheLevel) {
    MakeLevel(6, 5);
    // The box from column 4 to 9 and row 3 to 7 is clipped to the 6 by 5 level, leaving columns 4
    // and 5 on rows 3 and 4.
    FillRectangle(4, 3, 9, 7, 7);
    EXPECT_EQ(CellsHolding(7), (std::set<Cell>{{4, 3}, {5, 3}, {4, 4}, {5, 4}}));
    MakeLevel(6, 5);
    // Only the cells of the line that fall within the 6 by 5 level are kept.
    DrawTileLine(0, 0, 11, 8, 8);
    EXPECT_EQ(CellsHolding(8), (std::set<Cell>{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 4}}));
    // 31 is 6 times 5 plus the spare element, so clipping neither grows the plane nor touches that
    // element.
    EXPECT_EQ(TheLevel.TilePlane.size(), 31u);
    EXPECT_EQ(TheLevel.TilePlane.back(), 0);
}

} // namespace
