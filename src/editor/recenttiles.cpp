// The list of tiles recently made current (EditState::RecentTiles), latest first.
#include "editor/recenttiles.h"

#include <algorithm>

#include "level/editstate.h"

// Puts `tile` at the front of the list, taking it out where it stood before, so that a tile
// is listed once; the oldest falls off a full list.
static void BringToFront(int16_t tile) {
    int16_t* first = Edit.RecentTiles;
    int16_t* end = first + Edit.RecentCount;
    int16_t* at = std::find(first, end, tile);
    if (at == end) {
        if (Edit.RecentCount < RecentTileCount) Edit.RecentCount++;
        at = first + Edit.RecentCount - 1;
    }
    std::copy_backward(first, at, at + 1);
    *first = tile;
}

void NoteCurrentTile() {
    if (Edit.RecentWalk > 0 && Edit.RecentWalk < Edit.RecentCount)
        BringToFront(Edit.RecentTiles[Edit.RecentWalk]);
    Edit.RecentWalk = 0;
    if (Edit.RecentCount == 0 || Edit.RecentTiles[0] != Edit.CurrentTile)
        BringToFront(Edit.CurrentTile);
}

void StepBackRecentTile() {
    // A list that does not lead with the current tile (before the first command) is put
    // right first, so that q never lands on the tile that is current already.
    if (Edit.RecentWalk == 0) NoteCurrentTile();
    if (Edit.RecentWalk + 1 >= Edit.RecentCount) return;
    Edit.RecentWalk++;
    Edit.CurrentTile = Edit.RecentTiles[Edit.RecentWalk];
}
