// The level file codec.
#include "level/levelfile.h"

int16_t ReadLevelFile(const std::string&) { return 0; }
int16_t WriteLevelFile(const std::string&) { return 0; }
