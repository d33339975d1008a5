// The main menu.
#pragma once

#include <string>

// Stays up until a command hands control to the editor. `message`, when given, is shown over
// the menu first (a level named on the command line that could not be read).
void MainMenu(const std::string& message = "");
