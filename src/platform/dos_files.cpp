// Files of the host DOS layer: binary files named by DOS paths, read and written through
// small numeric handles. Only regular files are ever opened.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/dos_host.h"
#include "platform/host_calls.h"
#include "platform/platform.h"

struct OpenFile {
    int fd = -1; // -1 = free slot
    bool writing = false;
    bool failed = false; // a read or a write went wrong; the close reports it
};

static std::vector<OpenFile> Files;

static OpenFile* FileOf(int handle) {
    if (handle < 0 || handle >= static_cast<int>(Files.size()) || Files[handle].fd < 0)
        return nullptr;
    return &Files[handle];
}

// True when `host` exists and is something other than a regular file (a directory, device,
// fifo or socket), which the system must never open or replace.
static bool IsSpecial(const std::string& host) {
    struct stat st;
    return HostStat(host.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

int PlatformOpenFile(const std::string& dosPath, int mode) {
    // The program's own files are named exactly, never in other case.
    const bool own = mode == kFileReadOwn;
    std::string host = own ? DosPathToHostExactName(dosPath) : DosPathToHost(dosPath);
    if (host.empty() || IsSpecial(host)) return -1;
    bool writing = mode == kFileWrite;
    // O_NONBLOCK keeps a fifo slipped in after the check from blocking the open; the fstat
    // below then refuses it. A file opened for writing is never reached through a symbolic
    // link, so a link planted under a save's temporary name cannot empty the file it points at;
    // nor is one of the program's own files, whose name a link may have been planted under.
    int flags =
        O_CLOEXEC | O_NONBLOCK |
        (writing ? O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW : O_RDONLY | (own ? O_NOFOLLOW : 0));
    int fd = HostOpen(host.c_str(), flags, 0666);
    if (fd < 0) return -1;
    struct stat st;
    if (HostFstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        HostClose(fd);
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    size_t slot = 0;
    while (slot < Files.size() && Files[slot].fd >= 0)
        slot++;
    if (slot == Files.size()) Files.emplace_back();
    Files[slot].fd = fd;
    Files[slot].writing = writing;
    Files[slot].failed = false;
    return static_cast<int>(slot);
}

int32_t PlatformReadFile(int handle, void* buffer, int32_t count) {
    if (count <= 0) return 0;
    uint8_t* bytes = static_cast<uint8_t*>(buffer);
    OpenFile* f = FileOf(handle);
    int32_t got = 0;
    while (f && got < count) {
        ssize_t n = HostRead(f->fd, bytes + got, static_cast<size_t>(count - got));
        if (n < 0 && errno == EINTR) continue;
        // A read that fails is not the end of the file: the close reports it.
        if (n < 0) f->failed = true;
        if (n <= 0) break;
        got += static_cast<int32_t>(n);
    }
    // Whatever the file could not deliver reads as zeros.
    std::memset(bytes + got, 0, static_cast<size_t>(count - got));
    return got;
}

int PlatformWriteFile(int handle, const void* buffer, int32_t count) {
    OpenFile* f = FileOf(handle);
    if (!f || !f->writing || count < 0) return 0;
    const uint8_t* bytes = static_cast<const uint8_t*>(buffer);
    int32_t done = 0;
    while (done < count) {
        ssize_t n = HostWrite(f->fd, bytes + done, static_cast<size_t>(count - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            f->failed = true;
            return 0;
        }
        done += static_cast<int32_t>(n);
    }
    return 1;
}

int PlatformSeekFile(int handle, int32_t offset) {
    OpenFile* f = FileOf(handle);
    if (!f || offset < 0) return 0;
    return lseek(f->fd, offset, SEEK_SET) == offset ? 1 : 0;
}

int32_t PlatformFileLength(int handle) {
    OpenFile* f = FileOf(handle);
    struct stat st;
    if (!f || HostFstat(f->fd, &st) != 0) return -1;
    return st.st_size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(st.st_size);
}

int PlatformCloseFile(int handle) {
    OpenFile* f = FileOf(handle);
    if (!f) return 0;
    bool ok = !f->failed;
    // A file system that cannot sync (EINVAL) has nothing more to flush.
    if (f->writing && HostFsync(f->fd) != 0 && errno != EINVAL) ok = false;
    if (HostClose(f->fd) != 0) ok = false;
    *f = OpenFile();
    return ok ? 1 : 0;
}

int PlatformRenameFile(const std::string& fromDosPath, const std::string& toDosPath) {
    std::string from = DosPathToHost(fromDosPath);
    std::string to = DosPathToHost(toDosPath);
    if (from.empty() || to.empty() || IsSpecial(from) || IsSpecial(to)) return 0;
    struct stat st;
    if (HostStat(to.c_str(), &st) == 0) {
        // A file the user may not write is not replaced behind its back; one that may be
        // replaced keeps its permissions.
        if (access(to.c_str(), W_OK) != 0) return 0;
        chmod(from.c_str(), st.st_mode & 07777);
    }
    return HostRename(from.c_str(), to.c_str()) == 0 ? 1 : 0;
}

int64_t PlatformFileTime(const std::string& dosPath) {
    const std::string host = DosPathToHost(dosPath);
    struct stat st;
    if (host.empty() || HostStat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

int PlatformDeleteFile(const std::string& dosPath) {
    std::string host = DosPathToHost(dosPath);
    struct stat st;
    if (host.empty() || HostLstat(host.c_str(), &st) != 0) return 0;
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return 0;
    return unlink(host.c_str()) == 0 ? 1 : 0;
}

std::string PlatformHostName(const std::string& dosPath) {
    const std::string host = DosPathToHost(dosPath);
    const size_t cut = host.rfind('/');
    return cut == std::string::npos ? host : host.substr(cut + 1);
}

int64_t PlatformOwnFileTime(const std::string& dosPath) {
    const std::string host = DosPathToHostExactName(dosPath);
    struct stat st;
    if (host.empty() || HostLstat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

int PlatformRenameOwnFile(const std::string& fromDosPath, const std::string& toDosPath) {
    const std::string from = DosPathToHostExactName(fromDosPath);
    const std::string to = DosPathToHostExactName(toDosPath);
    struct stat st;
    if (from.empty() || to.empty() || HostLstat(from.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    // Whatever stands at the new name is replaced only when it is a file or a link.
    if (HostLstat(to.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return 0;
    return HostRename(from.c_str(), to.c_str()) == 0 ? 1 : 0;
}

int PlatformDeleteOwnFile(const std::string& dosPath) {
    const std::string host = DosPathToHostExactName(dosPath);
    struct stat st;
    if (host.empty() || HostLstat(host.c_str(), &st) != 0) return 0;
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return 0;
    return unlink(host.c_str()) == 0 ? 1 : 0;
}

// The file a save really replaces: `host` itself, or, when it is a symbolic link, the file
// the chain of links ends at (which may not exist yet). "" when the chain does not end.
static std::string FollowLinks(std::string host) {
    for (int hops = 0; hops < 40; hops++) {
        struct stat st;
        if (HostLstat(host.c_str(), &st) != 0) return errno == ENOENT ? host : "";
        if (!S_ISLNK(st.st_mode)) return host;
        std::vector<char> target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 2);
        ssize_t n = readlink(host.c_str(), target.data(), target.size() - 1);
        if (n <= 0 || static_cast<size_t>(n) >= target.size() - 1) return "";
        std::string link(target.data(), static_cast<size_t>(n));
        if (link[0] == '/') {
            host = link;
        } else {
            size_t cut = host.rfind('/');
            host = (cut == std::string::npos ? std::string() : host.substr(0, cut + 1)) + link;
        }
    }
    return "";
}

// The part a temporary name adds after the file's own name: ".PID-N-X.tmp", the process, a
// counter and the clock.
static std::string TemporarySuffix() {
    static uint32_t counter = 0;
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    char unique[64];
    std::snprintf(unique, sizeof(unique), ".%ld-%u-%lx.tmp", static_cast<long>(getpid()), ++counter,
                  static_cast<unsigned long>(ts.tv_nsec ^ ts.tv_sec));
    return unique;
}

// A name for a temporary file beside the file `name`, in a directory whose names hold at most
// `limit` bytes, that no other save (of this process or another) is using: ".NAME" and the
// suffix above make it unlikely to exist; the exclusive create makes sure. A name too long to
// carry all of that is cut short (between two UTF-8 characters), so that the temporary name
// fits wherever the file's own name does.
static std::string TemporaryName(const std::string& name, size_t limit) {
    const std::string unique = TemporarySuffix();
    const size_t fixed = 1 + unique.size();
    size_t kept = name.size();
    if (fixed + kept > limit) {
        kept = limit > fixed ? limit - fixed : 0;
        while (kept > 0 && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80)
            kept--;
    }
    return "." + name.substr(0, kept) + unique;
}

// The process that a temporary file of ours was made by, as TemporaryName names them: "." and
// any name, then ".PID-N-X.tmp" exactly (decimal PID and counter without leading zeros, the
// clock in lower-case hexadecimal). 0 when `name` is not such a name.
static long TemporaryOwner(const std::string& name) {
    const std::string tail = ".tmp";
    if (name.size() < 1 + tail.size() || name[0] != '.' ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return 0;
    const std::string body = name.substr(0, name.size() - tail.size());
    const size_t dot = body.rfind('.');
    if (dot == 0 || dot == std::string::npos) return 0;
    // PID, counter and clock, each a run of its own digits without a leading zero (the clock
    // may be 0 itself).
    size_t at = dot + 1;
    auto field = [&](const char* digits, bool zeroAllowed, char end) -> std::string {
        const size_t start = at;
        while (at < body.size() && std::strchr(digits, body[at]) != nullptr && body[at] != '\0')
            at++;
        if (at == start || at - start > 16) return "";
        if (body[start] == '0' && (at - start > 1 || !zeroAllowed)) return "";
        if (end != '\0') {
            if (at >= body.size() || body[at] != end) return "";
            at++;
        }
        return body.substr(start, at - start - (end != '\0' ? 1 : 0));
    };
    const std::string pid = field("0123456789", false, '-');
    if (pid.empty() || field("0123456789", false, '-').empty() ||
        field("0123456789abcdef", true, '\0').empty() || at != body.size())
        return 0;
    const long long value = std::atoll(pid.c_str());
    return value > 0 && value <= INT32_MAX ? static_cast<long>(value) : 0;
}

// When this process started, by the file system's clock: temporary files changed before then
// were left by another process.
static const struct timespec ProcessStart = [] {
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts;
}();

// Removes the temporary files that saves of ours left in the host directory `dir` when their
// program was killed: only files named exactly as TemporaryName names them, regular files of
// this user, whose process is no longer running and which were last changed before this
// process started (so neither a reused process number nor a save of another machine sharing
// the directory loses a file it is still writing).
static void RemoveStaleTemporaries(const std::string& dir) {
    DIR* d = HostOpenDir(dir.c_str());
    if (d == nullptr) return;
    std::vector<std::string> stale;
    while (struct dirent* e = readdir(d)) {
        const long pid = TemporaryOwner(e->d_name);
        if (pid <= 0 || pid == static_cast<long>(getpid())) continue;
        if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        const std::string path = (dir == "/" ? "/" : dir + "/") + e->d_name;
        struct stat st;
        if (HostLstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid())
            continue;
        const bool before =
            st.st_mtim.tv_sec < ProcessStart.tv_sec ||
            (st.st_mtim.tv_sec == ProcessStart.tv_sec && st.st_mtim.tv_nsec < ProcessStart.tv_nsec);
        if (before) stale.push_back(path);
    }
    closedir(d);
    for (const std::string& path : stale)
        unlink(path.c_str());
}

// The longest name the directory `dir` holds.
static size_t LongestName(const std::string& dir) {
    const long limit = pathconf(dir.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<size_t>(limit) : NAME_MAX;
}

static int SaveTargetStat(const char* path, struct stat* st) {
    return HostStat(path, st);
}
int (*HostSaveStat)(const char* path, struct stat* st) = SaveTargetStat;

static bool WriteAll(int fd, const uint8_t* bytes, size_t count) {
    size_t done = 0;
    while (done < count) {
        ssize_t n = HostWrite(fd, bytes + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes `data` the whole content of host file `host` through a temporary file and a rename.
// A user's file (`own` false) is reached through symbolic links and keeps its permissions and
// owner. One of the program's own files (`own` true) is written at its name itself: a link
// standing there is replaced, never written through, and the file is its owner's only.
static int SaveHostFile(const std::string& host, const void* data, int32_t size, bool own) {
    if (size < 0 || host.empty()) return 0;
    std::string target = own ? host : FollowLinks(host);
    if (target.empty() || target.back() == '/') return 0;
    // The directory and name of the file really replaced; a relative path is relative to the
    // working directory.
    const size_t cut = target.rfind('/');
    const std::string dir = cut == std::string::npos ? "." : cut == 0 ? "/" : target.substr(0, cut);
    const std::string name = cut == std::string::npos ? target : target.substr(cut + 1);
    struct stat st;
    bool exists = true;
    if ((own ? HostLstat(target.c_str(), &st) : HostSaveStat(target.c_str(), &st)) != 0) {
        // Only "no such file" makes this a new file. After any other failure (a disk error,
        // a path that cannot be searched) nobody knows what would be replaced, nor with
        // which permissions, so the save stops rather than give a private file new ones.
        if (errno != ENOENT) return 0;
        exists = false;
    }
    // Directories and special files stay; a link at one of our own names is replaced.
    if (exists && own && S_ISLNK(st.st_mode)) exists = false;
    if (exists && !S_ISREG(st.st_mode)) return 0;
    // A file the user may not write is not replaced behind its back.
    if (exists && !own && access(target.c_str(), W_OK) != 0) return 0;
    // The new file has the old one's permissions from its first moment, so a private level
    // is never readable by others, not even while it is being written.
    const mode_t mode = own ? 0600 : exists ? (st.st_mode & 07777) : 0666;

    // The temporary files of saves that a killed program left here go first.
    RemoveStaleTemporaries(dir);

    std::string temp;
    int fd = -1;
    const size_t longest = LongestName(dir);
    for (int attempt = 0; attempt < 100 && fd < 0; attempt++) {
        temp = (dir == "/" ? "/" : dir + "/") + TemporaryName(name, longest);
        fd = HostOpen(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      mode & 0777);
        if (fd < 0 && errno != EEXIST) return 0;
    }
    if (fd < 0) return 0;
    bool ok = true;
    if (exists && !own) {
        // Owner and group follow the old file where the user may set them; the mode is set
        // again because the creation mask may have taken bits away.
        // (Where that is not permitted, the new file simply becomes the saver's own.)
        int chowned = fchown(fd, st.st_uid, st.st_gid);
        (void)chowned;
        if (fchmod(fd, mode) != 0) ok = false;
    }
    ok = ok && WriteAll(fd, static_cast<const uint8_t*>(data), static_cast<size_t>(size));
    // A file system that cannot sync (EINVAL) has nothing more to flush.
    if (ok && HostFsync(fd) != 0 && errno != EINVAL) ok = false;
    if (HostClose(fd) != 0) ok = false;
    if (ok && HostRename(temp.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) {
        unlink(temp.c_str());
        return 0;
    }
    // The rename itself is made lasting too, where the directory can be synced. The file is
    // in place whether or not this succeeds.
    int dirFd = HostOpen(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        HostFsync(dirFd);
        HostClose(dirFd);
    }
    return 1;
}

int PlatformSaveFile(const std::string& dosPath, const void* data, int32_t size) {
    return SaveHostFile(DosPathToHost(dosPath), data, size, false);
}

int PlatformSaveOwnFile(const std::string& dosPath, const void* data, int32_t size) {
    return SaveHostFile(DosPathToHostExactName(dosPath), data, size, true);
}

int HostSaveFile(const std::string& host, const void* data, int32_t size) {
    return SaveHostFile(host, data, size, false);
}
