// The New Level command.
#include "ui/newlevel.h"

int16_t NewLevel() { return 0; }
int16_t AskLevelSize(int16_t&, int16_t&) { return 0; }
