// Names of tiles and sprites in the pickers, end to end: the names built into the data file,
// a data file whose names were changed through quortool unpack and pack, and a tile without
// a name, which shows its number alone.
#include "e2e_support.h"

using namespace e2e;

namespace {

class NamesTest : public E2eTest {
  protected:
    void SetUp() override {
        E2eTest::SetUp();
        InstallDataFile();
    }
    RunResult RunMapped(const std::string& keys) {
        return Run("drive C " + dir.string() + "\n" + Key("Enter", 3) + keys);
    }
    // The tile picker's number (glyph 9 and 4 cells) and the name on the line below the
    // quick slots.
    std::string TileLine(const std::string& dump) {
        Dump d = DumpOf(dump);
        std::string name = d.at(6, 23, 33);
        name.erase(name.find_last_not_of(' ') + 1);
        std::string number = d.at(6, 21, 5);
        number.erase(number.find_last_not_of(' ') + 1);
        return name.empty() ? number : number + "  " + name;
    }
    // The sprite picker's name line.
    std::string SpriteLine(const std::string& dump) { return DumpOf(dump).at(9, 19, 20); }
    static std::string Padded(std::string s, size_t n) {
        s.resize(n, ' ');
        return s;
    }
};

TEST_F(NamesTest, PickersNameWhatIsUnderTheirCursor) {
    // The tile picker opens on 143, the empty tile; 176 (two rows down, seven right) is the
    // exit. The sprite picker opens in its field on 0, which offers the player's start; Up
    // reaches the last sprite; a digit typed in the grid names its value once the field
    // hands over a key the field does not take.
    RunResult r =
        RunMapped(Key("t") + Text("t143.txt") + Key("Down", 2) + Key("Right", 7) +
                  Text("t176.txt") + Key("Esc") + Key("s") + Text("s0.txt") + Key("Up") +
                  Text("s12.txt") + Type("5") + Key("Left") + Text("s5.txt") + Key("Esc"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(TileLine("t143.txt"), "\x09"
                                    "143  empty");
    EXPECT_EQ(TileLine("t176.txt"), "\x09"
                                    "176  exit");
    EXPECT_EQ(SpriteLine("s0.txt"), Padded("255 = player start", 20));
    EXPECT_EQ(SpriteLine("s12.txt"), Padded("fireball", 20));
    EXPECT_EQ(SpriteLine("s5.txt"), Padded("skeleton", 20));
}

// Unpack, rename the exit, drop the empty tile's name, pack: the editor shows the new name
// and the number alone for the tile without one.
TEST_F(NamesTest, NamesTravelWithTheDataFile) {
    const std::string unpack = std::string("'") + QUORTOOL + "' unpack '" +
                               (dir / "quoredit.dat").string() + "' '" + (dir / "un").string() +
                               "' && '" + QUORTOOL + "' pack '" + (dir / "un").string() + "' '" +
                               (dir / "quoredit.dat").string() + "'";
    ASSERT_EQ(std::system(unpack.substr(0, unpack.find(" && ")).c_str()), 0);
    std::string names = ReadAll(dir / "un" / "names.txt");
    const size_t exit = names.find("tile 0 176 exit\n");
    const size_t empty = names.find("tile 0 143 empty\n");
    ASSERT_NE(exit, std::string::npos);
    ASSERT_NE(empty, std::string::npos);
    names.replace(exit, 16, "tile 0 176 way out\n");
    names.erase(names.find("tile 0 143 empty\n"), 17);
    WriteAll(dir / "un" / "names.txt", names);
    ASSERT_EQ(std::system(unpack.substr(unpack.find(" && ") + 4).c_str()), 0);

    RunResult r = RunMapped(Key("t") + Text("t143.txt") + Key("Down", 2) + Key("Right", 7) +
                            Text("t176.txt") + Key("Esc"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(TileLine("t143.txt"), "\x09"
                                    "143");
    EXPECT_EQ(TileLine("t176.txt"), "\x09"
                                    "176  way out");
}

} // namespace
