// The About box of the main menu.
#pragma once

#include <string>
#include <vector>

// Shows the program's name and version, the data file in use and the current tile set in a
// framed box until a key is pressed; the screen is put back as it was.
void ShowAbout();

// The box's lines, as shown: each at most AboutTextWidth characters.
std::vector<std::string> AboutLines();
constexpr size_t AboutTextWidth = 34;
