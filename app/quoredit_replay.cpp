// quoredit-replay SCRIPT [LEVEL]: the editor with its keys read from a script and no window.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "backend/replay.h"
#include "editor/startup.h"
#include "platform/dos_host.h"
#include "platform/settings.h"
#include "platform/stop_signals.h"

static const char Usage[] = "usage: quoredit-replay [--no-settings] SCRIPT [LEVEL]\n";

static std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

int main(int argc, char** argv) {
    bool settings = true;
    std::string script, level;
    int given = 0;
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        if (arg == "--no-settings") {
            settings = false;
        } else if (arg.size() > 1 && arg[0] == '-') {
            std::fprintf(stderr, "quoredit-replay: unknown option %s\n%s", arg.c_str(), Usage);
            return 2;
        } else if (given++ == 0) {
            script = arg;
        } else if (given == 2) {
            level = arg;
        }
    }
    if (given < 1 || given > 2) {
        std::fprintf(stderr, "%s", Usage);
        return 2;
    }
    DosHostInit();
    int status = ReplayLoadScript(script);
    if (status != 0) return status;
    // Scripts test the settings as the window program keeps them.
    if (settings) SettingsStart(SettingsDirsFrom(Environment));
    HostCatchStopSignals();
    StartLevel start;
    start.argument = level;
    // The level is looked for on the drives the script has mapped.
    if (!level.empty()) start.path = HostToDriveDosPath(level);
    RunProgram("", start);
}
