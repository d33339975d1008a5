// The list of recent files: a framed selector like the tile-set list, each row a file's name and
// its directory, so that two levels of one name in different directories can be told apart.
#include "ui/recent.h"

#include <vector>

#include "filesys/filefunc.h"
#include "platform/ascii.h"
#include "platform/platform.h"
#include "screen/text.h"
#include "ui/fileflows.h"
#include "ui/widgets.h"

constexpr int16_t FrameCol = 1;
constexpr int16_t FrameRow = 6;
constexpr int16_t FrameWidth = 38;
constexpr int16_t FirstEntryRow = FrameRow + 3;
constexpr size_t NameWidth = 13;

std::string RecentEntry(const std::string& dosPath, bool exists, size_t width) {
    // Names as the browser shows them, in lower case.
    std::string name = AsciiLower(PathFileName(dosPath));
    if (name.size() > NameWidth - 1) name = name.substr(0, NameWidth - 2) + "~";
    std::string entry = "  " + name + std::string(NameWidth - name.size(), ' ');
    const size_t room = width > entry.size() ? width - entry.size() : 0;
    std::string where = exists ? AsciiLower(PathDirectory(dosPath)) : "(missing)";
    // A long directory keeps its end, where the levels' own folders are.
    if (where.size() > room)
        where = room > 3 ? "..." + where.substr(where.size() - (room - 3)) : "";
    entry += where;
    return entry + std::string(width > entry.size() ? width - entry.size() : 0, ' ');
}

int16_t OpenRecentLevel() {
    const std::vector<std::string> files = PlatformRecentFiles();
    if (files.empty()) {
        ShowMessage("No recent levels yet!");
        return 0;
    }
    const std::string saved = ScreenText;
    const int16_t count = static_cast<int16_t>(files.size());
    DrawFrame(FrameCol, FrameRow, FrameWidth, static_cast<int16_t>(count + 4));
    DrawText("OPEN RECENT:", FrameCol + 1, FrameRow + 1);
    for (int16_t i = 0; i < count; i++)
        DrawText(RecentEntry(files[static_cast<size_t>(i)],
                             PlatformFileTime(files[static_cast<size_t>(i)]) >= 0, FrameWidth - 2),
                 FrameCol + 1, static_cast<int16_t>(FirstEntryRow + i));
    const int16_t choice = SelectItem(FrameCol + 1, FirstEntryRow, count, 0);
    RestoreScreen(saved);
    if (choice < 0) return 0;
    const std::string& path = files[static_cast<size_t>(choice)];
    if (PlatformFileTime(path) < 0) {
        // Gone since it was opened or saved: it leaves the list, and the user is told why
        // nothing opened.
        PlatformForgetRecentFile(path);
        ShowMessage("Level file no longer exists!");
        return 0;
    }
    if (AskSaveChanges() != 1) return 0;
    return OpenLevelFile(path) == 1 ? 1 : 0;
}
