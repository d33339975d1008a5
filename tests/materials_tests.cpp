// The material brush's rules as the data file ships them: shapes drawn in each material of
// each tile set and fitted, every cell compared with the piece expected there; the fit around
// changed cells against a refit of the whole level; and the rule lines that do not read.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "level/level.h"
#include "level/materials.h"
#include "shipped_names.h"

namespace {

// The first tile of each material row of each set, as tools/mkdat/tiles.cpp paints them, and
// how many of the row's pieces the sheet holds: all 13, or the first 11 or 9 (without the
// half block and ledge, or without the single and cracked blocks too).
struct ShippedMaterial {
    int set;
    int16_t first;
    int pieces;
};
const ShippedMaterial Shipped[] = {
    {0, 0, 13},   {0, 13, 13},  {0, 26, 13},  {0, 39, 13},  {0, 52, 13},  {0, 65, 13},
    {0, 145, 11}, {0, 156, 13}, {0, 182, 13}, {0, 208, 13}, {0, 225, 9},  {0, 249, 11},
    {1, 0, 13},   {1, 13, 13},  {1, 26, 13},  {1, 39, 13},  {1, 52, 13},  {1, 65, 13},
    {1, 130, 13}, {1, 145, 11}, {1, 156, 13}, {1, 182, 13}, {1, 208, 13}, {1, 221, 13},
    {1, 234, 13}, {1, 286, 13}, {2, 0, 13},   {2, 13, 13},  {2, 26, 13},  {2, 39, 13},
    {2, 52, 13},  {2, 65, 13},  {2, 130, 13}, {2, 221, 13}, {2, 234, 13},
};

// A level whose inside is `drawing`: '#' the material's plain piece, 'c' its cracked block,
// 'h' its half block, 'o' the plain piece of `other`, anything else the empty tile.
Level Drawn(const std::vector<std::string>& drawing, int16_t first, int16_t other) {
    const int w = static_cast<int>(drawing[0].size()) + 2 * LevelBorder;
    const int h = static_cast<int>(drawing.size()) + 2 * LevelBorder;
    Level level = BlankLevel(static_cast<int16_t>(w), static_cast<int16_t>(h));
    for (int r = 0; r < h; r++)
        for (int c = 0; c < w; c++) {
            const bool ring =
                c < LevelBorder || r < LevelBorder || c >= w - LevelBorder || r >= h - LevelBorder;
            const char k =
                ring ? 'B' : drawing[static_cast<size_t>(r - LevelBorder)][c - LevelBorder];
            level.TilePlane[level.Index(c, r)] = k == 'B'   ? 144
                                                 : k == '#' ? first
                                                 : k == 'c' ? first + 10
                                                 : k == 'h' ? first + 11
                                                 : k == 'o' ? other
                                                            : EmptyTile;
        }
    return level;
}

// The inside as places in the rows: a digit or 'a' (10), 'b' (11) for a piece (of the other
// material for cells drawn 'o'), '.' for the empty tile, '?' for anything else.
std::vector<std::string> Places(const Level& level, int16_t first, int16_t other) {
    std::vector<std::string> rows;
    for (int r = LevelBorder; r < level.LevelHeight - LevelBorder; r++) {
        std::string row;
        for (int c = LevelBorder; c < level.LevelWidth - LevelBorder; c++) {
            const int tile = level.Tile(c, r);
            const int place = tile - first, otherPlace = tile - other;
            row += tile == EmptyTile                    ? '.'
                   : place >= 0 && place < 12           ? "0123456789ab"[place]
                   : otherPlace >= 0 && otherPlace < 12 ? "0123456789ab"[otherPlace]
                                                        : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

std::string Joined(const std::vector<std::string>& rows) {
    std::string all;
    for (const std::string& row : rows)
        all += row;
    return all;
}

struct Shape {
    const char* name;
    std::vector<std::string> drawing, withSingle, withoutSingle;
};

// The expected pieces: 0 plain, 1 top, 2 3 top corners, 4 5 sides, 6 bottom, 7 8 bottom
// corners, 9 single, a cracked, b half block. A row without a single block gives a one-wide
// column its left side and corners instead.
const Shape Shapes[] = {
    {"a rectangle",
     {"......", ".####.", ".####.", ".####.", "......"},
     {"......", ".2113.", ".4005.", ".7668.", "......"},
     {"......", ".2113.", ".4005.", ".7668.", "......"}},
    {"an L",
     {".....", ".#...", ".#...", ".###.", "....."},
     {".....", ".9...", ".9...", ".713.", "....."},
     {".....", ".2...", ".4...", ".713.", "....."}},
    {"a thick L, its inner corner plain",
     {"......", ".##...", ".##...", ".####.", ".####.", "......"},
     {"......", ".23...", ".45...", ".4013.", ".7668.", "......"},
     {"......", ".23...", ".45...", ".4013.", ".7668.", "......"}},
    {"a one-cell column",
     {"...", ".#.", ".#.", ".#.", "..."},
     {"...", ".9.", ".9.", ".9.", "..."},
     {"...", ".2.", ".4.", ".7.", "..."}},
    {"a single cell", {"...", ".#.", "..."}, {"...", ".9.", "..."}, {"...", ".2.", "..."}},
    {"a line, its two ends",
     {"......", ".####.", "......"},
     {"......", ".2113.", "......"},
     {"......", ".2113.", "......"}},
    {"a hole",
     {".......", ".#####.", ".#####.", ".##.##.", ".#####.", ".#####.", "......."},
     {".......", ".21113.", ".40605.", ".45.45.", ".40105.", ".76668.", "......."},
     {".......", ".21113.", ".40605.", ".45.45.", ".40105.", ".76668.", "......."}},
    // The ring counts as the material: a floor in the corner runs on into the wall.
    {"against the ring",
     {"....", "##..", "###."},
     {"....", "13..", "003."},
     {"....", "13..", "003."}},
    // A cracked block stays where a plain one belongs and becomes an edge elsewhere.
    {"cracked blocks",
     {".....", ".#c#.", ".#c#.", ".###.", "....."},
     {".....", ".213.", ".4a5.", ".768.", "....."},
     {".....", ".213.", ".4a5.", ".768.", "....."}},
    // The half block is kept as placed, and is not the material to its neighbours.
    {"a half block kept",
     {".....", ".###.", ".#h#.", "....."},
     {".....", ".213.", ".9b9.", "....."},
     {}},
    // Another material beside it is open: both get their edges.
    {"two materials side by side",
     {"......", ".##oo.", ".##oo.", "......"},
     {"......", ".2323.", ".7878.", "......"},
     {"......", ".2323.", ".7878.", "......"}},
};

TEST(Materials, TheDataGivesEachSetItsMaterials) {
    const std::string text = ShippedNamesText();
    for (int set = 0; set < 3; set++) {
        std::vector<int16_t> expected, parsed;
        for (const ShippedMaterial& m : Shipped)
            if (m.set == set) expected.push_back(m.first);
        for (const MaterialRule& rule : ParseMaterialRules(text, set).materials)
            parsed.push_back(rule.first);
        EXPECT_EQ(parsed, expected) << "set " << set;
    }
}

TEST(Materials, ShapesGetTheirPiecesInEveryMaterial) {
    const std::string text = ShippedNamesText();
    const MaterialRules rules[3] = {ParseMaterialRules(text, 0), ParseMaterialRules(text, 1),
                                    ParseMaterialRules(text, 2)};
    for (size_t m = 0; m < std::size(Shipped); m++) {
        const ShippedMaterial& material = Shipped[m];
        // The other material: the next one of the same set, or the one before for the last.
        const ShippedMaterial& next =
            m + 1 < std::size(Shipped) && Shipped[m + 1].set == material.set ? Shipped[m + 1]
                                                                             : Shipped[m - 1];
        for (const Shape& shape : Shapes) {
            SCOPED_TRACE("set " + std::to_string(material.set) + " material " +
                         std::to_string(material.first) + ": " + shape.name);
            // Shapes with pieces past the sheet's part of the row are for the whole rows.
            const std::string drawn = Joined(shape.drawing);
            if (drawn.find('h') != std::string::npos && material.pieces < 12) continue;
            if (drawn.find('c') != std::string::npos && material.pieces < 11) continue;
            Level level = Drawn(shape.drawing, material.first, next.first);
            FitLevel(level, rules[material.set]);
            EXPECT_EQ(Places(level, material.first, next.first),
                      material.pieces >= 10 ? shape.withSingle : shape.withoutSingle);
        }
    }
}

// Fitting the cells around a change gives what a refit of the whole level gives, whatever is
// drawn or erased: what the brush does cell by cell agrees with W.
TEST(Materials, FittingAroundChangesAgreesWithARefit) {
    const MaterialRules rules = ParseMaterialRules(ShippedNamesText(), 0);
    const int16_t choices[] = {EmptyTile, 13, 15, 23, 26, 0, 225, 101};
    std::mt19937 random(7);
    Level level = BlankLevel(24, 17);
    for (int r = 0; r < 17; r++)
        for (int c = 0; c < 24; c++)
            level.TilePlane[level.Index(c, r)] =
                c < 2 || r < 2 || c >= 22 || r >= 15 ? 144 : EmptyTile;
    for (int round = 0; round < 300; round++) {
        // A few cells of a small patch changed at once, as a line or a rectangle would.
        std::vector<int32_t> changed;
        const int count = 1 + static_cast<int>(random() % 4);
        for (int k = 0; k < count; k++) {
            const int c = 2 + static_cast<int>(random() % 20),
                      r = 2 + static_cast<int>(random() % 13);
            level.TilePlane[level.Index(c, r)] = choices[random() % std::size(choices)];
            changed.push_back(static_cast<int32_t>(level.Index(c, r)));
        }
        ApplyFits(level, FitAround(level, rules, changed));
        Level refitted = level;
        ASSERT_EQ(FitLevel(refitted, rules), 0) << "round " << round;
    }
}

TEST(Materials, RuleLinesThatDoNotReadAreSkipped) {
    const std::string layout = "fit L 0 1 6 1 4 2 7 2 5 3 8 3 9 9 9 9\n";
    const struct {
        const char* line;
        size_t materials;
    } cases[] = {
        {"material 0 0-12 L", 1},        {"material 0 0-12 L 10=0", 1},
        {"material 1 0-12 L", 0},        // another set
        {"material 0 0-12 M", 0},        // no such layout
        {"material 0 0-8 L", 0},         // the layout names place 9, past the row
        {"material 0 0-12 L 13=0", 0},   // a variant past the row
        {"material 0 0-12 L 10", 0},     // a variant without its base
        {"material 0 0-12", 0},          // no layout
        {"material x 0-12 L", 0},        // no set
        {"material 0 12-0 L", 0},        // no range
        {"material 0 40000-40012 L", 0}, // past the tile numbers
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ParseMaterialRules(layout + c.line + "\n", 0).materials.size(), c.materials);
    }
    // A layout of other than sixteen places is not a layout.
    EXPECT_TRUE(ParseMaterialRules("fit L 0 1 2\nmaterial 0 0-12 L\n", 0).materials.empty());
    EXPECT_TRUE(
        ParseMaterialRules("fit L 0 1 6 1 4 2 7 2 5 3 8 3 9 9 9 9 9\nmaterial 0 0-12 L\n", 0)
            .materials.empty());
}

// Tiles beyond the rules' table and below zero are no material, and the ring never changes.
TEST(Materials, OtherTilesAndTheRingStayAsTheyAre) {
    const MaterialRules rules = ParseMaterialRules(ShippedNamesText(), 0);
    Level level = BlankLevel(7, 7);
    for (int r = 0; r < 7; r++)
        for (int c = 0; c < 7; c++)
            level.TilePlane[level.Index(c, r)] = 13; // brick everywhere, the ring too
    level.TilePlane[level.Index(3, 3)] = -5;
    level.TilePlane[level.Index(2, 3)] = 30000;
    FitLevel(level, rules);
    EXPECT_EQ(level.Tile(0, 0), 13);
    EXPECT_EQ(level.Tile(1, 3), 13);
    EXPECT_EQ(level.Tile(3, 3), -5);
    EXPECT_EQ(level.Tile(2, 3), 30000);
    EXPECT_EQ(level.Tile(4, 3), 13 + 4); // open to the left, where -5 is
    EXPECT_EQ(level.Tile(2, 2), 13 + 6); // open below, where 30000 is
    EXPECT_EQ(level.Tile(2, 4), 13 + 1); // open above
}

} // namespace
