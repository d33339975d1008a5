// The host DOS layer: DOS paths resolved on the host, per-drive current directories,
// directory searches with wildcards and attribute masks, and the file functions.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/dos_host.h"
#include "platform/host_calls.h"
#include "platform/platform.h"
#include "temp_tree.h"

class DosHostTest : public ::testing::Test {
  protected:
    TempTree tree;
    void SetUp() override {
        DosHostInit();
        DosMapDrive('D', tree.root);
    }
    void TearDown() override { DosHostInit(); }

    std::string Cwd(int drive) {
        char buf[256];
        std::memset(buf, 0x55, sizeof(buf));
        if (!DosGetCurrentDirectory(drive, buf, sizeof(buf))) return "<fail>";
        return buf;
    }
};

TEST_F(DosHostTest, ResolvesDosPathsWithoutRegardToCase) {
    tree.Dir("Levels/sub");
    tree.File("Levels/Level01.zt1");
    tree.Dir("both");
    tree.File("both/AB");
    tree.File("both/ab");
    tree.File("both/aB");
    struct Case {
        const char* dos;
        std::string host;
    } cases[] = {
        {"D:\\LEVELS\\LEVEL01.ZT1", tree.Path("Levels/Level01.zt1")},
        {"d:\\levels\\level01.zt1", tree.Path("Levels/Level01.zt1")},
        {"D:/Levels/level01.ZT1", tree.Path("Levels/Level01.zt1")},
        {"D:\\levels\\New.zt1", tree.Path("Levels/New.zt1")},          // kept as typed
        {"D:\\both\\ab", tree.Path("both/ab")},                        // exact match first
        {"D:\\both\\Ab", tree.Path("both/AB")},                        // else first in byte order
        {"D:LEVELS\\SUB", tree.Path("Levels/sub")},                    // relative to D's root
        {"D:\\levels\\..\\..\\..\\both\\.\\AB", tree.Path("both/AB")}, // root is its own parent
        {"D:\\", tree.root},
        {"Q:\\X", ""}, // no such drive
        {"1:\\X", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DosPathToHost(c.dos), c.host) << c.dos;
}

// A host path given from outside (the command line, a drop, the recent files) is named on the
// drive whose root holds it most closely, and resolves back to the same file.
TEST_F(DosHostTest, AHostPathIsNamedOnTheDeepestDriveThatHoldsIt) {
    tree.Dir("Levels/Deep");
    tree.File("Levels/Deep/A.zt1");
    DosMapDrive('E', tree.Path("Levels"));
    struct Case {
        std::string host;
        const char* dos;
    } cases[] = {
        {tree.Path("Levels/Deep/A.zt1"), "E:\\Deep\\A.zt1"},
        {tree.Path("Levels/Deep/new.zt1"), "E:\\Deep\\new.zt1"},
        {tree.Path("Levels/./Deep/../Deep/A.zt1"), "E:\\Deep\\A.zt1"},
        {tree.Path("other.zt1"), "D:\\other.zt1"},
        {tree.Path("Levels"), "D:\\Levels"},
        {"/usr/share", "C:\\usr\\share"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        EXPECT_EQ(HostToDriveDosPath(c.host), c.dos);
    }
    EXPECT_EQ(DosPathToHost(HostToDriveDosPath(tree.Path("Levels/Deep/A.zt1"))),
              tree.Path("Levels/Deep/A.zt1"));
    // With C: mapped elsewhere, as a replay maps it, a path on no drive has no DOS name.
    DosMapDrive('C', tree.Path("Levels/Deep"));
    EXPECT_EQ(HostToDriveDosPath("/usr/share"), "");
    EXPECT_EQ(HostToDriveDosPath(tree.Path("Levels/Deep/A.zt1")), "C:\\A.zt1");
}

TEST_F(DosHostTest, EachDriveKeepsItsOwnCurrentDirectory) {
    TempTree other;
    DosMapDrive('e', other.root);
    tree.Dir("Games/Levels");
    other.Dir("work");
    ASSERT_EQ(DosCurrentDrive(), 2);

    // A change with a drive letter moves that drive only; the current drive stays C.
    EXPECT_EQ(DosChangeDirectory("d:\\games"), 1);
    EXPECT_EQ(DosCurrentDrive(), 2);
    EXPECT_EQ(Cwd(4), "GAMES");
    EXPECT_EQ(Cwd(5), "");
    EXPECT_EQ(DosChangeDirectory("E:WORK"), 1);
    EXPECT_EQ(Cwd(5), "WORK");

    DosSelectDrive(3);
    EXPECT_EQ(DosCurrentDrive(), 3);
    EXPECT_EQ(Cwd(0), "GAMES");
    EXPECT_EQ(DosChangeDirectory("levels"), 1); // relative to D:\GAMES
    EXPECT_EQ(Cwd(0), "GAMES\\LEVELS");
    EXPECT_EQ(DosPathToHost("x.zt1"), tree.Path("Games/Levels/x.zt1"));
    EXPECT_EQ(DosPathToHost("E:y.zt1"), other.Path("work/y.zt1"));
    EXPECT_EQ(DosChangeDirectory(".."), 1);
    EXPECT_EQ(Cwd(0), "GAMES");

    // Failed changes leave everything as it was.
    EXPECT_EQ(DosChangeDirectory("D:\\NOPE"), 0);
    EXPECT_EQ(DosChangeDirectory("Q:\\"), 0);
    EXPECT_EQ(DosChangeDirectory(""), 0);
    tree.File("Games/plain.txt");
    EXPECT_EQ(DosChangeDirectory("plain.txt"), 0);
    EXPECT_EQ(Cwd(0), "GAMES");
    EXPECT_EQ(Cwd(5), "WORK");

    // Selecting a drive that does not exist changes nothing.
    DosSelectDrive(16);
    DosSelectDrive(-1);
    DosSelectDrive(26);
    EXPECT_EQ(DosCurrentDrive(), 3);
    EXPECT_EQ(Cwd(17), "<fail>");
    EXPECT_EQ(DosDriveValid('d'), 1);
    EXPECT_EQ(DosDriveValid('E'), 1);
    EXPECT_EQ(DosDriveValid('C'), 1);
    EXPECT_EQ(DosDriveValid('B'), 0);
    EXPECT_EQ(DosDriveValid('?'), 0);
}

TEST_F(DosHostTest, ARelativeDriveDirectoryIsFixedWhenMapped) {
    tree.Dir("rel");
    char host[4096];
    ASSERT_NE(getcwd(host, sizeof(host)), nullptr);
    ASSERT_EQ(chdir(tree.root.c_str()), 0);
    DosMapDrive('R', "rel");
    ASSERT_EQ(chdir(host), 0);
    EXPECT_EQ(DosPathToHost("R:\\X.ZT1"), tree.Path("rel/X.ZT1"));
}

TEST_F(DosHostTest, DeepDirectoriesNeedABufferTheyFitIn) {
    std::string deep = "aaaaaaaaaaaaaaaaaaaa/bbbbbbbbbbbbbbbbbbbb/cccccccccccccccccccc/dddddddddd";
    tree.Dir(deep);
    ASSERT_EQ(DosChangeDirectory("D:\\" + deep), 1);
    char small[64];
    EXPECT_EQ(DosGetCurrentDirectory(4, small, sizeof(small)), 0);
    EXPECT_EQ(Cwd(4),
              "AAAAAAAAAAAAAAAAAAAA\\BBBBBBBBBBBBBBBBBBBB\\CCCCCCCCCCCCCCCCCCCC\\DDDDDDDDDD");
}

// The DOS text of a directory the layer has shown stands for that real directory, even where
// another one reads alike (case) and after the current directory has moved on. Between two
// shown directories of one text, the current one wins, and while the current directory is
// elsewhere, the one shown last. Each step changes directory (unless "") and then resolves.
TEST_F(DosHostTest, ADirectoryShownKeepsItsRealNames) {
    tree.Dir("case/levels");
    tree.Dir("case/LEVELS");
    ASSERT_EQ(DosChangeDirectory("D:\\case\\levels"), 1);
    EXPECT_EQ(Cwd(4), "CASE\\LEVELS");
    struct Step {
        const char* change;
        const char* dos;
        std::string host;
    } steps[] = {
        {"", "D:\\CASE\\LEVELS\\MINE.ZT1", tree.Path("case/levels/MINE.ZT1")},
        {"D:\\", "D:\\CASE\\LEVELS\\MINE.ZT1", tree.Path("case/levels/MINE.ZT1")},
        {"", "d:/case/levels/../levels/x", tree.Path("case/levels/x")},
        {"D:\\case\\LEVELS", "D:\\CASE\\LEVELS\\MINE.ZT1", tree.Path("case/LEVELS/MINE.ZT1")},
        // Both shown, the current directory elsewhere: the one shown last, either way round.
        {"D:\\", "D:\\CASE\\LEVELS\\MINE.ZT1", tree.Path("case/LEVELS/MINE.ZT1")},
        {"D:\\case\\levels", "D:\\CASE\\LEVELS\\MINE.ZT1", tree.Path("case/levels/MINE.ZT1")},
        {"D:\\case", "D:\\CASE\\LEVELS\\MINE.ZT1", tree.Path("case/levels/MINE.ZT1")},
        // A path relative to the current directory is resolved name by name, exact first.
        {"", "D:LEVELS\\MINE.ZT1", tree.Path("case/LEVELS/MINE.ZT1")},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.change) + " then " + s.dos);
        if (*s.change != '\0') {
            ASSERT_EQ(DosChangeDirectory(s.change), 1);
        }
        EXPECT_EQ(DosPathToHost(s.dos), s.host);
    }
    EXPECT_EQ(Cwd(4), "CASE");
    // A longer text than any shown is resolved name by name below the shown part.
    ASSERT_EQ(DosChangeDirectory("D:\\case\\LEVELS"), 1);
    tree.Dir("case/LEVELS/Sub");
    EXPECT_EQ(DosPathToHost("D:\\CASE\\LEVELS\\SUB\\A"), tree.Path("case/LEVELS/Sub/A"));
}

TEST_F(DosHostTest, InitMakesTheWorkingDirectoryCurrentOnC) {
    char host[4096];
    ASSERT_NE(getcwd(host, sizeof(host)), nullptr);
    DosHostInit();
    EXPECT_EQ(DosCurrentDrive(), 2);
    std::string expected = host + 1; // without the leading slash
    for (char& ch : expected) {
        if (ch == '/') ch = '\\';
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
    }
    EXPECT_EQ(Cwd(0), expected);
    EXPECT_EQ(DosDriveValid('D'), 0) << "init forgets mapped drives";
}

TEST_F(DosHostTest, HostPathsBecomePathsOnC) {
    char host[4096];
    ASSERT_NE(getcwd(host, sizeof(host)), nullptr);
    EXPECT_EQ(HostToDosPath("/home/ann/levels/a.zt1"), "C:\\home\\ann\\levels\\a.zt1");
    EXPECT_EQ(HostToDosPath("/home//ann/./x/../b.zt1"), "C:\\home\\ann\\b.zt1");
    EXPECT_EQ(HostToDosPath("/"), "C:\\");
    std::string rel = HostToDosPath("sub/c.zt1");
    EXPECT_EQ(DosPathToHost(rel), std::string(host) + "/sub/c.zt1");
    tree.File("MiXed.zt1");
    EXPECT_EQ(DosPathToHost(HostToDosPath(tree.Path("MiXed.zt1"))), tree.Path("MiXed.zt1"));
}

// Every entry a search reports, as "NAME attr".
static std::vector<std::string> SearchAll(const std::string& pattern, int attr) {
    std::vector<std::string> found;
    uint8_t buffer[128];
    for (int ok = DosFindFirst(pattern.c_str(), attr, buffer); ok; ok = DosFindNext(buffer)) {
        found.push_back(std::string(reinterpret_cast<char*>(buffer + 30)) + " " +
                        std::to_string(buffer[21]));
    }
    return found;
}

TEST_F(DosHostTest, SearchesFollowDosWildcardsAndAttributeMasks) {
    tree.Dir("a/SubDir");
    tree.Dir("a/dir.ext");
    tree.Dir("a/.hiddendir");
    tree.File("a/LEVEL01.ZT1", {1, 2, 3});
    tree.File("a/level02.Zt1");
    tree.File("a/notes.txt");
    tree.File("a/README");
    tree.File("a/.hidden.zt1");
    tree.File("a/" + std::string(94, 'x') + ".zt1"); // does not fit the search buffer
    tree.File("a/twelve12.zt1");                     // exactly twelve characters: fits
    ASSERT_EQ(mkfifo(tree.Path("a/pipe.zt1").c_str(), 0644), 0);
    ASSERT_EQ(symlink(tree.Path("a/notes.txt").c_str(), tree.Path("a/link.txt").c_str()), 0);
    ASSERT_EQ(symlink("/nonexistent/x", tree.Path("a/broken.txt").c_str()), 0);

    using V = std::vector<std::string>;
    struct Case {
        const char* pattern;
        int attr;
        V expected;
    } cases[] = {
        {"D:\\A\\*.*",
         0,
         {"LEVEL01.ZT1 32", "LEVEL02.ZT1 32", "LINK.TXT 32", "NOTES.TXT 32", "README 32",
          "TWELVE12.ZT1 32"}},
        {"d:\\a\\*.*",
         16,
         {"DIR.EXT 16", "LEVEL01.ZT1 32", "LEVEL02.ZT1 32", "LINK.TXT 32", "NOTES.TXT 32",
          "README 32", "SUBDIR 16", "TWELVE12.ZT1 32"}},
        {"D:\\A\\*.zt1", 0, {"LEVEL01.ZT1 32", "LEVEL02.ZT1 32", "TWELVE12.ZT1 32"}},
        {"D:\\A\\*.ZT1", 16, {"LEVEL01.ZT1 32", "LEVEL02.ZT1 32", "TWELVE12.ZT1 32"}},
        {"D:\\A\\level0?.zt1", 0, {"LEVEL01.ZT1 32", "LEVEL02.ZT1 32"}},
        {"D:\\A\\LEVEL01?.ZT?", 0, {"LEVEL01.ZT1 32"}}, // "?" also matches the padding
        {"D:\\A\\L*X.*", 0, {"LEVEL01.ZT1 32", "LEVEL02.ZT1 32", "LINK.TXT 32"}},
        {"D:\\A\\*.", 16, {"README 32", "SUBDIR 16"}},
        {"D:\\A\\*", 0, {"README 32"}},
        {"D:\\A\\level01.zt1", 0, {"LEVEL01.ZT1 32"}},
        {"D:\\A\\subdir", 0, {}},
        {"D:\\A\\subdir", 16, {"SUBDIR 16"}},
        {"D:\\A\\pipe.zt1", 16, {}},
        {"D:\\A\\.hidden.zt1", 0, {}},
        {"D:\\A\\nothing.*", 16, {}},
        {"D:\\NOWHERE\\*.*", 16, {}},
        {"Q:\\*.*", 16, {}},
        {"D:\\A\\", 16, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SearchAll(c.pattern, c.attr), c.expected) << c.pattern;

    // A long host name is reported whole while it and its terminating zero fit the buffer.
    tree.Dir("b");
    tree.File("b/a_long_level_name.zt1");
    tree.File("b/" + std::string(93, 'y') + ".zt1");
    EXPECT_EQ(SearchAll("D:\\B\\*.zt1", 0),
              (V{"A_LONG_LEVEL_NAME.ZT1 32", std::string(93, 'Y') + ".ZT1 32"}));

    // A search without a directory looks in the current directory of the drive it names.
    ASSERT_EQ(DosChangeDirectory("D:\\A"), 1);
    EXPECT_EQ(SearchAll("D:*.txt", 0), (V{"LINK.TXT 32", "NOTES.TXT 32"}));
    DosSelectDrive(3);
    EXPECT_EQ(SearchAll("readme", 0), (V{"README 32"}));
}

TEST_F(DosHostTest, SearchBufferIsLaidOutAsDosLaysItOut) {
    tree.File("ABCDEFGH.ZT1", std::vector<uint8_t>(300, 7));
    uint8_t buffer[128];
    std::memset(buffer, 0xAA, sizeof(buffer));
    ASSERT_EQ(DosFindFirst("D:\\*.*", 0, buffer), 1);
    EXPECT_EQ(buffer[21], 32);
    EXPECT_EQ(buffer[26] | buffer[27] << 8 | buffer[28] << 16 | buffer[29] << 24, 300);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer + 30)), "ABCDEFGH.ZT1");
    EXPECT_EQ(buffer[42], 0);
    for (int i = 43; i < 128; i++)
        ASSERT_EQ(buffer[i], 0xAA) << "byte " << i;
    EXPECT_EQ(DosFindNext(buffer), 0);

    // A buffer of an older search finds nothing once a new search has started.
    tree.File("second.zt1");
    uint8_t old[128];
    ASSERT_EQ(DosFindFirst("D:\\*.*", 0, old), 1);
    ASSERT_EQ(DosFindFirst("D:\\*.*", 0, buffer), 1);
    EXPECT_EQ(DosFindNext(old), 0);
    EXPECT_EQ(DosFindNext(buffer), 1);
}

TEST_F(DosHostTest, FilesReadWriteSeekAndReportTheirLength) {
    int h = PlatformOpenFile("D:\\DATA.BIN", kFileWrite);
    ASSERT_GE(h, 0);
    const uint8_t bytes[] = {1, 2, 3, 4, 5};
    EXPECT_EQ(PlatformWriteFile(h, bytes, 5), 1);
    EXPECT_EQ(PlatformCloseFile(h), 1);
    EXPECT_EQ(tree.Read("DATA.BIN"), std::vector<uint8_t>(bytes, bytes + 5));

    h = PlatformOpenFile("d:\\data.bin", kFileRead);
    ASSERT_GE(h, 0);
    EXPECT_EQ(PlatformFileLength(h), 5);
    EXPECT_EQ(PlatformSeekFile(h, 3), 1);
    uint8_t got[6];
    std::memset(got, 0xEE, sizeof(got));
    EXPECT_EQ(PlatformReadFile(h, got, 6), 2);
    EXPECT_EQ(got[0], 4);
    EXPECT_EQ(got[1], 5);
    for (int i = 2; i < 6; i++)
        EXPECT_EQ(got[i], 0) << "past the end reads as zero";
    EXPECT_EQ(PlatformReadFile(h, got, 2), 0);
    EXPECT_EQ(PlatformWriteFile(h, bytes, 1), 0) << "read handles do not write";
    EXPECT_EQ(PlatformCloseFile(h), 1);
    EXPECT_EQ(PlatformCloseFile(h), 0) << "a closed handle is gone";

    // Opening for writing empties an existing file.
    h = PlatformOpenFile("D:\\DATA.BIN", kFileWrite);
    ASSERT_GE(h, 0);
    EXPECT_EQ(PlatformWriteFile(h, bytes, 2), 1);
    EXPECT_EQ(PlatformCloseFile(h), 1);
    EXPECT_EQ(tree.Read("DATA.BIN").size(), 2u);
}

TEST_F(DosHostTest, OnlyRegularFilesAreOpenedReplacedOrDeleted) {
    tree.Dir("dir");
    ASSERT_EQ(mkfifo(tree.Path("pipe").c_str(), 0644), 0);
    for (const char* path : {"D:\\PIPE", "D:\\DIR", "D:\\NOWHERE\\X.ZT1", "Q:\\X.ZT1"}) {
        EXPECT_EQ(PlatformOpenFile(path, kFileRead), -1) << path;
        EXPECT_EQ(PlatformOpenFile(path, kFileWrite), -1) << path;
        EXPECT_EQ(PlatformDeleteFile(path), 0) << path;
    }
    EXPECT_EQ(PlatformOpenFile("/dev/null", kFileRead), -1);
    EXPECT_EQ(PlatformOpenFile("D:\\MISSING", kFileRead), -1);

    tree.Text("new", "new");
    EXPECT_EQ(PlatformRenameFile("D:\\NEW", "D:\\PIPE"), 0);
    EXPECT_EQ(PlatformRenameFile("D:\\NEW", "D:\\DIR"), 0);
    EXPECT_TRUE(tree.Exists("new"));

    tree.Text("old", "old content");
    ASSERT_EQ(chmod(tree.Path("old").c_str(), 0640), 0);
    EXPECT_EQ(PlatformRenameFile("D:\\NEW", "D:\\OLD"), 1);
    EXPECT_FALSE(tree.Exists("new"));
    std::vector<uint8_t> now = tree.Read("old");
    EXPECT_EQ(std::string(now.begin(), now.end()), "new");
    struct stat st;
    ASSERT_EQ(stat(tree.Path("old").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the replaced file keeps its permissions";

    EXPECT_EQ(PlatformDeleteFile("D:\\OLD"), 1);
    EXPECT_FALSE(tree.Exists("old"));
    EXPECT_EQ(PlatformDeleteFile("D:\\OLD"), 0);
}

// The failure a save's look at its target gets in these tests: what a failing disk gives.
static int FailingStat(const char*, struct stat*) {
    errno = EIO;
    return -1;
}

// A save whose look at the file it replaces fails for any reason but "no such file" stops:
// taking the file for absent would give a private level the permissions of a new file. Both
// the editor's saves (DOS paths) and the tools' (host paths) go through this.
TEST_F(DosHostTest, ASaveStopsWhenItCannotLookAtTheFileItReplaces) {
    const std::vector<uint8_t> old = {1, 2, 3};
    const char data[] = "new";
    struct Case {
        const char* what;
        int (*save)(const std::string& hostPath, const char* data);
    } cases[] = {
        {"editor", [](const std::string& p,
                      const char* d) { return PlatformSaveFile(HostToDosPath(p), d, 3); }},
        {"tool", [](const std::string& p, const char* d) { return HostSaveFile(p, d, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tree.File("private.zt1", old);
        ASSERT_EQ(chmod(tree.Path("private.zt1").c_str(), 0600), 0);
        int (*const healthy)(const char*, struct stat*) = HostSaveStat;
        HostSaveStat = FailingStat;
        const int failed = c.save(tree.Path("private.zt1"), data);
        const int fresh = c.save(tree.Path("fresh.zt1"), data);
        HostSaveStat = healthy;
        EXPECT_EQ(failed, 0);
        EXPECT_EQ(fresh, 0) << "nor is a file that may or may not be there created";
        EXPECT_EQ(tree.Read("private.zt1"), old);
        struct stat st;
        ASSERT_EQ(stat(tree.Path("private.zt1").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        EXPECT_EQ(tree.List(), std::vector<std::string>{"private.zt1"});
        // With the disk well again the same save succeeds and keeps the permissions.
        ASSERT_EQ(c.save(tree.Path("private.zt1"), data), 1);
        ASSERT_EQ(stat(tree.Path("private.zt1").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        // A path through a file as though it were a folder is no place to save either.
        EXPECT_EQ(c.save(tree.Path("private.zt1/x.zt1"), data), 0);
    }
}

// Every name the directory holds can be saved under, however little room it leaves for the
// temporary file's own additions; names that share their first 200 bytes stay apart.
TEST_F(DosHostTest, LongNamesAreSavedAsWellAsShortOnes) {
    const long longest = pathconf(tree.root.c_str(), _PC_NAME_MAX);
    ASSERT_GE(longest, 255);
    std::vector<std::string> names;
    for (size_t length : {size_t(1), size_t(200), size_t(230), size_t(254), size_t(255)})
        names.push_back(std::string(length - 1, 'n') + "x");
    // A name of two-byte characters, so that a cut would fall inside one.
    std::string accents;
    while (accents.size() + 2 <= 255)
        accents += "\xC3\xA9";
    names.push_back(accents);
    names.push_back(std::string(255, 'n'));
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        const std::string content = "content of " + std::to_string(name.size());
        EXPECT_EQ(HostSaveFile(tree.Path(name), content.data(), int32_t(content.size())), 1);
        const std::vector<uint8_t> back = tree.Read(name);
        EXPECT_EQ(std::string(back.begin(), back.end()), content);
        // Saved again, now over the file that is there.
        EXPECT_EQ(HostSaveFile(tree.Path(name), "again", 5), 1);
        EXPECT_EQ(tree.Read(name).size(), 5u);
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(tree.List(), names) << "no temporary file is left";
    // One byte more than the directory holds is no name, for the file or its temporary.
    EXPECT_EQ(HostSaveFile(tree.Path(std::string(size_t(longest) + 1, 'n')), "x", 1), 0);
    EXPECT_EQ(tree.List(), names);
}

// The program's own files (recovery copies) belong to exactly one name: never matched in
// other case, never reached through a symbolic link, whether written, looked at, read, moved
// or removed. A link at the name is replaced itself; what it points at stays as it was.
TEST_F(DosHostTest, OwnFilesAreNamedExactlyAndNeverFollowLinks) {
    const std::vector<uint8_t> precious = {7, 7, 7};
    tree.File("precious.zt1", precious);
    tree.File(".Mine.zt1.recover", {1});
    ASSERT_EQ(symlink("precious.zt1", tree.Path(".link.recover").c_str()), 0);
    ASSERT_EQ(symlink("precious.zt1", tree.Path(".other.recover").c_str()), 0);

    // Looked at and read: only the regular file at exactly that name.
    EXPECT_GT(PlatformOwnFileTime("D:\\.Mine.zt1.recover"), 0);
    EXPECT_EQ(PlatformOwnFileTime("D:\\.mine.zt1.recover"), -1) << "other case";
    EXPECT_EQ(PlatformOwnFileTime("D:\\.link.recover"), -1) << "a link is no file of ours";
    EXPECT_GT(PlatformFileTime("D:\\.link.recover"), 0) << "while a user's file follows it";
    EXPECT_EQ(PlatformOpenFile("D:\\.mine.zt1.recover", kFileReadOwn), -1);
    EXPECT_EQ(PlatformOpenFile("D:\\.link.recover", kFileReadOwn), -1);
    const int h = PlatformOpenFile("D:\\.Mine.zt1.recover", kFileReadOwn);
    ASSERT_GE(h, 0);
    EXPECT_EQ(PlatformCloseFile(h), 1);

    // Written: a new file beside the one in other case, and over the link, never through it.
    ASSERT_EQ(PlatformSaveOwnFile("D:\\.mine.zt1.recover", "abc", 3), 1);
    EXPECT_EQ(tree.Read(".Mine.zt1.recover"), std::vector<uint8_t>{1});
    EXPECT_EQ(tree.Read(".mine.zt1.recover"), (std::vector<uint8_t>{'a', 'b', 'c'}));
    ASSERT_EQ(PlatformSaveOwnFile("D:\\.link.recover", "new", 3), 1);
    EXPECT_EQ(tree.Read("precious.zt1"), precious);
    struct stat st;
    ASSERT_EQ(lstat(tree.Path(".link.recover").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "a copy is its owner's only";
    tree.Dir(".dir.recover");
    EXPECT_EQ(PlatformSaveOwnFile("D:\\.dir.recover", "x", 1), 0);

    // Moved aside and removed: by exact name; a link is removed itself.
    EXPECT_EQ(PlatformRenameOwnFile("D:\\.MINE.ZT1.RECOVER", "D:\\.aside"), 0);
    EXPECT_EQ(PlatformRenameOwnFile("D:\\.other.recover", "D:\\.aside"), 0) << "not a file";
    EXPECT_EQ(PlatformRenameOwnFile("D:\\.mine.zt1.recover", "D:\\.aside"), 1);
    EXPECT_EQ(tree.Read(".aside"), (std::vector<uint8_t>{'a', 'b', 'c'}));
    EXPECT_EQ(PlatformDeleteOwnFile("D:\\.MINE.ZT1.RECOVER"), 0);
    EXPECT_TRUE(tree.Exists(".Mine.zt1.recover"));
    EXPECT_EQ(PlatformDeleteOwnFile("D:\\.other.recover"), 1);
    EXPECT_EQ(tree.Read("precious.zt1"), precious);
    EXPECT_EQ(PlatformDeleteOwnFile("D:\\.dir.recover"), 0);

    // The name a level's copy is named after: the file the path reaches, in its real case.
    tree.File("Level.zt1");
    EXPECT_EQ(PlatformHostName("D:\\LEVEL.ZT1"), "Level.zt1");
    EXPECT_EQ(PlatformHostName("D:\\NEW.ZT1"), "NEW.ZT1");
}

// A process number that is not running: a child that has ended and been waited for.
static long EndedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return static_cast<long>(child);
}

// A save removes the temporary files that saves of a killed program left in its directory:
// those named exactly as a save names them, regular files of this user, whose process has
// ended and which are older than the saving process. Nothing else is touched.
TEST_F(DosHostTest, ASaveRemovesTheTemporaryFilesOfKilledSaves) {
    const std::string dead = std::to_string(EndedProcess());
    const std::string alive = std::to_string(getpid());
    struct Case {
        std::string name;
        bool removed;
        int kind = 0; // 0 = file, 1 = directory, 2 = symbolic link, 3 = changed just now
    } cases[] = {
        {".mine.zt1." + dead + "-1-1a2b.tmp", true},
        {"..mine.zt1.recover." + dead + "-12-0.tmp", true},
        {"..untitled.zt3.recover." + dead + "-3-ff.tmp", true},
        {"." + dead + "-1-1a.tmp", false}, // no name part
        {".mine.zt1." + alive + "-1-1a2b.tmp", false},
        {".mine.zt1.1-1-1a2b.tmp", false}, // process 1 runs
        {".dir.zt1." + dead + "-1-1a2b.tmp", false, 1},
        {".link.zt1." + dead + "-1-1a2b.tmp", false, 2},
        {".new.zt1." + dead + "-1-1a2b.tmp", false, 3},
        {"mine.zt1." + dead + "-1-1a2b.tmp", false},
        {".mine.zt1." + dead + "-1-1a2b.tmp~", false},
        {".mine.zt1." + dead + "-1-1A2B.tmp", false},
        {".mine.zt1.0" + dead + "-1-1a2b.tmp", false},
        {".mine.zt1." + dead + "-01-1a2b.tmp", false},
        {".mine.zt1." + dead + "-1-01a2b.tmp", false},
        {".mine.zt1." + dead + "-1.tmp", false},
        {".mine.zt1." + dead + "-1-1a-2.tmp", false},
        {".mine.zt1." + dead + "--1a2b.tmp", false},
        {".mine.zt1.x" + dead + "-1-1a2b.tmp", false},
    };
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const Case& c : cases) {
        if (c.kind == 1)
            tree.Dir(c.name);
        else if (c.kind == 2)
            ASSERT_EQ(symlink("keep.zt1", tree.Path(c.name).c_str()), 0);
        else
            tree.Text(c.name, "left");
        if (c.kind == 0 || c.kind == 1)
            std::filesystem::last_write_time(tree.Path(c.name), hourAgo);
    }
    tree.Text("keep.zt1", "keep");
    ASSERT_EQ(HostSaveFile(tree.Path("mine.zt1"), "new", 3), 1);
    for (const Case& c : cases)
        EXPECT_EQ(tree.Exists(c.name), !c.removed) << c.name;
    EXPECT_EQ(tree.Read("keep.zt1"), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));
}

// Failures the file calls meet on a failing disk: a read that fails is no end of the file,
// and a name that cannot be looked at is not taken for absent (which would send a path in
// other case to another file).
TEST_F(DosHostTest, AFailedReadOrLookIsNotTakenForTheEndOrForNothing) {
    tree.Text("data.bin", "0123456789");
    int h = PlatformOpenFile("D:\\DATA.BIN", kFileRead);
    ASSERT_GE(h, 0);
    char buffer[4];
    HostFailCall(1, "");
    EXPECT_EQ(PlatformReadFile(h, buffer, 4), 0);
    EXPECT_EQ(PlatformCloseFile(h), 0) << "the close reports the failed read";
    h = PlatformOpenFile("D:\\DATA.BIN", kFileRead);
    ASSERT_GE(h, 0);
    EXPECT_EQ(PlatformReadFile(h, buffer, 4), 4);
    EXPECT_EQ(PlatformReadFile(h, buffer, 4), 4);
    EXPECT_EQ(PlatformReadFile(h, buffer, 4), 2);
    EXPECT_EQ(PlatformCloseFile(h), 1) << "the end of the file is no failure";

    tree.Text("Mine.zt1", "other");
    tree.Text("mine.zt1", "this");
    HostFailCall(1, "");
    EXPECT_EQ(DosPathToHost("D:\\mine.zt1"), tree.Path("mine.zt1"));
    HostFailCall(0, "");
}
