// The file browser.
#include "ui/browser.h"

std::string BrowseFile(const std::string&, const std::string&) { return ""; }
