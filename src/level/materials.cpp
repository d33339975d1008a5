// Reading the material brush's rules from the names text, and fitting the pieces of materials
// to their neighbours on a level value.
#include "level/materials.h"

#include <algorithm>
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
        if (rules.materialOf.size() <= static_cast<size_t>(last)) {
            rules.materialOf.resize(static_cast<size_t>(last) + 1, 0);
            rules.standsFor.resize(static_cast<size_t>(last) + 1, -1);
        }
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

std::vector<CellFit> FitRegion(const Level& level, const MaterialRules& rules, int col1, int row1,
                               int col2, int row2) {
    std::vector<CellFit> fits;
    const int w = level.LevelWidth, h = level.LevelHeight;
    // Only the inside is fitted; its cells' neighbours are all cells of the level.
    const int left = std::max(std::min(col1, col2), int{LevelBorder});
    const int right = std::min(std::max(col1, col2), w - 1 - LevelBorder);
    const int top = std::max(std::min(row1, row2), int{LevelBorder});
    const int bottom = std::min(std::max(row1, row2), h - 1 - LevelBorder);
    if (rules.materials.empty()) return fits;
    const int16_t* plane = level.TilePlane.data();
    for (int row = top; row <= bottom; row++) {
        const int16_t* cells = plane + static_cast<ptrdiff_t>(row) * w;
        // A neighbour in the ring counts as the same material.
        const bool upRing = row - 1 < LevelBorder, downRing = row + 1 >= h - LevelBorder;
        for (int col = left; col <= right; col++) {
            const int16_t tile = cells[col];
            const uint8_t material = rules.MaterialOf(tile);
            if (material == 0) continue;
            int open = 0;
            if (!upRing && rules.MaterialOf(cells[col - w]) != material) open |= kOpenTop;
            if (!downRing && rules.MaterialOf(cells[col + w]) != material) open |= kOpenBottom;
            if (col - 1 >= LevelBorder && rules.MaterialOf(cells[col - 1]) != material)
                open |= kOpenLeft;
            if (col + 1 < w - LevelBorder && rules.MaterialOf(cells[col + 1]) != material)
                open |= kOpenRight;
            const int16_t piece = PieceFor(rules, tile, material, open);
            if (piece != tile) fits.push_back({row * w + col, piece});
        }
    }
    return fits;
}

void ApplyFits(Level& level, const std::vector<CellFit>& fits) {
    for (const CellFit& fit : fits)
        level.TilePlane[static_cast<size_t>(fit.index)] = fit.tile;
}

int32_t FitLevel(Level& level, const MaterialRules& rules) {
    const std::vector<CellFit> fits =
        FitRegion(level, rules, 0, 0, level.LevelWidth - 1, level.LevelHeight - 1);
    ApplyFits(level, fits);
    return static_cast<int32_t>(fits.size());
}
