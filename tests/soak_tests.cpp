// The random-key soak: long runs of random keys and mouse events, weighted towards the
// sequences that open every menu command, dialog, picker and tool, through the whole program
// with its replay backend. Whenever a level file has just been written or read, its bytes
// must be exactly what the planes in memory encode to, and after every key the editing state
// must lie within the level. Drive C: is a scratch tree, so nothing the keys do can reach the
// host's files.
// QUOR_SOAK_KEYS sets the length of the in-process run (`make soak` asks for a million).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "backend/replay.h"
#include "editor/editor.h"
#include "editor/startup.h"
#include "in_process.h"
#include "level/history.h"
#include "level/level.h"
#include "level_codec.h"
#include "platform/dos_host.h"
#include "screen/datafile.h"
#include "screen/text.h"
#include "temp_tree.h"
#include "ui/recovery.h"

namespace {

// ---- The reference codec of the level file format ---------------------------------------

using levelcodec::DecodeLevel;
using levelcodec::EmptyLevel;
using levelcodec::EncodeLevel;
using levelcodec::RefLevel;

RefLevel LevelInMemory() {
    RefLevel level;
    level.width = TheLevel.LevelWidth;
    level.height = TheLevel.LevelHeight;
    const size_t cells = static_cast<size_t>(std::max(0, level.width * level.height));
    for (size_t i = 0; i < cells && i < TheLevel.TilePlane.size(); i++) {
        level.tiles.push_back(static_cast<uint16_t>(TheLevel.TilePlane[i]));
        level.sprites.push_back(static_cast<uint16_t>(TheLevel.SpritePlane[i]));
    }
    return level;
}

std::vector<uint8_t> ReadBytes(const std::string& hostPath) {
    std::ifstream in(hostPath, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// ---- The random keys --------------------------------------------------------------------

// Key names as the replay script spells them.
const char* const kMoveKeys[] = {"Up", "Down", "Left", "Right"};
const char* const kOtherKeys[] = {"Home",      "End",       "PgUp",       "PgDn",     "Ins",
                                  "Del",       "F1",        "F10",        "Tab",      "Esc",
                                  "Enter",     "Backspace", "Space",      "Ctrl+A",   "Ctrl+C",
                                  "Ctrl+S",    "Ctrl+X",    "Ctrl+Z",     "Ctrl+N",   "Ctrl+R",
                                  "Ctrl+Y",    "Ctrl+Left", "Ctrl+Right", "Ctrl+Up",  "Ctrl+Down",
                                  "Ctrl+Home", "Ctrl+End",  "Ctrl+PgDn",  "Ctrl+PgUp"};
const char kEditorKeys[] = "+-rlf zxc.tasAKSkmgRyupnoejq[]wW";
const char kPrintable[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                          " !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
// Sizes typed into the new-level dialog: the limits, the smallest, the largest that fits,
// one just too big, negative, fractional and not numbers at all.
const char* const kSizes[] = {"20",  "13",  "1",   "0",   "2",   "3",   "16", "17",
                              "21",  "180", "174", "175", "181", "999", "-3", "2.5",
                              "1e2", "x",   "100", "7",   "9",   "10"};
// File and directory names typed into the browser.
const char* const kNames[] = {"a",    "level01", "level80", "new",     "x y",          "LEVELS\\",
                              "..\\", "DEEP\\",  "D:",      "d:\\",    "c:\\LEVELS\\", "nodir\\",
                              "e:",   "A.B",     "MANY\\",  "level81", "big"};

class KeySource {
  public:
    // `quits` = false answers every quit prompt it asks for with "n".
    KeySource(uint64_t seed, bool quits) : rng_(seed), quits_(quits) {}

    // The next key or mouse event, as a line of a replay script.
    std::string Next() {
        while (queue_.empty())
            Refill();
        std::string key = queue_.front();
        queue_.erase(queue_.begin());
        return key;
    }

  private:
    int Pick(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }
    void Key(const std::string& k) { queue_.push_back("key " + k); }
    // A pixel of the screen, or a little beyond its edges, where a drag may take the pointer.
    std::string Point() {
        return std::to_string(Pick(360) - 20) + " " + std::to_string(Pick(240) - 20);
    }
    // Clicks anywhere (with Shift now and then), drags (some held at their end), and the
    // wheel both ways, with Shift or Ctrl.
    void Mouse() {
        const int p = Pick(12);
        if (p < 4) {
            queue_.push_back("click " + Point() + (Pick(5) ? "" : " shift"));
        } else if (p < 6) {
            queue_.push_back((Pick(2) ? "rclick " : "mclick ") + Point());
        } else if (p < 9) {
            queue_.push_back("drag " + Point() + " " + Point() +
                             (Pick(3) ? "" : " hold 0." + std::to_string(Pick(10))));
        } else {
            const int modifier = Pick(4);
            queue_.push_back("wheel " + std::to_string(Pick(2) ? 1 + Pick(12) : -1 - Pick(12)) +
                             (modifier == 1   ? " shift"
                              : modifier == 2 ? " ctrl"
                                              : ""));
        }
    }
    void Char(char c) { Key(c == ' ' ? std::string("Space") : std::string(1, c)); }
    void Type(const std::string& text) {
        for (char c : text)
            Char(c);
    }
    void Repeat(const char* k, int n) {
        for (int i = 0; i < n; i++)
            Key(k);
    }
    // Esc opens the menu from the editor; the digit moves the highlight to an item.
    void MenuItem(int index) {
        Key("Esc");
        if (index > 0 && index < 9)
            Char(static_cast<char>('1' + index));
        else
            Repeat("Down", index);
        Key("Enter");
    }
    // An answer for a question that may or may not be on the screen.
    void MaybeAnswer() {
        int p = Pick(10);
        if (p < 6)
            Char('n');
        else if (p < 8)
            Char('y');
        else if (p < 9)
            Key("Esc");
    }
    void BrowseAndChoose() {
        for (int i = Pick(4); i > 0; i--) {
            if (Pick(2))
                Repeat(kMoveKeys[Pick(4)], 1 + Pick(6));
            else {
                Repeat("Backspace", 12);
                Type(kNames[Pick(std::size(kNames))]);
            }
            if (Pick(3) == 0) Key("Enter");
        }
        if (Pick(3) == 0) {
            Repeat("Backspace", 12);
            Type(kNames[Pick(std::size(kNames))]);
        }
        Key(Pick(12) ? "Enter" : "Esc");
    }

    void Refill() {
        int p = Pick(1000);
        if (p < 340) {
            Key(kMoveKeys[Pick(4)]);
        } else if (p < 380) {
            Mouse();
        } else if (p < 560) {
            Char(kEditorKeys[Pick(sizeof kEditorKeys - 1)]);
        } else if (p < 620) {
            Key(kOtherKeys[Pick(std::size(kOtherKeys))]);
        } else if (p < 660) {
            Char(kPrintable[Pick(sizeof kPrintable - 1)]);
        } else if (p < 700) { // a rectangle, a line or a block with the cursor moved in between
            Char("rlb"[Pick(3)]);
            for (int i = Pick(8); i > 0; i--)
                Key(kMoveKeys[Pick(4)]);
            Key(Pick(6) ? "Enter" : "Esc");
        } else if (p < 740) { // new level of an odd size
            MenuItem(0);
            MaybeAnswer();
            for (int field = 0; field < 2; field++) {
                Repeat("Backspace", 4);
                Type(kSizes[Pick(std::size(kSizes))]);
                if (Pick(4) == 0) Repeat(Pick(2) ? "Left" : "Right", 1 + Pick(3));
                Key(Pick(20) ? "Enter" : "Esc");
            }
            Key("Enter");     // the too-big message, when it shows
        } else if (p < 790) { // save as
            MenuItem(4);
            BrowseAndChoose();
            Key("Enter");
        } else if (p < 815) { // save under the same name
            MenuItem(3);
            if (Pick(2)) BrowseAndChoose();
            Key("Enter");
        } else if (p < 860) { // open
            MenuItem(1);
            MaybeAnswer();
            BrowseAndChoose();
            Key("Enter");
        } else if (p < 880) { // statistics
            MenuItem(6);
            Char(kPrintable[Pick(sizeof kPrintable - 1)]);
        } else if (p < 900) { // another tile set
            MenuItem(7);
            Repeat(Pick(2) ? "Down" : "Up", Pick(4));
            Key(Pick(5) ? "Enter" : "Esc");
        } else if (p < 935) { // the pickers, with a custom sprite value now and then
            Char(Pick(2) ? 't' : 's');
            for (int i = Pick(10); i > 0; i--)
                Key(kOtherKeys[Pick(8)]);
            for (int i = Pick(6); i > 0; i--)
                Key(kMoveKeys[Pick(4)]);
            // A number or a part of a name typed to find a tile or a sprite.
            for (int i = Pick(2) ? Pick(5) : 0; i > 0; i--)
                Char(kPrintable[Pick(sizeof kPrintable - 1)]);
            if (Pick(3) == 0) {
                Key("Tab");
                Repeat("Backspace", 7);
                static const char* const kValues[] = {"65278", "-1", "32768",  "255", "0",
                                                      "99999", "17", "-32768", "abc"};
                Type(kValues[Pick(std::size(kValues))]);
            }
            Key(Pick(4) ? "Enter" : "Esc");
            if (Pick(2)) Char('a');
        } else if (p < 950) { // help, the overview, About, resume
            MenuItem(std::vector<int>{10, 5, 9, 8}[static_cast<size_t>(Pick(4))]);
            Key(kMoveKeys[Pick(4)]);
            Key("Esc");
        } else if (p < 955) { // quit, now and then for real
            MenuItem(12);
            // Quitting for real often enough that a run starts again without a level now and
            // then, where the menu's commands that need one answer differently.
            Char(Pick(3) || !quits_ ? 'n' : 'y');
        } else {
            Key(Pick(3) ? "Esc" : "Enter");
        }
    }

    std::mt19937_64 rng_;
    bool quits_;
    std::vector<std::string> queue_;
};

// ---- The scratch tree ---------------------------------------------------------------------

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Directories to wander through, the data file at the root (the program starts there), and
// levels of all shapes: smaller than the view, the largest there is, raw sprite values.
void FillTree(const TempTree& tree) {
    for (const char* dir : {"C/LEVELS/DEEP", "C/LEVELS/MANY", "C/long directory.ext", "D/SUB"})
        tree.Dir(dir);
    std::filesystem::copy_file(DATA_FILE, tree.Path("C/quoredit.dat"));
    WriteBytes(tree.Path("C/LEVELS/level01.zt1"), EncodeLevel(EmptyLevel(24, 17, 144)));
    RefLevel raw = EmptyLevel(23, 11, 144);
    raw.sprites[50] = 0x8005;
    raw.sprites[51] = 0xFEFE;
    raw.sprites[52] = 255;
    raw.tiles[53] = 0xFFFF;
    raw.tiles[54] = 700;
    WriteBytes(tree.Path("C/LEVELS/level80.zt1"), EncodeLevel(raw));
    WriteBytes(tree.Path("C/LEVELS/DEEP/tiny.zt1"), EncodeLevel(EmptyLevel(5, 3, 144)));
    WriteBytes(tree.Path("C/LEVELS/big.zt1"), EncodeLevel(EmptyLevel(184, 178, 144)));
    WriteBytes(tree.Path("C/LEVELS/level01.zt3"), EncodeLevel(EmptyLevel(30, 14, 245)));
    WriteBytes(tree.Path("D/SUB/other.zt2"), EncodeLevel(EmptyLevel(40, 40, 144)));
    // Enough entries to scroll the browser's list; empty files are not levels.
    for (int i = 0; i < 70; i++)
        tree.File("C/LEVELS/MANY/f" + std::to_string(i) + ".zt1");
}

// ---- The in-process run ------------------------------------------------------------------

struct SoakFinished {};
struct ProgramEnded {
    int status;
};

struct SoakState {
    KeySource* keys = nullptr;
    int64_t keysLeft = 0;
    int64_t keysGiven = 0;
    int64_t clock = 0; // milliseconds since midnight given to the next key
    // The level file last seen, to notice that it was just written or read.
    std::string seenName;
    struct timespec seenTime = {};
    off_t seenSize = -1;
    ino_t seenInode = 0;
    int filesChecked = 0;
    int failures = 0;
    int quits = 0;
};
SoakState Soak;

void ReportFailure(const std::string& what) {
    if (Soak.failures++ < 10) ADD_FAILURE() << "after key " << Soak.keysGiven << ": " << what;
    if (Soak.failures > 10) throw SoakFinished{};
}

// The editing state must always address the level: the cursor inside the view, the view
// inside the level when the level is at least as large, both planes of the level's size.
void CheckEditingState() {
    if (TheLevel.LevelLoaded != 1) return;
    // A new level too big to build shows its message while the asked-for size still stands,
    // before the planes are built; nothing reads them meanwhile.
    if (ScreenText.find("Too big!") != std::string::npos) return;
    const int32_t cells = TheLevel.LevelWidth * TheLevel.LevelHeight;
    if (TheLevel.LevelWidth < 1 || TheLevel.LevelHeight < 1 || cells > MaxLevelCells)
        ReportFailure("level size " + std::to_string(TheLevel.LevelWidth) + "x" +
                      std::to_string(TheLevel.LevelHeight));
    if (TheLevel.TilePlane.size() != static_cast<size_t>(cells) + 1 ||
        TheLevel.SpritePlane.size() != TheLevel.TilePlane.size())
        ReportFailure("planes of " + std::to_string(TheLevel.TilePlane.size()) + " and " +
                      std::to_string(TheLevel.SpritePlane.size()) + " elements for " +
                      std::to_string(cells) + " cells");
    if (Edit.Zoom < 0 || Edit.Zoom >= ZoomSteps) ReportFailure("zoom " + std::to_string(Edit.Zoom));
    if (Edit.CursorCol < 0 || Edit.CursorCol >= ViewColumns() || Edit.CursorRow < 0 ||
        Edit.CursorRow >= ViewRows())
        ReportFailure("cursor at " + std::to_string(Edit.CursorCol) + "," +
                      std::to_string(Edit.CursorRow));
    if (Edit.ViewLeft < 0 || Edit.ViewTop < 0 ||
        (TheLevel.LevelWidth >= ViewColumns() &&
         Edit.ViewLeft > TheLevel.LevelWidth - ViewColumns()) ||
        (TheLevel.LevelHeight >= ViewRows() && Edit.ViewTop > TheLevel.LevelHeight - ViewRows()))
        ReportFailure("view at " + std::to_string(Edit.ViewLeft) + "," +
                      std::to_string(Edit.ViewTop));
}

// When the file named by LevelFileName is new or has changed since the last key, it was just
// saved or opened, and so must hold exactly the level in memory.
void CheckLevelFile() {
    if (TheLevel.LevelFileName.empty()) return;
    const std::string host = DosPathToHost(TheLevel.LevelFileName);
    struct stat st;
    if (host.empty() || stat(host.c_str(), &st) != 0) return;
    if (TheLevel.LevelFileName == Soak.seenName && st.st_mtim.tv_sec == Soak.seenTime.tv_sec &&
        st.st_mtim.tv_nsec == Soak.seenTime.tv_nsec && st.st_size == Soak.seenSize &&
        st.st_ino == Soak.seenInode)
        return;
    Soak.seenName = TheLevel.LevelFileName;
    Soak.seenTime = st.st_mtim;
    Soak.seenSize = st.st_size;
    Soak.seenInode = st.st_ino;
    Soak.filesChecked++;
    // A level brought back from its recovery copy keeps its file's name but holds the copy's
    // cells, with its changes unsaved: then it is the copy that must hold it.
    std::string checked = host;
    if (LevelHasUnsavedChanges()) {
        checked = DosPathToHost(RecoveryPathFor(TheLevel.LevelFileName));
        if (checked.empty() || stat(checked.c_str(), &st) != 0) {
            ReportFailure(TheLevel.LevelFileName +
                          " was opened with unsaved changes but has no copy");
            return;
        }
    }
    const std::vector<uint8_t> bytes = ReadBytes(checked);
    const RefLevel memory = LevelInMemory();
    RefLevel file;
    if (!DecodeLevel(bytes, file)) {
        ReportFailure(TheLevel.LevelFileName + " holds no level");
        return;
    }
    if (file.width != memory.width || file.height != memory.height || file.tiles != memory.tiles ||
        file.sprites != memory.sprites)
        ReportFailure(TheLevel.LevelFileName + " does not hold the level in memory");
    else if (bytes != EncodeLevel(memory))
        ReportFailure(TheLevel.LevelFileName + " is not coded the way a save codes it");
}

// Texts that show that a dialog or screen was reached; the run must reach every one.
const char* const kLandmarks[] = {"THE QUOR EDITOR",
                                  "NEW LEVEL",
                                  "OPEN FILE:",
                                  "Level saved: ",
                                  "Too big!",
                                  "Level not saved!",
                                  "Error loading level!",
                                  "Quit (Y/N?)",
                                  "View at x",
                                  "Data file:",
                                  "You must create or open a level!",
                                  "Total Score: ",
                                  "SELECT TILE SET:",
                                  "Custom: ",
                                  "QUOR EDITOR - Help",
                                  "Replace ",
                                  "Go to x,y:"};
bool LandmarkSeen[std::size(kLandmarks)];

void NoteLandmarks() {
    for (size_t i = 0; i < std::size(kLandmarks); i++)
        if (!LandmarkSeen[i] && ScreenText.find(kLandmarks[i]) != std::string::npos)
            LandmarkSeen[i] = true;
}

// Called whenever the replay script is used up: check, then hand over exactly one more key.
void NextKey() {
    CheckEditingState();
    CheckLevelFile();
    NoteLandmarks();
    if (Soak.keysLeft-- <= 0) throw SoakFinished{};
    Soak.keysGiven++;
    // The clock runs on between keys, as it would for a user (set back now and then).
    Soak.clock = (Soak.clock + 37) % (86400 * 1000);
    std::string script = "clock " + std::to_string(Soak.clock / 1000) + "." +
                         std::to_string(1000 + Soak.clock % 1000).substr(1) + "\n" +
                         Soak.keys->Next() + "\n";
    if (ReplayLoadScriptText(script) != 0) ReportFailure("bad key line: " + script);
}

[[noreturn]] void ProgramExit(int status) {
    throw ProgramEnded{status};
}

// QUOR_SOAK_SEED gives the in-process run other keys than its usual ones (`make soak`).
uint64_t SoakSeed(uint64_t fallback) {
    const char* env = std::getenv("QUOR_SOAK_SEED");
    return env && *env ? std::strtoull(env, nullptr, 10) : fallback;
}

int64_t SoakKeys(int64_t fallback) {
    const char* env = std::getenv("QUOR_SOAK_KEYS");
    return env && std::atoll(env) > 0 ? std::atoll(env) : fallback;
}

class SoakTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FillTree(tree);
        DosHostInit();
        DosMapDrive('C', tree.Path("C"));
        DosMapDrive('D', tree.Path("D"));
        ReplaySetEndHandler(NextKey);
        ReplaySetExitHandler(ProgramExit);
    }
    void TearDown() override {
        ReplaySetEndHandler(nullptr);
        ReplaySetExitHandler(nullptr);
        ReplayLoadScriptText("");
        DosHostInit();
        ResetProgramState();
    }
    TempTree tree;
};

TEST_F(SoakTest, RandomKeysKeepEverySavedAndOpenedFileEqualToTheLevelInMemory) {
    KeySource keys(SoakSeed(20261212), true);
    Soak = SoakState();
    std::fill(std::begin(LandmarkSeen), std::end(LandmarkSeen), false);
    Soak.keys = &keys;
    Soak.keysLeft = SoakKeys(20000);
    Soak.clock = 43200 * 1000;
    const int64_t wanted = Soak.keysLeft;
    // Within the soak the program remembers its tile set and recent files from one start to
    // the next, as it does with settings; nothing comes from an earlier test.
    ResetSettings();
    for (;;) {
        ResetProgramState();
        try {
            ReplayLoadScriptText("");
            RunProgram();
        } catch (const ProgramEnded& end) {
            EXPECT_EQ(end.status, 0);
            Soak.quits++;
            continue;
        } catch (const SoakFinished&) {
        }
        break;
    }
    EXPECT_EQ(Soak.failures, 0);
    EXPECT_EQ(Soak.keysGiven, wanted);
    // The weights must really bring the run through every dialog and the file checks.
    EXPECT_GT(Soak.filesChecked, 0);
    for (size_t i = 0; i < std::size(kLandmarks); i++)
        EXPECT_TRUE(LandmarkSeen[i]) << "never reached: " << kLandmarks[i];
    std::printf("soak: %lld keys, %d level files checked, %d quits\n",
                static_cast<long long>(Soak.keysGiven), Soak.filesChecked, Soak.quits);
}

// The real program, fed one long random script: it must take every key and end normally
// within the time limit, and every level file in the tree must still be coded as a
// save codes it.
TEST_F(SoakTest, ReplayProgramRunsARandomScriptToTheEnd) {
    KeySource keys(7, false);
    std::string script = "drive C " + tree.Path("C") + "\ndrive D " + tree.Path("D") + "\n";
    for (int i = 0; i < 4000; i++)
        script += keys.Next() + "\n";
    script += "text " + tree.Path("end.txt") + "\n"; // shows that every key was taken
    tree.Text("script.txt", script);
    const std::string command = std::string("cd ") + tree.Path("C") + " && timeout 300 " +
                                QUOREDIT_REPLAY + " " + tree.Path("script.txt") + " >/dev/null 2>" +
                                tree.Path("stderr.txt");
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "stderr: " << tree.Read("stderr.txt").size() << " bytes\n"
                                      << std::string(ReadBytes(tree.Path("stderr.txt")).begin(),
                                                     ReadBytes(tree.Path("stderr.txt")).end());
    EXPECT_TRUE(tree.Exists("end.txt"));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree.Path("C"))) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || ext.size() != 4 || ext.substr(0, 3) != ".zt") continue;
        const std::vector<uint8_t> bytes = ReadBytes(entry.path().string());
        if (bytes.empty()) continue; // the empty files the tree started with
        RefLevel level;
        ASSERT_TRUE(DecodeLevel(bytes, level)) << entry.path();
        EXPECT_EQ(bytes, EncodeLevel(level)) << entry.path();
    }
}

} // namespace
