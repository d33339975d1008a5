// The file browser: directories, level files and drives; returns a full DOS path or "".
#pragma once

#include <string>

// What the chosen name is for; it decides the field's label.
enum BrowsePurpose { kBrowseOpen, kBrowseSave };

// For kBrowseSave, a name that names an existing file other than `ownFile` (the level's own
// file, which a save may always replace) is asked about first: "NAME exists. Replace (Y/N)?";
// y or Y takes it, anything else goes back to the browser with the name still typed.
std::string BrowseFile(const std::string& extension, const std::string& start,
                       BrowsePurpose purpose = kBrowseOpen, const std::string& ownFile = "");
