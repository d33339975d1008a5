// The installed editor: the install tree of a fresh prefix, and the data file found in the
// start-up directory first, then in the installed copy, then the built-in one.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/dos_host.h"
#include "screen/datafile.h"
#include "temp_tree.h"

namespace {

// The directory part of DATA_FILE, everything before its last '/': for "/b/quoredit.dat" it gives
// "/b". The install command below uses it as the build tree.
std::string BuildDirectory() {
    const std::string dat = DATA_FILE;
    return dat.substr(0, dat.rfind('/'));
}

TEST(Install, AFreshPrefixGetsEverythingAndItsProgramsRun) {
    TempTree tree;
    const std::string prefix = tree.Path("prefix");
    // Every path is single-quoted for the shell, and all install output goes to log.txt inside the
    // temporary tree.
    std::string command = "cmake --install '" + BuildDirectory() + "' --prefix '" + prefix +
                          "' >'" + tree.Path("log.txt") + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char* file :
         {"bin/quoredit", "bin/quoredit-replay", "bin/quortool", "share/quoredit/quoredit.dat",
          "share/applications/quoredit.desktop", "share/icons/hicolor/scalable/apps/quoredit.svg",
          "share/mime/packages/quoredit.xml", "share/man/man1/quoredit.1.gz",
          "share/man/man1/quoredit-replay.1.gz", "share/man/man1/quortool.1.gz",
          "share/doc/quoredit/README.md", "share/doc/quoredit/copyright"})
        EXPECT_TRUE(tree.Exists(std::string("prefix/") + file)) << file;
    // The desktop entry hands the file it is given to the editor, for the level type that
    // the MIME file names.
    const std::vector<uint8_t> entry = tree.Read("prefix/share/applications/quoredit.desktop");
    const std::string desktop(entry.begin(), entry.end());
    // The newlines on both sides make each key match only as a whole line.
    EXPECT_NE(desktop.find("\nExec=quoredit %f\n"), std::string::npos);
    EXPECT_NE(desktop.find("\nMimeType=application/x-quoredit-level;\n"), std::string::npos);
    const std::vector<uint8_t> mime = tree.Read("prefix/share/mime/packages/quoredit.xml");
    const std::string types(mime.begin(), mime.end());
    for (const char* glob : {"*.zt1", "*.zt2", "*.zt3"})
        EXPECT_NE(types.find(std::string("<glob pattern=\"") + glob + "\"/>"), std::string::npos);
    std::ifstream built(DATA_FILE, std::ios::binary);
    // The installed data file must match the built one byte for byte.
    EXPECT_EQ(tree.Read("prefix/share/quoredit/quoredit.dat"),
              std::vector<uint8_t>(std::istreambuf_iterator<char>(built), {}));
    for (const char* program : {"quortool", "quoredit"}) {
        // Running from the tree root makes version.txt land where tree.Read("version.txt") finds
        // it.
        command =
            "cd '" + tree.root + "' && '" + prefix + "/bin/" + program + "' --version >version.txt";
        ASSERT_EQ(std::system(command.c_str()), 0) << program;
        std::vector<uint8_t> out = tree.Read("version.txt");
        EXPECT_EQ(std::string(out.begin(), out.end()),
                  std::string(program) + " " + QUOREDIT_VERSION + "\n");
    }
    command = "'" + prefix + "/bin/quoredit' --level x >/dev/null 2>&1";
    int raw = std::system(command.c_str());
    // A run ended by a signal maps to -1, so it cannot pass as exit status 2.
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2) << "an unknown option is refused";
}

// Three exit screens tell the copies apart: the last 3680 bytes of each file.
TEST(InstalledDataFile, StartUpDirectoryFirstThenTheInstalledCopyThenTheBuiltInOne) {
    TempTree tree;
    tree.Dir("start");
    tree.Dir("share");
    // At 4000 bytes each copy is longer than the 3680-byte exit screen, so the screen's first and
    // last bytes are both the copy's fill letter.
    std::vector<uint8_t> startCopy(4000, 'S'), installedCopy(4000, 'I');
    DosHostInit();
    // Mapping D: to the tree root makes the DOS paths below resolve inside the temporary tree.
    DosMapDrive('D', tree.root);
    DataFile.DataFileDirectory = "D:\\START\\";
    DataFile.InstalledDataFilePath = "D:\\SHARE\\QUOREDIT.DAT";
    uint8_t screen[3680];

    struct Case {
        bool inStart, installed;
        uint8_t expected; // 0: the built-in copy
    };
    for (const Case k : {Case{true, true, 'S'}, Case{false, true, 'I'}, Case{false, false, 0}}) {
        // Both copies are removed before each case so a file from the previous case cannot decide
        // this one.
        std::filesystem::remove(tree.Path("start/quoredit.dat"));
        std::filesystem::remove(tree.Path("share/quoredit.dat"));
        if (k.inStart) tree.File("start/quoredit.dat", startCopy);
        if (k.installed) tree.File("share/quoredit.dat", installedCopy);
        ReadExitScreen(screen);
        if (k.expected != 0) {
            EXPECT_EQ(screen[0], k.expected);
            EXPECT_EQ(screen[3679], k.expected);
        } else {
            // With neither file present, the screen must equal the last 3680 bytes of the embedded
            // data.
            EXPECT_EQ(std::memcmp(screen, EmbeddedDataFile + EmbeddedDataFileSize - 3680, 3680), 0);
        }
    }
    // Clearing the installed path and calling DosHostInit again keeps this test's setup from
    // reaching the tests that follow.
    DataFile.InstalledDataFilePath.clear();
    DosHostInit();
}

} // namespace
