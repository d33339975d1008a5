// Running the real quortool from a test: in a directory of the test's own, its standard
// output and error kept in out.txt and err.txt there.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

struct ToolRun {
    int status; // the exit status, -1 when it did not exit
    std::string out, err;
};

inline std::string ToolRunFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs `quortool ARGS` (ARGS as the shell reads them) in `dir`.
inline ToolRun RunQuortool(const std::string& dir, const std::string& args) {
    const std::string command =
        "cd '" + dir + "' && '" QUORTOOL "' " + args + " >out.txt 2>err.txt";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ToolRunFile(dir + "/out.txt"),
            ToolRunFile(dir + "/err.txt")};
}
