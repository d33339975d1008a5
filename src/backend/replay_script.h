// The replay backend's script: the directives of a script file, parsed once at load time,
// and the state the keyboard poll walks through while the program runs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The replay clock runs in microseconds since midnight and wraps at the end of the day.
constexpr int64_t kMicrosPerDay = 86400LL * 1000000LL;

enum ReplayStepKind {
    kStepKeys,
    kStepWait,
    kStepClock,
    kStepShot,
    kStepText,
    kStepTitle,
    kStepClose
};

// Keys of consecutive `key` and `type` lines share one step, where each key takes one or two
// bytes: a long `type` line costs about its own length, not a whole step for every key.
struct ReplayStep {
    ReplayStepKind kind;
    int line;         // script line (the first one of a run of keys), for messages
    int64_t micros;   // kStepWait: how long; kStepClock: the new time of day
    std::string text; // kStepKeys: the key strings one after another (an ordinary key is one
                      // character other than 0, an extended key is 0 and its scan code);
                      // kStepShot, kStepText, kStepTitle: absolute host path of the file
                      // to write
};

// Parses one script. On success fills `steps` and `drives` (letter, absolute host directory)
// and returns 0; on a bad line puts a message naming the line into `error` and returns 2.
// `baseDir` is the host directory that relative file names in the script are taken from.
int ParseReplayScript(const std::string& text, const std::string& baseDir,
                      std::vector<ReplayStep>& steps,
                      std::vector<std::pair<char, std::string>>& drives, std::string& error);

// The key string for a key name of a `key` directive ("" when the name is unknown).
std::string ReplayKeyString(const std::string& name);

// `text` fit for a one-line message: in quotes, every byte that is not printable ASCII written
// as \xNN, and cut off with "..." once the quote has 60 characters.
std::string ReplayQuote(std::string_view text);
