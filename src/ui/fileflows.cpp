// Opening and saving levels through the file browser, and the question asked before a level
// with unsaved changes is replaced or left.
#include "ui/fileflows.h"

#include "filesys/filefunc.h"
#include "level/editstate.h"
#include "level/history.h"
#include "level/level.h"
#include "level/levelcheck.h"
#include "level/levelfile.h"
#include "platform/ascii.h"
#include "platform/platform.h"
#include "screen/datafile.h"
#include "screen/tilenames.h"
#include "ui/browser.h"
#include "ui/keys.h"
#include "ui/recovery.h"
#include "ui/tileset.h"
#include "ui/widgets.h"

// A message box holds at most this many characters and stays on the screen.
constexpr size_t MessageMax = 37;

std::string LevelExtension() {
    return "zt" + std::to_string(TheLevel.TilesetIndex + 1);
}

int16_t AskSaveChanges() {
    if (LevelHasUnsavedChanges() == 0) return 1;
    std::string key = ShowMessage("Level not saved! Save (Y/N)?");
    if (key == "y" || key == "Y") {
        // The command goes on only once the level is safe in its file: a save that failed, or
        // that the user left in the browser without a name, stops it, and the level the user
        // wanted kept is not replaced.
        return SaveLevel(TheLevel.LevelFileName) == 1 ? 1 : 0;
    }
    if (key == KeyEsc) return 0;
    // The changes are given up, and with them their recovery copy.
    RemoveRecoveryCopy();
    return 1;
}

// A level file that ends early is not presented as the level: the user is told how much of it
// is missing and decides whether to open it (the missing cells as 0, as the editor has always
// read them), which may be the best that is left of it. 1 = open it.
static int16_t AskOpenDamaged(const std::string& path) {
    const int32_t missing = MissingLevelCells(path, false);
    if (missing <= 0) return 1; // whole, or no level at all, which the read below reports
    const std::string key = ShowMessage("Level file is damaged:",
                                        std::to_string(missing) + " cells missing. Open it (Y/N)?");
    return key == "y" || key == "Y" ? 1 : 0;
}

// The tile set a level file's extension names (.zt1, .zt2, .zt3), -1 for any other name.
static int16_t TilesetOfName(const std::string& path) {
    const std::string name = AsciiLower(PathFileName(path));
    if (name.size() < 4 || name.compare(name.size() - 4, 3, ".zt") != 0) return -1;
    const char digit = name.back();
    return digit >= '1' && digit <= '3' ? static_cast<int16_t>(digit - '1') : -1;
}

// Makes the directory of `path` the current one, so that the browser opens there next.
static void ChangeToDirectoryOf(const std::string& path) {
    std::string drive = path;
    ChangeDrive(drive);
    std::string dir = PathDirectory(path);
    if (dir.size() > 1 && dir[dir.size() - 2] != ':') dir.pop_back();
    if (!dir.empty()) DosChangeDirectory(dir);
}

// Reads the chosen level file: the recovery question, the damaged-file question, the read.
// 1 = it is the level, 0 = the user chose not to open it, -1 = it could not be read.
static int16_t ReadChosenLevel(const std::string& path) {
    // A recovery copy newer than the file holds changes that were never saved.
    const int16_t recover = AskRecoverCopy(path);
    if (recover < 0) return 0;
    if (recover == 0 && AskOpenDamaged(path) != 1) return 0;
    const std::string copy = RecoveryPathFor(path);
    if (recover == 1 ? ReadUnlistedLevelFile(copy) != 1 : ReadLevelFile(path) != 1) return -1;
    // A recovered level belongs to the real file and differs from it until it is saved.
    TheLevel.LevelFileName = path;
    HistoryClear();
    if (recover == 1) {
        HistoryMarkUnsaved();
        StartRecovery(copy);
    } else {
        HistoryMarkSaved();
        StartRecovery("");
    }
    ResetEditing();
    TheLevel.RawSpriteMode = IsRawSpriteLevelName(path) ? 1 : 0;
    return 1;
}

int16_t OpenLevelFile(const std::string& path, bool tellFailure) {
    // The extension says which tile set the level is drawn with; should the level not be
    // opened after all, the tile set of the level still being edited comes back.
    const int16_t before = TheLevel.TilesetIndex;
    const int16_t tileset = TilesetOfName(path);
    if (tileset >= 0 && tileset != before) UseTileset(tileset);
    const int16_t read = ReadChosenLevel(path);
    if (read != 1) {
        if (TheLevel.TilesetIndex != before) UseTileset(before);
        if (read < 0 && tellFailure) ShowMessage("Error loading level!");
        return read;
    }
    ChangeToDirectoryOf(path);
    PlatformNoteLevelFile(path, TheLevel.TilesetIndex);
    return 1;
}

int16_t OpenLevel() {
    if (AskSaveChanges() != 1) return 0;
    std::string path = BrowseFile(LevelExtension(), "");
    if (path.empty()) return 0;
    return OpenLevelFile(path) == 1 ? 1 : 0;
}

int16_t OpenDroppedLevel() {
    const std::string path = TakeDroppedFile();
    if (path.empty() || AskSaveChanges() != 1) return 0;
    return OpenLevelFile(path) == 1 ? 1 : 0;
}

// A file name cut to `room` characters with "~" at the cut, as the browser cuts long names.
static std::string ShortName(const std::string& name, size_t room) {
    const std::string lower = AsciiLower(name);
    return lower.size() <= room ? lower : lower.substr(0, room - 1) + "~";
}

std::string SeriesNeighbour(const std::string& path, int step) {
    const std::string name = PathFileName(path);
    const size_t dot = name.rfind('.');
    const size_t stemEnd = dot == std::string::npos ? name.size() : dot;
    size_t first = stemEnd;
    while (first > 0 && name[first - 1] >= '0' && name[first - 1] <= '9')
        first--;
    const size_t digits = stemEnd - first;
    // More digits than a number holds is no level number.
    if (digits == 0 || digits > 9) return "";
    const int64_t number = std::stoll(name.substr(first, digits)) + step;
    if (number < 0) return "";
    std::string text = std::to_string(number);
    if (text.size() < digits) text.insert(0, digits - text.size(), '0');
    return PathDirectory(path) + name.substr(0, first) + text + name.substr(stemEnd);
}

int16_t OpenSeriesLevel(int step) {
    if (TheLevel.LevelFileName.empty()) {
        ShowMessage("The level has no file yet!");
        return 0;
    }
    // Step 0 gives the name itself when it has a number to count on.
    if (SeriesNeighbour(TheLevel.LevelFileName, 0).empty()) {
        ShowMessage("The level's name has no number!");
        return 0;
    }
    const std::string next = SeriesNeighbour(TheLevel.LevelFileName, step);
    if (next.empty()) {
        ShowMessage("No level before this one!");
        return 0;
    }
    if (AskSaveChanges() != 1) return 0;
    if (PlatformFileTime(next) >= 0) return OpenLevelFile(next) == 1 ? 1 : 0;
    const std::string key = ShowMessage(
        ShortName(PathFileName(next), MessageMax - 16) + " does not exist.", "Create it (Y/N)?");
    if (key != "y" && key != "Y") return 0;
    // A new level of the same size and tile set as the one it follows, named so: Save Level
    // writes it there.
    const int16_t tooBig = BuildEmptyLevel();
    TheLevel.LevelFileName = next;
    HistoryClear();
    HistoryMarkSaved();
    StartRecovery("");
    ResetEditing();
    // Named like level 80, it shows its sprite values raw, as that level does when opened.
    TheLevel.RawSpriteMode = IsRawSpriteLevelName(next) ? 1 : 0;
    if (tooBig == 1) ShowMessage("Too big! Defaulting to 20x13");
    return 1;
}

// The line that follows the save message when the level saved has errors, so that a level
// that cannot be played is never saved unnoticed; empty when it has none. Warnings are left
// to F9: a level with them can still be played.
static std::string ProblemsLine() {
    CheckOptions options;
    options.rawSprites = TheLevel.RawSpriteMode != 0;
    const int32_t errors = CheckLevel(TheLevel, CurrentTileClasses(), options).errors;
    if (errors == 0) return "";
    return "(" + std::to_string(errors) + (errors == 1 ? " problem" : " problems") +
           ", F9 lists them)";
}

int16_t SaveLevel(std::string name) {
    if (TheLevel.LevelLoaded != 1) {
        ShowMessage("You must create or open a level!");
        return 0;
    }
    if (name.empty()) name = BrowseFile(LevelExtension(), "", kBrowseSave, TheLevel.LevelFileName);
    if (name.empty()) return 0;

    // A failed write leaves everything as it was, the file name included: the level still
    // belongs to the file it came from (or to none), not to a path that was never written.
    if (WriteLevelFile(name) != 1) {
        ShowMessage("Error saving level!");
        return 0;
    }
    TheLevel.LevelFileName = name;
    PlatformNoteLevelFile(name, TheLevel.TilesetIndex);
    // The history stays: the user can still take back what was done before the save.
    HistoryMarkSaved();
    RemoveRecoveryCopy();

    // A long host file name is cut so that the message box stays on the screen.
    std::string message = "Level saved: " + PathFileName(name);
    if (message.size() > MessageMax) message = message.substr(0, MessageMax - 3) + "...";
    ShowMessage(message, ProblemsLine());
    return 1;
}
