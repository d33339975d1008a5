// What every quortool command shares: the exit status, the one-line error report and the check
// that standard output really received what was written to it.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "quortool.h"

int QuortoolStatus = 0;

// The longest message line: room for the longest host path and a few words about it. Every
// piece of input a message quotes is already cut short; this holds whatever slips through.
static const size_t MaxMessageBytes = 8192;

void ToolError(const std::string& message) {
    // One line whatever the message holds: a file name may contain a line break.
    std::string line = message.substr(0, MaxMessageBytes);
    for (char& ch : line)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = '?';
    if (line.size() < message.size()) line += "...";
    std::fprintf(stderr, "quortool: %s\n", line.c_str());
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
