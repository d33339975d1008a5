// Blocks end to end: "b" marks a corner, Enter copies the block up to the cursor, "p" pastes it
// at the cursor, within a level, into another one and after a change of tile set; "P" pastes
// its empty cells too, Del cuts, "h" and "v" mirror it. Checked through the levels the real
// program saves, byte for byte.
#include "editor_script.h"

using namespace e2e;

namespace {

// The piece the tests copy: 3 x 2 cells from (3, 3) to (5, 4), tiles 10 to 12 over 20 to 22,
// sprite 5 on its second cell.
const uint16_t PieceTiles[2][3] = {{10, 11, 12}, {20, 21, 22}};
const uint16_t PieceSprites[2][3] = {{0, 5, 0}, {0, 0, 0}};

// The piece with its top-left cell at (col, row), cells beyond the level's edge left out.
void PutPiece(RefLevel& level, int col, int row) {
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 3; c++)
            if (col + c < level.width && row + r < level.height) {
                SetTile(level, col + c, row + r, PieceTiles[r][c]);
                SetSprite(level, col + c, row + r, PieceSprites[r][c]);
            }
}

// The start level: 24 x 17 with the piece at (3, 3), and a sprite 7 at (11, 5), where a paste
// at (10, 4) puts the piece's empty sprite cell.
RefLevel StartLevel() {
    RefLevel level = EmptyLevel(24, 17);
    PutPiece(level, 3, 3);
    SetSprite(level, 11, 5, 7);
    return level;
}

// The test's directory holds the start level and an empty 30 x 20 one, "other".
class BlocksTest : public EditorScriptTest {
  protected:
    void SetUp() override {
        EditorScriptTest::SetUp();
        WriteAll(dir / "start.zt1", FileBytes(StartLevel()));
        WriteAll(dir / "other.zt1", FileBytes(EmptyLevel(30, 20)));
    }
};

// From the start cell (2, 2): the piece copied with "b" on its top-left cell and Enter on its
// bottom-right one; the cursor ends on (5, 4).
const std::string CopyPiece =
    Key("Right") + Key("Down") + Key("b") + Key("Right", 2) + Key("Down") + Key("Enter");

TEST_F(BlocksTest, CopiedBlocksArePastedWithTheirTilesAndSprites) {
    struct Case {
        const char* name;
        std::string keys;
        RefLevel expected;
        const char* file; // the name Save Level As gives, with its tile set's extension
    };
    RefLevel within = StartLevel();
    PutPiece(within, 10, 4);
    RefLevel twice = within;
    PutPiece(twice, 17, 10);
    RefLevel corner = StartLevel();
    PutPiece(corner, 23, 16);
    RefLevel nearCorner = StartLevel();
    PutPiece(nearCorner, 22, 15);
    RefLevel fresh = EmptyLevel(24, 17);
    PutPiece(fresh, 2, 2);
    RefLevel other = EmptyLevel(30, 20);
    PutPiece(other, 2, 2);
    RefLevel otherSet = StartLevel();
    PutPiece(otherSet, 5, 4);
    const Case cases[] = {
        {"within the level", CopyPiece + Key("Right", 5) + Key("p"), within, "saved.zt1"},
        {"corners the other way round",
         Key("Right", 3) + Key("Down", 2) + Key("b") + Key("Left", 2) + Key("Up") + Key("Enter") +
             Key("Right", 7) + Key("Down") + Key("p"),
         within, "saved.zt1"},
        {"pasted twice",
         CopyPiece + Key("Right", 5) + Key("p") + Key("Right", 7) + Key("Down", 6) + Key("p"),
         twice, "saved.zt1"},
        // End and PgDn take the cursor to the level's last column and row.
        {"at the far corner", CopyPiece + Key("End") + Key("PgDn", 2) + Key("p"), corner,
         "saved.zt1"},
        {"over the far edge",
         CopyPiece + Key("End") + Key("PgDn", 2) + Key("Left") + Key("Up") + Key("p"), nearCorner,
         "saved.zt1"},
        // Nothing changed, so New Level and Open Level ask nothing; the cursor starts on (2, 2).
        {"into a new level",
         CopyPiece + Key("Esc") + MenuItem(0) + Type("20") + Key("Enter") + Type("13") +
             Key("Enter") + Key("p"),
         fresh, "saved.zt1"},
        {"into an opened level", CopyPiece + Key("Esc") + Open("other") + Key("p"), other,
         "saved.zt1"},
        // The third tile set; the menu stays up after the choice and Esc goes back.
        {"after Change Tileset",
         CopyPiece + Key("Esc") + MenuItem(7) + Key("Down", 2) + Key("Enter") + Key("Esc") +
             Key("p"),
         otherSet, "saved.zt3"},
        // Esc drops the pending block (the menu does not open), and the empty clipboard
        // pastes nothing.
        {"b then Esc", Key("b") + Key("Right", 2) + Key("Esc") + Key("p"), StartLevel(),
         "saved.zt1"},
        {"nothing copied", Key("Right", 5) + Key("p"), StartLevel(), "saved.zt1"},
        // The whole paste is one step of the undo history.
        {"paste undone", CopyPiece + Key("Right", 5) + Key("p") + Key("u"), StartLevel(),
         "saved.zt1"},
        {"paste undone and redone",
         CopyPiece + Key("Right", 5) + Key("p") + Key("u") + Key("Ctrl+R"), within, "saved.zt1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir / "saved.zt1");
        fs::remove(dir / "saved.zt3");
        RunResult r = Run(Start() + Open("start") + c.keys + SaveAs("saved"));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(LevelDifference(FileOf(c.file), c.expected), "");
    }
}

// The shaped piece: 3 x 2 cells at (3, 3) with an empty cell (the empty tile, no sprite) in
// the middle of its top row and a robot going right (sprite 6) on the empty tile below it.
// Tiles of the cave set: 132 and 133 the left and right arrows, 2 and 3 grey rock's top-left
// and top-right pieces, 7 its bottom-left one, 40 and 45 metal plate's top and bottom edges,
// 10 cracked rock (no twin). Robots: 6 right, 7 left, 8 up, 9 down (these two drawn alike).
const uint16_t ShapedTiles[2][3] = {{132, 143, 10}, {2, 143, 40}};
const uint16_t ShapedSprites[2][3] = {{0, 0, 0}, {0, 6, 0}};

void PutCells(RefLevel& level, int col, int row, const uint16_t (&tiles)[2][3],
              const uint16_t (&sprites)[2][3]) {
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 3; c++) {
            SetTile(level, col + c, row + r, tiles[r][c]);
            SetSprite(level, col + c, row + r, sprites[r][c]);
        }
}

// The shaped piece at (3, 3) and, where the tests paste it at (10, 4), a patch of crates
// (tile 99) with a sprite 3 on its middle top cell, so that what a paste leaves shows.
RefLevel ShapedLevel() {
    RefLevel level = EmptyLevel(24, 17);
    PutCells(level, 3, 3, ShapedTiles, ShapedSprites);
    for (int r = 4; r < 6; r++)
        for (int c = 10; c < 13; c++)
            SetTile(level, c, r, 99);
    SetSprite(level, 11, 4, 3);
    return level;
}

TEST_F(BlocksTest, PasteCutAndMirrorShapeTheBlock) {
    WriteAll(dir / "shaped.zt1", FileBytes(ShapedLevel()));
    const uint16_t none[2][3] = {{0, 0, 0}, {0, 0, 0}};
    const uint16_t empty[2][3] = {{143, 143, 143}, {143, 143, 143}};
    // The piece pasted at (10, 4) by "p": the crate and sprite 3 under its empty cell stay.
    RefLevel transparent = ShapedLevel();
    PutCells(transparent, 10, 4, ShapedTiles, ShapedSprites);
    SetTile(transparent, 11, 4, 99);
    SetSprite(transparent, 11, 4, 3);
    RefLevel whole = ShapedLevel();
    PutCells(whole, 10, 4, ShapedTiles, ShapedSprites);
    RefLevel cut = ShapedLevel();
    PutCells(cut, 3, 3, empty, none);
    RefLevel moved = transparent;
    PutCells(moved, 3, 3, empty, none);
    // Left to right: the columns swap and the arrow, the rock corner and the robot turn.
    const uint16_t leftRightTiles[2][3] = {{10, 143, 133}, {40, 143, 3}};
    const uint16_t leftRightSprites[2][3] = {{0, 0, 0}, {0, 7, 0}};
    RefLevel leftRight = ShapedLevel();
    PutCells(leftRight, 10, 4, leftRightTiles, leftRightSprites);
    SetTile(leftRight, 11, 4, 99);
    SetSprite(leftRight, 11, 4, 3);
    // Top to bottom: the rows swap; the rock corner and the metal edge turn, the arrow and
    // the robot going right have no twin that way.
    const uint16_t topBottomTiles[2][3] = {{7, 143, 45}, {132, 143, 10}};
    const uint16_t topBottomSprites[2][3] = {{0, 6, 0}, {0, 0, 0}};
    RefLevel topBottom = ShapedLevel();
    PutCells(topBottom, 10, 4, topBottomTiles, topBottomSprites);
    SetTile(topBottom, 11, 5, 99);
    SetSprite(topBottom, 11, 5, 0);
    struct Case {
        const char* name;
        std::string keys;
        RefLevel expected;
    };
    // From (2, 2): "b" on the piece's top-left cell, the cursor to its bottom-right one.
    const std::string markPiece =
        Key("Right") + Key("Down") + Key("b") + Key("Right", 2) + Key("Down");
    const std::string copyPiece = markPiece + Key("Enter");
    const std::string toPatch = Key("Right", 5);
    const Case cases[] = {
        {"p leaves what lies under empty cells", copyPiece + toPatch + Key("p"), transparent},
        {"P pastes every cell", copyPiece + toPatch + Key("P"), whole},
        {"Del cuts the pending block", markPiece + Key("Del"), cut},
        {"cut and paste move the piece", markPiece + Key("Del") + toPatch + Key("p"), moved},
        {"a cut is one step undone", markPiece + Key("Del") + Key("u"), ShapedLevel()},
        {"a cut undone and redone", markPiece + Key("Del") + Key("u") + Key("Ctrl+R"), cut},
        {"paste after a cut undone alone", markPiece + Key("Del") + toPatch + Key("p") + Key("u"),
         cut},
        {"Del with nothing pending does nothing", Key("Right") + Key("Down") + Key("Del"),
         ShapedLevel()},
        {"Del with a rectangle pending does nothing",
         Key("Right") + Key("Down") + Key("r") + Key("Right") + Key("Del") + Key("Esc"),
         ShapedLevel()},
        {"h mirrors left to right", copyPiece + Key("h") + toPatch + Key("p"), leftRight},
        {"v mirrors top to bottom", copyPiece + Key("v") + toPatch + Key("p"), topBottom},
        {"h twice is the piece again", copyPiece + Key("h") + Key("h") + toPatch + Key("P"), whole},
        {"v twice is the piece again", copyPiece + Key("v") + Key("v") + toPatch + Key("P"), whole},
        {"mirroring changes no cell", copyPiece + Key("h") + Key("v"), ShapedLevel()},
        {"mirroring nothing copied", Key("h") + Key("v") + toPatch + Key("p"), ShapedLevel()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir / "saved.zt1");
        RunResult r = Run(Start() + Open("shaped") + c.keys + SaveAs("saved"));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(LevelDifference(FileOf("saved.zt1"), c.expected), "");
    }
}

} // namespace
