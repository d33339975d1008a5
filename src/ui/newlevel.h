// The New Level command and its size dialog.
#pragma once

#include <cstdint>

int16_t NewLevel();
int16_t AskLevelSize(int16_t& width, int16_t& height);
