// The selector, text field and message box.
#include "ui/widgets.h"

int16_t SelectItem(int16_t, int16_t, int16_t, int16_t start) { return start; }
std::string EditText(std::string&, int16_t, int16_t, int16_t) { return "\r"; }
std::string ShowMessage(const std::string&) { return "\r"; }
