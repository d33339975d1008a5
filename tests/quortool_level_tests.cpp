// quortool dump, build and info, run as the real program on small files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "temp_tree.h"

struct RunResult {
    int status;
    std::string out, err;
};

class QuortoolLevelTest : public ::testing::Test {
  protected:
    TempTree tree;

    // Runs quortool in the tree with stdout going to `stdoutPath` (a file of the tree, or a
    // device).
    RunResult Run(const std::string& args, const std::string& stdoutPath = "out.txt") {
        std::string command = std::string("cd '") + tree.root + "' && '" QUORTOOL "' " + args +
                              " >'" + stdoutPath + "' 2>err.txt";
        int raw = std::system(command.c_str());
        RunResult r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::vector<uint8_t> out = tree.Read("out.txt"), err = tree.Read("err.txt");
        r.out.assign(out.begin(), out.end());
        r.err.assign(err.begin(), err.end());
        return r;
    }
};

static uint16_t WordAt(const std::vector<uint8_t>& b, size_t offset) {
    return static_cast<uint16_t>(b[offset] | b[offset + 1] << 8);
}

TEST_F(QuortoolLevelTest, BuildWritesWhatDumpReadsBack) {
    nlohmann::json level = {{"width", 23}, {"height", 5}};
    nlohmann::json tiles = nlohmann::json::array(), sprites = nlohmann::json::array();
    const int values[] = {144, -32768, 65535, 65278, 32767, 0, -1};
    for (int row = 0; row < 5; row++) {
        nlohmann::json t = nlohmann::json::array(), s = nlohmann::json::array();
        for (int col = 0; col < 23; col++) {
            t.push_back(values[(row * 23 + col) % 7]);
            s.push_back(row == 4 && col == 22 ? 7 : 0);
        }
        tiles.push_back(t);
        sprites.push_back(s);
    }
    level["tiles"] = tiles;
    level["sprites"] = sprites;
    tree.Text("in.json", level.dump());

    RunResult build = Run("build in.json level01.zt1");
    ASSERT_EQ(build.status, 0) << build.err;
    std::vector<uint8_t> file = tree.Read("level01.zt1");
    // 115 cells, padded to 120, and two cells of value 0xFEFE each stored as a run of one.
    size_t fefeCount = 0;
    for (int i = 0; i < 115; i++)
        fefeCount += values[i % 7] == 65278;
    ASSERT_EQ(file.size(), 506u + 4 * fefeCount);
    EXPECT_EQ(WordAt(file, 0), 512);
    EXPECT_EQ(WordAt(file, 4), 23);
    EXPECT_EQ(WordAt(file, 6), 5);
    EXPECT_EQ(WordAt(file, 18), 240);

    RunResult dump = Run("dump level01.zt1");
    ASSERT_EQ(dump.status, 0) << dump.err;
    nlohmann::json back = nlohmann::json::parse(dump.out);
    EXPECT_EQ(back["width"], 23);
    EXPECT_EQ(back["height"], 5);
    EXPECT_EQ(back["sprites"], sprites);
    // Words come back as signed 16-bit numbers.
    for (int row = 0; row < 5; row++)
        for (int col = 0; col < 23; col++)
            ASSERT_EQ(back["tiles"][row][col].get<int>(),
                      static_cast<int16_t>(values[(row * 23 + col) % 7]));

    // An absolute path and one through "..": the same file.
    tree.Dir("sub");
    RunResult absolute = Run("dump '" + tree.Path("level01.zt1") + "'");
    EXPECT_EQ(absolute.out, dump.out);
    RunResult relative = Run("dump sub/../level01.zt1");
    EXPECT_EQ(relative.out, dump.out);
}

TEST_F(QuortoolLevelTest, InfoTellsWhetherTheHeaderAgreesWithTheSize) {
    tree.Text("in.json",
              R"({"width": 1, "height": 2, "tiles": [[5], [6]], "sprites": [[0], [0]]})");
    ASSERT_EQ(Run("build in.json good.zt1").status, 0);
    RunResult good = Run("info good.zt1");
    ASSERT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(good.out, "size: 1 x 2 (no cell inside the border)\ncells: 2\nfile length: 58\n"
                        "length field: 64 (agrees)\nplane size field: 16 (agrees)\n");

    std::vector<uint8_t> bad = tree.Read("good.zt1");
    bad[0] = 0x99;
    bad[18] = 0x20;
    bad.resize(40); // ends early: still a level
    tree.File("bad.zt1", bad);
    RunResult off = Run("info bad.zt1");
    ASSERT_EQ(off.status, 0) << off.err;
    EXPECT_EQ(off.out, "size: 1 x 2 (no cell inside the border)\ncells: 2\nfile length: 40\n"
                       "length field: 153 (expected 64 for this size)\n"
                       "plane size field: 32 (expected 16 for this size)\n");

    // A level with an inside: its size as the editor counts it too.
    tree.Text("five.json",
              R"({"width": 5, "height": 6, "tiles": [[1, 1, 1, 1, 1], [1, 1, 1, 1, 1],)"
              R"([1, 1, 1, 1, 1], [1, 1, 1, 1, 1], [1, 1, 1, 1, 1], [1, 1, 1, 1, 1]],)"
              R"("sprites": [[0, 0, 0, 0, 0], [0, 0, 0, 0, 0], [0, 0, 0, 0, 0],)"
              R"([0, 0, 0, 0, 0], [0, 0, 0, 0, 0], [0, 0, 0, 0, 0]]})");
    ASSERT_EQ(Run("build five.json five.zt1").status, 0);
    EXPECT_EQ(Run("info five.zt1").out.substr(0, 40), "size: 5 x 6 (1 x 2 inside the border)\nce");
}

TEST_F(QuortoolLevelTest, BadInputIsOneLineOnStderrAndNoFile) {
    tree.Text("old.zt1", "precious");
    tree.Text("broken.json", R"({"width": 2, "height": 1, "tiles": [[1, 2]], )");
    tree.Text("short.json",
              R"({"width": 2, "height": 2, "tiles": [[1, 2], [3]], "sprites": [[0, 0], [0, 0]]})");
    tree.Text("rows.json",
              R"({"width": 2, "height": 2, "tiles": [[1, 2]], "sprites": [[0, 0], [0, 0]]})");
    tree.Text("high.json", R"({"width": 1, "height": 1, "tiles": [[65536]], "sprites": [[0]]})");
    tree.Text("low.json", R"({"width": 1, "height": 1, "tiles": [[0]], "sprites": [[-32769]]})");
    tree.Text("frac.json", R"({"width": 1, "height": 1, "tiles": [[1.5]], "sprites": [[0]]})");
    tree.Text("text.json", R"({"width": 1, "height": 1, "tiles": [["1"]], "sprites": [[0]]})");
    tree.Text("nosprites.json", R"({"width": 1, "height": 1, "tiles": [[1]]})");
    tree.Text("zero.json", R"({"width": 0, "height": 1, "tiles": [], "sprites": []})");
    tree.Text("big.json", R"({"width": 181, "height": 181, "tiles": [], "sprites": []})");
    tree.Text("array.json", "[1, 2, 3]");
    tree.Text("good.json", R"({"width": 1, "height": 1, "tiles": [[1]], "sprites": [[0]]})");
    // Cells that are no numbers, too big to quote: nested far deeper than any stack allows
    // a walk through them, and a long string. A whole document nested as deep.
    const int deep = 100000;
    tree.Text("deepcell.json", R"({"width": 1, "height": 1, "tiles": [[)" + std::string(deep, '[') +
                                   std::string(deep, ']') + R"(]], "sprites": [[0]]})");
    tree.Text("deepdoc.json", std::string(deep, '[') + std::string(deep, ']'));
    tree.Text("nested.json",
              R"({"width": 1, "height": 1, "tiles": [[0]], "sprites": [[[[[[[7]]]]]]]})");
    tree.Text("longtext.json", R"({"width": 1, "height": 1, "tiles": [[")" +
                                   std::string(100000, 'x') + R"("]], "sprites": [[0]]})");
    tree.Text("notlevel.zt1", std::string("\x10\0\0\0\0\0\x05\0", 8));
    tree.Text("averyverylongname.zt1", "");
    tree.Dir("dir.zt1");

    const char* commands[] = {
        "dump missing.zt1",
        "dump notlevel.zt1",
        "dump dir.zt1",
        "dump averyverylongname.zt1",
        "info missing.zt1",
        "build missing.json old.zt1",
        "build broken.json old.zt1",
        "build short.json old.zt1",
        "build rows.json old.zt1",
        "build high.json old.zt1",
        "build low.json old.zt1",
        "build frac.json old.zt1",
        "build text.json old.zt1",
        "build nosprites.json old.zt1",
        "build zero.json old.zt1",
        "build big.json old.zt1",
        "build array.json old.zt1",
        "build deepcell.json old.zt1",
        "build deepdoc.json old.zt1",
        "build nested.json old.zt1",
        "build longtext.json old.zt1",
        "build good.json nowhere/x.zt1",
        "build good.json dir.zt1",
        "build good.json 'dir.zt1\\old.zt1'",
        "dump 'dir.zt1\\old.zt1'",
    };
    for (const char* c : commands) {
        SCOPED_TRACE(c);
        RunResult r = Run(c);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_LT(r.err.size(), 200u) << r.err.substr(0, 200);
        std::vector<uint8_t> old = tree.Read("old.zt1");
        EXPECT_EQ(std::string(old.begin(), old.end()), "precious");
    }
    EXPECT_FALSE(tree.Exists("nowhere"));
    EXPECT_EQ(tree.List("dir.zt1"), std::vector<std::string>{});
}

TEST_F(QuortoolLevelTest, FilesAreTakenByTheirExactHostNames) {
    const char* level = R"({"width": 1, "height": 1, "tiles": [[5]], "sprites": [[0]]})";
    tree.Text("one.json", level);

    // The editor lists and opens long host names, so quortool reads them too.
    const std::string longName = "a_long_name_for_the_forest_level.zt1";
    ASSERT_EQ(Run("build one.json " + longName).status, 0);
    RunResult dump = Run("dump " + longName);
    ASSERT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(nlohmann::json::parse(dump.out)["tiles"][0][0], 5);

    // A name that exists only in other case is another file on the host: building it must
    // neither overwrite that file nor pretend to have written the one asked for.
    tree.Text("CASE.ZT1", "precious");
    tree.Dir("Sub");
    struct Case {
        const char* target;
    } cases[] = {{"case.zt1"}, {"sub/x.zt1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        RunResult r = Run(std::string("build one.json ") + c.target);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
    std::vector<uint8_t> kept = tree.Read("CASE.ZT1");
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "precious");
    EXPECT_FALSE(tree.Exists("case.zt1"));
    EXPECT_FALSE(tree.Exists("sub"));
    EXPECT_EQ(tree.List("Sub"), std::vector<std::string>{});
}

// A listing that did not reach its reader is a failure, however much of it went out: a full
// disk (/dev/full) gives exit status 2 and one line, for a small level and for one large
// enough to fill the output buffer many times over.
TEST_F(QuortoolLevelTest, OutputThatCannotBeWrittenIsAFailure) {
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
    const char* small = R"({"width": 1, "height": 1, "tiles": [[5]], "sprites": [[0]]})";
    nlohmann::json large = {{"width", 180}, {"height", 180}};
    large["tiles"] = nlohmann::json::array();
    for (int row = 0; row < 180; row++)
        large["tiles"].push_back(std::vector<int>(180, -32768));
    large["sprites"] = large["tiles"];
    tree.Text("small.json", small);
    tree.Text("large.json", large.dump());
    ASSERT_EQ(Run("build small.json small.zt1").status, 0);
    ASSERT_EQ(Run("build large.json large.zt1").status, 0);

    for (const char* c : {"dump small.zt1", "dump large.zt1", "info small.zt1", "--help"}) {
        SCOPED_TRACE(c);
        RunResult r = Run(c, "/dev/full");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err.rfind("quortool: ", 0), 0u) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        // The same command with somewhere to write succeeds.
        EXPECT_EQ(Run(c).status, 0);
    }
}

// Every command answers a path that names no readable regular file with one line on stderr
// and status 2, wherever in its command line the path stands: a folder, a link that leads to
// itself, a FIFO (which must not be waited on), a regular file that exists but cannot be read
// (the process's own memory file reads as an I/O error at its start, even for root), and a file
// larger than any input quortool reads.
TEST_F(QuortoolLevelTest, EveryCommandAnswersABadFileWithOneLine) {
    tree.Text("good.json", R"({"width": 1, "height": 1, "tiles": [[1]], "sprites": [[0]]})");
    ASSERT_EQ(Run("build good.json good.zt1").status, 0);
    tree.Dir("folder");
    ASSERT_EQ(symlink("loop", tree.Path("loop").c_str()), 0);
    ASSERT_EQ(mkfifo(tree.Path("fifo").c_str(), 0644), 0);
    ASSERT_EQ(symlink("/proc/self/mem", tree.Path("unreadable").c_str()), 0);
    tree.File("huge");
    ASSERT_EQ(truncate(tree.Path("huge").c_str(), off_t{65} << 20), 0);

    const std::string data = DATA_FILE;
    const std::string commands[] = {
        "build BAD out.zt1",
        "dump BAD",
        "info BAD",
        "unpack BAD out",
        "unpack '" + data + "' BAD",
        "sheet BAD 0 out.png",
        "render good.zt1 out.png --data BAD",
        "render BAD out.png",
        "export good.zt1 out.tmx --data BAD",
        "import BAD out.zt1",
        "pack BAD out.dat",
    };
    for (const char* bad : {"folder", "loop", "fifo", "unreadable", "huge"}) {
        for (std::string c : commands) {
            c.replace(c.find("BAD"), 3, bad);
            // A folder is a good place to unpack into; anything else is not.
            if (c.rfind("unpack '", 0) == 0 && std::string(bad) == "folder") continue;
            SCOPED_TRACE(c);
            RunResult r = Run(c);
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err.rfind("quortool: ", 0), 0u) << r.err;
            EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
            EXPECT_LT(r.err.size(), 200u) << r.err;
            for (const char* name : {"out.zt1", "out", "out.png", "out.tmx", "out.dat"})
                EXPECT_FALSE(tree.Exists(name)) << name;
        }
    }
}
