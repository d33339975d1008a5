// The file browser: directories, level files and drives; returns a full DOS path or "".
#pragma once

#include <string>

std::string BrowseFile(const std::string& extension, const std::string& start);
