// Levels under version control with real git, as a team would set it up: the textconv makes a
// one-cell change a one-row diff, and the merge driver merges two branches that changed
// different halves of one level cell by cell, and stops where both changed one cell.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "level_codec.h"
#include "temp_tree.h"

using levelcodec::EmptyLevel;
using levelcodec::FileBytes;
using levelcodec::RefLevel;
using levelcodec::SetTile;

namespace {

struct GitResult {
    int status;
    std::string out;
};

class GitTest : public ::testing::Test {
  protected:
    TempTree tree;

    void SetUp() override {
        tree.File("home/.keep");
        ASSERT_EQ(Sh("git init -q repo && cd repo && git config diff.quorlevel.textconv "
                     "'" QUORTOOL " textconv' && git config merge.quorlevel.driver '" QUORTOOL
                     " merge %O %A %B --path %P' && printf '*.zt1 diff=quorlevel "
                     "merge=quorlevel\\n' >.gitattributes && git add .gitattributes && "
                     "git commit -q -m attributes && git branch -M main")
                      .status,
                  0);
    }

    // Runs `script` in the scratch repository's parent with a scratch HOME and no system or
    // user configuration, so that nothing outside the scratch tree is read or written.
    GitResult Sh(const std::string& script) {
        const std::string command =
            "cd '" + tree.root + "' && export HOME='" + tree.root +
            "/home' GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null GIT_AUTHOR_NAME=Designer "
            "GIT_AUTHOR_EMAIL=designer@example.com GIT_COMMITTER_NAME=Designer "
            "GIT_COMMITTER_EMAIL=designer@example.com && (" +
            script + ") >out.txt 2>&1";
        const int raw = std::system(command.c_str());
        const std::vector<uint8_t> out = tree.Read("out.txt");
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, std::string(out.begin(), out.end())};
    }

    // Makes the level in the repository `level` through quortool build, as a designer's
    // script might, and commits it on the branch checked out.
    void CommitLevel(const RefLevel& level, const std::string& message) {
        nlohmann::json tiles = nlohmann::json::array(), sprites = nlohmann::json::array();
        for (int r = 0; r < level.height; r++) {
            nlohmann::json t = nlohmann::json::array(), s = nlohmann::json::array();
            for (int c = 0; c < level.width; c++) {
                t.push_back(level.Tile(c, r));
                s.push_back(level.Sprite(c, r));
            }
            tiles.push_back(t);
            sprites.push_back(s);
        }
        tree.Text("level.json", nlohmann::json({{"width", level.width},
                                                {"height", level.height},
                                                {"tiles", tiles},
                                                {"sprites", sprites}})
                                    .dump());
        const GitResult r = Sh("cd repo && '" QUORTOOL "' build ../level.json cave.zt1 && "
                               "git add cave.zt1 && git commit -q -m '" +
                               message + "'");
        ASSERT_EQ(r.status, 0) << r.out;
    }

    std::string Level() {
        const std::vector<uint8_t> bytes = tree.Read("repo/cave.zt1");
        return std::string(bytes.begin(), bytes.end());
    }
};

RefLevel Painted(RefLevel level, int col0, int col1, int row, uint16_t tile) {
    for (int c = col0; c <= col1; c++)
        SetTile(level, c, row, tile);
    return level;
}

} // namespace

TEST_F(GitTest, BranchesThatChangedEachAHalfMergeCellByCell) {
    const RefLevel base = EmptyLevel(40, 20);
    CommitLevel(base, "cave");
    // One designer changes the left half, the other the right, on rows both touch.
    const RefLevel left = Painted(Painted(base, 2, 19, 5, 13), 3, 9, 12, 101);
    const RefLevel right = Painted(Painted(base, 20, 37, 5, 99), 25, 30, 15, 101);
    ASSERT_EQ(Sh("cd repo && git checkout -q -b left").status, 0);
    CommitLevel(left, "left half");
    ASSERT_EQ(Sh("cd repo && git checkout -q main && git checkout -q -b right").status, 0);
    CommitLevel(right, "right half");
    ASSERT_EQ(Sh("cd repo && git checkout -q left").status, 0);
    const GitResult r = Sh("cd repo && git merge -q --no-edit right");
    ASSERT_EQ(r.status, 0) << r.out;
    const RefLevel merged =
        Painted(Painted(Painted(left, 20, 37, 5, 99), 25, 30, 15, 101), 3, 9, 12, 101);
    EXPECT_EQ(Level(), FileBytes(merged));
    EXPECT_EQ(Sh("cd repo && git status --porcelain").out, "");
}

TEST_F(GitTest, OneCellChangedDifferentlyStopsTheMergeWithTheConflictListed) {
    const RefLevel base = EmptyLevel(40, 20);
    CommitLevel(base, "cave");
    RefLevel ours = Painted(base, 7, 7, 4, 13), theirs = Painted(base, 7, 7, 4, 101);
    SetTile(theirs, 30, 10, 99); // a change of theirs alone, which the merge must still take
    ASSERT_EQ(Sh("cd repo && git checkout -q -b ours").status, 0);
    CommitLevel(ours, "brick");
    ASSERT_EQ(Sh("cd repo && git checkout -q main && git checkout -q -b theirs").status, 0);
    CommitLevel(theirs, "ladder");
    ASSERT_EQ(Sh("cd repo && git checkout -q ours").status, 0);
    const GitResult r = Sh("cd repo && git merge -q --no-edit theirs");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.out.find("x5,y2: tile ours red brick, inside; theirs ladder; base empty\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("cave.zt1: 1 conflict "), std::string::npos) << r.out;
    SetTile(ours, 30, 10, 99);
    EXPECT_EQ(Level(), FileBytes(ours));
    EXPECT_EQ(Sh("cd repo && git diff --name-only --diff-filter=U").out, "cave.zt1\n");
}

TEST_F(GitTest, DiffShowsTheOneChangedRow) {
    const RefLevel base = EmptyLevel(40, 20);
    CommitLevel(base, "cave");
    tree.Text("repo/cave.zt1", FileBytes(Painted(base, 10, 12, 6, 13)));
    const GitResult r = Sh("cd repo && git diff -U0 cave.zt1");
    ASSERT_EQ(r.status, 0) << r.out;
    std::vector<std::string> changed;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);)
        if ((line[0] == '-' || line[0] == '+') && line.rfind("---", 0) != 0 &&
            line.rfind("+++", 0) != 0)
            changed.push_back(line);
    ASSERT_EQ(changed.size(), 2u) << r.out;
    EXPECT_EQ(changed[0].rfind("-y4: 144 144 143", 0), 0u) << changed[0];
    EXPECT_EQ(changed[1].rfind("+y4: 144 144 143 143 143 143 143 143 143 143 13 13 13 143", 0), 0u)
        << changed[1];
}
