// What every quortool command shares: the exit status, the one-line error report and the check
// that standard output really received what was written to it.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "quortool.h"

int QuortoolStatus = 0;

void ToolError(const std::string& message) {
    std::fprintf(stderr, "quortool: %s\n", message.c_str());
    QuortoolStatus = 2;
}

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
