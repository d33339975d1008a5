// The help screen.
#pragma once

#include <string>
#include <vector>

void ShowHelp();

// The pages it shows: how many, and the lines of page `page` (0 is the first), each at most
// HelpWidth characters and at most HelpRows of them.
int HelpPageCount();
std::vector<std::string> HelpPage(int page);
constexpr size_t HelpWidth = 36;
constexpr size_t HelpRows = 19;
