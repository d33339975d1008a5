// Replay scripts of any content: the reader must accept or reject each line without ever
// reading past its text, every key it accepts must be one the keyboard poll can give, and a
// refused line must be reported in one short line of printable text.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "backend/replay.h"
#include "backend/replay_script.h"

static bool ShortPrintableLine(const std::string& message) {
    if (message.size() > 200) return false;
    for (char c : message)
        if (c < 32 || c > 126) return false;
    return true;
}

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
    if (status == 2 && (error.empty() || !ShortPrintableLine(error))) std::abort();
    for (const ReplayStep& step : steps) {
        if (step.kind == kStepClick || step.kind == kStepDrag || step.kind == kStepWheel) {
            // Every mouse event lies within the pixels a directive may name, and a drag's moves
            // never jump by more than a pixel.
            const size_t count = ReplayMouseEventCount(step);
            int16_t lastX = 0, lastY = 0;
            for (size_t i = 0; i < count; i++) {
                const MouseEvent e = ReplayMouseEvent(step, i, 0, 0);
                if (e.x < kReplayMinX || e.x > kReplayMaxX || e.y < kReplayMinY ||
                    e.y > kReplayMaxY)
                    std::abort();
                if (i > 0 && step.kind == kStepDrag &&
                    (std::abs(e.x - lastX) > 1 || std::abs(e.y - lastY) > 1))
                    std::abort();
                lastX = e.x;
                lastY = e.y;
            }
            continue;
        }
        if (step.kind != kStepKeys) continue;
        // A run holds at least one key. An ordinary key is one character; an extended key
        // is 0 and a scan code, which must be there and not be 0 itself, or the poll would
        // split the run into other keys than the script gave.
        bool whole = !step.text.empty();
        for (size_t at = 0; whole && at < step.text.size(); at += step.text[at] == 0 ? 2 : 1)
            whole = step.text[at] != 0 || (at + 1 < step.text.size() && step.text[at + 1] != 0);
        if (!whole) {
            std::fprintf(stderr, "replay_script_fuzz: the keys from line %d are cut\n", step.line);
            std::abort();
        }
    }
    // The backend's own entry point, which also maps the script's drives.
    if (ReplayLoadScriptText(text) != status) std::abort();
    ReplayLoadScriptText("");
    return 0;
}
