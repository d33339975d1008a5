// The replay backend's script: the directives of a script file, parsed once at load time,
// and the state the keyboard poll walks through while the program runs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

// The replay clock is the program's steady clock, in microseconds; `clock` sets it to a time
// within a day (the default is noon) and `wait` moves it on by at most a day.
constexpr int64_t kMicrosPerDay = 86400LL * 1000000LL;

enum ReplayStepKind {
    kStepKeys,
    kStepWait,
    kStepClock,
    kStepShot,
    kStepText,
    kStepTitle,
    kStepClose,
    kStepDrop,
    kStepFailFile,
    kStepClick,
    kStepDrag,
    kStepWheel
};

// The frame pixels a mouse directive may name: the frame itself and as much again beyond
// each edge, where a pointer dragged off the frame reports its place.
constexpr int kReplayMinX = -320, kReplayMaxX = 639;
constexpr int kReplayMinY = -200, kReplayMaxY = 399;
constexpr int kReplayMaxNotches = 1000;

// What a mouse directive does: `clicks` clicks of `button` at (x1, y1) (two for a double
// click), a drag with the left button from (x1, y1) to (x2, y2), held there for `holdMicros`
// before the release, or `times` turns of `wheel` notches each. `shift` and `ctrl` are 1 when
// the key is held with a click or a turn.
struct ReplayMouse {
    int16_t button = 0;
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int16_t wheel = 0;
    int16_t shift = 0;
    int16_t ctrl = 0;
    int16_t clicks = 1;
    int16_t times = 1;
    int64_t holdMicros = 0;
};
constexpr int kReplayMaxTimes = 100;

// Keys of consecutive `key` and `type` lines share one step, where each key takes one or two
// bytes: a long `type` line costs about its own length, not a whole step for every key.
struct ReplayStep {
    ReplayStepKind kind;
    int line;          // script line (the first one of a run of keys), for messages
    int64_t micros;    // kStepWait: how long; kStepClock: the new time of day; kStepFailFile:
                       // which file call from here fails
    std::string text;  // kStepKeys: the key strings one after another (an ordinary key is one
                       // character other than 0, an extended key is 0 and its scan code);
                       // kStepShot, kStepText, kStepTitle, kStepFailFile: absolute host path
                       // of the file to write
    ReplayMouse mouse; // kStepClick, kStepDrag, kStepWheel
};

// The number of mouse events of a mouse step, one per poll: a click is a press and a
// release (a double click two of each); a drag a press, a move for every pixel of the way
// (each coordinate changes by at most 1 a move) and a release (after the hold, which gives
// no event); a turn of the wheel one event for all its notches, `times` of them.
size_t ReplayMouseEventCount(const ReplayStep& step);
// Whether the events of a mouse step come back to back, as a person's double click or a
// fast-turned wheel does while the program is busy: no poll answers "" between them, only
// after the last.
bool ReplayMouseBurst(const ReplayStep& step);
// Event `index` of the mouse step (below ReplayMouseEventCount). `pointerX` and `pointerY`
// are where the pointer stood before the step, which a turn of the wheel keeps.
MouseEvent ReplayMouseEvent(const ReplayStep& step, size_t index, int16_t pointerX,
                            int16_t pointerY);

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
