// What the program remembers between runs: the settings (the window, the picture, the tile set
// last used, the view's zoom) in the user's configuration directory, and the recent files and the
// last directory of each tile set in the user's state directory. The programs' main functions find
// the directories and start this module; the backends keep the window's part; the system
// reaches the rest through the remembered-values functions of platform.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// How many recent files are kept.
constexpr size_t kRecentFileCount = 10;
// A window place not remembered: the desktop decides where the window goes.
constexpr int32_t kNoWindowPlace = INT32_MIN;

struct Settings {
    // The settings file.
    int32_t windowWidth = 0; // 0: the program's own size
    int32_t windowHeight = 0;
    int32_t windowX = kNoWindowPlace;
    int32_t windowY = kNoWindowPlace;
    int16_t fullScreen = 0;
    int16_t picture43 = 0; // the 4:3 picture rather than square pixels
    int16_t tileset = -1;  // 0, 1 or 2; -1 when none is remembered
    int16_t zoom = 0;      // the editor's view: 0 cells of 16 pixels, 1 of 8, 2 of 4

    // The state file: host paths, the newest recent file first.
    std::vector<std::string> recentFiles;
    std::string lastDirectories[3];
};

// The values in use; defaults until SettingsStart has read the files.
extern Settings ProgramSettings;

// The directories the settings and state files live in, from the environment the program was
// started in: $XDG_CONFIG_HOME/quoredit and $XDG_STATE_HOME/quoredit, or ~/.config/quoredit
// and ~/.local/state/quoredit where those are unset or not absolute. `getenv` reads a variable
// ("" when unset).
struct SettingsDirs {
    std::string config;
    std::string state;
};
SettingsDirs SettingsDirsFrom(std::string (*getenv)(const char* name));

// Reads the two files of `dirs`. A missing file gives defaults; one that cannot be read or is
// damaged gives defaults too, with one line on stderr, and stays as it is until the values
// change and are written. Without a call (or after ResetSettings) nothing is read or written:
// the in-process tests and `--no-settings`.
void SettingsStart(const SettingsDirs& dirs);
// Writes each file whose values differ from what it holds, through a temporary file and a
// rename; the backends call this when a value changes and at the end. A file that cannot be
// written is told on stderr.
void SettingsWrite();
// Defaults again, and nothing read or written from now on.
void ResetSettings();

// The text of each file for `s`, and the values a text gives: false when the text is damaged
// (a line that is not "name = value" or a value out of range). Names the program does not
// know are passed over, so that a newer program's file still reads.
std::string FormatSettingsFile(const Settings& s);
std::string FormatStateFile(const Settings& s);
bool ParseSettingsFile(const std::string& text, Settings& s);
bool ParseStateFile(const std::string& text, Settings& s);
