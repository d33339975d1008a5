// Diagnostics of the system: one line each on the standard error stream, for whoever started
// the program. Both backends share them.
#include <cstdio>
#include <string>

#include "platform/platform.h"

void PlatformDiagnostic(const std::string& line) {
    std::fputs(line.c_str(), stderr);
    if (line.empty() || line.back() != '\n') std::fputc('\n', stderr);
    std::fflush(stderr);
}
