// Files of the host DOS layer: binary files named by DOS paths, read and written through
// small numeric handles. Only regular files are ever opened.
#include <fcntl.h>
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
#include "platform/platform.h"

struct OpenFile {
    int fd = -1; // -1 = free slot
    bool writing = false;
    bool failed = false; // a write went wrong; the close reports it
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
    return stat(host.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

int PlatformOpenFile(const std::string& dosPath, int mode) {
    std::string host = DosPathToHost(dosPath);
    if (host.empty() || IsSpecial(host)) return -1;
    bool writing = mode == kFileWrite;
    // O_NONBLOCK keeps a fifo slipped in after the check from blocking the open; the fstat
    // below then refuses it. A file opened for writing is never reached through a symbolic
    // link, so a link planted under a save's temporary name cannot empty the file it points at.
    int flags =
        O_CLOEXEC | O_NONBLOCK | (writing ? O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW : O_RDONLY);
    int fd = open(host.c_str(), flags, 0666);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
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
        ssize_t n = read(f->fd, bytes + got, static_cast<size_t>(count - got));
        if (n < 0 && errno == EINTR) continue;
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
        ssize_t n = write(f->fd, bytes + done, static_cast<size_t>(count - done));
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
    if (!f || fstat(f->fd, &st) != 0) return -1;
    return st.st_size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(st.st_size);
}

int PlatformCloseFile(int handle) {
    OpenFile* f = FileOf(handle);
    if (!f) return 0;
    bool ok = !f->failed;
    // A file system that cannot sync (EINVAL) has nothing more to flush.
    if (f->writing && fsync(f->fd) != 0 && errno != EINVAL) ok = false;
    if (close(f->fd) != 0) ok = false;
    *f = OpenFile();
    return ok ? 1 : 0;
}

int PlatformRenameFile(const std::string& fromDosPath, const std::string& toDosPath) {
    std::string from = DosPathToHost(fromDosPath);
    std::string to = DosPathToHost(toDosPath);
    if (from.empty() || to.empty() || IsSpecial(from) || IsSpecial(to)) return 0;
    struct stat st;
    if (stat(to.c_str(), &st) == 0) {
        // A file the user may not write is not replaced behind its back; one that may be
        // replaced keeps its permissions.
        if (access(to.c_str(), W_OK) != 0) return 0;
        chmod(from.c_str(), st.st_mode & 07777);
    }
    return rename(from.c_str(), to.c_str()) == 0 ? 1 : 0;
}

int64_t PlatformFileTime(const std::string& dosPath) {
    const std::string host = DosPathToHost(dosPath);
    struct stat st;
    if (host.empty() || stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

int PlatformDeleteFile(const std::string& dosPath) {
    std::string host = DosPathToHost(dosPath);
    struct stat st;
    if (host.empty() || lstat(host.c_str(), &st) != 0) return 0;
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return 0;
    return unlink(host.c_str()) == 0 ? 1 : 0;
}

// The file a save really replaces: `host` itself, or, when it is a symbolic link, the file
// the chain of links ends at (which may not exist yet). "" when the chain does not end.
static std::string FollowLinks(std::string host) {
    for (int hops = 0; hops < 40; hops++) {
        struct stat st;
        if (lstat(host.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return host;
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

// A name for a temporary file beside the file `name`, in a directory whose names hold at most
// `limit` bytes, that no other save (of this process or another) is using: the process, a
// counter and the clock make it unlikely to exist; the exclusive create makes sure. A name
// too long to carry all of that is cut short (between two UTF-8 characters), so that the
// temporary name fits wherever the file's own name does.
static std::string TemporaryName(const std::string& name, size_t limit) {
    static uint32_t counter = 0;
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    char unique[64];
    std::snprintf(unique, sizeof(unique), ".%ld-%u-%lx.tmp", static_cast<long>(getpid()), ++counter,
                  static_cast<unsigned long>(ts.tv_nsec ^ ts.tv_sec));
    const size_t fixed = 1 + std::strlen(unique);
    size_t kept = name.size();
    if (fixed + kept > limit) {
        kept = limit > fixed ? limit - fixed : 0;
        while (kept > 0 && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80)
            kept--;
    }
    return "." + name.substr(0, kept) + unique;
}

// The longest name the directory `dir` holds.
static size_t LongestName(const std::string& dir) {
    const long limit = pathconf(dir.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<size_t>(limit) : NAME_MAX;
}

static int SaveTargetStat(const char* path, struct stat* st) {
    return stat(path, st);
}
int (*HostSaveStat)(const char* path, struct stat* st) = SaveTargetStat;

static bool WriteAll(int fd, const uint8_t* bytes, size_t count) {
    size_t done = 0;
    while (done < count) {
        ssize_t n = write(fd, bytes + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

int PlatformSaveFile(const std::string& dosPath, const void* data, int32_t size) {
    return HostSaveFile(DosPathToHost(dosPath), data, size);
}

int HostSaveFile(const std::string& host, const void* data, int32_t size) {
    if (size < 0 || host.empty()) return 0;
    std::string target = FollowLinks(host);
    if (target.empty() || target.back() == '/') return 0;
    // The directory and name of the file really replaced; a relative path is relative to the
    // working directory.
    const size_t cut = target.rfind('/');
    const std::string dir = cut == std::string::npos ? "." : cut == 0 ? "/" : target.substr(0, cut);
    const std::string name = cut == std::string::npos ? target : target.substr(cut + 1);
    struct stat st;
    bool exists = true;
    if (HostSaveStat(target.c_str(), &st) != 0) {
        // Only "no such file" makes this a new file. After any other failure (a disk error,
        // a path that cannot be searched) nobody knows what would be replaced, nor with
        // which permissions, so the save stops rather than give a private file new ones.
        if (errno != ENOENT) return 0;
        exists = false;
    }
    if (exists && !S_ISREG(st.st_mode)) return 0; // directories and special files stay
    // A file the user may not write is not replaced behind its back.
    if (exists && access(target.c_str(), W_OK) != 0) return 0;
    // The new file has the old one's permissions from its first moment, so a private level
    // is never readable by others, not even while it is being written.
    const mode_t mode = exists ? (st.st_mode & 07777) : 0666;

    std::string temp;
    int fd = -1;
    const size_t longest = LongestName(dir);
    for (int attempt = 0; attempt < 100 && fd < 0; attempt++) {
        temp = (dir == "/" ? "/" : dir + "/") + TemporaryName(name, longest);
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode & 0777);
        if (fd < 0 && errno != EEXIST) return 0;
    }
    if (fd < 0) return 0;
    bool ok = true;
    if (exists) {
        // Owner and group follow the old file where the user may set them; the mode is set
        // again because the creation mask may have taken bits away.
        // (Where that is not permitted, the new file simply becomes the saver's own.)
        int chowned = fchown(fd, st.st_uid, st.st_gid);
        (void)chowned;
        if (fchmod(fd, mode) != 0) ok = false;
    }
    ok = ok && WriteAll(fd, static_cast<const uint8_t*>(data), static_cast<size_t>(size));
    // A file system that cannot sync (EINVAL) has nothing more to flush.
    if (ok && fsync(fd) != 0 && errno != EINVAL) ok = false;
    if (close(fd) != 0) ok = false;
    if (ok && rename(temp.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) {
        unlink(temp.c_str());
        return 0;
    }
    // The rename itself is made lasting too, where the directory can be synced.
    int dirFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return 1;
}
