// Running the whole program inside the test process on a replay script, as quoredit-replay
// runs it, so that a test can look at files and dumps without starting another program.
#pragma once

#include <string>

#include "backend/replay.h"
#include "editor/editor.h"
#include "editor/startup.h"
#include "level/level.h"
#include "platform/settings.h"
#include "screen/datafile.h"

namespace inprocess {

struct ScriptUsedUp {};
struct ProgramEnded {
    int status;
};

inline void ThrowScriptUsedUp() {
    throw ScriptUsedUp{};
}
[[noreturn]] inline void ThrowProgramEnded(int status) {
    throw ProgramEnded{status};
}

// Runs the program from a fresh start on `script` and returns the status quoredit-replay
// would end with: 0 when the script is used up, the program's own status when it quits, 2
// for a script it refuses. The drives and the current directory are the caller's: they
// stand for the host the real program would start on.
inline int RunProgramOnScript(const std::string& script) {
    if (ReplayLoadScriptText(script) != 0) return 2;
    // Nothing remembered from an earlier test: the program starts as with no settings file.
    ResetSettings();
    ResetProgramState();
    ReplaySetEndHandler(ThrowScriptUsedUp);
    ReplaySetExitHandler(ThrowProgramEnded);
    int status = 0;
    try {
        RunProgram();
    } catch (const ScriptUsedUp&) {
        status = 0;
    } catch (const ProgramEnded& end) {
        status = end.status;
    }
    ReplaySetEndHandler(nullptr);
    ReplaySetExitHandler(nullptr);
    ReplayLoadScriptText("");
    // Everything as a fresh process holds it, for the tests that run next in this process.
    ResetSettings();
    ResetProgramState();
    return status;
}

} // namespace inprocess
