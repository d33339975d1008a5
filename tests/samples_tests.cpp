// The sample levels of samples/, end to end: each is built by quortool, opened in the editor
// under its tile set, and its statistics screen must count what the level holds, tile by tile
// and sprite by sprite. They must also be worth opening: every kind of point item, the exit,
// keys and doors where the tile set has them, the player's start and several kinds of
// creatures, on a level larger than the view. Level 80 opens with its raw sprite values.
#include "e2e_support.h"
#include "png_support.h"

#include <nlohmann/json.hpp>

using namespace e2e;

namespace {

const fs::path kSamples = fs::path(TEST_SOURCE_DIR) / ".." / "samples";

// What the statistics screen of one tile set counts: each set of tiles or sprite values with
// the text cell of its number, or for a mark the pixel of its picture.
struct Counted {
    std::vector<int> values;
    int col, row;
};
struct Marked {
    std::vector<int> tiles;
    int x, y;
};
struct StatsLayout {
    std::vector<Counted> points; // least valuable first
    std::vector<Counted> others;
    std::vector<Marked> marks;
    std::vector<Counted> sprites;
    std::vector<int> exits, keys, doors; // tiles a level of the set should show
};

const int kPointValues[5] = {100, 200, 500, 1000, 5000};

std::vector<int> Range(int first, int last) {
    std::vector<int> v;
    for (int t = first; t <= last; t++)
        v.push_back(t);
    return v;
}

// The third set's counted things come as kinds of six tiles each.
std::vector<int> Kind(int k) {
    std::vector<int> v;
    for (int j = 0; j < 6; j++)
        v.push_back(144 + k + 13 * j);
    return v;
}

const StatsLayout kLayouts[3] = {
    {{{{202}, 4, 1}, {{203}, 4, 4}, {{201}, 4, 7}, {{204}, 4, 10}, {{205}, 4, 13}},
     {{{175}, 12, 1}},
     {{{176}, 72, 28},
      {Range(221, 224), 72, 52},
      {Range(237, 240), 96, 52},
      {Range(241, 244), 72, 76},
      {Range(245, 248), 96, 76}},
     {{{1}, 21, 3},
      {{2}, 21, 7},
      {{3}, 21, 12},
      {{4}, 28, 2},
      {{5}, 28, 5},
      {{6, 7, 8, 9}, 28, 9},
      {{10}, 28, 12}},
     {176},
     Range(241, 244),
     Range(237, 240)},
    {{{{202}, 4, 1}, {{203}, 4, 4}, {{201, 306}, 4, 7}, {{204}, 4, 10}, {{205}, 4, 13}},
     {{{175}, 12, 1}},
     {{{176}, 72, 28}},
     {{{1}, 21, 3},
      {{2}, 21, 7},
      {{3}, 21, 12},
      {{4}, 28, 2},
      {{5}, 28, 5},
      {{6}, 28, 9},
      {{7}, 28, 12}},
     {176},
     {},
     {}},
    {{{Kind(0), 4, 1}, {Kind(2), 4, 4}, {Kind(1), 4, 7}, {Kind(3), 4, 10}, {Kind(4), 4, 13}},
     {{Kind(5), 12, 1}, {Kind(7), 12, 4}, {Kind(6), 12, 7}},
     {},
     {{{1, 11}, 21, 2},
      {{2}, 21, 6},
      {{3}, 21, 9},
      {{4}, 21, 13},
      {{5}, 28, 2},
      {{6}, 28, 6},
      {{12}, 28, 9},
      {{13}, 28, 12}},
     Kind(7),
     Kind(6),
     {}},
};

struct Sample {
    const char* file; // built from samples/<file>.json
    int tileSet;
    bool raw; // sprite values kept raw: the level is numbered 80
};

// Test output names a case by its file.
void PrintTo(const Sample& s, std::ostream* os) {
    *os << s.file;
}

const Sample kSamplesTable[] = {
    {"level01.zt1", 0, false},
    {"level01.zt2", 1, false},
    {"level01.zt3", 2, false},
    {"level80.zt1", 0, true},
};

struct Planes {
    int width = 0, height = 0;
    std::vector<int> tiles, sprites; // sprites as the unsigned words of the file
};

Planes ReadJson(const fs::path& path) {
    Planes p;
    nlohmann::json doc = nlohmann::json::parse(ReadAll(path));
    p.width = doc["width"].get<int>();
    p.height = doc["height"].get<int>();
    for (const auto& row : doc["tiles"])
        for (const auto& v : row)
            p.tiles.push_back(v.get<int>());
    for (const auto& row : doc["sprites"])
        for (const auto& v : row)
            p.sprites.push_back(v.get<int>() & 0xFFFF);
    return p;
}

int CountOf(const std::vector<int>& plane, const std::vector<int>& values) {
    int n = 0;
    for (int v : plane)
        n += std::find(values.begin(), values.end(), v) != values.end();
    return n;
}

// The number written at a text cell: its digits up to the first other character.
std::string NumberAt(const Dump& d, int col, int row) {
    std::string digits;
    for (int c = col; c < 40 && std::isdigit(static_cast<unsigned char>(d.cell(c, row))); c++)
        digits += d.cell(c, row);
    return digits;
}

// Whether anything but the statistics screen's white background lies in a 16 x 16 place.
bool DrawnAt(const std::vector<uint8_t>& rgb, int x, int y) {
    for (int yy = y; yy < y + 16; yy++)
        for (int xx = x; xx < x + 16; xx++)
            for (int c = 0; c < 3; c++)
                if (rgb[size_t(yy * 320 + xx) * 3 + size_t(c)] != 255) return true;
    return false;
}

class SampleLevels : public E2eTest, public ::testing::WithParamInterface<Sample> {};

TEST_P(SampleLevels, OpenAndCountAsTheyAreDrawn) {
    const Sample& s = GetParam();
    const StatsLayout& layout = kLayouts[s.tileSet];
    const fs::path json = kSamples / (std::string(s.file) + ".json");
    const Planes level = ReadJson(json);
    ASSERT_EQ(level.tiles.size(), size_t(level.width) * size_t(level.height));
    ASSERT_EQ(level.sprites.size(), level.tiles.size());

    InstallDataFile();
    const std::string build = std::string("'") + QUORTOOL + "' build '" + json.string() + "' '" +
                              (dir / s.file).string() + "'";
    ASSERT_EQ(std::system(build.c_str()), 0) << build;
    const std::string name = std::string(s.file).substr(0, 7); // "level01"
    const std::string chooseSet =
        s.tileSet == 0 ? "" : MenuItem(7) + Key("Down", s.tileSet) + Key("Enter");
    RunResult r = Run("drive C .\n" + chooseSet + MenuItem(1) + ClearField() + Type(name) +
                      Key("Enter") + "wait 0.01\nshot view.png\n" + Key("Esc") + MenuItem(6) +
                      Text("stats.txt") + "shot stats.png\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const Dump stats = DumpOf("stats.txt");
    ASSERT_TRUE(stats.ok());

    // Every point item is there and counted; the score is what they are worth.
    long score = 0;
    for (size_t i = 0; i < layout.points.size(); i++) {
        const Counted& row = layout.points[i];
        const int n = CountOf(level.tiles, row.values);
        EXPECT_GT(n, 0) << "no point item of row " << i + 1;
        EXPECT_EQ(NumberAt(stats, row.col, row.row), std::to_string(n)) << "point row " << i + 1;
        score += long(n) * kPointValues[i];
    }
    EXPECT_GT(score, 0);
    EXPECT_EQ(stats.at(2, 18, 38).substr(0, 13 + std::to_string(score).size()),
              "Total Score: " + std::to_string(score));
    for (const Counted& row : layout.others)
        EXPECT_EQ(NumberAt(stats, row.col, row.row),
                  std::to_string(CountOf(level.tiles, row.values)))
            << "tile " << row.values[0];

    // Marked tiles show their picture exactly when the level holds one.
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(pngs::ReadRgb((dir / "stats.png").string(), w, h, rgb));
    ASSERT_EQ(w * h, 320 * 200);
    for (const Marked& m : layout.marks)
        EXPECT_EQ(DrawnAt(rgb, m.x, m.y), CountOf(level.tiles, m.tiles) > 0)
            << "tile " << m.tiles[0];

    // An exit, and keys and doors where the tile set has them.
    EXPECT_GT(CountOf(level.tiles, layout.exits), 0);
    if (!layout.keys.empty()) {
        EXPECT_GT(CountOf(level.tiles, layout.keys), 0);
    }
    if (!layout.doors.empty()) {
        EXPECT_GT(CountOf(level.tiles, layout.doors), 0);
    }

    // Sprites: each counted kind as often as the level holds it, and the player's start.
    int kinds = 0;
    for (const Counted& row : layout.sprites) {
        const int n = CountOf(level.sprites, row.values);
        kinds += n > 0;
        EXPECT_EQ(NumberAt(stats, row.col, row.row), std::to_string(n))
            << "sprite " << row.values[0];
    }
    EXPECT_GT(CountOf(level.sprites, {255}), 0) << "no player start";

    if (!s.raw) {
        EXPECT_GE(kinds, 3) << "too few kinds of creatures";
        // Larger than the 20 x 10 view by far: at least 60 x 30 inside the border.
        EXPECT_GE(level.width, 64);
        EXPECT_GE(level.height, 34);
        return;
    }
    // Level 80: every creature's value has bit 15, and the level opens with the values shown
    // raw, each sprite cell in the view outlined in yellow (colour 14).
    int outlined = 0;
    ASSERT_TRUE(pngs::ReadRgb((dir / "view.png").string(), w, h, rgb));
    for (int row = 0; row < level.height; row++) {
        for (int col = 0; col < level.width; col++) {
            const int v = level.sprites[size_t(row * level.width + col)];
            if (v == 0 || v == 255) continue;
            EXPECT_NE(v & 0x8000, 0) << "sprite at " << col << "," << row;
            if (col >= 20 || row >= 10) continue;
            const size_t corner = size_t(row * 16 * 320 + col * 16) * 3;
            EXPECT_EQ(rgb[corner], 255);
            EXPECT_EQ(rgb[corner + 1], 255);
            EXPECT_EQ(rgb[corner + 2], 85);
            outlined++;
        }
    }
    EXPECT_GT(outlined, 0) << "no sprite in the first view to show raw";
}

// The samples are playable as the level check sees it: quortool check over all of them finds
// no error, nothing a player can never reach and no creature drawn inside a wall. What the
// movement model cannot reach (items up in the sky) and level 80's raw values may remain.
TEST_F(E2eTest, SamplesPassTheLevelCheck) {
    std::string files;
    for (const Sample& s : kSamplesTable) {
        const fs::path json = kSamples / (std::string(s.file) + ".json");
        const std::string build = std::string("'") + QUORTOOL + "' build '" + json.string() +
                                  "' '" + (dir / s.file).string() + "'";
        ASSERT_EQ(std::system(build.c_str()), 0) << build;
        files += std::string(" '") + s.file + "'";
    }
    const std::string check =
        "cd '" + dir.string() + "' && '" + QUORTOOL + "' check --json" + files + " > check.json";
    const int raw = std::system(check.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0) << ReadAll(dir / "check.json");
    const nlohmann::json all = nlohmann::json::parse(ReadAll(dir / "check.json"));
    ASSERT_EQ(all.size(), std::size(kSamplesTable));
    for (const nlohmann::json& level : all) {
        SCOPED_TRACE(level["file"].get<std::string>());
        EXPECT_EQ(level["errors"].get<int>(), 0);
        for (const nlohmann::json& f : level["findings"]) {
            const std::string text = f["text"].get<std::string>();
            EXPECT_EQ(text.find("sealed off"), std::string::npos) << f.dump();
            EXPECT_EQ(text.find("inside a solid tile"), std::string::npos) << f.dump();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleLevels, ::testing::ValuesIn(kSamplesTable),
                         [](const ::testing::TestParamInfo<Sample>& info) {
                             std::string name;
                             for (const char* c = info.param.file; *c; c++)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

} // namespace
