// quoredit-replay SCRIPT: the editor with its keys read from a script and no window.
#include <cstdio>

#include "backend/replay.h"
#include "editor/startup.h"
#include "platform/dos_host.h"
#include "platform/stop_signals.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quoredit-replay SCRIPT\n");
        return 2;
    }
    DosHostInit();
    int status = ReplayLoadScript(argv[1]);
    if (status != 0) return status;
    HostCatchStopSignals();
    RunProgram();
}
