// The file calls of the operating system that the host DOS layer and quortool make, in one
// place, so that a test can make any one of them fail as a failing disk would: the Nth call
// from a chosen moment fails, once. Every other call behaves exactly as the system call does.
//
// The calls counted are those whose failure a save or a read must survive: opening a file or
// a directory, reading, writing, syncing, closing, renaming, and looking at a file (stat,
// lstat, fstat). Removing a temporary file after a failure is not counted: nothing could be
// done about a failure there.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <string>

int HostOpen(const char* path, int flags, mode_t mode = 0);
ssize_t HostRead(int fd, void* buffer, size_t count);
ssize_t HostWrite(int fd, const void* buffer, size_t count);
int HostFsync(int fd);
int HostClose(int fd);
int HostRename(const char* from, const char* to);
int HostStat(const char* path, struct stat* st);
int HostLstat(const char* path, struct stat* st);
int HostFstat(int fd, struct stat* st);
DIR* HostOpenDir(const char* path);

// Makes the `n`th counted call from now on fail (n >= 1; 0 makes none fail). When it does,
// one line naming the call and its path (the path a descriptor was opened as) is appended to
// the file `logPath` (none when ""), so a test knows whether its run met the failure or ended
// before it, and which file it met it on. The environment can do
// the same from a program's start: QUOR_FAIL_FILE_CALL=N and QUOR_FAIL_FILE_LOG=PATH (the
// failure-injection test runs quortool that way, and the replay script's `failfile`
// directive calls this for the editor).
void HostFailCall(int64_t n, const std::string& logPath);
