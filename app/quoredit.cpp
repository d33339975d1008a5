// quoredit: the editor in an SDL2 window.
#include "editor/startup.h"
#include "platform/dos_host.h"
#include "backend/sdl_backend.h"

int main() {
    if (SdlBackendStart() != 0) return 1;
    DosHostInit();
    RunProgram();
}
