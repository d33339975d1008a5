// Open and save.
#include "ui/fileflows.h"

#include "screen/datafile.h"

std::string LevelExtension() { return "zt" + std::to_string(TilesetIndex + 1); }
int16_t AskSaveChanges() { return 1; }
int16_t OpenLevel() { return 0; }
int16_t SaveLevel(std::string) { return 0; }
