// The host DOS layer: drives, current directories and DOS paths over the Linux file system.
// Drive C: is the host root "/"; other letters exist only when a backend maps them.
#pragma once

#include <cstddef>
#include <string>

#include "platform/platform.h"

// Backends call this once before the system starts, and tests before each case: every
// mapping and current directory is forgotten, drive C: becomes current, with the host's
// working directory as its current directory (shown the DOS way).
void DosHostInit();
// Maps drive `letter` to the host directory `hostDir` (its root); its current directory starts
// at that root. Used by the replay backend's `drive` directive and by tests.
void DosMapDrive(char letter, const std::string& hostDir);
// Turns a DOS path into the host path it names (names matched without regard to case, an
// exact match first; a last component that does not exist is kept as typed). "" when the
// drive does not exist.
std::string DosPathToHost(const std::string& dosPath);
// The same, but with the last name kept exactly as typed, never matched in other case: the
// name of one of the program's own files (a recovery copy), which belongs to exactly one
// name. "" when the drive does not exist or the path ends in a directory ("\\", ".", "..").
std::string DosPathToHostExactName(const std::string& dosPath);
// Turns a host path (absolute or relative to the working directory) into a DOS path on C:.
std::string HostToDosPath(const std::string& hostPath);
// The same on whichever drive reaches the host path, the one whose root lies deepest: a file
// given on the command line or dropped on the window, and the remembered recent files, are
// named by host paths, while a replay may have mapped C: elsewhere. "" when no drive reaches it.
std::string HostToDriveDosPath(const std::string& hostPath);
// The host side of PlatformSaveFile, for tools that name files by host paths: makes `data`
// the whole content of host file `hostPath` through a unique temporary file and a rename.
// Returns 1 only when this save's own complete file is in place.
// A file that exists but cannot be looked at (any failure but "no such file") is not saved.
int HostSaveFile(const std::string& hostPath, const void* data, int32_t size);
// What a save asks about the file it replaces (stat by default). Tests put one here that fails
// as a failing disk would, which no real file system can be made to do on demand.
struct stat;
extern int (*HostSaveStat)(const char* path, struct stat* st);
