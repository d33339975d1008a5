// The level statistics screen: point items and the score they are worth, other special tiles
// and the sprites of the level, each next to its picture, from one table per tile set; and a
// second page, in words, of what the first leaves out: keys and doors by colour, exits,
// player starts, creatures by kind and what the level check finds.
#include "ui/stats.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "level/level.h"
#include "level/levelcheck.h"
#include "platform/platform.h"
#include "screen/datafile.h"
#include "screen/images.h"
#include "screen/text.h"
#include "screen/tilenames.h"
#include "ui/keys.h"

namespace {

// A tile row: the tiles it counts, the tile drawn for it at pixel (x, y) and, for a count
// row, the text cell of its number. Mark rows have no number (col -1) and show the picture
// only when one of their tiles occurs.
struct TileRow {
    int16_t tiles[6];
    int16_t tileCount;
    int16_t picture, x, y;
    int16_t col, row;
};

// A sprite row: the values it counts, the SpriteImages slot of its picture, the picture's
// pixel and the text cell of its number.
struct SpriteRow {
    int16_t values[2];
    int16_t valueCount;
    int16_t slot, x, y;
    int16_t col, row;
};

struct StatsTable {
    const TileRow* countRows; // the first five are the point items
    int countRowCount;
    const TileRow* markRows;
    int markRowCount;
    const SpriteRow* spriteRows;
    int spriteRowCount;
};

constexpr int32_t PointValues[5] = {100, 200, 500, 1000, 5000};

const TileRow CountRows0[] = {
    {{202}, 1, 202, 8, 4, 4, 1},   {{203}, 1, 203, 8, 28, 4, 4},   {{201}, 1, 201, 8, 52, 4, 7},
    {{204}, 1, 204, 8, 76, 4, 10}, {{205}, 1, 205, 8, 100, 4, 13}, {{175}, 1, 175, 72, 4, 12, 1},
};
const TileRow MarkRows0[] = {
    {{176}, 1, 176, 72, 28, -1, -1},
    {{221, 222, 223, 224}, 4, 222, 72, 52, -1, -1},
    {{237, 238, 239, 240}, 4, 238, 96, 52, -1, -1},
    {{241, 242, 243, 244}, 4, 242, 72, 76, -1, -1},
    {{245, 246, 247, 248}, 4, 246, 96, 76, -1, -1},
};
const SpriteRow SpriteRows0[] = {
    {{1}, 1, 0, 140, 4, 21, 3},    {{2}, 1, 1, 136, 44, 21, 7}, {{3}, 1, 2, 136, 84, 21, 12},
    {{4}, 1, 3, 200, 12, 28, 2},   {{5}, 1, 4, 200, 28, 28, 5}, {{6, 9}, -2, 5, 200, 68, 28, 9},
    {{10}, 1, 9, 200, 92, 28, 12},
};

const TileRow CountRows1[] = {
    {{202}, 1, 202, 8, 4, 4, 1},       {{203}, 1, 203, 8, 28, 4, 4},
    {{201, 306}, 2, 201, 8, 52, 4, 7}, {{204}, 1, 204, 8, 76, 4, 10},
    {{205}, 1, 205, 8, 100, 4, 13},    {{175}, 1, 175, 72, 4, 12, 1},
};
const TileRow MarkRows1[] = {
    {{176}, 1, 176, 72, 28, -1, -1},
};
const SpriteRow SpriteRows1[] = {
    {{1}, 1, 0, 136, 4, 21, 3},   {{2}, 1, 1, 144, 36, 21, 7}, {{3}, 1, 2, 136, 84, 21, 12},
    {{4}, 1, 3, 200, 12, 28, 2},  {{5}, 1, 4, 200, 28, 28, 5}, {{6}, 1, 5, 188, 68, 28, 9},
    {{7}, 1, 6, 200, 92, 28, 12},
};

// The third set groups its items into kinds k of six tiles each: 144 + k + 13 * j.
#define KIND(k) {144 + (k), 157 + (k), 170 + (k), 183 + (k), 196 + (k), 209 + (k)}, 6
const TileRow CountRows2[] = {
    {KIND(0), 209, 8, 4, 4, 1},    {KIND(2), 211, 8, 28, 4, 4},   {KIND(1), 210, 8, 52, 4, 7},
    {KIND(3), 212, 8, 76, 4, 10},  {KIND(4), 213, 8, 100, 4, 13}, {KIND(5), 214, 72, 4, 12, 1},
    {KIND(7), 216, 72, 28, 12, 4}, {KIND(6), 215, 72, 52, 12, 7},
};
#undef KIND
const SpriteRow SpriteRows2[] = {
    {{1, 11}, 2, 0, 136, 4, 21, 2}, {{2}, 1, 1, 144, 28, 21, 6},    {{3}, 1, 2, 136, 60, 21, 9},
    {{4}, 1, 3, 144, 92, 21, 13},   {{5}, 1, 4, 200, 4, 28, 2},     {{6}, 1, 5, 200, 44, 28, 6},
    {{12}, 1, 11, 200, 68, 28, 9},  {{13}, 1, 12, 200, 92, 28, 12},
};

const StatsTable Tables[3] = {
    {CountRows0, 6, MarkRows0, 5, SpriteRows0, 7},
    {CountRows1, 6, MarkRows1, 1, SpriteRows1, 7},
    {CountRows2, 8, nullptr, 0, SpriteRows2, 8},
};

bool RowHasTile(const TileRow& row, int16_t tile) {
    for (int i = 0; i < row.tileCount; i++)
        if (row.tiles[i] == tile) return true;
    return false;
}

// A valueCount of -2 marks a range from values[0] to values[1].
bool RowHasSprite(const SpriteRow& row, int16_t value) {
    if (row.valueCount == -2) return value >= row.values[0] && value <= row.values[1];
    for (int i = 0; i < row.valueCount; i++)
        if (row.values[i] == value) return true;
    return false;
}

// `text` padded or cut to `width` characters.
std::string Fit(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

// The rows the second page's lines take, above a blank row and the hint.
constexpr size_t PageRows = 23;

// The second page, from the classes of the current tile set: one line each from the top.
void DrawSecondPage() {
    const TileClasses classes = CurrentTileClasses();
    const LevelCounts counts = CountLevel(TheLevel, classes);
    CheckOptions options;
    options.rawSprites = TheLevel.RawSpriteMode != 0;
    const CheckResult check = CheckLevel(TheLevel, classes, options);

    std::vector<std::string> lines;
    lines.push_back("Keys and doors by colour");
    for (size_t k = 0; k < classes.colours.size(); k++)
        lines.push_back("  " + Fit(classes.colours[k], 10) + "keys " +
                        Fit(std::to_string(counts.keys[k]), 6) + "doors " +
                        std::to_string(counts.doors[k]));
    if (classes.colours.empty()) lines.push_back("  none in this tile set");
    lines.push_back("");
    lines.push_back("Exits: " + std::to_string(counts.exits));
    lines.push_back("Player starts: " + std::to_string(counts.starts));
    lines.push_back("");
    lines.push_back("Creatures by kind");
    // One a line by its name or, without one, its number; two a line, names cut, when a set
    // with many colours leaves too few rows above the check's line and the hint.
    std::vector<std::pair<std::string, std::string>> kinds; // name, count
    for (const auto& [value, count] : counts.creatures) {
        const std::string name = SpriteName(value);
        kinds.emplace_back(name.empty() ? "sprite " + std::to_string(value) : name,
                           std::to_string(count));
    }
    // A kind in `width` characters at most, its name cut so that the count always shows.
    auto entry = [](const std::pair<std::string, std::string>& kind, size_t width) {
        const size_t room = width > kind.second.size() + 2 ? width - kind.second.size() - 2 : 0;
        return kind.first.substr(0, room) + ": " + kind.second;
    };
    const bool twoALine = lines.size() + kinds.size() + 2 > PageRows;
    for (size_t i = 0; i < kinds.size(); i++) {
        if (!twoALine)
            lines.push_back("  " + entry(kinds[i], 38));
        else if (i % 2 == 0)
            lines.push_back(Fit("  " + entry(kinds[i], 17), 20));
        else
            lines.back() += "  " + entry(kinds[i], 18);
    }
    if (counts.creatures.empty()) lines.push_back("  none");
    // Even two a line may not fit: the check's line must.
    if (lines.size() + 2 > PageRows) {
        lines.resize(PageRows - 3);
        lines.push_back("  and more");
    }
    lines.push_back("");
    lines.push_back("Check: " + std::to_string(check.errors) + " errors, " +
                    std::to_string(check.warnings) + " warnings");

    ClearScreen();
    for (size_t i = 0; i < lines.size(); i++)
        DrawText(Fit(lines[i], 40), 0, static_cast<int16_t>(i));
    DrawText("PgUp: first page   other keys: leave", 0, 24);
}

} // namespace

void ShowLevelStatistics() {
    if (TheLevel.TilesetIndex < 0 || TheLevel.TilesetIndex > 2) return;
    const StatsTable& table = Tables[TheLevel.TilesetIndex];

    int16_t counts[8] = {};
    bool marks[5] = {};
    int16_t spriteCounts[8] = {};

    for (int row = 0; row < TheLevel.LevelHeight; row++) {
        for (int col = 0; col < TheLevel.LevelWidth; col++) {
            const size_t index = static_cast<size_t>(row) * TheLevel.LevelWidth + col;
            if (index >= TheLevel.TilePlane.size() || index >= TheLevel.SpritePlane.size())
                continue;
            const int16_t tile = TheLevel.TilePlane[index];
            for (int i = 0; i < table.countRowCount; i++)
                if (RowHasTile(table.countRows[i], tile)) counts[i]++;
            for (int i = 0; i < table.markRowCount; i++)
                if (RowHasTile(table.markRows[i], tile)) marks[i] = true;
            const int16_t sprite = TheLevel.SpritePlane[index];
            for (int i = 0; i < table.spriteRowCount; i++)
                if (RowHasSprite(table.spriteRows[i], sprite)) spriteCounts[i]++;
        }
    }

    // The first page is drawn again from its counts when PgUp comes back to it.
    const auto drawFirstPage = [&] {
        ClearScreen();
        int32_t score = 0;
        for (int i = 0; i < 5; i++) {
            const TileRow& r = table.countRows[i];
            DrawTile(r.x, r.y, r.picture);
            DrawText(std::to_string(counts[i]), r.col, r.row);
            score += PointValues[i] * counts[i];
        }
        DrawText("Total Score: " + std::to_string(score), 2, 18);
        for (int i = 5; i < table.countRowCount; i++) {
            const TileRow& r = table.countRows[i];
            DrawTile(r.x, r.y, r.picture);
            DrawText(std::to_string(counts[i]), r.col, r.row);
        }
        for (int i = 0; i < table.markRowCount; i++) {
            const TileRow& r = table.markRows[i];
            if (marks[i]) DrawTile(r.x, r.y, r.picture);
        }
        for (int i = 0; i < table.spriteRowCount; i++) {
            const SpriteRow& r = table.spriteRows[i];
            // A slot the current tile set has no picture for is left empty: a picture left
            // there by an earlier set would stand for the wrong sprite.
            if (r.slot < Pictures.SpriteCount)
                DrawImage(r.x, r.y, Pictures.SpriteImages[r.slot], 255);
            DrawText(std::to_string(spriteCounts[i]), r.col, r.row);
        }
    };

    drawFirstPage();
    // PgDn turns to the second page and PgUp back; any other key leaves, as does a request to
    // leave, which makes every poll answer Esc.
    bool second = false;
    for (;;) {
        const std::string key = WaitForKey();
        if (key == KeyPgDn) {
            if (!second) DrawSecondPage();
            second = true;
        } else if (key == KeyPgUp && second) {
            drawFirstPage();
            second = false;
        } else {
            break;
        }
    }
}
