// The ui calls the platform function, which is allowed, and the backend's own, which is not.
#include "platform/platform.h"

void WindowRaise();

void Quit() {
    PlatformFlush();
    WindowRaise();
}
