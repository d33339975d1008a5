// The level view.
#include "editor/view.h"

int16_t CursorShown = 0;
uint8_t CursorSave[256];

void RedrawView(int16_t, int16_t, int16_t, int16_t, int16_t) {}
void DrawSprites(int16_t, int16_t) {}
void ScrollView(int16_t) {}
void DrawCursor(int16_t, int16_t, int16_t) {}
void PutTile(int16_t, int16_t, int16_t) {}
