// What quortool takes in: files opened only when they are regular files and read only up to a
// bound, JSON parsed only to a bounded depth, and pieces of the input quoted in messages only
// as far as one short line holds them. A file named by mistake (a folder, a device, a FIFO, a
// link loop) or a damaged one is then one line on stderr and status 2, never a crash or a hang.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The most any file quortool reads may hold. The largest level's JSON or Tiled map, even
// written out with generous indentation, and any data file are a few megabytes at most.
constexpr size_t ToolMaxInputBytes = size_t{64} << 20;

// The deepest nesting of JSON values quortool reads. A level's JSON nests three deep and a
// Tiled map about eight; this leaves room for any reasonable mistake to be reported by name.
constexpr int ToolMaxJsonDepth = 64;

// Opens host file `path` for reading when it is a regular file, without ever waiting on a
// FIFO or a device. Returns the descriptor (close-on-exec, blocking again), or -1 with
// `error` saying why not in a few words ("no such file", "is a folder, not a file", ...).
int ToolOpenInput(const std::string& path, std::string& error);

// Reads the whole of regular host file `path`, at most ToolMaxInputBytes, into `bytes`.
// Returns "" or why not in a few words, for a message "PATH: WHY".
std::string ToolReadInput(const std::string& path, std::vector<uint8_t>& bytes);
std::string ToolReadInput(const std::string& path, std::string& text);

// Parses `text` as JSON. Values nested deeper than ToolMaxJsonDepth are dropped while parsing
// and `tooDeep` is set, so that a document of any depth neither builds a deep tree nor sends a
// later walk through it off the stack. A document that is not JSON comes back discarded.
nlohmann::json ToolParseJson(const std::string& text, bool& tooDeep);

// `text` as a message may quote it: control characters shown as "?", and no more than
// `limit` bytes (cut between characters, "..." marking the cut).
std::string ToolQuoted(const std::string& text, size_t limit = 40);

// A JSON value as a message may quote it: numbers and short strings as written, anything else
// by its kind only ("an array", "an object", "a long string").
std::string ToolShownJson(const nlohmann::json& value);
