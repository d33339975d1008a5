// The platform folder calls down into the backend through its own header.
#include "platform/platform.h"

void Sound() {
    PlatformBeep(1);
}
