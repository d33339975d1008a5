// Letter case the DOS way: only the ASCII letters change, every other byte stays as it is
// (host names may hold any bytes). Shared by the host DOS layer and the system's file code.
#pragma once

#include <string>

inline std::string AsciiUpper(std::string s) {
    for (char& ch : s)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return s;
}

inline std::string AsciiLower(std::string s) {
    for (char& ch : s)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return s;
}
