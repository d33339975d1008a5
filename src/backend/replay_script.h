// The replay backend's script: the directives of a script file, parsed once at load time,
// and the state the keyboard poll walks through while the program runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum ReplayStepKind {
    kStepKey,
    kStepWait,
    kStepClock,
    kStepShot,
    kStepText,
    kStepTitle,
    kStepClose
};

struct ReplayStep {
    ReplayStepKind kind;
    std::string key;  // kStepKey: the key string the poll returns
    int64_t micros;   // kStepWait: how long; kStepClock: the new time of day
    std::string path; // kStepShot, kStepText, kStepTitle: absolute host path of the file to write
    int line;         // script line, for messages
};

// Parses one script. On success fills `steps` and `drives` (letter, absolute host directory)
// and returns 0; on a bad line puts a message naming the line into `error` and returns 2.
// `baseDir` is the host directory that relative file names in the script are taken from.
int ParseReplayScript(const std::string& text, const std::string& baseDir,
                      std::vector<ReplayStep>& steps,
                      std::vector<std::pair<char, std::string>>& drives, std::string& error);

// The key string for a key name of a `key` directive ("" when the name is unknown).
std::string ReplayKeyString(const std::string& name);
