// The host DOS layer: files, drives and directory searches over the host file system.
#include "platform/dos_host.h"

#include "platform/platform.h"

void DosHostInit() {}
void DosMapDrive(char, const std::string&) {}
void DosHostReset() {}
std::string DosPathToHost(const std::string&) { return ""; }
std::string HostToDosPath(const std::string&) { return ""; }

int PlatformOpenFile(const std::string&, int) { return -1; }
int32_t PlatformReadFile(int, void*, int32_t) { return 0; }
int PlatformWriteFile(int, const void*, int32_t) { return 0; }
int PlatformSeekFile(int, int32_t) { return 0; }
int32_t PlatformFileLength(int) { return -1; }
int PlatformCloseFile(int) { return 0; }
int PlatformRenameFile(const std::string&, const std::string&) { return 0; }
int PlatformDeleteFile(const std::string&) { return 0; }

void DosSelectDrive(int) {}
int DosCurrentDrive() { return 2; }
int DosGetCurrentDirectory(int, char* buffer) {
    buffer[0] = 0;
    return 1;
}
int DosFindFirst(const char*, int, uint8_t*) { return 0; }
int DosFindNext(uint8_t*) { return 0; }
int DosDriveValid(char letter) { return letter == 'C' || letter == 'c'; }
int DosChangeDirectory(const std::string&) { return 0; }
