// The replay backend.
#include "platform/replay.h"

#include <cstdlib>

#include "platform/platform.h"

// Scripts load as usable without being read, drawing does nothing, and every key poll calls the
// end handler when one is set, then ends the process with status 0.
static void (*EndHandler)() = nullptr;

int ReplayLoadScript(const std::string&) { return 0; }
int ReplayLoadScriptText(const std::string&) { return 0; }
void ReplaySetEndHandler(void (*handler)()) { EndHandler = handler; }

void PlatformGraphicsMode() {}
void PlatformShowTextScreen(const uint8_t*, int, int, int) {}
std::string PlatformPollKey() {
    if (EndHandler) EndHandler();
    PlatformExit(0);
}
// Seconds since midnight: 12 x 3600, so the clock always reads noon.
double PlatformClock() { return 43200.0; }
void PlatformExit(int status) { std::exit(status); }
