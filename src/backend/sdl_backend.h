// The SDL2 backend: the editor in a window.
#pragma once

// Opens SDL; returns 0 when ready, 1 after saying on stderr that no display is available.
int SdlBackendStart();
// Benchmarks: presents what changed in the frame (with `whole`, all of it) at once, without
// waiting for the next display refresh.
void SdlPresentNow(bool whole);
