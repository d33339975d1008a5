// Directory searches of the host DOS layer: find first / find next with DOS wildcards and
// attribute masks, reported in the 128-byte search buffer the way DOS lays it out.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/ascii.h"
#include "platform/dos_host.h"
#include "platform/dos_paths.h"
#include "platform/host_calls.h"
#include "platform/platform.h"

// Where the search buffer keeps what a search found, as DOS does.
constexpr int kAttrOffset = 21;
constexpr int kTimeOffset = 22;
constexpr int kDateOffset = 24;
constexpr int kSizeOffset = 26;
constexpr int kNameOffset = 30;
// The name runs from its offset to the end of the buffer: an 8.3 name needs 13 bytes, and a
// longer host name is reported whole as long as it and its terminating zero fit.
constexpr int kSearchBufferBytes = 128;
constexpr size_t kMaxNameLength = DosMaxNameLength;
static_assert(kNameOffset + kMaxNameLength + 1 == kSearchBufferBytes);

constexpr uint8_t kAttrReadOnly = 1;
constexpr uint8_t kAttrDirectory = 16;
constexpr uint8_t kAttrArchive = 32;

struct SearchEntry {
    std::string name; // as DOS reports it, upper case
    uint8_t attr;
    uint16_t time;
    uint16_t date;
    uint32_t size;
};

// Only one search is in progress at a time. The buffer's reserved bytes hold the serial
// number of the search it belongs to and the index of the next entry, so a buffer left over
// from an older search simply finds nothing more.
// The search under way: the entries found, and the serial number that ties a search buffer
// to them.
struct SearchState {
    std::vector<SearchEntry> Matches;
    uint32_t SearchSerial = 0;
};
static SearchState Search;

static void PutWord(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v & 0xFF);
    p[1] = static_cast<uint8_t>(v >> 8);
}

static void PutLong(uint8_t* p, uint32_t v) {
    PutWord(p, static_cast<uint16_t>(v & 0xFFFF));
    PutWord(p + 2, static_cast<uint16_t>(v >> 16));
}

static uint32_t GetLong(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

static char Lower(char ch) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
}

// Search.Matches one part of a name (before or after its last dot) against the same part of a DOS
// pattern: "*" matches the rest, "?" one character or the blank padding past the end.
static bool MatchField(const std::string& pattern, const std::string& field) {
    size_t i = 0;
    for (; i < pattern.size(); i++) {
        if (pattern[i] == '*') return true;
        if (pattern[i] == '?') continue;
        if (i >= field.size() || Lower(pattern[i]) != Lower(field[i])) return false;
    }
    return field.size() <= i;
}

static void SplitAtLastDot(const std::string& s, std::string& base, std::string& ext) {
    size_t dot = s.rfind('.');
    if (dot == std::string::npos) {
        base = s;
        ext.clear();
    } else {
        base = s.substr(0, dot);
        ext = s.substr(dot + 1);
    }
}

// DOS wildcard matching: "*.*" matches every name, "*.zt1" every name whose extension is zt1
// in any case, and a pattern without a dot only names without an extension.
static bool MatchDosPattern(const std::string& pattern, const std::string& name) {
    std::string pbase, pext, nbase, next;
    SplitAtLastDot(pattern, pbase, pext);
    SplitAtLastDot(name, nbase, next);
    return MatchField(pbase, nbase) && MatchField(pext, next);
}

static void DosTimeStamp(time_t t, uint16_t& time, uint16_t& date) {
    struct tm tm;
    time = 0;
    date = 0;
    if (!localtime_r(&t, &tm) || tm.tm_year < 80 || tm.tm_year > 80 + 127) return;
    time = static_cast<uint16_t>(tm.tm_hour << 11 | tm.tm_min << 5 | tm.tm_sec / 2);
    date = static_cast<uint16_t>((tm.tm_year - 80) << 9 | (tm.tm_mon + 1) << 5 | tm.tm_mday);
}

static void FillBuffer(uint8_t* buffer, const SearchEntry& e, uint32_t nextIndex) {
    std::memset(buffer, 0, 21);
    PutLong(buffer, Search.SearchSerial);
    PutLong(buffer + 4, nextIndex);
    buffer[kAttrOffset] = e.attr;
    PutWord(buffer + kTimeOffset, e.time);
    PutWord(buffer + kDateOffset, e.date);
    PutLong(buffer + kSizeOffset, e.size);
    // An 8.3 name area is always cleared as DOS clears it; a longer name goes on past it.
    std::memset(buffer + kNameOffset, 0, 13);
    std::memcpy(buffer + kNameOffset, e.name.data(), e.name.size());
    buffer[kNameOffset + e.name.size()] = 0;
}

int DosFindFirst(const char* searchPath, int attr, uint8_t* searchBuffer) {
    DosEnsureInit();
    Search.Matches.clear();
    Search.SearchSerial++;
    std::string s = searchPath ? searchPath : "";
    size_t cut = s.find_last_of("\\/");
    if (cut == std::string::npos && s.size() >= 2 && s[1] == ':') cut = 1;
    std::string dirPart = cut == std::string::npos ? "" : s.substr(0, cut + 1);
    std::string pattern = cut == std::string::npos ? s : s.substr(cut + 1);
    if (pattern.empty()) return 0;
    std::string hostDir = DosPathToHost(dirPart);
    if (hostDir.empty()) return 0;
    DIR* d = HostOpenDir(hostDir.c_str());
    if (!d) return 0;
    while (struct dirent* e = readdir(d)) {
        std::string name = e->d_name;
        // Hidden host names stay hidden; names that do not fit the buffer cannot be reported.
        if (name.empty() || name[0] == '.' || name.size() > kMaxNameLength) continue;
        if (!MatchDosPattern(pattern, name)) continue;
        std::string full = hostDir;
        if (full.back() != '/') full += '/';
        full += name;
        struct stat st;
        if (HostStat(full.c_str(), &st) != 0) continue;
        SearchEntry entry;
        entry.name = AsciiUpper(name);
        if (S_ISDIR(st.st_mode)) {
            // Directories are reported without the read-only bit, as DOS keeps them: the bit
            // never protected a directory there, and callers look for exactly 16.
            if (!(attr & kAttrDirectory)) continue;
            entry.attr = kAttrDirectory;
            entry.size = 0;
        } else if (S_ISREG(st.st_mode)) {
            entry.attr = kAttrArchive;
            if (access(full.c_str(), W_OK) != 0) entry.attr |= kAttrReadOnly;
            entry.size = st.st_size > 0xFFFFFFFF ? 0xFFFFFFFFu : static_cast<uint32_t>(st.st_size);
        } else {
            continue; // devices, fifos and sockets are never reported
        }
        DosTimeStamp(st.st_mtime, entry.time, entry.date);
        Search.Matches.push_back(entry);
    }
    closedir(d);
    // Host directories come in no particular order; a fixed order keeps runs repeatable.
    std::sort(Search.Matches.begin(), Search.Matches.end(),
              [](const SearchEntry& a, const SearchEntry& b) { return a.name < b.name; });
    if (Search.Matches.empty()) return 0;
    FillBuffer(searchBuffer, Search.Matches[0], 1);
    return 1;
}

int DosFindNext(uint8_t* searchBuffer) {
    if (GetLong(searchBuffer) != Search.SearchSerial) return 0;
    uint32_t index = GetLong(searchBuffer + 4);
    if (index >= Search.Matches.size()) return 0;
    FillBuffer(searchBuffer, Search.Matches[index], index + 1);
    return 1;
}
