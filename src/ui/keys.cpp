// The system's one way to read the keyboard: the platform's poll, with the window's close
// request handled wherever the program happens to wait.
#include "ui/keys.h"

#include "platform/platform.h"
#include "ui/quit.h"

std::string PollKey() {
    if (PlatformTakeCloseRequest()) QuitProgram();
    return PlatformPollKey();
}
