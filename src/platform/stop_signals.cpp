// Stop signals: a handler that only notes the signal, so that the program ends at a moment
// when the level is whole, never in the middle of a command.
#include "platform/stop_signals.h"

#include <csignal>

#include "platform/platform.h"

static volatile std::sig_atomic_t StopSignal = 0;

static void NoteStopSignal(int signal) {
    StopSignal = signal;
}

void HostCatchStopSignals() {
    struct sigaction action = {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted reads and writes start again, so a signal never fails a save half-way.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signal, &action, nullptr);
}

int PlatformTakeStopRequest() {
    const int signal = StopSignal;
    StopSignal = 0;
    return signal;
}
