// The host DOS layer: drives, one current directory per drive, and DOS paths resolved to host
// paths. Drive C: is the host root "/"; other letters exist only when a backend maps them.
#include "platform/dos_host.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/dos_paths.h"
#include "platform/platform.h"

// A drive is a host directory that serves as its root, plus the host names of the
// directories leading from that root to the drive's current directory.
struct DosDrive {
    std::string root; // "" = the drive does not exist
    std::vector<std::string> cwd;
};

static DosDrive Drives[26];
static int CurrentDrive = 2;
static bool Initialized = false;

std::string DosUpper(const std::string& s) {
    std::string out = s;
    for (char& ch : out)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return out;
}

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
    if (lstat(exact.c_str(), &st) == 0) return name;
    DIR* d = opendir(dir.c_str());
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

void DosEnsureInit() {
    if (Initialized) return;
    Initialized = true;
    for (DosDrive& d : Drives)
        d = DosDrive();
    Drives[2].root = "/";
    Drives[2].cwd = SplitComponents(HostWorkingDirectory());
    CurrentDrive = 2;
}

void DosHostInit() {
    Initialized = false;
    DosEnsureInit();
}

void DosHostReset() {
    DosHostInit();
}

void DosMapDrive(char letter, const std::string& hostDir) {
    DosEnsureInit();
    int d = std::toupper(static_cast<unsigned char>(letter)) - 'A';
    if (d < 0 || d > 25 || hostDir.empty()) return;
    // A relative directory is taken from the working directory now, once, so the drive
    // stays where it was put.
    Drives[d].root = hostDir[0] == '/' ? hostDir : HostWorkingDirectory() + "/" + hostDir;
    Drives[d].cwd.clear();
}

// Resolves a DOS path to the drive it lies on and the host names below that drive's root.
// Returns false when the path names a drive that does not exist.
static bool ResolveDosPath(const std::string& dosPath, int& drive,
                           std::vector<std::string>& comps) {
    DosEnsureInit();
    std::string rest = dosPath;
    drive = CurrentDrive;
    if (rest.size() >= 2 && rest[1] == ':') {
        unsigned char letter = static_cast<unsigned char>(rest[0]);
        if (!std::isalpha(letter)) return false;
        drive = std::toupper(letter) - 'A';
        rest = rest.substr(2);
    }
    if (Drives[drive].root.empty()) return false;
    if (!rest.empty() && IsSeparator(rest[0]))
        comps.clear();
    else
        comps = Drives[drive].cwd;
    for (const std::string& part : SplitComponents(rest)) {
        if (part == ".") continue;
        if (part == "..") {
            // The root is its own parent, as in DOS; a path never climbs out of its drive.
            if (!comps.empty()) comps.pop_back();
            continue;
        }
        comps.push_back(MatchHostName(HostPathOf(Drives[drive].root, comps), part));
    }
    return true;
}

std::string DosPathToHost(const std::string& dosPath) {
    int drive;
    std::vector<std::string> comps;
    if (!ResolveDosPath(dosPath, drive, comps)) return "";
    return HostPathOf(Drives[drive].root, comps);
}

std::string HostToDosPath(const std::string& hostPath) {
    std::string absolute = hostPath;
    if (absolute.empty() || absolute[0] != '/') absolute = HostWorkingDirectory() + "/" + absolute;
    std::vector<std::string> comps;
    for (const std::string& part : SplitComponents(absolute)) {
        if (part == ".") continue;
        if (part == "..") {
            if (!comps.empty()) comps.pop_back();
            continue;
        }
        comps.push_back(part);
    }
    std::string dos = "C:\\";
    for (size_t i = 0; i < comps.size(); i++) {
        if (i > 0) dos += '\\';
        dos += comps[i];
    }
    return dos;
}

void DosSelectDrive(int drive) {
    DosEnsureInit();
    if (drive >= 0 && drive < 26 && !Drives[drive].root.empty()) CurrentDrive = drive;
}

int DosCurrentDrive() {
    DosEnsureInit();
    return CurrentDrive;
}

int DosGetCurrentDirectory(int drive, char* buffer, int size) {
    DosEnsureInit();
    int d = drive == 0 ? CurrentDrive : drive - 1;
    if (d < 0 || d > 25 || Drives[d].root.empty() || size < 1) return 0;
    std::string dir;
    for (size_t i = 0; i < Drives[d].cwd.size(); i++) {
        if (i > 0) dir += '\\';
        dir += Drives[d].cwd[i];
    }
    // A directory too deep for the caller's buffer is reported as a failure rather than cut
    // short, so nobody ever works in a wrong directory.
    if (static_cast<int>(dir.size()) + 1 > size) return 0;
    dir = DosUpper(dir);
    std::memcpy(buffer, dir.c_str(), dir.size() + 1);
    return 1;
}

int DosDriveValid(char letter) {
    DosEnsureInit();
    unsigned char ch = static_cast<unsigned char>(letter);
    if (!std::isalpha(ch)) return 0;
    return Drives[std::toupper(ch) - 'A'].root.empty() ? 0 : 1;
}

int DosChangeDirectory(const std::string& path) {
    if (path.empty()) return 0;
    int drive;
    std::vector<std::string> comps;
    if (!ResolveDosPath(path, drive, comps)) return 0;
    std::string host = HostPathOf(Drives[drive].root, comps);
    struct stat st;
    if (stat(host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return 0;
    if (access(host.c_str(), X_OK) != 0) return 0;
    Drives[drive].cwd = comps;
    return 1;
}
