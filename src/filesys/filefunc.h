// FILEFUNC: drives, current directories, directory searches, sorting and path strings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

void ChangeDrive(std::string& path);
std::string FindFile(const std::string& pattern, int16_t attr);
std::string PathFileName(const std::string& path);
std::string PathDirectory(const std::string& path);
std::string AddBackslash(const std::string& s);
std::string CurrentDirectory();
void SortStrings(std::vector<std::string>& arr, int first, int last);
int16_t DriveExists(const std::string& d);
