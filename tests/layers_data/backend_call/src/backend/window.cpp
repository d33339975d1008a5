// A backend: the platform function and one of its own.
#include "platform/platform.h"

int Frames = 0;

void PlatformFlush() {
    Frames++;
}

void WindowRaise() {
    Frames--;
}
