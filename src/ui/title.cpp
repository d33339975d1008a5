// The window's title, kept up to date at every wait and handed to the platform only when it
// changes.
#include "ui/title.h"

#include <string>

#include "filesys/filefunc.h"
#include "level/history.h"
#include "level/level.h"
#include "platform/platform.h"

static std::string ShownTitle; // "" before the first title is handed over

void ResetWindowTitle() {
    ShownTitle.clear();
}

void ShowWindowTitle() {
    std::string title = "quoredit";
    if (TheLevel.LevelLoaded == 1) {
        title += " - " + (TheLevel.LevelFileName.empty() ? std::string("untitled")
                                                         : PathFileName(TheLevel.LevelFileName));
        if (LevelHasUnsavedChanges() == 1) title += " *";
    }
    if (title == ShownTitle) return;
    ShownTitle = title;
    PlatformSetTitle(title);
}
