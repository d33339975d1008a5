// quortool fit end to end: a level's material cells given the pieces their neighbours call
// for, by the rules of the tile set its name (or --set) says, written to another file or the
// same one; bad input is one line and status 2.
#include "e2e_support.h"
#include "level_codec.h"
#include "tool_run.h"

using namespace e2e;

namespace {

using levelcodec::RefLevel;

// A level of 9 x 9 with plain tile `tile` in a rectangle of 3 x 2 at (3, 3) and, with
// `single`, in one more cell at (3, 6).
RefLevel Blocks(uint16_t tile, bool single) {
    RefLevel level = levelcodec::EmptyLevel(9, 9);
    for (int r = 3; r < 5; r++)
        for (int c = 3; c < 6; c++)
            levelcodec::SetTile(level, c, r, tile);
    if (single) levelcodec::SetTile(level, 3, 6, tile);
    return level;
}

// The same with its pieces: top corners and edge above, bottom corners and edge below.
RefLevel Fitted(uint16_t first, bool single) {
    RefLevel level = Blocks(first, single);
    const int places[2][3] = {{2, 1, 3}, {7, 6, 8}};
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 3; c++)
            levelcodec::SetTile(level, 3 + c, 3 + r, static_cast<uint16_t>(first + places[r][c]));
    if (single) levelcodec::SetTile(level, 3, 6, static_cast<uint16_t>(first + 9));
    return level;
}

class QuortoolFitTest : public E2eTest {};

TEST_F(QuortoolFitTest, FitsEveryMaterialCellBySetOfTheLevel) {
    struct Case {
        const char* name;
        RefLevel in;
        const char* args;
        int status;
        const char* out;
        RefLevel expected;
    } cases[] = {
        {"brick", Blocks(13, true), "fit in.zt1 out.zt1", 0, "out.zt1: 7 cells fitted\n",
         Fitted(13, true)},
        {"in place", Blocks(13, false), "fit in.zt1 in.zt1", 0, "in.zt1: 6 cells fitted\n",
         Fitted(13, false)},
        {"a fitted level stays", Fitted(13, true), "fit in.zt1 out.zt1", 0,
         "out.zt1: 0 cells fitted\n", Fitted(13, true)},
        // Tile 249 is sand in the cave and a lantern in the ice world.
        {"the set from the name", Blocks(249, false), "fit in.zt3 out.zt3", 0,
         "out.zt3: 0 cells fitted\n", Blocks(249, false)},
        {"the set told", Blocks(249, false), "fit --set 0 in.zt3 out.zt3", 0,
         "out.zt3: 6 cells fitted\n", Fitted(249, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string args = c.args;
        const std::string in = args.find("zt3") != std::string::npos ? "in.zt3" : "in.zt1";
        const std::string out = args.find("out.") != std::string::npos ? "out" + in.substr(2) : in;
        fs::remove(dir / out);
        WriteAll(dir / in, levelcodec::FileBytes(c.in));
        const ToolRun r = RunQuortool(dir.string(), c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(ReadAll(dir / out), levelcodec::FileBytes(c.expected));
    }
    // What cannot be read or written is one line on stderr and status 2.
    for (const char* args : {"fit missing.zt1 out.zt1", "fit in.zt1", "fit in.zt1 no/dir/out.zt1",
                             "fit --set 3 in.zt1 out.zt1"}) {
        SCOPED_TRACE(args);
        const ToolRun r = RunQuortool(dir.string(), args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

} // namespace
