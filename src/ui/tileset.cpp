// The tile-set choice of the main menu: a small framed list of the three tile sets. A choice
// makes that set current, resets the tile and sprite the editor places, loads its pictures
// behind a "Please Wait" box and goes to the directory that set's levels were used in last.
#include "ui/tileset.h"

#include "filesys/filefunc.h"
#include "level/editstate.h"
#include "level/level.h"
#include "platform/platform.h"
#include "screen/datafile.h"
#include "screen/text.h"
#include "ui/widgets.h"

void LoadTileset() {
    std::string saved = ScreenText;
    ShowWaitBox("Please Wait");
    LoadTileImages();
    LoadSpriteImages();
    LoadNames();
    RestoreScreen(saved);
}

// One entry per tile set: two blanks (the selector's pointer goes on the first) and the
// title. The second entry is filled with blanks to the frame's full interior width.
static const char* const TilesetEntries[3] = {
    "  Episode 1: Cavern",
    "  Episode 2: Forest  ",
    "  Episode 3: Ice",
};

std::string TilesetTitle(int16_t index) {
    if (index < 0 || index > 2) return "";
    std::string title = TilesetEntries[index];
    const size_t first = title.find_first_not_of(' ');
    const size_t last = title.find_last_not_of(' ');
    return first == std::string::npos ? "" : title.substr(first, last - first + 1);
}

void SelectTileset() {
    std::string saved = ScreenText;
    DrawFrame(8, 9, 23, 7);
    DrawText("SELECT TILE SET:", 9, 10);
    for (int16_t i = 0; i < 3; i++)
        DrawText(TilesetEntries[i], 9, 12 + i);

    int16_t choice = SelectItem(9, 12, 3, TheLevel.TilesetIndex);
    RestoreScreen(saved);
    if (choice == -1) return;
    UseTileset(choice);
    // The browser goes on where this tile set's levels were opened or saved last.
    const std::string dir = PlatformLastDirectory(choice);
    if (!dir.empty()) {
        std::string drive = dir;
        ChangeDrive(drive);
        DosChangeDirectory(dir);
    }
}

void UseTileset(int16_t index) {
    TheLevel.TilesetIndex = index;
    Edit.CurrentTile = EmptyTile;
    Edit.CurrentSprite = 0;
    LoadTileset();
    PlatformNoteTileset(index);
}
