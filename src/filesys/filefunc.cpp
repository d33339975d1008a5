// FILEFUNC: drives, current directories, directory searches, sorting and path strings over
// the platform's DOS services.
#include "filesys/filefunc.h"

#include <algorithm>
#include <cstring>

#include "platform/ascii.h"
#include "platform/platform.h"

// The search buffer of the one directory search in progress (FindFile with a pattern starts
// one, FindFile with "" continues it).
static uint8_t SearchBuffer[128];

constexpr int kAttrOffset = 21;
constexpr int kNameOffset = 30;

void ChangeDrive(std::string& path) {
    if (path.empty()) return;
    // Changing to "X:" moves nothing (it names that drive's own current directory) but fails
    // for a drive that does not exist or cannot be read.
    if (!DosChangeDirectory(std::string(1, path[0]) + ":")) return;
    path = AsciiUpper(path);
    int d = path[0] - 65;
    if (d >= 0 && d <= 25) DosSelectDrive(d);
}

std::string FindFile(const std::string& pattern, int16_t attr) {
    bool found = pattern.empty() ? DosFindNext(SearchBuffer) != 0
                                 : DosFindFirst(pattern.c_str(), attr, SearchBuffer) != 0;
    while (found) {
        // Only entries whose attribute is exactly the one asked for count (so a search for
        // directories skips files), and "." names (".", "..") are never reported.
        bool skip =
            (attr != 0 && SearchBuffer[kAttrOffset] != attr) || SearchBuffer[kNameOffset] == '.';
        if (!skip) break;
        found = DosFindNext(SearchBuffer) != 0;
    }
    if (!found) return "";
    const char* name = reinterpret_cast<const char*>(SearchBuffer + kNameOffset);
    return std::string(name, strnlen(name, sizeof(SearchBuffer) - kNameOffset));
}

std::string PathFileName(const std::string& path) {
    size_t cut = path.rfind('\\');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string PathDirectory(const std::string& path) {
    size_t cut = path.rfind('\\');
    return cut == std::string::npos ? "" : path.substr(0, cut + 1);
}

std::string AddBackslash(const std::string& s) {
    if (s.empty()) return s;
    size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "\\";
    size_t last = s.find_last_not_of(' ');
    std::string t = s.substr(first, last - first + 1);
    if (t.back() != '\\') t += '\\';
    return t;
}

std::string CurrentDirectory() {
    // Host directories can be far deeper than DOS allowed; the buffer grows until the whole
    // directory fits, so the text always names the directory the files really go to.
    std::vector<char> buffer(256, 0);
    bool found = false;
    while (!found && buffer.size() <= (1u << 20)) {
        std::fill(buffer.begin(), buffer.end(), 0);
        found = DosGetCurrentDirectory(0, buffer.data() + 3, static_cast<int>(buffer.size()) - 3);
        if (!found) buffer.resize(buffer.size() * 4);
    }
    // A drive that cannot be read gives the root form "X:\".
    if (!found) buffer.assign(4, 0);
    buffer[0] = static_cast<char>(65 + DosCurrentDrive());
    buffer[1] = ':';
    buffer[2] = '\\';
    return AsciiUpper(std::string(buffer.data()));
}

void SortStrings(std::vector<std::string>& arr, int first, int last) {
    // A range reaching past the array is cut to the array.
    if (first < 0) first = 0;
    if (last >= static_cast<int>(arr.size())) last = static_cast<int>(arr.size()) - 1;
    if (first > last) return;
    // Iterative quicksort: the larger part waits on the stack while the smaller one is sorted
    // first, so the stack never holds more than about log2(n) pairs.
    struct Range {
        int l, r;
    };
    Range stack[128];
    int depth = 0;
    stack[depth++] = {first, last};
    while (depth > 0) {
        Range top = stack[--depth];
        int l = top.l, r = top.r;
        while (l < r) {
            int i = l, j = r;
            const std::string pivot = arr[static_cast<size_t>(l + (r - l) / 2)];
            do {
                while (arr[static_cast<size_t>(i)] < pivot)
                    i++;
                while (arr[static_cast<size_t>(j)] > pivot)
                    j--;
                if (i <= j) {
                    std::swap(arr[static_cast<size_t>(i)], arr[static_cast<size_t>(j)]);
                    i++;
                    j--;
                }
            } while (i <= j);
            if (j - l < r - i) {
                if (i < r && depth < 128) stack[depth++] = {i, r};
                r = j;
            } else {
                if (l < j && depth < 128) stack[depth++] = {l, j};
                l = i;
            }
        }
    }
}

int16_t DriveExists(const std::string& d) {
    if (d.empty()) return 0;
    return DosDriveValid(AsciiUpper(d.substr(0, 1))[0]) ? 1 : 0;
}
