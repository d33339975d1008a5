// The level check: each check shown by a small level drawn as text, with the cave's classes
// from the data file's own names text, and the marks the overview draws from its searches.
#include <gtest/gtest.h>

#include "level/levelcheck.h"
#include "level/levelcodec.h"
#include "level_codec.h"
#include "shipped_names.h"

namespace {

// The tile classes come from the shipped names text, and then the tile and sprite counts are set
// by hand, overriding whatever the parse gave.
TileClasses CaveClasses() {
    TileClasses classes = ParseTileClasses(ShippedNamesText(), 0);
    classes.tileCount = 260;
    classes.spriteCount = 12;
    return classes;
}

// A level drawn as rows of text, through the reference codec and the editor's decoder. The
// letters are cave tiles (and sprites on the empty tile):
//   # wall 144   . empty 143   = ledge (platform) 12   H ladder 101   ^ spikes 117
//   E exit 176   $ emerald 202   k red key 241   D red door 237   b blue key 243
//   S player start   c bat (creature)   C bat inside a wall   W start inside a wall
//   x sprite 77 (no picture)
//   ? tile 999 (not in the set)
Level Drawn(const std::vector<std::string>& rows) {
    // Every cell starts as the empty tile 143. The width comes from the first row and the height
    // from the number of rows.
    levelcodec::RefLevel ref = levelcodec::FilledLevel(static_cast<int32_t>(rows[0].size()),
                                                       static_cast<int32_t>(rows.size()), 143);
    for (size_t r = 0; r < rows.size(); r++) {
        // Rows must all be as long as the first. A shorter row would leave its last cells at the
        // filled empty tile; a longer one would write past the width.
        EXPECT_EQ(rows[r].size(), rows[0].size()) << "row " << r;
        for (size_t c = 0; c < rows[r].size(); c++) {
            // Any character not in the legend, '.' among them, leaves the empty tile with no
            // sprite.
            uint16_t tile = 143, sprite = 0;
            switch (rows[r][c]) {
            case '#':
                tile = 144;
                break;
            case '=':
                tile = 12;
                break;
            case 'H':
                tile = 101;
                break;
            case '^':
                tile = 117;
                break;
            case 'E':
                tile = 176;
                break;
            case '$':
                tile = 202;
                break;
            case 'k':
                tile = 241;
                break;
            case 'D':
                tile = 237;
                break;
            case 'b':
                tile = 243;
                break;
            case 'S':
                sprite = 255;
                break;
            case 'c':
                sprite = 1;
                break;
            case 'C':
                // 'C' and 'W' put the sprite on a wall tile, so the check sees a sprite inside a
                // solid cell.
                tile = 144, sprite = 1;
                break;
            case 'W':
                tile = 144, sprite = 255;
                break;
            case 'x':
                sprite = 77;
                break;
            case '?':
                tile = 999;
                break;
            default:
                break;
            }
            // Both planes are written for every cell, so a sprite from an earlier drawing can
            // never linger.
            levelcodec::SetTile(ref, static_cast<int>(c), static_cast<int>(r), tile);
            levelcodec::SetSprite(ref, static_cast<int>(c), static_cast<int>(r), sprite);
        }
    }
    Level level;
    // The level goes round through the reference encoder and the editor's decoder, so the check
    // sees a level as a file would give it. A failed decode is only an EXPECT, so the level is
    // still returned and checked.
    EXPECT_EQ(DecodeLevel(levelcodec::EncodeLevel(ref), level).status, kLevelDecoded);
    return level;
}

// Findings are formatted one per line as "x,y severity: text". By the expected texts, x and y are
// two less than the drawn column and row. For example, the second S of "##SSE##" sits at column 3,
// row 2 and is reported at 1,0.
std::string Listed(const CheckResult& r) {
    std::string out;
    for (const CheckFinding& f : r.findings)
        out += std::to_string(f.x) + "," + std::to_string(f.y) + " " +
               CheckSeverityWord(f.severity) + ": " + f.text + "\n";
    return out;
}

// A level without fault, for the cases to break one thing at a time.
const std::vector<std::string> CleanLevel = {
    "##########", //
    "##########", //
    "##S....E##", //
    "##########", //
    "##########",
};

// One level drawn to hold a single fault, and the finding that fault must produce.
struct CheckCase {
    const char* name;
    std::vector<std::string> rows;
    std::string finding; // "x,y severity: text" that must be among the findings
    // Sets options.rawSprites. With it on, the same unknown sprite 77 is reported as a note rather
    // than an error.
    bool raw = false;
};

TEST(LevelCheckTest, EachCheckFindsWhatItLooksFor) {
    const TileClasses classes = CaveClasses();
    const CheckCase cases[] = {
        {"no start",
         {"#######", "#######", "##..E##", "#######", "#######"},
         "0,0 error: no player start"},
        {"two starts",
         {"#######", "#######", "##SSE##", "#######", "#######"},
         "1,0 error: more than one player start (2)"},
        {"no exit", {"#######", "#######", "##S..##", "#######", "#######"}, "0,0 error: no exit"},
        {"door without key",
         {"########", "########", "##S.DE##", "########", "########"},
         "2,0 error: red locked door, but no red key anywhere"},
        {"start in a wall",
         {"########", "########", "##E.W###", "########", "########"},
         "2,0 error: player start inside a solid tile"},
        {"hole in the border",
         {"########", "########", "...S.E##", "########", "########"},
         "-2,0 error: hole in the border: the player could leave"},
        {"tile not in the set",
         {"########", "########", "##S?.E##", "########", "########"},
         "1,0 error: tile 999 is not in this tile set"},
        {"sprite without picture",
         {"########", "########", "##Sx.E##", "########", "########"},
         "1,0 error: sprite value 77 has no picture"},
        {"raw sprite is a note",
         {"########", "########", "##Sx.E##", "########", "########"},
         "1,0 note: raw sprite value 77",
         true},
        {"exit sealed off",
         {"#########", "#########", "##S.#.E##", "#########", "#########"},
         "4,0 error: exit sealed off from the player start"},
        {"key behind its own door is sealed off",
         {"##########", "##########", "##S.E#Dk##", "##########", "##########"},
         "5,0 error: red key sealed off from the player start"},
        {"item sealed off",
         {"#########", "#########", "##SE.#$##", "#########", "#########"},
         "4,0 warning: point item sealed off from the player start"},
        {"creature sealed off",
         {"#########", "#########", "##SE.#c##", "#########", "#########"},
         "4,0 warning: creature sealed off from the player start"},
        {"exit too high for the model",
         {"#######", "#######", "##..E##", "##..###", "##..###", "##..###", "##..###", "##S.###",
          "#######", "#######"},
         "2,0 warning: exit not reachable by walking and jumping 3 high, 4 across"},
        {"key of no door",
         {"#########", "#########", "##S.bE.##", "#########", "#########"},
         "2,0 warning: blue key, but no blue door"},
        {"creature in a wall",
         {"########", "########", "##S.E.##", "####C###", "########"},
         "2,1 warning: creature inside a solid tile"},
        {"item on a hazard",
         {"########", "########", "##S$.E##", "###^####", "########"},
         "1,0 warning: point item on a hazard"},
    };
    // Each case gets a fresh level and fresh options. A case's options never carry over to the
    // next case.
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        CheckOptions options;
        options.rawSprites = c.raw;
        const CheckResult r = CheckLevel(Drawn(c.rows), classes, options);
        // The appended newline means the expected text must end a listed line. Other findings in
        // the same result are allowed.
        EXPECT_NE(Listed(r).find(c.finding + "\n"), std::string::npos) << Listed(r);
    }
    // The fault-free level, checked with default options, must list no finding at all, not even a
    // note.
    const CheckResult clean = CheckLevel(Drawn(CleanLevel), classes);
    EXPECT_EQ(Listed(clean), "");
}

// What the movement model lets a player do, each case a level whose exit is reached only by
// the move it names, or not reached because the move falls short.
TEST(LevelCheckTest, TheMovementModelWalksClimbsFallsAndJumps) {
    const TileClasses classes = CaveClasses();
    // jump and reach go into jumpHeight and jumpReach. With reached false, the exit must stay out
    // of reach of that jump.
    struct ModelCase {
        const char* name;
        std::vector<std::string> rows;
        int16_t jump, reach;
        bool reached;
    } cases[] = {
        {"a ladder up",
         {"#######", "#######", "##E.###", "##H####", "##H####", "##H####", "##H####", "##HS.##",
          "#######", "#######"},
         3,
         4,
         true},
        {"a jump of three onto a ledge",
         {"#######", "#######", "##...##", "##E=.##", "##...##", "##...##", "##.S.##", "#######",
          "#######"},
         3,
         4,
         true},
        {"the same ledge out of a jump of two",
         {"#######", "#######", "##...##", "##E=.##", "##...##", "##...##", "##.S.##", "#######",
          "#######"},
         2,
         4,
         false},
        {"a gap of three, landing four across",
         {"###########", "###########", "##.......##", "##S...E..##", "###...#####", "###...#####",
          "###...#####", "###...#####", "###...#####", "###########", "###########"},
         3,
         4,
         true},
        {"a gap of four",
         {"###########", "###########", "##.......##", "##S....E.##", "###....####", "###....####",
          "###....####", "###....####", "###....####", "###########", "###########"},
         3,
         4,
         false},
        {"a fall of any depth",
         {"#######", "#######", "##S.###", "###.###", "###.###", "###.###", "###E###", "#######",
          "#######"},
         0,
         0,
         true},
        {"a door opened by the key behind the player",
         {"##########", "##########", "##k.S.DE##", "##########", "##########"},
         3,
         4,
         true},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.name);
        CheckOptions options;
        options.jumpHeight = c.jump;
        options.jumpReach = c.reach;
        const CheckResult r = CheckLevel(Drawn(c.rows), classes, options);
        // No model case may have an error. Whether the exit is reached shows only as the presence
        // or absence of the warning.
        EXPECT_EQ(r.errors, 0) << Listed(r);
        // The case counts as reached exactly when the "exit not reachable" warning is absent.
        EXPECT_EQ(Listed(r).find("exit not reachable") == std::string::npos, c.reached)
            << Listed(r);
    }
}

// The overview's marks: cells behind a wall are sealed off, cells the model never touches
// are out of its reach, the rest reached, walls nothing.
TEST(LevelCheckTest, EveryCellIsMarkedByHowFarAPlayerGets) {
    // The start is at column 2, row 4. The wall at column 6 shuts off columns 7 and 8 on rows 3
    // and 4.
    const Level level = Drawn({"##########", "##########", "##....####", "##....#..#", "##S.E.#..#",
                               "##########", "##########"});
    const CheckResult r = CheckLevel(level, CaveClasses());
    // reach holds one mark per cell, indexed by the level's own Index.
    ASSERT_EQ(r.reach.size(), static_cast<size_t>(level.Cells()));
    auto at = [&](int c, int row) { return r.reach[level.Index(c, row)]; };
    // The border corner is a wall, so it is marked solid rather than reached or sealed.
    EXPECT_EQ(at(0, 0), kCellSolid);
    EXPECT_EQ(at(2, 4), kCellReached);
    EXPECT_EQ(at(5, 3), kCellReached);
    // Column 7, row 4 is open but behind the wall, so it is sealed off rather than merely out of
    // reach.
    EXPECT_EQ(at(7, 4), kCellSealed);
    // Row 2 is two above the start and within the default jump, which the first test's message
    // gives as 3 high and 4 across.
    EXPECT_EQ(at(2, 2), kCellReached);
    const Level tall = Drawn({"######", "######", "##..##", "##..##", "##..##", "##..##", "##..##",
                              "##SE##", "######", "######"});
    const CheckResult t = CheckLevel(tall, CaveClasses());
    // Row 2 is five above the start at row 7, beyond the default jump, so it is out of the model.
    // Row 4 is three above and still reached.
    EXPECT_EQ(t.reach[tall.Index(2, 2)], kCellOutOfModel);
    EXPECT_EQ(t.reach[tall.Index(2, 4)], kCellReached);
    // A level with no player start has nothing to search from, so reach comes back empty.
    EXPECT_TRUE(CheckLevel(Drawn({"#####", "#####", "##E##", "#####", "#####"}), CaveClasses())
                    .reach.empty());
}

} // namespace
