// The replay backend: keys from a script, a virtual clock, screenshots and text dumps.
#pragma once

#include <string>

// Reads the script file; returns 0 when it is usable, 2 after printing a message naming the
// bad line. Leading `drive` directives take effect at once, before the system starts.
// Every load starts afresh: the clock goes back to 43200 s and no key or wait is pending.
int ReplayLoadScript(const std::string& path);
// The same for a script given as text (unit tests drive the system with it). Relative file
// names in it are taken from the host's working directory.
int ReplayLoadScriptText(const std::string& text);
// Unit tests: called instead of ending the process when the program polls after the script
// is used up (a test's handler typically throws to get back to the test). If the handler
// returns, that poll answers "" and the next poll calls it again. nullptr restores the normal
// end (status 0).
void ReplaySetEndHandler(void (*handler)());
// Unit tests: called with the status instead of ending the process when the program ends
// through PlatformExit (after Quit); it must not return (throw to get back to the test).
// nullptr restores the normal end.
void ReplaySetExitHandler(void (*handler)(int status));
