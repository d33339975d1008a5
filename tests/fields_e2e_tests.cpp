// Fields that offer a text end to end: the New Level sizes, the browser's name field and the
// sprite picker's custom field. The first character typed replaces what the field offers, a
// first Backspace edits it; what the typed value became is read from the files the program
// saves and from the status area.
#include "e2e_support.h"

using namespace e2e;

namespace {

// A field's text without the blanks and the cursor after it.
std::string Trimmed(std::string text) {
    const size_t end = text.find_first_of(" _");
    return end == std::string::npos ? text : text.substr(0, end);
}

uint16_t Word(const std::string& bytes, size_t at) {
    return bytes.size() >= at + 2 ? uint16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8) : 0;
}

class FieldsTest : public E2eTest {
  protected:
    void SetUp() override {
        E2eTest::SetUp();
        InstallDataFile();
        fs::create_directories(dir / "work");
    }
    // Drive C: is the scratch directory, where the program starts: the browser opens at its
    // root and offers the folder "WORK\" first.
    RunResult RunMapped(const std::string& keys) {
        return Run("drive C " + dir.string() + "\n" + keys);
    }
};

// New Level with keys in each size field; the saved level's size words tell what the fields
// held.
TEST_F(FieldsTest, SizeFieldsTakeANewValue) {
    struct Case {
        const char* name;
        std::string width, height;
        int w, h; // full size, border included
    } cases[] = {
        {"typed over the offer", Type("60"), Type("30"), 64, 34},
        {"first Backspace edits", Key("Backspace") + Type("5"), Key("Backspace") + Type("8"), 29,
         22},
        {"arrow then typed", Key("Right") + Type("33"), Key("Left") + Type("40"), 37, 44},
        {"typed after typed", Type("6") + Type("1"), Type("1") + Type("3") + Type("5"), 65, 139},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir / "size.zt1");
        RunResult r = RunMapped(Key("Enter") + Text("dialog.txt") + c.width + Key("Enter") +
                                c.height + Key("Enter") + Key("Esc") + MenuItem(4) + Type("size") +
                                Key("Enter") + Key("Space"));
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string file = FileOf("size.zt1");
        EXPECT_EQ(Word(file, 4), c.w);
        EXPECT_EQ(Word(file, 6), c.h);
    }
}

// Each field shows the range its arrows keep to.
TEST_F(FieldsTest, SizeFieldsShowTheirRange) {
    ASSERT_EQ(RunMapped(Key("Enter") + Key("Enter") + Text("dialog.txt")).status, 0);
    Dump d = DumpOf("dialog.txt");
    EXPECT_EQ(d.at(13, 12, 20), "Width:  \x15"
                                "20 \x11 20-180");
    EXPECT_EQ(d.at(13, 13, 20), "Height: \x15"
                                "13_\x11 13-180");
}

// Save Level As: in WORK (entered from the root, then Home highlights ".."), a name typed over
// the offered "..\" saves in the directory shown; the field is labelled for saving. Open
// Level: a first Backspace edits a highlighted name.
TEST_F(FieldsTest, BrowserFieldTakesANewName) {
    RunResult r =
        RunMapped(Key("Enter", 3) + Key("Esc") + MenuItem(4) + Key("Enter") + Key("Home") +
                  Text("save.txt") + Type("mine") + Key("Enter") + Key("Space"));
    ASSERT_EQ(r.status, 0) << r.err;
    Dump save = DumpOf("save.txt");
    EXPECT_EQ(save.at(5, 23, 13), "SAVE FILE:..\\");
    EXPECT_TRUE(fs::exists(dir / "work" / "mine.zt1"));
    EXPECT_FALSE(fs::exists(dir / "mine.zt1"));

    // The list holds "..", mine and mine2; Right highlights mine, Backspace makes it "min",
    // "e2" makes "mine2", and Save Level then writes back to the file that was opened.
    fs::copy_file(dir / "work" / "mine.zt1", dir / "work" / "mine2.zt1");
    r = RunMapped(MenuItem(1) + Key("Enter") + Text("open.txt") + Key("Home") + Key("Right") +
                  Key("Backspace") + Text("edited.txt") + Type("e2") + Key("Enter") + Key("Esc") +
                  MenuItem(3) + Text("saved.txt") + Key("Space"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(DumpOf("open.txt").at(5, 23, 10), "OPEN FILE:");
    EXPECT_EQ(DumpOf("edited.txt").at(15, 23, 4), "min_");
    EXPECT_NE(DumpOf("saved.txt").row(12).find("Level saved: mine2.zt1"), std::string::npos);
}

// The custom field of the sprite picker: it offers the value it shows; a digit typed in the
// grid starts the field with that digit. The status area shows the current sprite.
TEST_F(FieldsTest, CustomSpriteFieldTakesANewValue) {
    // The last sprite of the set, as the field shows it when Down leads there from it.
    ASSERT_EQ(
        RunMapped(Key("Enter", 3) + Key("s") + Key("Up") + Key("Down") + Text("last.txt")).status,
        0);
    const std::string last = Trimmed(DumpOf("last.txt").at(17, 20, 6));
    ASSERT_FALSE(last.empty());
    // Backspace on a one-digit value leaves no number, which reads as 0.
    const std::string shortened = last.size() > 1 ? last.substr(0, last.size() - 1) : "0";

    struct Case {
        const char* name;
        std::string keys; // in the picker, which opens in the field on sprite 0
        std::string sprite;
    } cases[] = {
        {"typed over the offer", Type("12") + Key("Enter"), "12"},
        {"typed over a value", Key("Up") + Key("Down") + Type("3") + Key("Enter"), "3"},
        {"first Backspace edits", Key("Up") + Key("Down") + Key("Backspace") + Key("Enter"),
         shortened},
        {"digit in the grid", Key("Up") + Type("45") + Key("Enter"), "45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(RunMapped(Key("Enter", 3) + Key("s") + c.keys + Text("after.txt")).status, 0);
        EXPECT_EQ(Trimmed(DumpOf("after.txt").at(33, 24, 6)), c.sprite);
    }
}

} // namespace
