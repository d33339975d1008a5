// Reading the keyboard, and the key strings it returns for the keys that dialogs and pickers
// act on: ordinary keys as one character, extended keys as character 0 followed by the scan
// code.
#pragma once

#include <string>

// Every waiting loop of the system polls the keyboard through this: "" when no key waits,
// else the key. A request to close the window, made while the program waits, is acted on
// here, as choosing Quit and answering "y" would be, the unsaved-changes question included; so
// is a signal to stop, and the level's recovery copy is written here when it is due.
std::string PollKey();

inline const std::string KeyEnter = "\r";
inline const std::string KeyEsc = "\x1b";
inline const std::string KeyUp = std::string("\0\x48", 2);    // scan code 72
inline const std::string KeyDown = std::string("\0\x50", 2);  // scan code 80
inline const std::string KeyLeft = std::string("\0\x4B", 2);  // scan code 75
inline const std::string KeyRight = std::string("\0\x4D", 2); // scan code 77
inline const std::string KeyHome = std::string("\0\x47", 2);  // scan code 71
inline const std::string KeyEnd = std::string("\0\x4F", 2);   // scan code 79
inline const std::string KeyPgUp = std::string("\0\x49", 2);  // scan code 73
inline const std::string KeyPgDn = std::string("\0\x51", 2);  // scan code 81
