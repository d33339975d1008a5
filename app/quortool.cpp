// quortool: command-line companion for level files and data files.
#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "quortool.h"

bool StdoutWritten(bool flush) {
    static bool told = false;
    if (told) return false;
    errno = 0;
    // CLI11's help text goes through the C++ stream, which hands it straight to stdout.
    if (flush) std::cout.flush();
    bool failed = (flush && std::fflush(stdout) != 0) || std::ferror(stdout) || std::cout.fail();
    if (!failed) return true;
    told = true;
    const int error = errno;
    std::fprintf(stderr, "quortool: cannot write to standard output%s%s\n", error ? ": " : "",
                 error ? std::strerror(error) : "");
    QuortoolStatus = 2;
    return false;
}

int main(int argc, char** argv) {
    CLI::App app{"quortool: level and data files of quoredit"};
    app.require_subcommand(1);
    RegisterLevelCommands(app);
    RegisterDataCommands(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = app.exit(e);
        if (!StdoutWritten(true)) return 2;
        return code == 0 ? 0 : 2;
    }
    // The commands check their own output as they go; this catches what is left in the buffer.
    if (QuortoolStatus == 0) StdoutWritten(true);
    return QuortoolStatus;
}
