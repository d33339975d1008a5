// Where saves go, end to end: the editor started in directories whose DOS form is ambiguous
// or too long, names the browser could not list again, quortool's paths through links, and
// two programs saving one level at the same moment.
#include "e2e_support.h"

#include <sys/stat.h>

#include <set>

#include "level_codec.h"
#include "temp_tree.h"

using namespace e2e;

namespace {

// A level file of W x H cells of `tile`, as the editor writes it (no sprites).
std::string LevelFile(int w, int h, int tile) {
    return levelcodec::FileBytes(levelcodec::FilledLevel(w, h, static_cast<uint16_t>(tile)));
}

class SaveTest : public E2eTest {};

// Started in a directory whose DOS form also names another directory (a sibling differing
// only in case, a name holding a backslash beside the real path it spells) or is too long for
// DOS to show, the editor finds its data file there, opens the levels listed there, and saves
// there and nowhere else.
TEST_F(SaveTest, TheEditorWorksInTheDirectoryItWasStartedIn) {
    std::string deep = "long";
    while (deep.size() < 300)
        deep += "/a_rather_long_directory_name";
    struct Case {
        const char* what;
        std::string start;  // where the editor starts
        std::string decoy;  // another directory with the same DOS form, or ""
        const char* header; // how the browser's header line ends
    } cases[] = {
        {"case", "case/levels", "case/LEVELS", "\\CASE\\LEVELS"},
        {"backslash", "dir\\back", "dir/back", "\\DIR\\BACK"},
        {"long", deep, "", "_LONG_DIRECTORY_NAME"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path start = dir / c.start;
        fs::create_directories(start);
        if (!c.decoy.empty()) fs::create_directories(dir / c.decoy);
        fs::copy_file(DATA_FILE, start / "quoredit.dat");
        WriteAll(start / "old.zt1", LevelFile(24, 17, 7));
        // The dumps are named by absolute paths: the editor runs in `start`.
        auto text = [&](const char* name) { return Text((dir / name).string()); };
        RunResult r = Run(Key("Down") + Key("Enter") + text("browser.txt") + TypeName("old") +
                              text("opened.txt") + kToMenu + Key("Down", 4) + Key("Enter") +
                              TypeName("mine") + text("saved.txt"),
                          start);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, ""); // the data file was found beside the editor
        Dump browser = DumpOf("browser.txt");
        EXPECT_EQ(browser.at(7, 2, 2), ".."); // the parent is listed first
        std::string header = browser.at(5, 1, 29);
        header.erase(header.find_last_not_of(' ') + 1);
        const std::string tail = c.header;
        EXPECT_TRUE(header.size() >= tail.size() &&
                    header.compare(header.size() - tail.size(), tail.size(), tail) == 0)
            << header;
        EXPECT_FALSE(ShowsMessage(DumpOf("opened.txt"), "Error loading level!"));
        EXPECT_TRUE(ShowsMessage(DumpOf("saved.txt"), "Level saved: mine.zt1"));
        EXPECT_EQ(ReadAll(start / "mine.zt1"), LevelFile(24, 17, 7));
        if (!c.decoy.empty()) {
            EXPECT_TRUE(fs::is_empty(dir / c.decoy));
        }
        EXPECT_FALSE(fs::exists("/mine.zt1"));
    }
}

// A name the browser would never list again is refused rather than saved: ".." without its
// backslash (which would make a hidden "...zt1") and a hidden name. (The field holds too few
// characters for a name longer than a listing shows; the level file tests cover that one.)
TEST_F(SaveTest, NamesTheBrowserCannotListAreRefused) {
    InstallDataFile();
    for (const std::string name : {"..", ".mine"}) {
        SCOPED_TRACE(name);
        RunResult r = Run(kNewDefaultLevel + kToMenu + Key("Down", 4) + Key("Enter") +
                          TypeName(name) + Text("error.txt"));
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(ShowsMessage(DumpOf("error.txt"), "Error saving level!"));
        for (const auto& e : fs::directory_iterator(dir))
            EXPECT_NE(e.path().string().substr(e.path().string().size() - 4), ".zt1") << e.path();
    }
}

class QuortoolPathTest : public E2eTest {
  protected:
    RunResult Tool(const std::string& args) {
        std::string cmd = "cd '" + dir.string() + "' && '" + QUORTOOL + "' " + args + " > '" +
                          (dir / "out.txt").string() + "' 2> '" + (dir / "err.txt").string() + "'";
        int raw = std::system(cmd.c_str());
        RunResult r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = ReadAll(dir / "out.txt");
        r.err = ReadAll(dir / "err.txt");
        return r;
    }
    // A 24 x 17 level of `tile` as quortool's JSON.
    void LevelJson(const std::string& name, int tile) {
        std::string rows;
        for (int r = 0; r < 17; r++) {
            std::string row;
            for (int c = 0; c < 24; c++)
                row += (c ? "," : "") + std::to_string(tile);
            rows += (r ? ",[" : "[") + row + "]";
        }
        WriteAll(dir / name, "{\"width\":24,\"height\":17,\"tiles\":[" + rows + "],\"sprites\":[" +
                                 rows + "]}");
    }
};

// "link/../a.zt1" is the file the shell means: beside the directory the link leads to.
TEST_F(QuortoolPathTest, DotDotAfterALinkIsResolvedAsTheShellDoes) {
    fs::create_directories(dir / "real/sub");
    fs::create_directory_symlink("real/sub", dir / "link");
    LevelJson("level.json", 7);
    RunResult r = Tool("build level.json link/../a.zt1");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir / "real/a.zt1"));
    EXPECT_FALSE(fs::exists(dir / "a.zt1"));
    EXPECT_EQ(Tool("info link/../a.zt1").status, 0);
}

// quortool build refuses the names the editor's browser could not list, and a target that
// names a directory.
TEST_F(QuortoolPathTest, BuildRefusesNamesTheEditorCannotList) {
    LevelJson("level.json", 7);
    for (const std::string& target : {std::string("...zt1"), std::string(".hidden.zt1"),
                                      std::string(98, 'n'), std::string("newdir/")}) {
        SCOPED_TRACE(target.substr(0, 12));
        RunResult r = Tool("build level.json '" + target + "'");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"err.txt", "level.json", "out.txt"}));
}

// Two programs save one level many times at once while a reader watches it: every version
// the reader sees is one whole level of one of them, every save reports its own outcome, and
// no temporary file is left behind.
TEST_F(QuortoolPathTest, SavesAtTheSameMomentNeverMeet) {
    LevelJson("a.json", 7);
    LevelJson("b.json", 9);
    ASSERT_EQ(Tool("build a.json level.zt1").status, 0);
    const std::string a = ReadAll(dir / "level.zt1");
    ASSERT_EQ(Tool("build b.json level.zt1").status, 0);
    const std::string b = ReadAll(dir / "level.zt1");
    ASSERT_NE(a, b);

    std::vector<pid_t> writers;
    for (const char* json : {"a.json", "b.json"}) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            std::string cmd = "cd '" + dir.string() + "' && for i in $(seq 40); do '" + QUORTOOL +
                              "' build " + json + " level.zt1 || exit 1; done";
            _exit(std::system(cmd.c_str()) == 0 ? 0 : 1);
        }
        writers.push_back(pid);
    }
    int seen = 0;
    int statuses[2] = {-1, -1};
    bool running = true;
    while (running && !HasFailure()) {
        std::string now = ReadAll(dir / "level.zt1");
        EXPECT_TRUE(now == a || now == b) << "a version of " << now.size() << " bytes";
        seen++;
        running = false;
        for (int i = 0; i < 2; i++) {
            if (statuses[i] == -1 && waitpid(writers[size_t(i)], &statuses[i], WNOHANG) == 0) {
                statuses[i] = -1;
                running = true;
            }
        }
    }
    for (int i = 0; i < 2; i++) {
        if (statuses[i] == -1) waitpid(writers[size_t(i)], &statuses[i], 0);
        EXPECT_TRUE(WIFEXITED(statuses[i]) && WEXITSTATUS(statuses[i]) == 0);
    }
    EXPECT_GT(seen, 0);
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

} // namespace
