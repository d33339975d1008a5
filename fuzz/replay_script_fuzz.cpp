// Replay scripts of any content: the reader must accept or reject each line without ever
// reading past its text, and every key it accepts must be one the keyboard poll can give.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "backend/replay.h"
#include "backend/replay_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<ReplayStep> steps;
    std::vector<std::pair<char, std::string>> drives;
    std::string error;
    // The same base directory as the backend's own loader uses, so both must agree.
    std::error_code ec;
    const std::string base = std::filesystem::current_path(ec).string();
    int status = ParseReplayScript(text, base, steps, drives, error);
    if (status != 0 && status != 2) std::abort();
    if (status == 2 && error.empty()) std::abort();
    for (const ReplayStep& step : steps) {
        if (step.kind != kStepKey) continue;
        // An ordinary key is one character; an extended key is 0 and its scan code.
        bool ordinary = step.key.size() == 1 && step.key[0] != 0;
        bool extended = step.key.size() == 2 && step.key[0] == 0;
        if (!ordinary && !extended) {
            std::fprintf(stderr, "replay_script_fuzz: line %d gives a bad key\n", step.line);
            std::abort();
        }
    }
    // The backend's own entry point, which also maps the script's drives.
    if (ReplayLoadScriptText(text) != status) std::abort();
    ReplayLoadScriptText("");
    return 0;
}
