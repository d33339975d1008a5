// quoredit: the editor in an SDL2 window.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "backend/sdl_backend.h"
#include "editor/startup.h"
#include "platform/dos_host.h"
#include "platform/settings.h"
#include "screen/datafile.h"

static const char Usage[] = "usage: quoredit [--no-settings] [LEVEL]\n";

static const char Help[] =
    "Edit the levels of a tile-based game, a screen of 20 x 10 cells at a time.\n"
    "\n"
    "  LEVEL          a level file (.zt1, .zt2 or .zt3) to start editing at once, with the\n"
    "                 tile set its extension names\n"
    "  --no-settings  read and write no settings, recent files or last directories\n"
    "  --help         show this help and end\n"
    "  --version      show the version and end\n"
    "\n"
    "Settings live in $XDG_CONFIG_HOME/quoredit (~/.config/quoredit), the recent files and\n"
    "the last directory of each tile set in $XDG_STATE_HOME/quoredit\n"
    "(~/.local/state/quoredit). F1 in the editor lists its keys.\n";

// An installation puts the data file in share/quoredit/ beside the bin/ that holds the
// program, wherever the prefix is; the program finds it from its own place.
static std::string InstalledDataFile() {
    char self[4096];
    // readlink does not end the text with a NUL, so one byte is held back and the length it
    // returns builds the string; a failed or empty read gives no data file.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return "";
    std::string path(self, static_cast<size_t>(length));
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    // From /usr/local/bin/quoredit the candidate is /usr/local/bin/../share/quoredit/quoredit.dat.
    const std::string candidate = path.substr(0, slash) + "/../share/quoredit/quoredit.dat";
    // An unreadable or absent file gives the empty string, which main turns into an empty data
    // path.
    return access(candidate.c_str(), R_OK) == 0 ? candidate : "";
}

static std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads as the empty string.
    return value ? value : "";
}

int main(int argc, char** argv) {
    bool settings = true;
    // After "--", every argument counts as the level, even one beginning with '-'.
    bool optionsDone = false;
    std::string level;
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        if (!optionsDone && arg == "--help") {
            std::printf("%s\n%s", Usage, Help);
            return 0;
        }
        if (!optionsDone && arg == "--version") {
            std::printf("quoredit %s\n", QUOREDIT_VERSION);
            return 0;
        }
        if (!optionsDone && arg == "--no-settings") {
            settings = false;
        } else if (!optionsDone && arg == "--") {
            optionsDone = true;
        } else if (!optionsDone && arg.size() > 1 && arg[0] == '-') {
            std::fprintf(stderr, "quoredit: unknown option %s\n%s", arg.c_str(), Usage);
            return 2;
        } else if (level.empty()) {
            level = arg;
        } else {
            std::fprintf(stderr, "quoredit: one level at a time\n%s", Usage);
            return 2;
        }
    }
    // The window is made as the settings say, so they are read first.
    if (settings) SettingsStart(SettingsDirsFrom(Environment));
    // If the backend fails to start, the program ends with status 1 before the DOS host is set up.
    if (SdlBackendStart() != 0) return 1;
    DosHostInit();
    const std::string installed = InstalledDataFile();
    StartLevel start;
    start.argument = level;
    // The level keeps its host form in argument, while path holds its form on a mapped drive.
    if (!level.empty()) start.path = HostToDriveDosPath(level);
    // With no installed data file, RunProgram gets an empty data path.
    RunProgram(installed.empty() ? std::string() : HostToDosPath(installed), start);
}
