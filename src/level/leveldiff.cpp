// Comparing and merging levels cell by cell (see leveldiff.h).
#include "level/leveldiff.h"

#include <algorithm>
#include <cstring>

namespace {

// One plane of two levels over their common cells, and which of its changed cells a
// rectangle has taken already.
struct PlanePair {
    const std::vector<int16_t>& A;
    const std::vector<int16_t>& B;
    int32_t WidthA, WidthB;
    std::vector<uint8_t> Taken;

    int16_t From(int32_t col, int32_t row) const {
        return A[size_t(row) * size_t(WidthA) + size_t(col)];
    }
    int16_t To(int32_t col, int32_t row) const {
        return B[size_t(row) * size_t(WidthB) + size_t(col)];
    }
};

} // namespace

// Whether cell (col, row) changed the way `from` -> `to` and no rectangle holds it yet.
static bool Joins(const PlanePair& p, int32_t width, int32_t col, int32_t row, int16_t from,
                  int16_t to) {
    return !p.Taken[size_t(row) * size_t(width) + size_t(col)] && p.From(col, row) == from &&
           p.To(col, row) == to;
}

// The largest rectangle of cells changed like (col, row) that grows right, then down, from it;
// its cells are marked taken.
static ChangedArea GrowArea(PlanePair& p, int32_t width, int32_t height, int32_t col, int32_t row,
                            int16_t plane) {
    const int16_t from = p.From(col, row), to = p.To(col, row);
    int32_t right = col;
    while (right + 1 < width && Joins(p, width, right + 1, row, from, to))
        right++;
    int32_t bottom = row;
    for (;;) {
        if (bottom + 1 >= height) break;
        bool whole = true;
        for (int32_t c = col; c <= right && whole; c++)
            whole = Joins(p, width, c, bottom + 1, from, to);
        if (!whole) break;
        bottom++;
    }
    for (int32_t r = row; r <= bottom; r++)
        std::fill_n(p.Taken.begin() + std::ptrdiff_t(size_t(r) * size_t(width) + size_t(col)),
                    right - col + 1, uint8_t{1});
    return ChangedArea{col, row, right, bottom, plane, from, to};
}

LevelDiff DiffLevels(const Level& a, const Level& b) {
    LevelDiff diff;
    diff.CommonWidth = std::min<int32_t>(a.LevelWidth, b.LevelWidth);
    diff.CommonHeight = std::min<int32_t>(a.LevelHeight, b.LevelHeight);
    const int32_t width = std::max(diff.CommonWidth, 0), height = std::max(diff.CommonHeight, 0);
    // Planes shorter than their size (a value no codec makes) compare as having no cells.
    if (a.TilePlane.size() < size_t(a.Cells()) || a.SpritePlane.size() < size_t(a.Cells()) ||
        b.TilePlane.size() < size_t(b.Cells()) || b.SpritePlane.size() < size_t(b.Cells()))
        return diff;
    PlanePair planes[2] = {{a.TilePlane, b.TilePlane, a.LevelWidth, b.LevelWidth, {}},
                           {a.SpritePlane, b.SpritePlane, a.LevelWidth, b.LevelWidth, {}}};
    for (int32_t row = 0; row < height; row++) {
        // Most rows of a diff are unchanged, and comparing a row whole is much faster than
        // comparing its cells one by one.
        const size_t rowA = size_t(row) * size_t(a.LevelWidth);
        const size_t rowB = size_t(row) * size_t(b.LevelWidth);
        const size_t bytes = size_t(width) * sizeof(int16_t);
        if (std::memcmp(&a.TilePlane[rowA], &b.TilePlane[rowB], bytes) == 0 &&
            std::memcmp(&a.SpritePlane[rowA], &b.SpritePlane[rowB], bytes) == 0)
            continue;
        const int16_t* tileA = &a.TilePlane[rowA];
        const int16_t* tileB = &b.TilePlane[rowB];
        const int16_t* spriteA = &a.SpritePlane[rowA];
        const int16_t* spriteB = &b.SpritePlane[rowB];
        for (int32_t col = 0; col < width; col++) {
            const bool changed[2] = {tileA[col] != tileB[col], spriteA[col] != spriteB[col]};
            if (!changed[0] && !changed[1]) continue;
            diff.Cells++;
            for (int16_t plane = 0; plane < 2; plane++) {
                PlanePair& p = planes[plane];
                if (!changed[plane]) continue;
                (plane == TilePlaneKind ? diff.Tiles : diff.Sprites)++;
                // The marks are made only once a plane has a change: most diffs are small.
                if (p.Taken.empty()) p.Taken.assign(size_t(width) * size_t(height), 0);
                if (!p.Taken[size_t(row) * size_t(width) + size_t(col)])
                    diff.Areas.push_back(GrowArea(p, width, height, col, row, plane));
            }
        }
    }
    return diff;
}

bool SameLevel(const Level& a, const Level& b) {
    if (a.LevelWidth != b.LevelWidth || a.LevelHeight != b.LevelHeight) return false;
    const size_t cells = size_t(std::max(a.Cells(), 0));
    if (a.TilePlane.size() < cells || b.TilePlane.size() < cells || a.SpritePlane.size() < cells ||
        b.SpritePlane.size() < cells)
        return a.TilePlane == b.TilePlane && a.SpritePlane == b.SpritePlane;
    return std::equal(a.TilePlane.begin(), a.TilePlane.begin() + std::ptrdiff_t(cells),
                      b.TilePlane.begin()) &&
           std::equal(a.SpritePlane.begin(), a.SpritePlane.begin() + std::ptrdiff_t(cells),
                      b.SpritePlane.begin());
}

bool MergeLevels(const Level& base, Level& ours, const Level& theirs,
                 std::vector<MergeConflict>& conflicts) {
    conflicts.clear();
    if (base.LevelWidth != ours.LevelWidth || base.LevelHeight != ours.LevelHeight ||
        base.LevelWidth != theirs.LevelWidth || base.LevelHeight != theirs.LevelHeight)
        return false;
    const size_t cells = size_t(std::max(base.Cells(), 0));
    for (const Level* level : {&base, static_cast<const Level*>(&ours), &theirs})
        if (level->TilePlane.size() < cells || level->SpritePlane.size() < cells) return false;
    for (int16_t plane = 0; plane < 2; plane++) {
        const int16_t* b = (plane == TilePlaneKind ? base.TilePlane : base.SpritePlane).data();
        int16_t* o = (plane == TilePlaneKind ? ours.TilePlane : ours.SpritePlane).data();
        const int16_t* t = (plane == TilePlaneKind ? theirs.TilePlane : theirs.SpritePlane).data();
        // Where theirs left a row as it was, ours is the answer: most rows of a merge.
        const size_t width = size_t(base.LevelWidth);
        for (size_t i = 0; i < cells; i++) {
            if (i % width == 0 && std::memcmp(t + i, b + i, width * sizeof(int16_t)) == 0) {
                i += width - 1;
                continue;
            }
            if (t[i] == b[i] || t[i] == o[i]) continue;
            if (o[i] == b[i]) {
                o[i] = t[i];
                continue;
            }
            conflicts.push_back(MergeConflict{int32_t(i % size_t(base.LevelWidth)),
                                              int32_t(i / size_t(base.LevelWidth)), plane, b[i],
                                              o[i], t[i]});
        }
    }
    // Listed row by row, a cell's tile before its sprite, as a person reads the level.
    std::stable_sort(conflicts.begin(), conflicts.end(),
                     [](const MergeConflict& x, const MergeConflict& y) {
                         return x.Row != y.Row ? x.Row < y.Row : x.Col < y.Col;
                     });
    return true;
}
