// quortool dump, build and info: level files as JSON and back.
#include "quortool.h"

int QuortoolStatus = 0;

void RegisterLevelCommands(CLI::App&) {}
