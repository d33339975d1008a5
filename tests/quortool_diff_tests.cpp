// quortool textconv and diff, run as the real program on levels written by the reference
// codec: the text git compares must change one line for one cell, and the listing must name
// every changed rectangle, the size change and the totals, with diff's exit statuses.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "level_codec.h"
#include "png_pixels.h"
#include "temp_tree.h"
#include "tool_run.h"

using levelcodec::EmptyLevel;
using levelcodec::RefLevel;
using levelcodec::SetSprite;
using levelcodec::SetTile;

namespace {

// What one quortool run left behind: its exit status and everything it wrote to stdout and stderr.
struct RunResult {
    int status;
    std::string out, err;
};

// Splits on newlines with getline, so a final newline adds no empty element and empty text gives
// no lines; "a\nb\n" gives two.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Each test gets its own scratch tree, and every level it writes goes under that tree's root.
class DiffTest : public ::testing::Test {
  protected:
    TempTree tree;

    // Passes the tree's root along with the arguments, whose file names are relative to it, the
    // same way Put writes them.
    RunResult Run(const std::string& args) {
        const ToolRun r = RunQuortool(tree.root, args);
        return {r.status, r.out, r.err};
    }
    // Writes the reference codec's bytes for level and replaces any file of that name, so a loop
    // can rewrite b.zt1 for each case.
    void Put(const std::string& name, const RefLevel& level) {
        tree.Text(name, levelcodec::FileBytes(level));
    }
};

} // namespace

TEST_F(DiffTest, TextconvPrintsOneLineARow) {
    // A 6 x 5 level with a two-cell border on every side leaves 2 x 1 inside. Column c is x c-2
    // and row r is y r-2, so tile (2, 2) is x0,y0, sprite (3, 2) is x1,y0 and sprite (0, 4) is
    // x-2,y2.
    RefLevel level = EmptyLevel(6, 5);
    SetTile(level, 2, 2, 13);
    SetSprite(level, 3, 2, 1);
    SetSprite(level, 0, 4, 7);
    Put("a.zt1", level);
    const RunResult r = Run("textconv a.zt1");
    EXPECT_EQ(r.status, 0) << r.err;
    // Each row lists every tile number, with border cells as 144 and empty inside cells as 143.
    // After the bar it lists only the cells that hold a sprite, as x=sprite.
    EXPECT_EQ(r.out, "size 2 x 1 inside the border (x-2..3, y-2..2 with it)\n"
                     "y-2: 144 144 144 144 144 144 |\n"
                     "y-1: 144 144 144 144 144 144 |\n"
                     "y0: 144 144 13 143 144 144 | x1=1\n"
                     "y1: 144 144 144 144 144 144 |\n"
                     "y2: 144 144 144 144 144 144 | x-2=7\n");
}

TEST_F(DiffTest, TextconvOfAOneCellChangeDiffersInOneLine) {
    // 30 rows give 30 row lines plus the size line, 31 in all, and tile (17, 11) falls on x15,y9.
    RefLevel a = EmptyLevel(40, 30), b = a;
    SetTile(b, 17, 11, 101);
    for (RefLevel* l : {&a, &b})
        SetSprite(*l, 5, 5, 2); // the same in both
    Put("a.zt1", a);
    Put("b.zt1", b);
    const std::vector<std::string> la = Lines(Run("textconv a.zt1").out);
    const std::vector<std::string> lb = Lines(Run("textconv b.zt1").out);
    ASSERT_EQ(la.size(), 31u);
    ASSERT_EQ(lb.size(), la.size());
    int differing = 0;
    for (size_t i = 0; i < la.size(); i++)
        differing += la[i] != lb[i];
    EXPECT_EQ(differing, 1);
    EXPECT_NE(la[12], lb[12]); // the size line, then rows from y-2: row 11 is line 12
}

TEST_F(DiffTest, ListsChangesAsNamedRectangles) {
    struct Case {
        const char* what;
        void (*edit)(RefLevel&);
        int status;
        const char* out;
    };
    // Each case edits a copy of one 20 x 13 level, whose inside is x0..15, y0..8. Status is 0 with
    // no output when nothing changed, and 1 otherwise.
    const Case cases[] = {
        {"nothing", [](RefLevel&) {}, 0, ""},
        {"one tile", [](RefLevel& l) { SetTile(l, 7, 4, 101); }, 1,
         "x5,y2: tile empty -> ladder\n"
         "1 cell changed: 1 tile, 0 sprites\n"},
        {"a rectangle and a sprite",
         [](RefLevel& l) {
             // Rows 7..9 and columns 5..12 are y5..7 and x3..10, so 3 x 8 = 24 cells with the same
             // change are listed as one rectangle. The sprite at (9, 4), which is x7,y2, comes
             // first because its row is higher.
             for (int r = 7; r <= 9; r++)
                 for (int c = 5; c <= 12; c++)
                     SetTile(l, c, r, 13);
             SetSprite(l, 9, 4, 1);
         },
         1,
         "x7,y2: sprite none -> bat\n"
         "x3..10,y5..7: tile empty -> red brick, inside\n"
         "25 cells changed: 24 tiles, 1 sprite\n"},
        {"within one name", [](RefLevel& l) { SetTile(l, 1, 0, 145); }, 1,
         "x-1,y-2: tile border wall -> blue rock, inside\n"
         "1 cell changed: 1 tile, 0 sprites\n"},
        {"tiles of one name, and without one",
         [](RefLevel& l) {
             // Tiles 146 and 145 share a name but are different pieces, so the neighbouring cells
             // x0 and x1 get a line each. Tile 900 has no name and is shown as its number.
             SetTile(l, 2, 2, 146);
             SetTile(l, 3, 2, 145);
             SetTile(l, 4, 2, 900);
         },
         1,
         "x0,y0: tile empty -> blue rock, top edge\n"
         "x1,y0: tile empty -> blue rock, inside\n"
         "x2,y0: tile empty -> 900\n"
         "3 cells changed: 3 tiles, 0 sprites\n"},
    };
    const RefLevel a = EmptyLevel(20, 13);
    Put("a.zt1", a);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefLevel b = a;
        c.edit(b);
        Put("b.zt1", b);
        const RunResult r = Run("diff a.zt1 b.zt1");
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
}

// The built-in names are all different; art of one's own may give two tiles one name, as this
// data file does, unpacked and packed again with the first two pieces of red brick named alike.
TEST_F(DiffTest, NamesOfTheSameNameShowTheirNumbers) {
    // DATA_FILE is unpacked into un, and its names.txt gets one more line naming tiles 13 and 14
    // alike before it is packed again as alike.dat.
    ASSERT_EQ(Run(std::string("unpack ") + DATA_FILE + " un").status, 0);
    const std::vector<uint8_t> names = tree.Read("un/names.txt");
    tree.Text("un/names.txt", std::string(names.begin(), names.end()) + "tile 0 13-14 red brick\n");
    ASSERT_EQ(Run("pack un alike.dat").status, 0);
    RefLevel a = EmptyLevel(20, 13), b = a;
    SetTile(a, 4, 4, 13);
    SetTile(b, 4, 4, 14);
    Put("a.zt1", a);
    Put("b.zt1", b);
    // With --data alike.dat the two names match, so each side shows its number. Without it the
    // built-in names tell the pieces apart and no numbers appear. Cell (4, 4) is x2,y2.
    EXPECT_EQ(Run("diff --data alike.dat a.zt1 b.zt1").out,
              "x2,y2: tile red brick 13 -> red brick 14\n"
              "1 cell changed: 1 tile, 0 sprites\n");
    EXPECT_EQ(Run("diff a.zt1 b.zt1").out, "x2,y2: tile red brick, inside -> red brick, top edge\n"
                                           "1 cell changed: 1 tile, 0 sprites\n");
}

TEST_F(DiffTest, SizesThatDifferAreReportedAsRowsAndColumns) {
    struct Case {
        int w, h;
        const char* out;
    };
    // Added and removed columns and rows count the border. 20 x 13 spans x-2..17 and 24 x 13 spans
    // x-2..21, so x18..21 are added. A width of 19 ends at x16, removing x17. A height of 13 spans
    // y-2..10, so 15 adds y11..12 and 11 removes y9..10.
    const Case cases[] = {
        {24, 13, "size 16 x 9 -> 20 x 9 inside the border\ncolumns x18..21 added\n"},
        {19, 13, "size 16 x 9 -> 15 x 9 inside the border\ncolumns x17 removed\n"},
        {20, 15, "size 16 x 9 -> 16 x 11 inside the border\nrows y11..12 added\n"},
        {22, 11,
         "size 16 x 9 -> 18 x 7 inside the border\ncolumns x18..19 added\nrows y9..10 removed\n"},
    };
    Put("a.zt1", levelcodec::FilledLevel(20, 13, 143));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        Put("b.zt1", levelcodec::FilledLevel(c.w, c.h, 143));
        const RunResult r = Run("diff a.zt1 b.zt1");
        // A size change alone makes the levels differ, so the status is 1 even though the totals
        // count no cell.
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_EQ(r.out, std::string(c.out) + "0 cells changed: 0 tiles, 0 sprites\n");
    }
}

TEST_F(DiffTest, JsonForScripts) {
    // Widths 20 and 21 put the new column at x18. Tiles (3, 2) and (4, 2) are x1,y0 and x2,y0, and
    // sprite (5, 5) is x3,y3.
    RefLevel a = EmptyLevel(20, 13), b = EmptyLevel(21, 13);
    SetTile(b, 3, 2, 101);
    SetTile(b, 4, 2, 101);
    SetSprite(b, 5, 5, 1);
    Put("a.zt1", a);
    Put("b.zt1", b);
    const RunResult r = Run("diff --json a.zt1 b.zt1");
    EXPECT_EQ(r.status, 1) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["same"], false);
    // Unlike the text listing's "inside the border" sizes, sizeA and sizeB give the full width and
    // height with the border included.
    EXPECT_EQ(j["sizeA"], nlohmann::json({20, 13}));
    EXPECT_EQ(j["sizeB"], nlohmann::json({21, 13}));
    EXPECT_EQ(j["columnsAdded"], nlohmann::json({18, 18}));
    // A range that did not occur is null rather than an empty array.
    EXPECT_TRUE(j["columnsRemoved"].is_null());
    EXPECT_TRUE(j["rowsAdded"].is_null());
    // The old border's inner column is inside the wider level, from y0 to y8.
    EXPECT_EQ(j["tiles"], 2 + 9);
    EXPECT_EQ(j["sprites"], 1);
    // Ranges come as [first, last]. The two ladder cells form one rectangle x1..2 on y0, listed
    // before the x16 column on the same row because it lies further left.
    const nlohmann::json first = j["changes"][0];
    EXPECT_EQ(first["x"], nlohmann::json({1, 2}));
    EXPECT_EQ(first["y"], nlohmann::json({0, 0}));
    EXPECT_EQ(first["plane"], "tile");
    EXPECT_EQ(first["from"], 143);
    EXPECT_EQ(first["to"], 101);
    EXPECT_EQ(first["fromName"], "empty");
    EXPECT_EQ(first["toName"], "ladder");
    EXPECT_EQ(Run("diff --json a.zt1 a.zt1").status, 0);
}

TEST_F(DiffTest, TroubleIsOneLineAndStatusTwo) {
    Put("a.zt1", EmptyLevel(20, 13));
    tree.Text("junk.zt1", "not a level");
    // The cases are a missing file, bytes that are not a level, too few arguments, a missing file
    // for textconv, and five arguments, which is neither two files nor git's seven.
    for (const char* args : {"diff a.zt1 missing.zt1", "diff junk.zt1 a.zt1", "diff a.zt1",
                             "textconv missing.zt1", "diff a.zt1 a.zt1 x y z"}) {
        SCOPED_TRACE(args);
        const RunResult r = Run(args);
        EXPECT_EQ(r.status, 2);
        // The message must fit on one line; Lines does not count a trailing newline as an extra
        // line.
        EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(DiffTest, GitsExternalDiffArguments) {
    RefLevel a = EmptyLevel(20, 13), b = a;
    SetTile(b, 7, 4, 101);
    Put("old.zt1", a);
    Put("new.zt1", b);
    // git takes any status but 0 from an external diff as a failure.
    RunResult r = Run("diff levels/one.zt1 old.zt1 1234 100644 new.zt1 5678 100644");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "diff --quortool a/levels/one.zt1 b/levels/one.zt1\n"
                     "x5,y2: tile empty -> ladder\n"
                     "1 cell changed: 1 tile, 0 sprites\n");
    // git passes /dev/null with "." for hash and mode when the old side does not exist. The
    // listing then gives the new level's full size, border included.
    r = Run("diff one.zt1 /dev/null . . new.zt1 5678 100644");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "diff --quortool a/one.zt1 b/one.zt1\nnew level, 20 x 13\n");
}

TEST_F(DiffTest, ThePictureIsBAsRenderedWithTheChangesMarked) {
    RefLevel a = EmptyLevel(20, 13), b = a;
    SetSprite(a, 5, 8, 1); // removed in b: shown faded
    SetTile(b, 12, 4, 101);
    Put("a.zt1", a);
    Put("b.zt1", b);
    ASSERT_EQ(Run("render b.zt1 b.png").status, 0);
    const RunResult r = Run("diff --png d.png a.zt1 b.zt1");
    ASSERT_EQ(r.status, 1) << r.err;
    const RgbaPicture plain = ReadRgba(tree.root + "/b.png");
    const RgbaPicture marked = ReadRgba(tree.root + "/d.png");
    ASSERT_TRUE(plain.ok());
    ASSERT_EQ(marked.width, plain.width);
    ASSERT_EQ(marked.height, plain.height);
    // Cells are 16 pixels square and the picture covers the border too, so column 12, row 4 starts
    // at pixel (192, 64). Both of its corners are red, and pixel (1, 7) within it is white.
    const uint32_t red = 0xFF0000FF, white = 0xFFFFFFFF;
    EXPECT_EQ(marked.At(12 * 16, 4 * 16), red);
    EXPECT_EQ(marked.At(12 * 16 + 15, 4 * 16 + 15), red);
    EXPECT_EQ(marked.At(12 * 16 + 1, 4 * 16 + 7), white);
    // The two changed cells' edges are outlined. The faded sprite changes only every other
    // pixel, within its cell and the cells its picture reaches into. Nothing else changes.
    int faded = 0;
    for (int y = 0; y < plain.height; y++)
        for (int x = 0; x < plain.width; x++) {
            if (marked.At(x, y) == plain.At(x, y)) continue;
            // cx and cy place the pixel within its cell; the outline is the two pixels on each
            // side, 0..1 and 14..15.
            const int cx = x % 16, cy = y % 16;
            const bool edge = cx < 2 || cy < 2 || cx > 13 || cy > 13;
            const bool outline =
                edge && ((x / 16 == 12 && y / 16 == 4) || (x / 16 == 5 && y / 16 == 8));
            if (outline) continue;
            // The faded sprite may reach three cells right and down from (5, 8), which is pixels
            // 80..127 across and 128..175 down. Outline pixels of its own cell were already
            // skipped above.
            const bool sprite = x >= 5 * 16 && y >= 8 * 16 && x < 8 * 16 && y < 11 * 16;
            ASSERT_TRUE(outline || sprite) << x << "," << y;
            if (sprite) {
                // Fading touches only the pixels whose x + y is even, a checkerboard.
                ASSERT_EQ((x + y) % 2, 0) << x << "," << y;
                faded++;
            }
        }
    // More than 20 faded pixels shows that the removed sprite is drawn, not just outlined.
    EXPECT_GT(faded, 20);
}
