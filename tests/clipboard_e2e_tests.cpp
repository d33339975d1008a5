// Blocks end to end: "b" marks a corner, Enter copies the block up to the cursor, "p" pastes it
// at the cursor, within a level, into another one and after a change of tile set; checked
// through the levels the real program saves, byte for byte.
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

// "" when `file` holds exactly the bytes a save of `expected` writes; else what differs first.
std::string Difference(const std::string& file, const RefLevel& expected) {
    if (file == FileBytes(expected)) return "";
    RefLevel saved;
    if (!levelcodec::DecodeLevel(std::vector<uint8_t>(file.begin(), file.end()), saved))
        return "no level saved";
    if (saved.width != expected.width || saved.height != expected.height)
        return "size " + std::to_string(saved.width) + "x" + std::to_string(saved.height);
    for (int r = 0; r < saved.height; r++)
        for (int c = 0; c < saved.width; c++)
            if (saved.Tile(c, r) != expected.Tile(c, r) ||
                saved.Sprite(c, r) != expected.Sprite(c, r))
                return "cell " + std::to_string(c) + "," + std::to_string(r) + ": tile " +
                       std::to_string(saved.Tile(c, r)) + " sprite " +
                       std::to_string(saved.Sprite(c, r));
    return "the same cells, coded otherwise";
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
         CopyPiece + Key("Esc") + MenuItem(6) + Key("Down", 2) + Key("Enter") + Key("Esc") +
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
        EXPECT_EQ(Difference(FileOf(c.file), c.expected), "");
    }
}

} // namespace
