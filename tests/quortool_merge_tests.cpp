// quortool merge, run as the real program as git runs a merge driver: the result must land in
// OURS cell by cell, conflicts must be listed by position and value with ours kept, and a
// level that changed size must be left alone.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "level_codec.h"
#include "png_pixels.h"
#include "temp_tree.h"
#include "tool_run.h"

using levelcodec::EmptyLevel;
using levelcodec::FileBytes;
using levelcodec::RefLevel;
using levelcodec::SetSprite;
using levelcodec::SetTile;

namespace {

struct RunResult {
    int status;
    std::string err;
};

class MergeTest : public ::testing::Test {
  protected:
    TempTree tree;

    RunResult Run(const std::string& args) {
        const ToolRun r = RunQuortool(tree.root, args);
        return {r.status, r.err};
    }
    void Put(const std::string& name, const RefLevel& level) { tree.Text(name, FileBytes(level)); }
    std::string Got(const std::string& name) {
        std::vector<uint8_t> bytes = tree.Read(name);
        return std::string(bytes.begin(), bytes.end());
    }
};

} // namespace

// git's temporary files begin with a dot and have no extension; the driver must take them.
TEST_F(MergeTest, ChangesOfBothSidesLandInOurs) {
    RefLevel base = EmptyLevel(30, 20), ours = base, theirs = base, merged = base;
    for (RefLevel* l : {&ours, &merged}) {
        SetTile(*l, 3, 3, 13);
        SetSprite(*l, 4, 4, 1);
        SetTile(*l, 20, 10, 101); // changed the same way on both sides
    }
    for (RefLevel* l : {&theirs, &merged}) {
        SetTile(*l, 25, 15, 99);
        SetSprite(*l, 3, 3, 2); // the sprite of a cell whose tile ours changed
        SetTile(*l, 20, 10, 101);
    }
    Put(".merge_file_b", base);
    Put(".merge_file_a", ours);
    Put(".merge_file_c", theirs);
    const RunResult r = Run("merge .merge_file_b .merge_file_a .merge_file_c");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Got(".merge_file_a"), FileBytes(merged));
    EXPECT_EQ(Got(".merge_file_c"), FileBytes(theirs));
}

TEST_F(MergeTest, ConflictsAreListedAndOursKeptThere) {
    RefLevel base = EmptyLevel(30, 20), ours = base, theirs = base;
    SetTile(ours, 7, 4, 13);
    SetTile(theirs, 7, 4, 101);
    SetSprite(ours, 9, 6, 1);
    SetSprite(theirs, 9, 6, 3);
    SetTile(theirs, 20, 12, 99); // no conflict: must be taken
    RefLevel merged = ours;
    SetTile(merged, 20, 12, 99);
    Put("base.zt1", base);
    Put("ours.zt1", ours);
    Put("theirs.zt1", theirs);
    const RunResult r = Run("merge base.zt1 ours.zt1 theirs.zt1 --path levels/cave.zt1");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quortool: levels/cave.zt1: 2 conflicts where both sides changed a cell "
                     "differently; ours is kept there:\n"
                     "x5,y2: tile ours red brick, inside; theirs ladder; base empty\n"
                     "x7,y4: sprite ours bat; theirs spider; base none\n");
    EXPECT_EQ(Got("ours.zt1"), FileBytes(merged));
}

TEST_F(MergeTest, AResizeLeavesOursUntouched) {
    RefLevel base = EmptyLevel(30, 20), ours = EmptyLevel(32, 20), theirs = base;
    SetTile(theirs, 5, 5, 13);
    Put("base.zt1", base);
    Put("ours.zt1", ours);
    Put("theirs.zt1", theirs);
    const RunResult r = Run("merge base.zt1 ours.zt1 theirs.zt1");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quortool: ours.zt1: the level's size changed (base 30 x 20, ours 32 x 20, "
                     "theirs 30 x 20); cells cannot be merged across a resize, so ours is left "
                     "as it was\n");
    EXPECT_EQ(Got("ours.zt1"), FileBytes(ours));
}

TEST_F(MergeTest, BadInputIsStatusTwoAndOursUntouched) {
    const RefLevel level = EmptyLevel(30, 20);
    Put("base.zt1", level);
    Put("ours.zt1", level);
    tree.Text("junk.zt1", "not a level");
    for (const char* args : {"merge base.zt1 ours.zt1 missing.zt1",
                             "merge junk.zt1 ours.zt1 base.zt1", "merge base.zt1 ours.zt1"}) {
        SCOPED_TRACE(args);
        const RunResult r = Run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(Got("ours.zt1"), FileBytes(level));
    }
}

TEST_F(MergeTest, TheConflictsPictureOutlinesEachConflict) {
    RefLevel base = EmptyLevel(30, 20), ours = base, theirs = base;
    SetTile(ours, 7, 4, 13);
    SetTile(theirs, 7, 4, 101);
    Put("base.zt1", base);
    Put("ours.zt1", ours);
    Put("theirs.zt1", theirs);
    ASSERT_EQ(Run("merge base.zt1 ours.zt1 theirs.zt1 --conflicts-png c.png").status, 1);
    const RgbaPicture picture = ReadRgba(tree.root + "/c.png");
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture.width, 30 * 16);
    EXPECT_EQ(picture.height, 20 * 16);
    const uint32_t red = 0xFF0000FF, white = 0xFFFFFFFF;
    // The conflict cell's corner and edges, a red line outside a white one.
    EXPECT_EQ(picture.At(7 * 16, 4 * 16), red);
    EXPECT_EQ(picture.At(7 * 16 + 15, 4 * 16 + 8), red);
    EXPECT_EQ(picture.At(7 * 16 + 1, 4 * 16 + 1), white);
    // A cell without a conflict has no outline.
    EXPECT_NE(picture.At(12 * 16, 4 * 16), red);
}
