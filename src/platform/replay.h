// The replay backend: keys from a script, a virtual clock, screenshots and text dumps.
#pragma once

#include <string>

// Reads the script; returns 0 when it is usable, 2 after printing a message naming the bad line.
int ReplayLoadScript(const std::string& path);
