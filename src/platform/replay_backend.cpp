// The replay backend.
#include "platform/replay.h"

#include <cstdlib>

#include "platform/platform.h"

int ReplayLoadScript(const std::string&) { return 0; }

void PlatformGraphicsMode() {}
void PlatformShowTextScreen(const uint8_t*, int, int, int) {}
std::string PlatformPollKey() { PlatformExit(0); }
double PlatformClock() { return 43200.0; }
void PlatformExit(int status) { std::exit(status); }
