// Whole files and the text dumps of the replay backend (`text FILE`), read back by the tests
// that run the program, in their own process or as the real quoredit-replay.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace textdump {

namespace fs = std::filesystem;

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

} // namespace textdump
