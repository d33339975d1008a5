// Stop signals: a handler that only notes the signal, so that the program ends at a moment
// when the level is whole, never in the middle of a command.
#include "platform/stop_signals.h"

#include <atomic>
#include <csignal>

#include "platform/platform.h"

// Taken with one atomic exchange: a read and a separate clear would lose a signal that came
// between the two, and the program polls often enough for that to happen.
static std::atomic<int> StopSignal = 0;
static_assert(std::atomic<int>::is_always_lock_free,
              "a signal handler may only use lock-free atomics");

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
    return StopSignal.exchange(0);
}
