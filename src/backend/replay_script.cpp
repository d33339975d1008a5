// Parsing of replay scripts: one directive a line, checked completely before the program starts
// so that a mistake in a script never shows up halfway through a run.
#include "backend/replay_script.h"

#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

static constexpr int64_t kMicrosPerDay = 86400LL * 1000000LL;

struct NamedKey {
    const char* name;
    const char* key; // the key string; extended keys start with character 0
    int length;
};

static const NamedKey NamedKeys[] = {
    {"Up", "\0H", 2},   {"Down", "\0P", 2}, {"Left", "\0K", 2},     {"Right", "\0M", 2},
    {"Home", "\0G", 2}, {"End", "\0O", 2},  {"PgUp", "\0I", 2},     {"PgDn", "\0Q", 2},
    {"Ins", "\0R", 2},  {"Del", "\0S", 2},  {"F1", "\0;", 2},       {"F2", "\0<", 2},
    {"F3", "\0=", 2},   {"F4", "\0>", 2},   {"F5", "\0?", 2},       {"F6", "\0@", 2},
    {"F7", "\0A", 2},   {"F8", "\0B", 2},   {"F9", "\0C", 2},       {"F10", "\0D", 2},
    {"Enter", "\r", 1}, {"Esc", "\x1b", 1}, {"Backspace", "\b", 1}, {"Tab", "\t", 1},
    {"Space", " ", 1},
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
        if (SameNoCase(name, k.name)) return std::string(k.key, k.length);
    }
    if (name.size() == 6 && SameNoCase(name.substr(0, 5), "Ctrl+") &&
        std::isalpha(static_cast<unsigned char>(name[5]))) {
        int letter = std::toupper(static_cast<unsigned char>(name[5]));
        return std::string(1, static_cast<char>(letter - 'A' + 1));
    }
    return std::string();
}

// Reads a non-negative decimal number of seconds ("2", "0.25") as microseconds. Digits past
// the sixth decimal are dropped. Returns false for anything else (signs, exponents, words)
// or for values above `limit`.
static bool ParseSeconds(const std::string& s, int64_t limit, int64_t& micros) {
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

static std::string Trim(const std::string& s) {
    size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

static std::string HostPath(const std::string& baseDir, const std::string& name) {
    fs::path p(name);
    if (p.is_relative()) p = fs::path(baseDir) / p;
    return p.lexically_normal().string();
}

int ParseReplayScript(const std::string& text, const std::string& baseDir,
                      std::vector<ReplayStep>& steps,
                      std::vector<std::pair<char, std::string>>& drives, std::string& error) {
    steps.clear();
    drives.clear();
    bool keySeen = false;
    size_t pos = 0;
    int lineNumber = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // Scripts written on DOS or Windows keep their carriage returns; they are not text.
        if (!line.empty() && line.back() == '\r') line.pop_back();

        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why + ": \"" + line + "\"";
            steps.clear();
            drives.clear();
            return 2;
        };

        // A "#" opens a comment only as the first visible character, so that "key #" and
        // "type a#b" can still send the character.
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        size_t wordEnd = line.find_first_of(" \t", start);
        std::string word =
            line.substr(start, wordEnd == std::string::npos ? std::string::npos : wordEnd - start);
        // `type` takes the rest of the line as it stands after the one blank that follows the
        // directive; the other directives ignore surrounding blanks.
        std::string rawArg =
            wordEnd == std::string::npos ? std::string() : line.substr(wordEnd + 1);
        std::string arg = Trim(rawArg);

        ReplayStep step{kStepKey, std::string(), 0, std::string(), lineNumber};
        if (word == "key") {
            step.key = ReplayKeyString(arg);
            if (step.key.empty()) return fail("unknown key name");
            steps.push_back(step);
            keySeen = true;
        } else if (word == "type") {
            if (rawArg.empty()) return fail("nothing to type");
            for (char c : rawArg) {
                if (c != ' ' && !IsPrintable(c))
                    return fail("only printable characters can be typed");
            }
            for (char c : rawArg) {
                step.key = std::string(1, c);
                steps.push_back(step);
            }
            keySeen = true;
        } else if (word == "wait") {
            step.kind = kStepWait;
            if (!ParseSeconds(arg, kMicrosPerDay, step.micros))
                return fail("expected seconds from 0 to 86400");
            steps.push_back(step);
        } else if (word == "clock") {
            step.kind = kStepClock;
            if (!ParseSeconds(arg, kMicrosPerDay - 1, step.micros))
                return fail("expected seconds since midnight, below 86400");
            steps.push_back(step);
        } else if (word == "shot" || word == "text" || word == "title") {
            step.kind = word == "shot" ? kStepShot : word == "text" ? kStepText : kStepTitle;
            if (arg.empty()) return fail("file name missing");
            step.path = HostPath(baseDir, arg);
            steps.push_back(step);
        } else if (word == "close") {
            // The window's close button, as if the user had clicked it.
            if (!arg.empty()) return fail("close takes no argument");
            step.kind = kStepClose;
            steps.push_back(step);
        } else if (word == "drive") {
            if (keySeen) return fail("drives can only be mapped before the first key");
            size_t split = arg.find_first_of(" \t");
            std::string letter = arg.substr(0, split);
            std::string dir = split == std::string::npos ? std::string() : Trim(arg.substr(split));
            if (letter.size() == 2 && letter[1] == ':') letter.pop_back();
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
