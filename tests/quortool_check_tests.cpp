// quortool check and stats end to end: one line a finding in the editor's coordinates, the
// exit status a build acts on (0 clean, 1 errors, 2 bad input), JSON, and the counts of stats.
#include "e2e_support.h"
#include "level_codec.h"
#include "tool_run.h"

#include <nlohmann/json.hpp>

using namespace e2e;

namespace {

class QuortoolCheckTest : public E2eTest {
  protected:
    // The run's status, stdout and stderr are copied into a RunResult, so each case compares
    // status and stdout and prints stderr when a check fails.
    RunResult Tool(const std::string& args) {
        const ToolRun t = RunQuortool(dir.string(), args);
        RunResult r;
        r.status = t.status;
        r.out = t.out;
        r.err = t.err;
        return r;
    }
    // A cave level: start, an emerald, the exit; `exit` false leaves the exit out.
    void WriteLevel(const std::string& name, bool exit) {
        levelcodec::RefLevel level = levelcodec::EmptyLevel(9, 5);
        levelcodec::SetSprite(level, 2, 2, 255);
        levelcodec::SetTile(level, 4, 2, 202);
        // Without tile 176 the level has no exit, which check reports as an error.
        if (exit) levelcodec::SetTile(level, 6, 2, 176);
        WriteAll(dir / name, levelcodec::FileBytes(level));
    }
};

TEST_F(QuortoolCheckTest, StatusAndLinesSayWhatIsWrong) {
    WriteLevel("good.zt1", true);
    WriteLevel("bad.zt1", false);
    struct Case {
        const char* args;
        int status;
        const char* out;
    } cases[] = {
        {"check good.zt1", 0, ""},
        {"check bad.zt1", 1, "bad.zt1:0,0: error: no exit\n"},
        {"check good.zt1 bad.zt1", 1, "bad.zt1:0,0: error: no exit\n"},
        {"check good.zt1 missing.zt1", 2, ""},
        {"check --jump x good.zt1", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const RunResult r = Tool(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.out, c.out);
        // Each bad-input case must write exactly one line to stderr.
        if (c.status == 2) {
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        }
    }
    // JSON lists the files in the order they were given, each with its error count and its
    // findings; the clean file's findings array is empty.
    const RunResult json = Tool("check --json bad.zt1 good.zt1");
    EXPECT_EQ(json.status, 1);
    const nlohmann::json j = nlohmann::json::parse(json.out);
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[0]["file"], "bad.zt1");
    EXPECT_EQ(j[0]["errors"], 1);
    EXPECT_EQ(j[0]["findings"][0]["text"], "no exit");
    EXPECT_EQ(j[1]["findings"].size(), 0u);
}

TEST_F(QuortoolCheckTest, StatsCountsByClass) {
    WriteLevel("good.zt1", true);
    const RunResult r = Tool("stats --json good.zt1");
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    // Items are keyed by their worth as a string; the single emerald is worth 100, which is also
    // the whole score.
    EXPECT_EQ(j["items"]["100"], 1);
    EXPECT_EQ(j["score"], 100);
    EXPECT_EQ(j["exits"], 1);
    EXPECT_EQ(j["player starts"], 1);
    EXPECT_EQ(j["errors"], 0);
    const RunResult text = Tool("stats good.zt1");
    EXPECT_NE(text.out.find("total score: 100\n"), std::string::npos) << text.out;

    // Items listed by their worth as numbers: 200 before 1000.
    levelcodec::RefLevel level = levelcodec::EmptyLevel(9, 5);
    // Two 204 tiles and one 203 tile give "worth 200: 1, worth 1000: 2"; sorted as text, "1000"
    // would come before "200".
    levelcodec::SetTile(level, 3, 2, 204);
    levelcodec::SetTile(level, 4, 2, 203);
    levelcodec::SetTile(level, 5, 2, 204);
    WriteAll(dir / "items.zt1", levelcodec::FileBytes(level));
    const RunResult items = Tool("stats items.zt1");
    EXPECT_NE(items.out.find("point items: worth 200: 1, worth 1000: 2\n"), std::string::npos)
        << items.out;
}

} // namespace
