// The fill and area tools.
#include "editor/fill.h"

int16_t FillTarget = 0;

void FloodFill(int16_t, int16_t, int16_t) {}
void FillRectangle(int16_t, int16_t, int16_t, int16_t, int16_t) {}
void DrawTileLine(int16_t, int16_t, int16_t, int16_t, int16_t) {}
