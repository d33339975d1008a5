// The help screen.
#include "ui/help.h"

void ShowHelp() {}
