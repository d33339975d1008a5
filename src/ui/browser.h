// The file browser: directories, level files and drives; returns a full DOS path or "".
#pragma once

#include <string>

// What the chosen name is for; it decides the field's label.
enum BrowsePurpose { kBrowseOpen, kBrowseSave };

std::string BrowseFile(const std::string& extension, const std::string& start,
                       BrowsePurpose purpose = kBrowseOpen);
