// The SDL2 backend.
#include "platform/sdl_backend.h"

#include <cstdlib>

#include "platform/platform.h"

int SdlBackendStart() { return 0; }

void PlatformGraphicsMode() {}
void PlatformShowTextScreen(const uint8_t*, int, int, int) {}
std::string PlatformPollKey() { return ""; }
double PlatformClock() { return 0.0; }
void PlatformExit(int status) { std::exit(status); }
