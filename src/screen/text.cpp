// The text layer.
#include "screen/text.h"

std::string ScreenText(1000, ' ');

void DrawText(const std::string&, int16_t, int16_t) {}
void DrawFrame(int16_t, int16_t, int16_t, int16_t) {}
void RestoreScreen(const std::string&) {}
void ClearScreen() {}
