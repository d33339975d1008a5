// The SDL2 backend: the editor in a window.
#pragma once

// Opens SDL; returns 0 when ready, 1 after saying on stderr that no display is available.
int SdlBackendStart();
