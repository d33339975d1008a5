// quortool unpack, pack and sheet: the pictures of a data file as PNG files and back.
#include "quortool.h"

void RegisterDataCommands(CLI::App&) {}
