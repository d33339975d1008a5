// The host's file calls behind one seam, counted, so that the failure-injection test can fail
// the Nth of them (see host_calls.h).
#include "platform/host_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>

// What the seam keeps: how many calls have been made and which one is to fail.
struct FailureInjection {
    bool started = false; // the environment has been read
    int64_t calls = 0;    // counted calls made so far
    int64_t failAt = 0;   // the call that fails, 0 = none
    std::string log;
    std::map<int, std::string> paths; // what each open descriptor was opened as, for the log
};
static FailureInjection Injection;

// The path descriptor `fd` was opened as, for the log's line about a call on it.
static const char* PathOf(int fd) {
    const auto found = Injection.paths.find(fd);
    return found == Injection.paths.end() ? nullptr : found->second.c_str();
}

void HostFailCall(int64_t n, const std::string& logPath) {
    Injection.started = true;
    Injection.failAt = n > 0 ? Injection.calls + n : 0;
    Injection.log = logPath;
}

// Counts one call; true when this is the one to fail. Its errno is then set to `error`
// and the call named in the log.
static bool Fails(const char* call, const char* path, int error) {
    if (!Injection.started) {
        Injection.started = true;
        const char* n = std::getenv("QUOR_FAIL_FILE_CALL");
        const char* log = std::getenv("QUOR_FAIL_FILE_LOG");
        if (n != nullptr) HostFailCall(std::atoll(n), log != nullptr ? log : "");
    }
    Injection.calls++;
    if (Injection.failAt == 0 || Injection.calls != Injection.failAt) return false;
    Injection.failAt = 0;
    if (!Injection.log.empty()) {
        const std::string line = std::string(call) + " " + (path != nullptr ? path : "") + "\n";
        const int fd = open(Injection.log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd >= 0) {
            const ssize_t written = write(fd, line.data(), line.size());
            (void)written;
            close(fd);
        }
    }
    errno = error;
    return true;
}

int HostOpen(const char* path, int flags, mode_t mode) {
    if (Fails("open", path, (flags & O_CREAT) != 0 ? ENOSPC : EIO)) return -1;
    const int fd = open(path, flags, mode);
    if (fd >= 0) Injection.paths[fd] = path;
    return fd;
}

ssize_t HostRead(int fd, void* buffer, size_t count) {
    if (Fails("read", PathOf(fd), EIO)) return -1;
    return read(fd, buffer, count);
}

ssize_t HostWrite(int fd, const void* buffer, size_t count) {
    if (Fails("write", PathOf(fd), ENOSPC)) return -1;
    return write(fd, buffer, count);
}

int HostFsync(int fd) {
    if (Fails("fsync", PathOf(fd), EIO)) return -1;
    return fsync(fd);
}

int HostClose(int fd) {
    const bool fails = Fails("close", PathOf(fd), EIO);
    Injection.paths.erase(fd);
    // A close that reports a failure has still released the descriptor, as Linux's does.
    if (fails) {
        close(fd);
        errno = EIO;
        return -1;
    }
    return close(fd);
}

int HostRename(const char* from, const char* to) {
    if (Fails("rename", to, EIO)) return -1;
    return rename(from, to);
}

int HostStat(const char* path, struct stat* st) {
    if (Fails("stat", path, EIO)) return -1;
    return stat(path, st);
}

int HostLstat(const char* path, struct stat* st) {
    if (Fails("lstat", path, EIO)) return -1;
    return lstat(path, st);
}

int HostFstat(int fd, struct stat* st) {
    if (Fails("fstat", PathOf(fd), EIO)) return -1;
    return fstat(fd, st);
}

DIR* HostOpenDir(const char* path) {
    if (Fails("opendir", path, EIO)) return nullptr;
    return opendir(path);
}
