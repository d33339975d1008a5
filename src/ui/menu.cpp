// The main menu.
#include "ui/menu.h"

void MainMenu() {}
