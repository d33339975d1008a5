// The signals that tell the program to stop, caught on the host side by both backends.
#pragma once

// Each backend calls this once at start: SIGTERM, SIGHUP and SIGINT then only note that the
// program must stop, and the system, at its next poll (PlatformTakeStopRequest), keeps the
// level in a recovery copy and ends.
void HostCatchStopSignals();
