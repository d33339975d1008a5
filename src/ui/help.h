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

// The help's line or lines for `keys` that do `text`, as the pages of the editor's keys list
// them: the keys from the line's second column, the text from its tenth (or two blanks after
// longer keys), wrapped at blanks to HelpWidth with its further lines from the tenth column.
std::vector<std::string> HelpKeyLines(const std::string& keys, const std::string& text);
