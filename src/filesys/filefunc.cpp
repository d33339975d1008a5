// FILEFUNC over the platform's DOS services.
#include "filesys/filefunc.h"

uint8_t SearchBuffer[128];

void ChangeDrive(std::string&) {}
std::string FindFile(const std::string&, int16_t) { return ""; }
std::string PathFileName(const std::string&) { return ""; }
std::string PathDirectory(const std::string&) { return ""; }
std::string AddBackslash(const std::string& s) { return s; }
std::string CurrentDirectory() { return "C:\\"; }
void SortStrings(std::vector<std::string>&, int, int) {}
int16_t DriveExists(const std::string&) { return 0; }
