// The settings and state files: plain text, one "name = value" a line, read once at start-up
// and written whole through a temporary file and a rename whenever their values change.
#include "platform/settings.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/dos_host.h"
#include "platform/platform.h"

Settings ProgramSettings;

// Where the files are and what each holds now, as its text would be written: a file is
// written only when the values give another text. Empty paths: nothing is read or written.
struct SettingsFiles {
    std::string settingsPath;
    std::string statePath;
    std::string settingsOnDisk;
    std::string stateOnDisk;
};
static SettingsFiles Files;

void ResetSettings() {
    ProgramSettings = Settings();
    Files = SettingsFiles();
}

SettingsDirs SettingsDirsFrom(std::string (*getenv)(const char* name)) {
    const std::string home = getenv("HOME");
    // By the XDG base directory conventions a relative path in these variables is to be
    // ignored, as if the variable were unset.
    auto base = [&](const char* variable, const char* fallback) {
        const std::string value = getenv(variable);
        if (!value.empty() && value[0] == '/') return value;
        return (home.empty() ? std::string() : home) + fallback;
    };
    return {base("XDG_CONFIG_HOME", "/.config") + "/quoredit",
            base("XDG_STATE_HOME", "/.local/state") + "/quoredit"};
}

// ---- The text of the files ---------------------------------------------------------------

static std::string Trim(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Reads exactly `count` whole numbers separated by blanks, each within low..high.
static bool ReadNumbers(const std::string& value, int count, int64_t low, int64_t high,
                        int32_t* out) {
    std::istringstream in(value);
    for (int i = 0; i < count; i++) {
        int64_t n = 0;
        if (!(in >> n) || n < low || n > high) return false;
        out[i] = static_cast<int32_t>(n);
    }
    std::string rest;
    return !(in >> rest);
}

// A remembered path is absolute and on one line; anything else was not written by us.
static bool UsablePath(const std::string& path) {
    return !path.empty() && path[0] == '/' && path.find('\n') == std::string::npos &&
           path.find('\r') == std::string::npos;
}

// Splits `text` into "name = value" pairs and hands each to `take`, which returns false for a
// value it refuses. Blank lines and lines beginning with "#" are passed over.
template <typename Take> static bool ParseLines(const std::string& text, Take take) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) return false;
        const std::string name = Trim(line.substr(0, equals));
        // A value keeps its trailing blanks, which may belong to a file name.
        const size_t start = line.find_first_not_of(" \t", equals + 1);
        const std::string value = start == std::string::npos ? "" : line.substr(start);
        if (name.empty() || !take(name, value)) return false;
    }
    return true;
}

// The zoom as the file names it: the size of the view's cells beside full size, as the
// status area shows it.
static const char* const ZoomNames[] = {"100%", "50%", "25%"};

std::string FormatSettingsFile(const Settings& s) {
    std::string text = "# quoredit's settings, written by the program when they change.\n";
    if (s.windowWidth > 0 && s.windowHeight > 0)
        text += "window-size = " + std::to_string(s.windowWidth) + " " +
                std::to_string(s.windowHeight) + "\n";
    if (s.windowX != kNoWindowPlace && s.windowY != kNoWindowPlace)
        text +=
            "window-place = " + std::to_string(s.windowX) + " " + std::to_string(s.windowY) + "\n";
    text += std::string("full-screen = ") + (s.fullScreen ? "yes" : "no") + "\n";
    text += std::string("picture = ") + (s.picture43 ? "4:3" : "square") + "\n";
    if (s.tileset >= 0 && s.tileset <= 2)
        text += "tile-set = " + std::to_string(s.tileset + 1) + "\n";
    text += std::string("zoom = ") + ZoomNames[s.zoom >= 0 && s.zoom <= 2 ? s.zoom : 0] + "\n";
    return text;
}

static bool ReadYesNo(const std::string& value, int16_t& out) {
    const std::string v = Trim(value);
    if (v != "yes" && v != "no") return false;
    out = v == "yes" ? 1 : 0;
    return true;
}

bool ParseSettingsFile(const std::string& text, Settings& s) {
    return ParseLines(text, [&](const std::string& name, const std::string& value) {
        int32_t n[2];
        if (name == "window-size") {
            if (!ReadNumbers(value, 2, 1, 100000, n)) return false;
            s.windowWidth = n[0];
            s.windowHeight = n[1];
        } else if (name == "window-place") {
            if (!ReadNumbers(value, 2, -100000, 100000, n)) return false;
            s.windowX = n[0];
            s.windowY = n[1];
        } else if (name == "full-screen") {
            return ReadYesNo(value, s.fullScreen);
        } else if (name == "picture") {
            const std::string v = Trim(value);
            if (v != "square" && v != "4:3") return false;
            s.picture43 = v == "4:3" ? 1 : 0;
        } else if (name == "tile-set") {
            if (!ReadNumbers(value, 1, 1, 3, n)) return false;
            s.tileset = static_cast<int16_t>(n[0] - 1);
        } else if (name == "zoom") {
            const std::string v = Trim(value);
            int16_t zoom = -1;
            for (int16_t i = 0; i < 3; i++)
                if (v == ZoomNames[i]) zoom = i;
            if (zoom < 0) return false;
            s.zoom = zoom;
        }
        return true;
    });
}

std::string FormatStateFile(const Settings& s) {
    std::string text =
        "# quoredit's recent files, newest first, and the directory each tile set's\n"
        "# levels were last opened from or saved to.\n";
    for (const std::string& path : s.recentFiles)
        text += "recent = " + path + "\n";
    for (int i = 0; i < 3; i++)
        if (!s.lastDirectories[i].empty())
            text += "directory-" + std::to_string(i + 1) + " = " + s.lastDirectories[i] + "\n";
    return text;
}

bool ParseStateFile(const std::string& text, Settings& s) {
    return ParseLines(text, [&](const std::string& name, const std::string& value) {
        if (name == "recent") {
            if (!UsablePath(value)) return false;
            if (s.recentFiles.size() < kRecentFileCount) s.recentFiles.push_back(value);
        } else if (name.size() == 11 && name.compare(0, 10, "directory-") == 0 && name[10] >= '1' &&
                   name[10] <= '3') {
            if (!UsablePath(value)) return false;
            s.lastDirectories[name[10] - '1'] = value;
        }
        return true;
    });
}

// ---- Reading and writing -------------------------------------------------------------------

// Reads the file at `path` into `text`: 1 read, 0 there is none, -1 it cannot be read.
static int ReadWholeFile(const std::string& path, std::string& text) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) return 0;
    if (ec || status.type() != std::filesystem::file_type::regular) return -1;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return -1;
    std::ostringstream all;
    all << in.rdbuf();
    if (in.bad()) return -1;
    text = all.str();
    return 1;
}

// Reads one of the files into ProgramSettings with `parse`; returns the text the file holds as
// it would be written, so that it is written again only once a value changes.
static std::string ReadOne(const std::string& path, bool (*parse)(const std::string&, Settings&),
                           std::string (*format)(const Settings&)) {
    std::string text;
    const int read = ReadWholeFile(path, text);
    if (read < 0) {
        PlatformDiagnostic("quoredit: cannot read " + path + ", using defaults");
        return format(ProgramSettings);
    }
    if (read == 0) return format(ProgramSettings);
    Settings parsed = ProgramSettings;
    if (!parse(text, parsed)) {
        PlatformDiagnostic("quoredit: " + path + " is damaged, using defaults");
        return format(ProgramSettings);
    }
    ProgramSettings = parsed;
    return format(ProgramSettings);
}

void SettingsStart(const SettingsDirs& dirs) {
    ResetSettings();
    if (dirs.config.empty() || dirs.state.empty()) return;
    Files.settingsPath = dirs.config + "/settings";
    Files.statePath = dirs.state + "/state";
    Files.settingsOnDisk = ReadOne(Files.settingsPath, ParseSettingsFile, FormatSettingsFile);
    Files.stateOnDisk = ReadOne(Files.statePath, ParseStateFile, FormatStateFile);
}

// Writes `text` to `path` when it differs from `onDisk`.
static void WriteOne(const std::string& path, const std::string& text, std::string& onDisk) {
    if (path.empty() || text == onDisk) return;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (HostSaveFile(path, text.data(), static_cast<int32_t>(text.size())) != 1) {
        PlatformDiagnostic("quoredit: cannot write " + path);
        return;
    }
    onDisk = text;
}

void SettingsWrite() {
    WriteOne(Files.settingsPath, FormatSettingsFile(ProgramSettings), Files.settingsOnDisk);
    WriteOne(Files.statePath, FormatStateFile(ProgramSettings), Files.stateOnDisk);
}

// ---- What the system asks (platform.h) -------------------------------------------------------

std::vector<std::string> PlatformRecentFiles() {
    std::vector<std::string> files;
    for (const std::string& host : ProgramSettings.recentFiles) {
        const std::string dos = HostToDriveDosPath(host);
        if (!dos.empty()) files.push_back(dos);
    }
    return files;
}

void PlatformForgetRecentFile(const std::string& dosPath) {
    const std::string host = DosPathToHost(dosPath);
    std::vector<std::string>& recent = ProgramSettings.recentFiles;
    for (size_t i = 0; i < recent.size(); i++) {
        if (recent[i] == host || HostToDriveDosPath(recent[i]) == dosPath) {
            recent.erase(recent.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    SettingsWrite();
}

void PlatformNoteLevelFile(const std::string& dosPath, int tileset) {
    const std::string host = DosPathToHost(dosPath);
    if (!UsablePath(host)) return;
    std::vector<std::string>& recent = ProgramSettings.recentFiles;
    for (size_t i = 0; i < recent.size(); i++) {
        if (recent[i] == host) {
            recent.erase(recent.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    recent.insert(recent.begin(), host);
    if (recent.size() > kRecentFileCount) recent.resize(kRecentFileCount);
    if (tileset >= 0 && tileset <= 2) {
        const size_t slash = host.rfind('/');
        ProgramSettings.lastDirectories[tileset] = slash == 0 ? "/" : host.substr(0, slash);
    }
    SettingsWrite();
}

std::string PlatformLastDirectory(int tileset) {
    if (tileset < 0 || tileset > 2 || ProgramSettings.lastDirectories[tileset].empty()) return "";
    std::error_code ec;
    if (!std::filesystem::is_directory(ProgramSettings.lastDirectories[tileset], ec)) return "";
    return HostToDriveDosPath(ProgramSettings.lastDirectories[tileset]);
}

int PlatformLastTileset() {
    return ProgramSettings.tileset;
}

int PlatformLastZoom() {
    return ProgramSettings.zoom;
}

void PlatformNoteZoom(int zoom) {
    if (zoom < 0 || zoom > 2 || ProgramSettings.zoom == zoom) return;
    ProgramSettings.zoom = static_cast<int16_t>(zoom);
    SettingsWrite();
}

void PlatformNoteTileset(int tileset) {
    if (tileset < 0 || tileset > 2 || ProgramSettings.tileset == tileset) return;
    ProgramSettings.tileset = static_cast<int16_t>(tileset);
    SettingsWrite();
}
