// Failures injected at every file call: for the editor's level save, its recovery copy and
// quortool's build, pack, render and export, the first call is made to fail in one run, the
// second in the next, and so on until a run meets no failure left to inject (the file layer's
// seam, platform/host_calls.h, names each failure it injects in a log). After every run the
// old file is byte for byte as it was or the new one is whole, no temporary file is left, and
// a run that did not do its work said so: a message on the editor's screen, one line on
// stderr and status 2 from quortool. A failure that changed nothing of the outcome (the sync
// of the directory after the rename, the close of a file only read) needs no word.
#include "editor_script.h"

#include <set>

using namespace e2e;

namespace {

// Every kind of call a save makes; a recovery copy, one of the program's own files, is only
// ever looked at with lstat; quortool adds the reads of its input.
const std::set<std::string> kSaveCalls = {"open",   "write", "fsync", "close",
                                          "rename", "stat",  "lstat", "opendir"};
const std::set<std::string> kOwnFileCalls = {"open",   "write", "fsync",  "close",
                                             "rename", "lstat", "opendir"};
const std::set<std::string> kToolCalls = {"open",  "read",   "fstat", "write", "fsync",
                                          "close", "rename", "stat",  "lstat", "opendir"};

class FailureTest : public EditorScriptTest {
  protected:
    // The calls that failed in the run just made ("" when none did), as the log names them.
    std::string TakeLog() {
        const std::string log = FileOf("failed.log");
        fs::remove(dir / "failed.log");
        return log;
    }
    // The first word of the log's line: the kind of call.
    static std::string Kind(const std::string& log) { return log.substr(0, log.find(' ')); }
    // Whether the call failed on the temporary file that was to become the new file: such a
    // failure is never without consequence, so the run must have failed.
    static bool OnNewFile(const std::string& log) {
        return log.size() > 5 && log.compare(log.size() - 5, 5, ".tmp\n") == 0;
    }

    // No temporary file of a save anywhere below the test's directory.
    void ExpectNoTemporaryFile() {
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            EXPECT_FALSE(name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0)
                << "left behind: " << e.path();
        }
    }

    // Runs quortool with `args` in the test's directory, its `n`th file call failing.
    RunResult Tool(const std::string& args, int n) {
        const std::string command =
            "cd '" + dir.string() + "' && QUOR_FAIL_FILE_CALL=" + std::to_string(n) +
            " QUOR_FAIL_FILE_LOG='" + (dir / "failed.log").string() + "' '" + QUORTOOL + "' " +
            args + " >'" + (dir / "stdout.txt").string() + "' 2>'" + (dir / "stderr.txt").string() +
            "'";
        const int raw = std::system(command.c_str());
        RunResult r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = FileOf("stdout.txt");
        r.err = FileOf("stderr.txt");
        return r;
    }

    // Fails each file call of quortool `args` in turn. `outputs` are the files the command
    // writes, each with its content before the run (put back before every run) and after a
    // run without failures. With `partial`, the command writes several files one after the
    // other, so a failed run may leave those written before the failure new; its last output
    // must be old then.
    void FailEachToolCall(const std::string& args,
                          const std::vector<std::pair<std::string, std::string>>& outputs,
                          bool partial = false) {
        std::vector<std::string> fresh;
        for (const auto& [name, old] : outputs) {
            WriteAll(dir / name, old);
        }
        RunResult clean = Tool(args, 0);
        ASSERT_EQ(clean.status, 0) << clean.err;
        for (const auto& [name, old] : outputs) {
            fresh.push_back(FileOf(name));
            ASSERT_NE(fresh.back(), old) << name;
        }
        std::set<std::string> kinds;
        for (int n = 1;; n++) {
            SCOPED_TRACE("file call " + std::to_string(n));
            ASSERT_LT(n, 2000) << "no end to the calls";
            for (const auto& [name, old] : outputs) {
                WriteAll(dir / name, old);
            }
            const RunResult r = Tool(args, n);
            const std::string log = TakeLog();
            ExpectNoTemporaryFile();
            SCOPED_TRACE("failed: " + log);
            bool allNew = true;
            for (size_t i = 0; i < outputs.size(); i++) {
                const std::string now = FileOf(outputs[i].first);
                EXPECT_TRUE(now == outputs[i].second || now == fresh[i])
                    << outputs[i].first << " is neither the old file nor the whole new one";
                allNew = allNew && now == fresh[i];
            }
            if (log.empty()) {
                EXPECT_EQ(r.status, 0) << r.err;
                EXPECT_TRUE(allNew);
                break;
            }
            kinds.insert(Kind(log));
            if (OnNewFile(log)) {
                EXPECT_EQ(r.status, 2) << "a failure in writing a new file taken for success";
            }
            if (r.status == 0) {
                // A failure the command could do without: its work is whole, without a word.
                EXPECT_EQ(r.err, "");
                EXPECT_TRUE(allNew) << "a success that did not write everything";
            } else {
                EXPECT_EQ(r.status, 2);
                EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
                EXPECT_EQ(r.err.rfind("quortool: ", 0), 0u) << r.err;
                const auto& last = outputs.back();
                if (partial || outputs.size() == 1) {
                    EXPECT_EQ(FileOf(last.first), last.second) << "a failure that wrote it";
                }
            }
        }
        for (const std::string& kind : kToolCalls)
            EXPECT_EQ(kinds.count(kind), 1u) << "no " << kind << " failed";
    }
};

// 24 x 17, as the editor writes it: tile `tile` and sprite `sprite` at (2, 2).
std::string LevelBytes(uint16_t tile, uint16_t sprite = 0) {
    RefLevel level = EmptyLevel(24, 17);
    SetTile(level, 2, 2, tile);
    SetSprite(level, 2, 2, sprite);
    return FileBytes(level);
}

// Tile 144 placed at the cursor, (2, 2).
std::string Edit() {
    return Key("+") + Key("Space");
}

// The editor's Save Level: the level file is old with "Error saving level!" on the screen, or
// new with "Level saved".
TEST_F(FailureTest, EditorLevelSave) {
    std::set<std::string> kinds;
    for (int n = 1;; n++) {
        SCOPED_TRACE("file call " + std::to_string(n));
        ASSERT_LT(n, 1000) << "no end to the calls";
        WriteAll(dir / "start.zt1", LevelBytes(143));
        const RunResult r =
            Run(Start() + Open("start") + Edit() + "failfile " + std::to_string(n) +
                " failed.log\n" + Key("Esc") + MenuItem(3) + Text("told.txt") + Key("Space"));
        const std::string log = TakeLog();
        SCOPED_TRACE("failed: " + log);
        ASSERT_EQ(r.status, 0) << r.err;
        ExpectNoTemporaryFile();
        const std::string level = FileOf("start.zt1");
        const Dump told = DumpOf("told.txt");
        if (OnNewFile(log)) {
            EXPECT_EQ(level, LevelBytes(143)) << "a failure in writing the file taken for success";
        }
        if (level == LevelBytes(143)) {
            EXPECT_TRUE(ShowsMessage(told, "Error saving level!")) << told.row(12);
        } else {
            EXPECT_EQ(level, LevelBytes(144)) << "neither the old level nor the whole new one";
            EXPECT_TRUE(ShowsMessage(told, "Level saved: start.zt1")) << told.row(12);
        }
        if (log.empty()) {
            EXPECT_EQ(level, LevelBytes(144));
            break;
        }
        kinds.insert(Kind(log));
    }
    for (const std::string& kind : kSaveCalls)
        EXPECT_EQ(kinds.count(kind), 1u) << "no " << kind << " failed";
}

// The recovery copy, written again after a further change: the copy is the earlier one with
// "Recovery copy cannot be written!" on the screen and one line on stderr, or the new one
// without a word. The level's own file is never touched.
TEST_F(FailureTest, RecoveryCopy) {
    const fs::path copy = dir / ".start.zt1.recover";
    std::set<std::string> kinds;
    for (int n = 1;; n++) {
        SCOPED_TRACE("file call " + std::to_string(n));
        ASSERT_LT(n, 1000) << "no end to the calls";
        WriteAll(dir / "start.zt1", LevelBytes(143));
        fs::remove(copy);
        const RunResult r =
            Run(Start() + Open("start") + Edit() + "wait 31\n" + Key("k") + "failfile " +
                std::to_string(n) + " failed.log\n" + "wait 31\n" + Text("told.txt"));
        const std::string log = TakeLog();
        SCOPED_TRACE("failed: " + log);
        ASSERT_EQ(r.status, 0) << r.err;
        ExpectNoTemporaryFile();
        EXPECT_EQ(FileOf("start.zt1"), LevelBytes(143));
        const std::string now = FileOf(copy.filename());
        const bool told = ShowsMessage(DumpOf("told.txt"), "Recovery copy cannot be written!");
        if (OnNewFile(log)) {
            EXPECT_EQ(now, LevelBytes(144)) << "a failure in writing the copy taken for success";
        }
        if (now == LevelBytes(144)) {
            EXPECT_TRUE(told);
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        } else {
            EXPECT_EQ(now, LevelBytes(144, 255)) << "neither the old copy nor the whole new one";
            EXPECT_FALSE(told);
            EXPECT_EQ(r.err, "");
        }
        if (log.empty()) {
            EXPECT_EQ(now, LevelBytes(144, 255));
            break;
        }
        kinds.insert(Kind(log));
    }
    for (const std::string& kind : kOwnFileCalls)
        EXPECT_EQ(kinds.count(kind), 1u) << "no " << kind << " failed";
}

TEST_F(FailureTest, QuortoolBuild) {
    WriteAll(dir / "in.json", R"({"width": 3, "height": 2, "tiles": [[1, 2, 3], [4, 5, 6]],)"
                              R"( "sprites": [[0, 0, 0], [0, 0, 7]]})");
    FailEachToolCall("build in.json out.zt1", {{"out.zt1", LevelBytes(143)}});
}

TEST_F(FailureTest, QuortoolPack) {
    const std::string unpack = std::string("'") + QUORTOOL + "' unpack '" + DATA_FILE + "' '" +
                               (dir / "unpacked").string() + "'";
    ASSERT_EQ(std::system(unpack.c_str()), 0);
    FailEachToolCall("pack unpacked out.dat", {{"out.dat", "old data file"}});
}

TEST_F(FailureTest, QuortoolRender) {
    WriteAll(dir / "level.zt1", LevelBytes(144, 3));
    FailEachToolCall("render level.zt1 out.png", {{"out.png", "old picture"}});
}

// export writes its pictures first and the map last, each whole; a failed run may have
// renewed some pictures, never the map.
TEST_F(FailureTest, QuortoolExport) {
    WriteAll(dir / "level.zt1", LevelBytes(144, 3));
    // The files a run without failures writes, learnt from one.
    const fs::path learn = dir / "learn";
    fs::create_directories(learn);
    fs::copy_file(dir / "level.zt1", learn / "level.zt1");
    const std::string command = "cd '" + learn.string() + "' && '" + QUORTOOL +
                                "' export level.zt1 out.tmx >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::vector<std::pair<std::string, std::string>> outputs;
    for (const auto& e : fs::directory_iterator(learn)) {
        const std::string name = e.path().filename().string();
        if (name != "level.zt1" && name != "out.tmx") outputs.push_back({name, "old " + name});
    }
    fs::remove_all(learn);
    ASSERT_FALSE(outputs.empty());
    std::sort(outputs.begin(), outputs.end());
    outputs.push_back({"out.tmx", "old map"});
    FailEachToolCall("export level.zt1 out.tmx", outputs, true);
}

} // namespace
