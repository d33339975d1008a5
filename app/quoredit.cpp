// quoredit: the editor in an SDL2 window.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "backend/sdl_backend.h"
#include "editor/startup.h"
#include "platform/dos_host.h"
#include "screen/datafile.h"

// An installation puts the data file in share/quoredit/ beside the bin/ that holds the
// program, wherever the prefix is; the program finds it from its own place.
static std::string InstalledDataFile() {
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return "";
    std::string path(self, static_cast<size_t>(length));
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    const std::string candidate = path.substr(0, slash) + "/../share/quoredit/quoredit.dat";
    return access(candidate.c_str(), R_OK) == 0 ? candidate : "";
}

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("quoredit %s\n", QUOREDIT_VERSION);
        return 0;
    }
    if (argc != 1) {
        std::fprintf(stderr, "usage: quoredit [--version]\n");
        return 2;
    }
    if (SdlBackendStart() != 0) return 1;
    DosHostInit();
    const std::string installed = InstalledDataFile();
    RunProgram(installed.empty() ? std::string() : HostToDosPath(installed));
}
