// A temporary host directory for tests that need files: created empty, filled with small
// files and directories, read back, and removed with everything in it.
#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct TempTree {
    std::string root;

    TempTree() {
        char pattern[] = "/tmp/quortest-XXXXXX";
        char* made = mkdtemp(pattern);
        root = made ? made : "/tmp";
    }
    ~TempTree() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    std::string Path(const std::string& rel) const { return root + "/" + rel; }
    void Dir(const std::string& rel) const { std::filesystem::create_directories(Path(rel)); }
    void File(const std::string& rel, const std::vector<uint8_t>& bytes = {}) const {
        std::ofstream out(Path(rel), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    void Text(const std::string& rel, const std::string& text) const {
        std::ofstream out(Path(rel), std::ios::binary);
        out << text;
    }
    bool Exists(const std::string& rel) const {
        struct stat st;
        return lstat(Path(rel).c_str(), &st) == 0;
    }
    std::vector<uint8_t> Read(const std::string& rel) const {
        std::ifstream in(Path(rel), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    // Names in a directory, sorted, for checking that nothing was left behind.
    std::vector<std::string> List(const std::string& rel = "") const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(Path(rel)))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};
