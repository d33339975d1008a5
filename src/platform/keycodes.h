// The keyboard's codes as the platform delivers them: an ordinary key is one character, an
// extended key is character 0 followed by its scan code. Backends produce these codes and
// the system's key tables act on them, so each code is named once, here.
#pragma once

#include <cstdint>
#include <string>

// Scan codes of the extended keys.
enum ScanCode : uint8_t {
    kScanF1 = 59,
    kScanF2 = 60,
    kScanF3 = 61,
    kScanF4 = 62,
    kScanF5 = 63,
    kScanF6 = 64,
    kScanF7 = 65,
    kScanF8 = 66,
    kScanF9 = 67,
    kScanF10 = 68,
    kScanHome = 71,
    kScanUp = 72,
    kScanPgUp = 73,
    kScanLeft = 75,
    kScanRight = 77,
    kScanEnd = 79,
    kScanDown = 80,
    kScanPgDn = 81,
    kScanIns = 82,
    kScanDel = 83,
    // Ctrl with a cursor key, as DOS reported them.
    kScanCtrlLeft = 115,
    kScanCtrlRight = 116,
    kScanCtrlEnd = 117,
    kScanCtrlPgDn = 118,
    kScanCtrlHome = 119,
    kScanCtrlPgUp = 132,
    kScanCtrlUp = 141,
    kScanCtrlDown = 145,
};

// Characters of the ordinary keys that have a meaning of their own.
constexpr char kCharBackspace = 8;
constexpr char kCharTab = 9;
constexpr char kCharEnter = 13;
constexpr char kCharEsc = 27;

// The character of Ctrl with a letter: Ctrl+A is 1, Ctrl+Z is 26.
constexpr char CtrlKey(char letter) {
    return static_cast<char>(letter - 'A' + 1);
}

// The key string of an extended key.
inline std::string ExtendedKey(uint8_t scanCode) {
    return std::string(1, '\0') + static_cast<char>(scanCode);
}
