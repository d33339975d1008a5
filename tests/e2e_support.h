// Running the real editor end to end: a fixture with its own temporary directory, a script
// runner for quoredit-replay, and readers for text dumps and files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace e2e {

namespace fs = std::filesystem;

struct RunResult {
    int status = -1;
    std::string out; // stdout: the exit screen after Quit
    std::string err;
};

inline std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteAll(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A text dump: 25 rows of 40 characters.
struct Dump {
    std::vector<std::string> rows;
    bool ok() const { return rows.size() == 25; }
    std::string row(int r) const { return r >= 0 && r < int(rows.size()) ? rows[r] : ""; }
    // `length` characters of row `r` from column `col`.
    std::string at(int col, int r, int length) const {
        std::string s = row(r);
        return col < int(s.size()) ? s.substr(col, length) : "";
    }
    char cell(int col, int r) const {
        std::string s = row(r);
        return col < int(s.size()) ? s[col] : '\0';
    }
};

// Rows are read by position, not split at newlines: the pointer's glyph 10 is a newline byte.
inline Dump ReadDump(const fs::path& path) {
    Dump d;
    std::string text = ReadAll(path);
    for (size_t start = 0; start + 41 <= text.size(); start += 41)
        d.rows.push_back(text.substr(start, 40));
    return d;
}

// Script pieces.
inline std::string Key(const std::string& name, int times = 1) {
    std::string s;
    for (int i = 0; i < times; i++)
        s += "key " + name + "\n";
    return s;
}
inline std::string Type(const std::string& text) {
    return "type " + text + "\n";
}
// A text dump of the screen once the program has settled into waiting for the next key (a
// dump taken at the very first poll of a wait would miss the pointer, drawn after that poll).
inline std::string Text(const std::string& file) {
    return "wait 0.01\ntext " + file + "\n";
}
// Empties the browser's name field (19 cells) or a size field.
inline std::string ClearField(int cells = 19) {
    return Key("Backspace", cells);
}

// The main menu's items, reached from "  New Level" with Down presses.
inline std::string MenuItem(int index) {
    return Key("Down", index) + Key("Enter");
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

    // Runs quoredit-replay with `script`, from `cwd` (the test directory by default).
    RunResult Run(const std::string& script, const fs::path& cwd = {}) {
        fs::path scriptPath = dir / "script.txt";
        WriteAll(scriptPath, script);
        fs::path runDir = cwd.empty() ? dir : cwd;
        std::string cmd = "cd '" + runDir.string() + "' && '" + QUOREDIT_REPLAY + "' '" +
                          scriptPath.string() + "' > '" + (dir / "stdout.txt").string() + "' 2> '" +
                          (dir / "stderr.txt").string() + "'";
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
};

} // namespace e2e
