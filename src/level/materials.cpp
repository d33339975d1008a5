// Reading the material brush's rules from the names text, and fitting the pieces of materials
// to their neighbours on a level value.
#include "level/materials.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <sstream>

#include "level/level.h"
#include "level/tileclasses.h"

namespace {

// "PLACE=BASE", two places of a row of `count` pieces.
bool ReadVariant(const std::string& word, int32_t count, int32_t& place, int32_t& base) {
    const size_t equals = word.find('=');
    if (equals == std::string::npos) return false;
    if (!NamesNumber(word.substr(0, equals), place) || !NamesNumber(word.substr(equals + 1), base))
        return false;
    return place < count && base < count;
}

bool InRing(const Level& level, int col, int row) {
    return col < LevelBorder || row < LevelBorder || col >= level.LevelWidth - LevelBorder ||
           row >= level.LevelHeight - LevelBorder;
}

// The piece for a cell of material `material` (1-based) with the open sides `open`, or its
// own tile when that is a variant standing for that piece.
int16_t PieceFor(const MaterialRules& rules, int16_t tile, uint8_t material, int open) {
    const int16_t wanted = rules.materials[material - 1u].pieces[open];
    return rules.standsFor[static_cast<size_t>(tile)] == wanted ? tile : wanted;
}

} // namespace

MaterialRules ParseMaterialRules(const std::string& text, int set) {
    MaterialRules rules;
    std::map<std::string, std::vector<int32_t>> layouts;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string kind, word;
        if (!(words >> kind)) continue;
        if (kind == "fit") {
            std::string name;
            if (!(words >> name)) continue;
            std::vector<int32_t> places;
            int32_t place = 0;
            while (words >> word && NamesNumber(word, place))
                places.push_back(place);
            if (places.size() == 16 && !(words >> word)) layouts[name] = places;
            continue;
        }
        if (kind != "material") continue;
        std::string setWord, numbers, layoutName;
        int32_t lineSet = 0, first = 0, last = 0;
        if (!(words >> setWord >> numbers >> layoutName)) continue;
        if (!NamesNumber(setWord, lineSet) || lineSet != set) continue;
        if (!NamesNumberRange(numbers, first, last) || last > 32767) continue;
        const auto layout = layouts.find(layoutName);
        if (layout == layouts.end()) continue;
        if (rules.materials.size() >= MaxMaterials) continue;
        const int32_t count = last - first + 1;
        MaterialRule rule;
        rule.first = static_cast<int16_t>(first);
        rule.last = static_cast<int16_t>(last);
        bool fits = true;
        for (int open = 0; open < 16; open++) {
            const int32_t place = layout->second[static_cast<size_t>(open)];
            if (place >= count) fits = false;
            rule.pieces[open] = static_cast<int16_t>(first + place);
        }
        std::vector<std::pair<int32_t, int32_t>> variants;
        while (words >> word) {
            int32_t place = 0, base = 0;
            if (!ReadVariant(word, count, place, base)) fits = false;
            variants.push_back({place, base});
        }
        if (!fits) continue;

        rules.materials.push_back(rule);
        const uint8_t material = static_cast<uint8_t>(rules.materials.size());
        if (rules.standsFor.size() <= static_cast<size_t>(last))
            rules.standsFor.resize(static_cast<size_t>(last) + 1, -1);
        for (int16_t piece : rule.pieces) {
            rules.materialOf[static_cast<size_t>(piece)] = material;
            rules.standsFor[static_cast<size_t>(piece)] = piece;
        }
        for (const auto& [place, base] : variants) {
            rules.materialOf[static_cast<size_t>(first + place)] = material;
            rules.standsFor[static_cast<size_t>(first + place)] =
                static_cast<int16_t>(first + base);
        }
    }
    rules.fitted.resize(rules.standsFor.size() * 16);
    for (size_t tile = 0; tile < rules.standsFor.size(); tile++)
        for (int open = 0; open < 16; open++) {
            const uint8_t material = rules.materialOf[tile];
            const int16_t own = static_cast<int16_t>(tile);
            rules.fitted[tile * 16 + static_cast<size_t>(open)] =
                material == 0 ? own : PieceFor(rules, own, material, open);
        }
    return rules;
}

int16_t FittedTile(const Level& level, const MaterialRules& rules, int32_t index) {
    const int16_t tile = level.TilePlane[static_cast<size_t>(index)];
    const uint8_t material = rules.MaterialOf(tile);
    const int col = index % level.LevelWidth, row = index / level.LevelWidth;
    if (material == 0 || InRing(level, col, row)) return tile;
    // The cell is inside the ring, so its four neighbours are cells of the level.
    auto same = [&](int c, int r) {
        return InRing(level, c, r) || rules.MaterialOf(level.Tile(c, r)) == material;
    };
    int open = 0;
    if (!same(col, row - 1)) open |= kOpenTop;
    if (!same(col, row + 1)) open |= kOpenBottom;
    if (!same(col - 1, row)) open |= kOpenLeft;
    if (!same(col + 1, row)) open |= kOpenRight;
    return PieceFor(rules, tile, material, open);
}

std::vector<CellFit> FitAround(const Level& level, const MaterialRules& rules,
                               const std::vector<int32_t>& changed) {
    const int32_t w = level.LevelWidth, cells = level.Cells();
    std::vector<int32_t> near;
    near.reserve(changed.size() * 5);
    for (int32_t index : changed) {
        if (index < 0 || index >= cells) continue;
        const int32_t col = index % w;
        near.push_back(index);
        if (index >= w) near.push_back(index - w);
        if (index + w < cells) near.push_back(index + w);
        if (col > 0) near.push_back(index - 1);
        if (col < w - 1) near.push_back(index + 1);
    }
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    std::vector<CellFit> fits;
    for (int32_t index : near) {
        const int16_t tile = FittedTile(level, rules, index);
        if (tile != level.TilePlane[static_cast<size_t>(index)]) fits.push_back({index, tile});
    }
    return fits;
}

namespace {

// Fits the cells of columns col1..col2 and rows row1..row2 (either order, clipped to the
// inside: the ring is never fitted, and every inside cell's neighbours are cells of the
// level), calling `emit(first, i, tile, fitted, keep)` for every cell: its index is first + i,
// `fitted` the tile it holds once fitted (the piece its neighbours call for, or its own) and
// `keep` whether that is its own (every cell that is no material keeps its tile). Fitting
// changes no cell's material, so `emit` may write the level.
template <typename Emit>
void FitCells(const Level& level, const MaterialRules& rules, int col1, int row1, int col2,
              int row2, Emit emit) {
    const int w = level.LevelWidth, h = level.LevelHeight;
    const int left = std::max(std::min(col1, col2), int{LevelBorder});
    const int right = std::min(std::max(col1, col2), w - 1 - LevelBorder);
    const int top = std::max(std::min(row1, row2), int{LevelBorder});
    const int bottom = std::min(std::max(row1, row2), h - 1 - LevelBorder);
    if (rules.materials.empty() || left > right || top > bottom) return;

    // The materials of three rows at a time (above, this one, below), one column more on
    // each side, each looked up once. Where a neighbour lies in the ring, its place holds the
    // material of the cell beside it, so that the ring reads as every material.
    const int span = right - left + 3;
    // Each row's keys are followed by eight spare bytes, read (as 0) by the last eight.
    const int stride = span + 8;
    std::vector<uint8_t> keys(static_cast<size_t>(3 * stride), 0);
    std::vector<uint8_t> sides(static_cast<size_t>(span));
    // Plain pointers, held here: the byte stores below could alias the vectors' own fields,
    // and would make the compiler read those again for every cell.
    const int16_t* plane = level.TilePlane.data();
    const uint8_t* materialOf = rules.materialOf.data();
    const int16_t* fittedOf = rules.fitted.data();
    const uint32_t tilesFitted = static_cast<uint32_t>(rules.standsFor.size());
    uint8_t* open = sides.data();
    auto lookUp = [&](uint8_t* __restrict out, int row, const uint8_t* beside) {
        if (row < LevelBorder || row >= h - LevelBorder) {
            std::copy(beside, beside + span, out);
            return;
        }
        const int16_t* cells = plane + static_cast<ptrdiff_t>(row) * w + (left - 1);
        for (int i = 0; i < span; i++)
            out[i] = materialOf[static_cast<uint16_t>(cells[i])];
        if (left - 1 < LevelBorder) out[0] = out[1];
        if (right + 1 >= w - LevelBorder) out[span - 1] = out[span - 2];
    };
    uint8_t* above = keys.data();
    uint8_t* here = above + stride;
    uint8_t* below = here + stride;
    lookUp(here, top, above); // the first row is inside: nothing is copied
    lookUp(above, top - 1, here);
    for (int row = top; row <= bottom; row++) {
        lookUp(below, row + 1, here);
        // The open sides of every cell of the row first, a loop without look-ups that the
        // compiler does many cells at a time.
        for (int i = 1; i < span - 1; i++) {
            const uint8_t m = here[i];
            open[i] = static_cast<uint8_t>(
                (above[i] != m) * kOpenTop | (below[i] != m) * kOpenBottom |
                (here[i - 1] != m) * kOpenLeft | (here[i + 1] != m) * kOpenRight);
        }
        const int32_t first = row * w + left - 1;
        const int16_t* cells = plane + first;
        // Then the pieces, eight cells at a time: eight cells of no material (air, most often)
        // are passed over at once, and within eight every cell goes the same way.
        for (int from = 1; from < span - 1; from += 8) {
            uint64_t eight = 0;
            std::memcpy(&eight, here + from, sizeof eight);
            if (eight == 0) continue;
            const int to = std::min(from + 8, span - 1);
            for (int i = from; i < to; i++) {
                // One look-up a cell: tiles past the table are no material and keep.
                const int16_t tile = cells[i];
                const uint32_t number = static_cast<uint16_t>(tile);
                const int16_t fitted =
                    number < tilesFitted ? fittedOf[number * 16 + open[i]] : tile;
                emit(first, i, tile, fitted, fitted == tile);
            }
        }
        uint8_t* oldAbove = above;
        above = here;
        here = below;
        below = oldAbove;
    }
}

} // namespace

std::vector<CellFit> FitRegion(const Level& level, const MaterialRules& rules, int col1, int row1,
                               int col2, int row2) {
    std::vector<CellFit> fits;
    FitCells(level, rules, col1, row1, col2, row2,
             [&](int32_t first, int i, int16_t, int16_t fitted, bool keep) {
                 if (!keep) fits.push_back({first + i, fitted});
             });
    return fits;
}

void ApplyFits(Level& level, const std::vector<CellFit>& fits) {
    for (const CellFit& fit : fits)
        level.TilePlane[static_cast<size_t>(fit.index)] = fit.tile;
}

int32_t FitLevel(Level& level, const MaterialRules& rules) {
    // Written in place, without a list of the changes: every inside cell is written, with its
    // own tile where it keeps it, so that the loop has no branch to guess.
    int16_t* plane = level.TilePlane.data();
    int32_t changed = 0;
    FitCells(level, rules, 0, 0, level.LevelWidth - 1, level.LevelHeight - 1,
             [&](int32_t first, int i, int16_t, int16_t fitted, bool keep) {
                 plane[first + i] = fitted;
                 changed += !keep;
             });
    return changed;
}
