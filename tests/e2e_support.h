// Running the real editor end to end: a fixture with its own temporary directory, a script
// runner for quoredit-replay, and readers for text dumps and files.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "key_script.h"
#include "text_dump.h"

namespace e2e {

namespace fs = std::filesystem;

struct RunResult {
    int status = -1;
    std::string out; // stdout: the exit screen after Quit
    std::string err;
};

using textdump::Dump;
using textdump::ReadAll;
using textdump::ReadDump;
using textdump::WriteAll;

// Script pieces.
using keyscript::ClearField;
using keyscript::Key;
using keyscript::kNewDefaultLevel;
using keyscript::kToMenu;
using keyscript::MenuItem;
using keyscript::Text;
using keyscript::Type;
using keyscript::TypeName;

// Waits for child process `pid` to end, at most `seconds`, into `status`; a child still
// running then is killed, and false returned, so that a program that never ends fails its
// test instead of hanging the whole run.
inline bool WaitForChild(pid_t pid, int& status, int seconds) {
    for (int i = 0; i < seconds * 100; i++) {
        if (waitpid(pid, &status, WNOHANG) == pid) return true;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return false;
}

// Whether the screen's message row, where the editor's messages and questions stand, shows
// `message`.
inline bool ShowsMessage(const Dump& d, const std::string& message) {
    return d.row(12).find(message) != std::string::npos;
}

// Each test gets its own directory, removed afterwards; the program runs with it as the
// current directory, so it is also the program's directory.
class E2eTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        dir = fs::temp_directory_path() / ("quor_" + std::to_string(getpid()) + "_" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Puts the data file into the program's directory.
    void InstallDataFile() { fs::copy_file(DATA_FILE, dir / "quoredit.dat"); }

    // Runs quoredit-replay with `script`, from `cwd` (the test directory by default), with
    // `level` as its level argument when given. The program keeps no settings unless the test
    // sets `settings`: then it reads and writes them in the test's own ConfigHome() and
    // StateHome().
    RunResult Run(const std::string& script, const fs::path& cwd = {},
                  const std::string& level = "") {
        fs::path scriptPath = dir / "script.txt";
        WriteAll(scriptPath, script);
        fs::path runDir = cwd.empty() ? dir : cwd;
        std::string cmd = "cd '" + runDir.string() + "' && '" + QUOREDIT_REPLAY + "' " +
                          (settings ? "" : "--no-settings ") + "'" + scriptPath.string() + "'" +
                          (level.empty() ? "" : " '" + level + "'") + " > '" +
                          (dir / "stdout.txt").string() + "' 2> '" + (dir / "stderr.txt").string() +
                          "'";
        RunResult r;
        int raw = std::system(cmd.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = ReadAll(dir / "stdout.txt");
        r.err = ReadAll(dir / "stderr.txt");
        return r;
    }

    Dump DumpOf(const std::string& name) { return ReadDump(dir / name); }
    std::string FileOf(const fs::path& relative) { return ReadAll(dir / relative); }

    fs::path dir;
    bool settings = false;
};

// The programs the tests start read and write their settings and recent files where
// $XDG_CONFIG_HOME and $XDG_STATE_HOME say: each test gets fresh, empty ones of its own, so
// that no test reads what another left and none touches the settings of whoever runs them.
class ScratchSettingsHome : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override {
        home = fs::temp_directory_path() /
               ("quor_settings_" + std::to_string(getpid()) + "_" + std::to_string(++count));
        fs::remove_all(home);
        fs::create_directories(home);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::error_code ec;
        fs::remove_all(home, ec);
    }

  private:
    fs::path home;
    int count = 0;
};

// Installed once in the test program, before any test runs.
inline const bool ScratchSettingsInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ScratchSettingsHome);
    return true;
}();

// The settings directories of the running test.
inline fs::path ConfigHome() {
    return std::getenv("XDG_CONFIG_HOME");
}
inline fs::path StateHome() {
    return std::getenv("XDG_STATE_HOME");
}

} // namespace e2e
