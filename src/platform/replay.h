// The replay backend: keys from a script, a virtual clock, screenshots and text dumps.
#pragma once

#include <string>

// Reads the script file; returns 0 when it is usable, 2 after printing a message naming the
// bad line. Leading `drive` directives take effect at once, before the system starts.
int ReplayLoadScript(const std::string& path);
// The same for a script given as text (unit tests drive the system with it).
int ReplayLoadScriptText(const std::string& text);
// Unit tests: called instead of ending the process when the program polls after the script
// is used up (a test's handler typically throws to get back to the test). nullptr restores
// the normal end (status 0).
void ReplaySetEndHandler(void (*handler)());
