// Parsing of replay scripts: one directive a line, checked completely before the program starts
// so that a mistake in a script never shows up halfway through a run.
#include "backend/replay_script.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/keycodes.h"

namespace fs = std::filesystem;

struct NamedKey {
    const char* name;
    bool extended; // an extended key: character 0, then `code` as its scan code
    char code;
};

static const NamedKey NamedKeys[] = {
    {"Up", true, kScanUp},
    {"Down", true, kScanDown},
    {"Left", true, kScanLeft},
    {"Right", true, kScanRight},
    {"Home", true, kScanHome},
    {"End", true, kScanEnd},
    {"PgUp", true, kScanPgUp},
    {"PgDn", true, kScanPgDn},
    {"Ins", true, kScanIns},
    {"Del", true, kScanDel},
    {"F1", true, kScanF1},
    {"F2", true, kScanF2},
    {"F3", true, kScanF3},
    {"F4", true, kScanF4},
    {"F5", true, kScanF5},
    {"F6", true, kScanF6},
    {"F7", true, kScanF7},
    {"F8", true, kScanF8},
    {"F9", true, kScanF9},
    {"F10", true, kScanF10},
    {"Enter", false, kCharEnter},
    {"Esc", false, kCharEsc},
    {"Backspace", false, kCharBackspace},
    {"Tab", false, kCharTab},
    {"Space", false, ' '},
    {"Ctrl+Left", true, static_cast<char>(kScanCtrlLeft)},
    {"Ctrl+Right", true, static_cast<char>(kScanCtrlRight)},
    {"Ctrl+Up", true, static_cast<char>(kScanCtrlUp)},
    {"Ctrl+Down", true, static_cast<char>(kScanCtrlDown)},
    {"Ctrl+Home", true, static_cast<char>(kScanCtrlHome)},
    {"Ctrl+End", true, static_cast<char>(kScanCtrlEnd)},
    {"Ctrl+PgUp", true, static_cast<char>(kScanCtrlPgUp)},
    {"Ctrl+PgDn", true, static_cast<char>(kScanCtrlPgDn)},
};

static bool SameNoCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return i == a.size() && b[i] == 0;
}

static bool IsPrintable(char c) {
    return c >= 33 && c <= 126;
}

std::string ReplayKeyString(const std::string& name) {
    // A single visible character is that key itself, case kept ("a" and "A" differ).
    if (name.size() == 1) return IsPrintable(name[0]) ? name : std::string();
    for (const NamedKey& k : NamedKeys) {
        if (SameNoCase(name, k.name))
            return k.extended ? ExtendedKey(static_cast<uint8_t>(k.code)) : std::string(1, k.code);
    }
    if (name.size() == 6 && SameNoCase(name.substr(0, 5), "Ctrl+") &&
        std::isalpha(static_cast<unsigned char>(name[5]))) {
        int letter = std::toupper(static_cast<unsigned char>(name[5]));
        return std::string(1, CtrlKey(static_cast<char>(letter)));
    }
    return std::string();
}

// Reads a non-negative decimal number of seconds ("2", "0.25") as microseconds. Digits past
// the sixth decimal are dropped. Returns false for anything else (signs, exponents, words)
// or for values above `limit`.
static bool ParseSeconds(std::string_view s, int64_t limit, int64_t& micros) {
    size_t i = 0;
    int64_t whole = 0;
    bool digits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        whole = whole * 10 + (s[i] - '0');
        if (whole > limit / 1000000 + 1) return false;
        digits = true;
        ++i;
    }
    int64_t fraction = 0;
    int64_t scale = 100000;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            fraction += (s[i] - '0') * scale;
            scale /= 10;
            digits = true;
            ++i;
        }
    }
    if (!digits || i != s.size()) return false;
    micros = whole * 1000000 + fraction;
    return micros <= limit;
}

static std::string_view Trim(std::string_view s) {
    size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::string_view();
    size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

static std::string HostPath(const std::string& baseDir, std::string_view name) {
    fs::path p(name);
    if (p.is_relative()) p = fs::path(baseDir) / p;
    return p.lexically_normal().string();
}

std::string ReplayQuote(std::string_view text) {
    static const size_t kShown = 60; // characters of the quote, escapes included
    static const char kHex[] = "0123456789ABCDEF";
    std::string quoted = "\"";
    size_t i = 0;
    for (; i < text.size() && quoted.size() < kShown + 1; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 32 && c <= 126) {
            quoted += static_cast<char>(c);
        } else {
            quoted += "\\x";
            quoted += kHex[c >> 4];
            quoted += kHex[c & 15];
        }
    }
    quoted += i < text.size() ? "\"..." : "\"";
    return quoted;
}

// Reads the blank-separated whole numbers of `arg` into `values`: exactly `count` of them, each
// an optional minus sign and digits, within `low`..`high` (the limits per position). Returns
// false for anything else.
static bool ParseNumbers(std::string_view arg, size_t count, const int* low, const int* high,
                         int* values) {
    size_t at = 0;
    for (size_t i = 0; i < count; i++) {
        while (at < arg.size() && (arg[at] == ' ' || arg[at] == '\t'))
            at++;
        bool negative = at < arg.size() && arg[at] == '-';
        if (negative) at++;
        size_t digits = 0;
        int value = 0;
        while (at < arg.size() && std::isdigit(static_cast<unsigned char>(arg[at]))) {
            value = value * 10 + (arg[at] - '0');
            if (value > 100000) return false;
            at++;
            digits++;
        }
        if (digits == 0) return false;
        if (at < arg.size() && arg[at] != ' ' && arg[at] != '\t') return false;
        values[i] = negative ? -value : value;
        if (values[i] < low[i] || values[i] > high[i]) return false;
    }
    return Trim(arg.substr(std::min(at, arg.size()))).empty();
}

size_t ReplayMouseEventCount(const ReplayStep& step) {
    switch (step.kind) {
    case kStepClick:
        return 2 * static_cast<size_t>(step.mouse.clicks);
    case kStepDrag: {
        const ReplayMouse& m = step.mouse;
        return 2 + static_cast<size_t>(std::max(std::abs(m.x2 - m.x1), std::abs(m.y2 - m.y1)));
    }
    case kStepWheel:
        return static_cast<size_t>(step.mouse.times);
    default:
        return 0;
    }
}

bool ReplayMouseBurst(const ReplayStep& step) {
    return (step.kind == kStepClick && step.mouse.clicks > 1) ||
           (step.kind == kStepWheel && step.mouse.times > 1);
}

MouseEvent ReplayMouseEvent(const ReplayStep& step, size_t index, int16_t pointerX,
                            int16_t pointerY) {
    const ReplayMouse& m = step.mouse;
    MouseEvent e;
    if (step.kind == kStepWheel) {
        e.kind = kMouseWheel;
        e.x = pointerX;
        e.y = pointerY;
        e.wheel = m.wheel;
        e.shift = m.shift;
        e.ctrl = m.ctrl;
        return e;
    }
    const size_t last = ReplayMouseEventCount(step) - 1;
    const int16_t button = step.kind == kStepClick ? m.button : int16_t{kMouseLeft};
    if (step.kind == kStepClick) {
        // Press, release, and again for the second click of a double click.
        e.kind = index % 2 == 0 ? kMousePress : kMouseRelease;
        e.button = button;
        e.buttons = index % 2 == 0 ? button : int16_t{0};
        e.clicks = static_cast<int16_t>(index / 2 + 1);
        e.shift = m.shift;
        e.ctrl = m.ctrl;
        e.x = m.x1;
        e.y = m.y1;
        return e;
    }
    if (index == 0) {
        e.kind = kMousePress;
        e.button = button;
        e.buttons = button;
        e.x = m.x1;
        e.y = m.y1;
    } else if (index == last) {
        e.kind = kMouseRelease;
        e.button = button;
        e.x = step.kind == kStepDrag ? m.x2 : m.x1;
        e.y = step.kind == kStepDrag ? m.y2 : m.y1;
    } else {
        // Move i of n lies on the straight way from the first point to the second, rounded
        // to whole pixels, so that no coordinate ever jumps by more than one.
        const double n = static_cast<double>(last - 1), i = static_cast<double>(index);
        e.kind = kMouseMove;
        e.buttons = kMouseLeft;
        e.x = static_cast<int16_t>(m.x1 + std::lround((m.x2 - m.x1) * i / n));
        e.y = static_cast<int16_t>(m.y1 + std::lround((m.y2 - m.y1) * i / n));
    }
    return e;
}

// Takes `word` off the end of `arg` when it is the last blank-separated word there.
static bool TakeLastWord(std::string_view& arg, std::string_view word) {
    const size_t split = arg.find_last_of(" \t");
    if (split == std::string_view::npos || arg.substr(split + 1) != word) return false;
    arg = Trim(arg.substr(0, split));
    return true;
}

// Appends a key to the run of keys that the last step holds, or starts a run.
static void AddKey(std::vector<ReplayStep>& steps, std::string_view key, int lineNumber) {
    if (steps.empty() || steps.back().kind != kStepKeys)
        steps.push_back(ReplayStep{kStepKeys, lineNumber, 0, std::string(), {}});
    steps.back().text.append(key);
}

int ParseReplayScript(const std::string& text, const std::string& baseDir,
                      std::vector<ReplayStep>& steps,
                      std::vector<std::pair<char, std::string>>& drives, std::string& error) {
    steps.clear();
    drives.clear();
    bool keySeen = false;
    size_t pos = 0;
    int lineNumber = 0;
    // Lines are looked at in place: a copy of each would double what a long line costs.
    const std::string_view all(text);
    while (pos < all.size()) {
        size_t end = all.find('\n', pos);
        if (end == std::string_view::npos) end = all.size();
        std::string_view line = all.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // Scripts written on DOS or Windows keep their carriage returns; they are not text.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        // A bad line is quoted only in part: it may be megabytes long and hold any bytes.
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why + ": " + ReplayQuote(line);
            steps.clear();
            drives.clear();
            return 2;
        };

        // A "#" opens a comment only as the first visible character, so that "key #" and
        // "type a#b" can still send the character.
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos || line[start] == '#') continue;
        size_t wordEnd = line.find_first_of(" \t", start);
        std::string_view word = line.substr(
            start, wordEnd == std::string_view::npos ? std::string_view::npos : wordEnd - start);
        // `type` takes the rest of the line as it stands after the one blank that follows the
        // directive; the other directives ignore surrounding blanks.
        std::string_view rawArg =
            wordEnd == std::string_view::npos ? std::string_view() : line.substr(wordEnd + 1);
        std::string_view arg = Trim(rawArg);

        if (word == "key") {
            std::string key = ReplayKeyString(std::string(arg));
            if (key.empty()) return fail("unknown key name");
            AddKey(steps, key, lineNumber);
            keySeen = true;
        } else if (word == "type") {
            if (rawArg.empty()) return fail("nothing to type");
            for (char c : rawArg) {
                if (c != ' ' && !IsPrintable(c))
                    return fail("only printable characters can be typed");
            }
            AddKey(steps, rawArg, lineNumber);
            keySeen = true;
        } else if (word == "wait" || word == "clock") {
            ReplayStep step{
                word == "wait" ? kStepWait : kStepClock, lineNumber, 0, std::string(), {}};
            if (step.kind == kStepWait && !ParseSeconds(arg, kMicrosPerDay, step.micros))
                return fail("expected seconds from 0 to 86400");
            if (step.kind == kStepClock && !ParseSeconds(arg, kMicrosPerDay - 1, step.micros))
                return fail("expected seconds since midnight, below 86400");
            steps.push_back(step);
        } else if (word == "shot" || word == "text" || word == "title") {
            if (arg.empty()) return fail("file name missing");
            const ReplayStepKind kind = word == "shot"   ? kStepShot
                                        : word == "text" ? kStepText
                                                         : kStepTitle;
            steps.push_back(ReplayStep{kind, lineNumber, 0, HostPath(baseDir, arg), {}});
        } else if (word == "click" || word == "rclick" || word == "mclick" || word == "dclick" ||
                   word == "drag") {
            // Mouse directives, in pixels of the frame: a click perhaps with Shift, a drag
            // perhaps held at its end before the release.
            static const int low[4] = {kReplayMinX, kReplayMinY, kReplayMinX, kReplayMinY};
            static const int high[4] = {kReplayMaxX, kReplayMaxY, kReplayMaxX, kReplayMaxY};
            const bool drag = word == "drag";
            std::string_view numbers = arg;
            int64_t hold = 0;
            if (drag) {
                const size_t split = numbers.find_last_of(" \t");
                std::string_view rest =
                    split == std::string_view::npos ? std::string_view() : numbers.substr(0, split);
                if (TakeLastWord(rest, "hold")) {
                    if (!ParseSeconds(numbers.substr(split + 1), kMicrosPerDay, hold))
                        return fail("expected seconds from 0 to 86400 after hold");
                    numbers = rest;
                }
            }
            const bool shift = !drag && TakeLastWord(numbers, "shift");
            int v[4] = {0, 0, 0, 0};
            if (!ParseNumbers(numbers, drag ? 4 : 2, low, high, v))
                return fail(drag ? "expected X1 Y1 X2 Y2, each X from -320 to 639 and Y from "
                                   "-200 to 399, perhaps hold and seconds"
                                 : "expected X Y, X from -320 to 639 and Y from -200 to 399, "
                                   "perhaps shift");
            ReplayStep step{drag ? kStepDrag : kStepClick, lineNumber, 0, std::string(), {}};
            step.mouse.button = word == "rclick"   ? int16_t{kMouseRight}
                                : word == "mclick" ? int16_t{kMouseMiddle}
                                                   : int16_t{kMouseLeft};
            step.mouse.shift = shift ? 1 : 0;
            step.mouse.holdMicros = hold;
            if (word == "dclick") step.mouse.clicks = 2;
            step.mouse.x1 = static_cast<int16_t>(v[0]);
            step.mouse.y1 = static_cast<int16_t>(v[1]);
            step.mouse.x2 = static_cast<int16_t>(v[2]);
            step.mouse.y2 = static_cast<int16_t>(v[3]);
            steps.push_back(step);
            keySeen = true;
        } else if (word == "wheel") {
            // "wheel N", "wheel N shift", "wheel N ctrl", "wheel N times K" or "wheel N shift
            // times K": K turns of N notches, back to back.
            std::string_view notches = arg;
            int16_t shift = 0, ctrl = 0;
            int times = 1;
            const char* const usage = "expected notches from -1000 to 1000, not 0, perhaps "
                                      "shift or ctrl or both, and perhaps times and a count "
                                      "from 1 to 100";
            size_t split = notches.find_last_of(" \t");
            if (split != std::string_view::npos) {
                const size_t before = Trim(notches.substr(0, split)).find_last_of(" \t");
                if (before != std::string_view::npos &&
                    Trim(notches.substr(0, split)).substr(before + 1) == "times") {
                    static const int lowTimes[1] = {1};
                    static const int highTimes[1] = {kReplayMaxTimes};
                    if (!ParseNumbers(notches.substr(split + 1), 1, lowTimes, highTimes, &times))
                        return fail(usage);
                    notches = Trim(Trim(notches.substr(0, split)).substr(0, before));
                }
            }
            // Shift and Ctrl, each at most once, in either order.
            for (int word = 0; word < 2; word++) {
                if (!shift && TakeLastWord(notches, "shift"))
                    shift = 1;
                else if (!ctrl && TakeLastWord(notches, "ctrl"))
                    ctrl = 1;
            }
            static const int low[1] = {-kReplayMaxNotches};
            static const int high[1] = {kReplayMaxNotches};
            int n = 0;
            if (!ParseNumbers(notches, 1, low, high, &n) || n == 0) return fail(usage);
            ReplayStep step{kStepWheel, lineNumber, 0, std::string(), {}};
            step.mouse.wheel = static_cast<int16_t>(n);
            step.mouse.shift = shift;
            step.mouse.ctrl = ctrl;
            step.mouse.times = static_cast<int16_t>(times);
            steps.push_back(step);
            keySeen = true;
        } else if (word == "failfile") {
            // The failure-injection test's way into the editor's file calls.
            const size_t split = arg.find_first_of(" \t");
            static const int low[1] = {1};
            static const int high[1] = {1000000};
            int n = 0;
            if (split == std::string_view::npos ||
                !ParseNumbers(arg.substr(0, split), 1, low, high, &n))
                return fail("expected a count from 1 to 1000000 and a file name");
            steps.push_back(ReplayStep{
                kStepFailFile, lineNumber, n, HostPath(baseDir, Trim(arg.substr(split))), {}});
        } else if (word == "drop") {
            // A file dropped onto the window: the program opens it as Open Level would.
            if (arg.empty()) return fail("file name missing");
            steps.push_back(ReplayStep{kStepDrop, lineNumber, 0, HostPath(baseDir, arg), {}});
            keySeen = true;
        } else if (word == "close") {
            // The window's close button, as if the user had clicked it.
            if (!arg.empty()) return fail("close takes no argument");
            steps.push_back(ReplayStep{kStepClose, lineNumber, 0, "", {}});
        } else if (word == "drive") {
            if (keySeen) return fail("drives can only be mapped before the first key");
            size_t split = arg.find_first_of(" \t");
            std::string_view letter = arg.substr(0, split);
            std::string_view dir =
                split == std::string_view::npos ? std::string_view() : Trim(arg.substr(split));
            if (letter.size() == 2 && letter[1] == ':') letter.remove_suffix(1);
            if (letter.size() != 1 || !std::isalpha(static_cast<unsigned char>(letter[0])))
                return fail("expected a drive letter");
            if (dir.empty()) return fail("host directory missing");
            std::string hostDir = HostPath(baseDir, dir);
            std::error_code ec;
            if (!fs::is_directory(hostDir, ec)) return fail("no such host directory");
            drives.emplace_back(
                static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0]))), hostDir);
        } else {
            return fail("unknown directive");
        }
    }
    return 0;
}
