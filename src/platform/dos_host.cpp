// The host DOS layer: drives, one current directory per drive, and DOS paths resolved to host
// paths. Drive C: is the host root "/"; other letters exist only when a backend maps them.
#include "platform/dos_host.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/ascii.h"
#include "platform/dos_paths.h"
#include "platform/host_calls.h"
#include "platform/platform.h"

// A drive is a host directory that serves as its root, plus the host names of the
// directories leading from that root to the drive's current directory.
struct DosDrive {
    std::string root; // "" = the drive does not exist
    std::vector<std::string> cwd;
};

// The DOS text of a directory (upper case, backslashes) does not name one host directory:
// "levels" and "LEVELS" read alike, a host name may hold a backslash, and a deep path may be
// longer than anything DOS could show. So the layer remembers every directory it has shown
// as a current directory (or handed out as a DOS path), with its real host names, and an
// absolute DOS path that begins with exactly such a text (the DOS form, or the real names
// as they are) goes to that real directory. A path typed in other case is matched name by
// name, so any directory can still be reached by typing its name as it is.
struct KnownDirectory {
    int drive;
    std::string text;  // the DOS form below the drive's root, as compared (see KnownText)
    std::string exact; // the real names, joined the same way
    std::vector<std::string> comps;
};
constexpr size_t kMaxKnown = 256;

// Everything the layer keeps.
struct DosHostState {
    DosDrive Drives[26];
    int CurrentDrive = 2;
    bool Initialized = false;
    std::vector<KnownDirectory> Known; // oldest first; entry 0 is the start-up directory
};
static DosHostState Host;

static bool IsSeparator(char ch) {
    return ch == '\\' || ch == '/';
}

static bool SameIgnoringCase(const std::string& a, const char* b) {
    size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; i++) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (std::tolower(x) != std::tolower(y)) return false;
    }
    return true;
}

// Splits a path into non-empty components at either kind of slash.
static std::vector<std::string> SplitComponents(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char ch : path) {
        if (IsSeparator(ch)) {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += ch;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

// Splits a host path into its non-empty names at "/" only: on the host a backslash is an
// ordinary character of a name.
static std::vector<std::string> SplitHostPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

static std::string HostPathOf(const std::string& root, const std::vector<std::string>& comps) {
    std::string path = root;
    for (const std::string& c : comps) {
        if (path.empty() || path.back() != '/') path += '/';
        path += c;
    }
    return path;
}

static std::string HostWorkingDirectory() {
    std::vector<char> buffer(4096);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE || buffer.size() > (1u << 20)) return "/";
        buffer.resize(buffer.size() * 2);
    }
    return std::string(buffer.data());
}

// The name under which `name` exists in host directory `dir`: the name itself when it exists
// as typed, else the first entry (in byte order) equal to it without regard to case, else the
// name as typed so that a new file can be created under it.
static std::string MatchHostName(const std::string& dir, const std::string& name) {
    struct stat st;
    std::string exact = HostPathOf(dir, {name});
    // Only a name that is not there is looked for in other case: one that cannot be looked
    // at (a failing disk) may well be there, and another file must not be taken for it.
    if (HostLstat(exact.c_str(), &st) == 0 || errno != ENOENT) return name;
    DIR* d = HostOpenDir(dir.c_str());
    if (!d) return name;
    std::string best;
    bool found = false;
    while (struct dirent* e = readdir(d)) {
        if (SameIgnoringCase(name, e->d_name) && (!found || best > e->d_name)) {
            best = e->d_name;
            found = true;
        }
    }
    closedir(d);
    return found ? best : name;
}

// The form in which path texts are compared: either slash as a backslash, runs of them as
// one, none at either end. Case counts.
static std::string KnownText(const std::string& text) {
    std::string out;
    for (char ch : text) {
        if (IsSeparator(ch)) {
            if (!out.empty() && out.back() != '\\') out += '\\';
        } else {
            out += ch;
        }
    }
    if (!out.empty() && out.back() == '\\') out.pop_back();
    return out;
}

static std::string JoinComponents(const std::vector<std::string>& comps) {
    std::string text;
    for (size_t i = 0; i < comps.size(); i++) {
        if (i > 0) text += '\\';
        text += comps[i];
    }
    return text;
}

// Remembers that the DOS text of `comps` on `drive` means exactly that host directory. The
// latest directory shown under a text wins; the start-up directory is never forgotten.
static void RememberDirectory(int drive, const std::vector<std::string>& comps) {
    for (size_t i = 1; i < Host.Known.size(); i++) {
        if (Host.Known[i].drive == drive && Host.Known[i].comps == comps) {
            Host.Known.erase(Host.Known.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    if (Host.Known.size() >= kMaxKnown) Host.Known.erase(Host.Known.begin() + 1);
    const std::string joined = JoinComponents(comps);
    Host.Known.push_back({drive, KnownText(AsciiUpper(joined)), KnownText(joined), comps});
}

void DosEnsureInit() {
    if (Host.Initialized) return;
    Host = DosHostState();
    Host.Initialized = true;
    Host.Drives[2].root = "/";
    Host.Drives[2].cwd = SplitHostPath(HostWorkingDirectory());
    Host.CurrentDrive = 2;
    RememberDirectory(2, Host.Drives[2].cwd);
}

void DosHostInit() {
    Host.Initialized = false;
    DosEnsureInit();
}

void DosMapDrive(char letter, const std::string& hostDir) {
    DosEnsureInit();
    int d = std::toupper(static_cast<unsigned char>(letter)) - 'A';
    if (d < 0 || d > 25 || hostDir.empty()) return;
    // A relative directory is taken from the working directory now, once, so the drive
    // stays where it was put.
    Host.Drives[d].root = hostDir[0] == '/' ? hostDir : HostWorkingDirectory() + "/" + hostDir;
    Host.Drives[d].cwd.clear();
}

// For an absolute path `rest` on `drive`: when it begins with the text of a directory the
// layer has shown, sets `comps` to that directory's real names and returns what follows;
// otherwise returns `rest` unchanged. The longest text wins; among equal texts the drive's
// current directory, then the directory shown last.
static std::string StartFromKnownDirectory(int drive, const std::string& rest,
                                           std::vector<std::string>& comps) {
    const std::string text = KnownText(rest);
    const KnownDirectory* best = nullptr;
    size_t bestLength = 0;
    auto starts = [&](const std::string& known) {
        return !known.empty() && text.compare(0, known.size(), known) == 0 &&
               (text.size() == known.size() || text[known.size()] == '\\');
    };
    auto consider = [&](const KnownDirectory& k) {
        if (k.drive != drive) return;
        size_t length = starts(k.text) ? k.text.size() : starts(k.exact) ? k.exact.size() : 0;
        if (length > bestLength) {
            best = &k;
            bestLength = length;
        }
    };
    const std::string joined = JoinComponents(Host.Drives[drive].cwd);
    const KnownDirectory current{drive, KnownText(AsciiUpper(joined)), KnownText(joined),
                                 Host.Drives[drive].cwd};
    consider(current);
    for (size_t i = Host.Known.size(); i-- > 0;)
        consider(Host.Known[i]);
    if (!best) return rest;
    comps = best->comps;
    // The rest of the path after the matched text: as many names as the text held are
    // skipped (each of the text's names may itself be several parts of the typed path only
    // when a host name holds a backslash, so the count is taken from the text).
    size_t names =
        static_cast<size_t>(std::count(
            text.begin(), text.begin() + static_cast<std::ptrdiff_t>(bestLength), '\\')) +
        1;
    std::vector<std::string> parts = SplitComponents(rest);
    std::string after;
    for (size_t i = names; i < parts.size(); i++)
        after += "\\" + parts[i];
    return after.empty() ? "" : after;
}

// Resolves a DOS path to the drive it lies on and the host names below that drive's root.
// With `exactLast`, the last name is kept exactly as typed. Returns false when the path names
// a drive that does not exist.
static bool ResolveDosPath(const std::string& dosPath, int& drive, std::vector<std::string>& comps,
                           bool exactLast = false) {
    DosEnsureInit();
    std::string rest = dosPath;
    drive = Host.CurrentDrive;
    if (rest.size() >= 2 && rest[1] == ':') {
        unsigned char letter = static_cast<unsigned char>(rest[0]);
        if (!std::isalpha(letter)) return false;
        drive = std::toupper(letter) - 'A';
        rest = rest.substr(2);
    }
    if (Host.Drives[drive].root.empty()) return false;
    if (!rest.empty() && IsSeparator(rest[0])) {
        comps.clear();
        rest = StartFromKnownDirectory(drive, rest, comps);
    } else {
        comps = Host.Drives[drive].cwd;
    }
    const std::vector<std::string> parts = SplitComponents(rest);
    for (size_t i = 0; i < parts.size(); i++) {
        const std::string& part = parts[i];
        if (part == ".") continue;
        if (part == "..") {
            // The root is its own parent, as in DOS; a path never climbs out of its drive.
            if (!comps.empty()) comps.pop_back();
            continue;
        }
        if (exactLast && i + 1 == parts.size())
            comps.push_back(part);
        else
            comps.push_back(MatchHostName(HostPathOf(Host.Drives[drive].root, comps), part));
    }
    return true;
}

std::string DosPathToHost(const std::string& dosPath) {
    int drive;
    std::vector<std::string> comps;
    if (!ResolveDosPath(dosPath, drive, comps)) return "";
    return HostPathOf(Host.Drives[drive].root, comps);
}

std::string DosPathToHostExactName(const std::string& dosPath) {
    // A name, not a directory: a path that ends in a separator, "." or ".." names none.
    const std::string rest = dosPath.size() >= 2 && dosPath[1] == ':' ? dosPath.substr(2) : dosPath;
    if (rest.empty() || IsSeparator(rest.back())) return "";
    const std::vector<std::string> parts = SplitComponents(rest);
    if (parts.empty() || parts.back() == "." || parts.back() == "..") return "";
    int drive;
    std::vector<std::string> comps;
    if (!ResolveDosPath(dosPath, drive, comps, true)) return "";
    return HostPathOf(Host.Drives[drive].root, comps);
}

// The names of host path `hostPath` from the root, its directory resolved the way the shell
// finds it; the last name, when there is one, apart in `last`.
static std::vector<std::string> HostComponents(const std::string& hostPath, std::string& last) {
    std::string absolute = hostPath;
    if (absolute.empty() || absolute[0] != '/') absolute = HostWorkingDirectory() + "/" + absolute;
    // The directory is found the way the shell finds it, through the file system, so that
    // "link/../a.zt1" is the file beside the link's target. Only a directory that does not
    // exist is cleaned of "." and ".." by text.
    std::vector<std::string> parts = SplitHostPath(absolute);
    last.clear();
    if (!parts.empty() && parts.back() != "." && parts.back() != "..") {
        last = parts.back();
        parts.pop_back();
    }
    std::vector<std::string> comps;
    if (char* real = realpath(HostPathOf("/", parts).c_str(), nullptr)) {
        comps = SplitHostPath(real);
        free(real);
    } else {
        for (const std::string& part : parts) {
            if (part == ".") continue;
            if (part == "..") {
                if (!comps.empty()) comps.pop_back();
                continue;
            }
            comps.push_back(part);
        }
    }
    return comps;
}

std::string HostToDosPath(const std::string& hostPath) {
    DosEnsureInit();
    std::string last;
    std::vector<std::string> comps = HostComponents(hostPath, last);
    // The DOS text handed out names exactly this directory when it is resolved again.
    RememberDirectory(2, comps);
    if (!last.empty()) comps.push_back(last);
    return "C:\\" + JoinComponents(comps);
}

std::string HostToDriveDosPath(const std::string& hostPath) {
    DosEnsureInit();
    std::string last;
    std::vector<std::string> comps = HostComponents(hostPath, last);
    // The drive whose root holds the path most closely: a drive mapped inside another is the
    // nearer way to its files.
    int best = -1;
    size_t bestDepth = 0;
    for (int d = 0; d < 26; d++) {
        if (Host.Drives[d].root.empty()) continue;
        std::string rootLast;
        std::vector<std::string> root = HostComponents(Host.Drives[d].root, rootLast);
        if (!rootLast.empty()) root.push_back(rootLast);
        if (root.size() > comps.size() || !std::equal(root.begin(), root.end(), comps.begin()))
            continue;
        if (best < 0 || root.size() > bestDepth) {
            best = d;
            bestDepth = root.size();
        }
    }
    if (best < 0) return "";
    std::vector<std::string> below(comps.begin() + static_cast<std::ptrdiff_t>(bestDepth),
                                   comps.end());
    RememberDirectory(best, below);
    if (!last.empty()) below.push_back(last);
    return std::string(1, static_cast<char>('A' + best)) + ":\\" + JoinComponents(below);
}

void DosSelectDrive(int drive) {
    DosEnsureInit();
    if (drive >= 0 && drive < 26 && !Host.Drives[drive].root.empty()) Host.CurrentDrive = drive;
}

int DosCurrentDrive() {
    DosEnsureInit();
    return Host.CurrentDrive;
}

int DosGetCurrentDirectory(int drive, char* buffer, int size) {
    DosEnsureInit();
    int d = drive == 0 ? Host.CurrentDrive : drive - 1;
    if (d < 0 || d > 25 || Host.Drives[d].root.empty() || size < 1) return 0;
    std::string dir;
    for (size_t i = 0; i < Host.Drives[d].cwd.size(); i++) {
        if (i > 0) dir += '\\';
        dir += Host.Drives[d].cwd[i];
    }
    // A directory too deep for the caller's buffer is reported as a failure rather than cut
    // short, so nobody ever works in a wrong directory.
    if (static_cast<int>(dir.size()) + 1 > size) return 0;
    dir = AsciiUpper(dir);
    std::memcpy(buffer, dir.c_str(), dir.size() + 1);
    return 1;
}

int DosDriveValid(char letter) {
    DosEnsureInit();
    unsigned char ch = static_cast<unsigned char>(letter);
    if (!std::isalpha(ch)) return 0;
    return Host.Drives[std::toupper(ch) - 'A'].root.empty() ? 0 : 1;
}

int DosChangeDirectory(const std::string& path) {
    if (path.empty()) return 0;
    int drive;
    std::vector<std::string> comps;
    if (!ResolveDosPath(path, drive, comps)) return 0;
    std::string host = HostPathOf(Host.Drives[drive].root, comps);
    struct stat st;
    if (HostStat(host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return 0;
    if (access(host.c_str(), X_OK) != 0) return 0;
    Host.Drives[drive].cwd = comps;
    RememberDirectory(drive, comps);
    return 1;
}
