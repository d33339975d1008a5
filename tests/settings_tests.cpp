// The settings and state files: their text, what a damaged one gives, where they live, when
// they are written; and the numbered series the next-level keys walk through.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "platform/settings.h"
#include "temp_tree.h"
#include "ui/fileflows.h"

namespace {

TEST(SettingsFile, WrittenValuesReadBack) {
    Settings s;
    s.windowWidth = 1280;
    s.windowHeight = 800;
    s.windowX = -20;
    s.windowY = 35;
    s.fullScreen = 1;
    s.picture43 = 1;
    s.tileset = 2;
    s.zoom = 2;
    s.recentFiles = {"/home/u/levels/level07.zt1", "/home/u/a b/x.zt2 "};
    s.lastDirectories[1] = "/home/u/a b";
    Settings back;
    ASSERT_TRUE(ParseSettingsFile(FormatSettingsFile(s), back));
    ASSERT_TRUE(ParseStateFile(FormatStateFile(s), back));
    EXPECT_EQ(FormatSettingsFile(back), FormatSettingsFile(s));
    EXPECT_EQ(FormatStateFile(back), FormatStateFile(s));
    EXPECT_EQ(back.recentFiles, s.recentFiles) << "a name's blanks are kept";
    EXPECT_EQ(back.windowX, -20);
    EXPECT_EQ(back.tileset, 2);

    // Defaults leave out what is not known: the window goes where the desktop puts it.
    EXPECT_EQ(FormatSettingsFile(Settings()),
              "# quoredit's settings, written by the program when they change.\n"
              "full-screen = no\npicture = square\nzoom = 100%\n");
}

TEST(SettingsFile, DamagedTextIsRefused) {
    struct Case {
        const char* text;
        bool state; // the state file's parser, else the settings file's
        bool good;
    } cases[] = {
        {"", false, true},
        {"# a comment\n\n   \ntile-set = 1\r\n", false, true},
        {"zoom = 50%\nsomething-newer = yes\n", false, true}, // a newer program's names
        {"zoom = 3\n", false, false},
        {"tile-set = 0\n", false, false},
        {"tile-set = 2 3\n", false, false},
        {"window-size = 640\n", false, false},
        {"window-size = 0 200\n", false, false},
        {"full-screen = maybe\n", false, false},
        {"picture = 16:9\n", false, false},
        {"just words\n", false, false},
        {" = yes\n", false, false},
        {"\x7f"
         "ELF\x02\x01\x01\n",
         false, false},
        {"recent = /a.zt1\ndirectory-3 = /levels\n", true, true},
        {"recent = a.zt1\n", true, false},
        {"directory-2 = levels\n", true, false},
        {"directory-4 = /levels\n", true, true}, // not a tile set of ours: passed over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Settings s;
        EXPECT_EQ(c.state ? ParseStateFile(c.text, s) : ParseSettingsFile(c.text, s), c.good);
    }
    // No more recent files are kept than the list holds.
    std::string many;
    for (int i = 0; i < 12; i++)
        many += "recent = /l" + std::to_string(i) + ".zt1\n";
    Settings s;
    ASSERT_TRUE(ParseStateFile(many, s));
    EXPECT_EQ(s.recentFiles.size(), kRecentFileCount);
    EXPECT_EQ(s.recentFiles.front(), "/l0.zt1");
}

std::map<std::string, std::string> Environment;
std::string FakeGetenv(const char* name) {
    auto it = Environment.find(name);
    return it == Environment.end() ? "" : it->second;
}

TEST(SettingsFile, TheDirectoriesFollowTheBaseDirectoryVariables) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* config;
        const char* state;
    } cases[] = {
        {{{"HOME", "/home/u"}}, "/home/u/.config/quoredit", "/home/u/.local/state/quoredit"},
        {{{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_STATE_HOME", "/s"}},
         "/c/quoredit",
         "/s/quoredit"},
        // A relative directory in the variables is no directory of theirs.
        {{{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "rel"}, {"XDG_STATE_HOME", ""}},
         "/home/u/.config/quoredit",
         "/home/u/.local/state/quoredit"},
    };
    for (const Case& c : cases) {
        Environment = c.env;
        const SettingsDirs dirs = SettingsDirsFrom(FakeGetenv);
        EXPECT_EQ(dirs.config, c.config);
        EXPECT_EQ(dirs.state, c.state);
    }
}

// A file is written when its values change, not when they stay as they were read.
TEST(SettingsFile, WrittenOnlyWhenAValueChanges) {
    TempTree tree;
    tree.Dir("config/quoredit");
    const std::string settings = tree.Path("config/quoredit/settings");
    {
        std::ofstream out(settings);
        out << "# mine\ntile-set = 2\n";
    }
    SettingsStart({tree.Path("config/quoredit"), tree.Path("state/quoredit")});
    EXPECT_EQ(ProgramSettings.tileset, 1);
    SettingsWrite();
    std::ifstream kept(settings);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "# mine\ntile-set = 2\n");
    EXPECT_FALSE(std::filesystem::exists(tree.Path("state")));

    ProgramSettings.picture43 = 1;
    SettingsWrite();
    std::ifstream written(settings);
    Settings back;
    ASSERT_TRUE(ParseSettingsFile(std::string(std::istreambuf_iterator<char>(written), {}), back));
    EXPECT_EQ(back.picture43, 1);
    EXPECT_EQ(back.tileset, 1);
    ResetSettings();
}

TEST(Series, TheNumberBeforeTheExtensionCountsOnWithItsDigitsKept) {
    struct Case {
        const char* path;
        int step;
        const char* next;
    } cases[] = {
        {"C:\\LEVELS\\LEVEL07.ZT1", 1, "C:\\LEVELS\\LEVEL08.ZT1"},
        {"C:\\LEVELS\\level07.zt1", -1, "C:\\LEVELS\\level06.zt1"},
        {"C:\\level09.zt2", 1, "C:\\level10.zt2"},
        {"C:\\level99.zt3", 1, "C:\\level100.zt3"},
        {"C:\\level100.zt3", -1, "C:\\level099.zt3"},
        {"C:\\7.zt1", 1, "C:\\8.zt1"},
        {"C:\\ep2\\map", 1, ""},
        {"C:\\map3", 1, "C:\\map4"},
        {"C:\\level00.zt1", -1, ""},
        {"C:\\LEVEL.ZT1", 1, ""},
        {"C:\\L1234567890.ZT1", 1, ""},
        {"C:\\LEVEL07.ZT1", 0, "C:\\LEVEL07.ZT1"}, // a number to count on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(SeriesNeighbour(c.path, c.step), c.next);
    }
}

} // namespace
