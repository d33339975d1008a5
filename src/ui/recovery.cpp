// Recovery copies of the level: when they are written and removed, and the two questions that
// bring one back, on Open Level and at start-up.
#include "ui/recovery.h"

#include <vector>

#include "filesys/filefunc.h"
#include "level/editstate.h"
#include "level/history.h"
#include "level/level.h"
#include "level/levelfile.h"
#include "platform/platform.h"
#include "ui/keys.h"
#include "ui/quit.h"
#include "ui/tileset.h"
#include "ui/widgets.h"

constexpr double CopySeconds = 30;
constexpr int CopyCommands = 100;

// What the recovery copy's timing keeps.
struct RecoveryState {
    int ChangesSinceCopy = 0;   // changing commands not yet in a copy
    double FirstChangeTime = 0; // the clock at the first of them
    std::string WrittenCopy;    // the copy this level has now, "" when none
    bool FailureToTell = false; // a copy could not be written; the user is told at the next
                                // wait of an outermost loop
    bool FailureTold = false;   // the user has been told, and no copy has been written since
};
static RecoveryState Recovery;

std::string RecoveryPathFor(const std::string& levelPath) {
    const size_t cut = levelPath.find_last_of("\\/:");
    const size_t nameStart = cut == std::string::npos ? 0 : cut + 1;
    // Named after the file's real name, which "MINE.ZT1" in the browser may stand for: of
    // "Mine.zt1" and "mine.zt1" in one directory, each has a copy of its own.
    std::string name = PlatformHostName(levelPath);
    if (name.empty()) name = levelPath.substr(nameStart);
    return levelPath.substr(0, nameStart) + "." + name + ".recover";
}

std::string UntitledRecoveryPath(int16_t tileset) {
    return ProgramDir + ".untitled.zt" + std::to_string(tileset + 1) + ".recover";
}

// Where the level in memory keeps its copy; "" before the start-up directory is known.
static std::string CopyPath() {
    if (!TheLevel.LevelFileName.empty()) return RecoveryPathFor(TheLevel.LevelFileName);
    if (ProgramDir.empty()) return std::string();
    return UntitledRecoveryPath(TheLevel.TilesetIndex);
}

void NoteLevelChange() {
    if (Recovery.ChangesSinceCopy == 0) Recovery.FirstChangeTime = PlatformClock();
    Recovery.ChangesSinceCopy++;
}

void KeepRecoveryCopy() {
    if (Recovery.ChangesSinceCopy == 0 || TheLevel.LevelLoaded != 1) return;
    const double elapsed = PlatformClock() - Recovery.FirstChangeTime;
    if (Recovery.ChangesSinceCopy >= CopyCommands || elapsed >= CopySeconds) WriteRecoveryCopy();
}

int16_t WriteRecoveryCopy() {
    Recovery.ChangesSinceCopy = 0;
    // Undone back to the file, the level needs no copy.
    if (LevelHasUnsavedEdits() == 0) return 0;
    // Before start-up has found its directory there is no place for a copy of a level
    // without a file (only tests run the editor that way).
    const std::string path = CopyPath();
    if (path.empty()) return 0;
    std::vector<uint8_t> bytes;
    if (EncodeLevel(bytes) != 1 ||
        PlatformSaveOwnFile(path, bytes.data(), static_cast<int32_t>(bytes.size())) != 1) {
        PlatformDiagnostic("quoredit: cannot write the recovery copy " + path);
        // The user believes the edits are kept: the window says otherwise, once.
        if (!Recovery.FailureTold) Recovery.FailureToTell = true;
        return 0;
    }
    // A level saved under another name or tile set since its last copy keeps only the new one.
    if (!Recovery.WrittenCopy.empty() && Recovery.WrittenCopy != path)
        PlatformDeleteOwnFile(Recovery.WrittenCopy);
    Recovery.WrittenCopy = path;
    Recovery.FailureToTell = false;
    Recovery.FailureTold = false;
    return 1;
}

void RemoveRecoveryCopy() {
    if (!Recovery.WrittenCopy.empty()) PlatformDeleteOwnFile(Recovery.WrittenCopy);
    const std::string path = CopyPath();
    if (!path.empty()) PlatformDeleteOwnFile(path);
    Recovery.WrittenCopy.clear();
    Recovery.ChangesSinceCopy = 0;
    // Changes still in memory (the question was answered n, then the new level was not made)
    // are counted afresh, so they get a copy of their own in time.
    if (LevelHasUnsavedEdits() == 1) NoteLevelChange();
}

void StartRecovery(const std::string& ownCopy) {
    Recovery = RecoveryState();
    Recovery.WrittenCopy = ownCopy;
}

// Whether the copy at `copy` is a whole level. A damaged one (a program killed while the disk
// filled, a copy cut short by hand) is not offered: the user is told, and it is set aside as
// ".NAME.recover.damaged", where the next copy will not replace it.
static bool CopyIsWhole(const std::string& copy) {
    const int32_t missing = MissingLevelCells(copy, true);
    if (missing == 0) return true;
    const std::string aside = copy + ".damaged";
    const bool kept = PlatformRenameOwnFile(copy, aside) == 1;
    PlatformDiagnostic("quoredit: the recovery copy " + copy + " is damaged" +
                       (missing > 0 ? " (" + std::to_string(missing) + " cells missing)" : "") +
                       (kept ? "; kept as " + aside : ""));
    ShowMessage("Recovery copy is damaged, not used");
    return false;
}

int16_t AskRecoverCopy(const std::string& path) {
    const std::string copy = RecoveryPathFor(path);
    const int64_t copyTime = PlatformOwnFileTime(copy);
    const int64_t fileTime = PlatformFileTime(path);
    if (copyTime < 0 || copyTime <= fileTime) return 0;
    if (!CopyIsWhole(copy)) return 0;
    const std::string key = ShowMessage("Recover unsaved changes (Y/N)?");
    if (key == "y" || key == "Y") return 1;
    return key == KeyEsc ? -1 : 0;
}

int16_t OfferUntitledRecovery() {
    // The newest whole copy, should there be one for more than one tile set; a damaged one is
    // set aside and the next newest looked at.
    int16_t tileset = -1;
    for (int tries = 0; tries < 3 && tileset < 0; tries++) {
        int64_t newest = -1;
        for (int16_t t = 0; t < 3; t++) {
            const int64_t time = PlatformOwnFileTime(UntitledRecoveryPath(t));
            if (time > newest) {
                newest = time;
                tileset = t;
            }
        }
        if (tileset < 0) return 0;
        if (!CopyIsWhole(UntitledRecoveryPath(tileset))) tileset = -1;
    }
    if (tileset < 0) return 0;
    const std::string key = ShowMessage("Recover unsaved level (Y/N)?");
    if (key != "y" && key != "Y") return 0;
    if (tileset != TheLevel.TilesetIndex) {
        TheLevel.TilesetIndex = tileset;
        LoadTileset();
    }
    const std::string path = UntitledRecoveryPath(tileset);
    if (ReadUnlistedLevelFile(path) != 1) {
        ShowMessage("Error loading level!");
        return 0;
    }
    // An untitled level with unsaved changes, as if made by New Level and edited.
    TheLevel.LevelFileName.clear();
    TheLevel.LevelSaved = 0;
    HistoryClear();
    HistoryMarkUnsaved();
    ResetEditing();
    TheLevel.RawSpriteMode = 0;
    StartRecovery(path);
    return 1;
}

bool RecoveryFailureToTell() {
    return Recovery.FailureToTell;
}

int16_t TellRecoveryFailure() {
    if (!Recovery.FailureToTell) return 0;
    Recovery.FailureToTell = false;
    Recovery.FailureTold = true;
    ShowMessage("Recovery copy cannot be written!");
    return 1;
}

void StopProgram(int signal) {
    if (TheLevel.LevelLoaded == 1 && LevelHasUnsavedEdits() == 1 && WriteRecoveryCopy() == 1)
        PlatformDiagnostic("quoredit: stopped by signal " + std::to_string(signal) +
                           "; the unsaved level is kept in " + Recovery.WrittenCopy);
    PlatformExit(128 + signal);
}
