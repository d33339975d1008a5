// The editing loop.
#include "editor/editor.h"

#include "platform/platform.h"

int16_t CursorCol = 0, CursorRow = 0;
int16_t ViewLeft = 0, ViewTop = 0;
int16_t CurrentTile = 0;
int16_t TileSlots[3] = {0, 0, 0};
int16_t CurrentSprite = 0;
int16_t GridShown = 0;
int16_t AreaMode = 0;
int16_t AreaAnchorCol = 0, AreaAnchorRow = 0;

void EditorLoop() {
    for (;;) PlatformPollKey();
}
