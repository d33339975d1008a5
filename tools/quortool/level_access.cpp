// Levels, pictures and saved files for quortool's render, export and import commands.
#include "level_access.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <iterator>

#include "../mkdat/datlayout.h"
#include "level/level.h"
#include "level/levelfile.h"
#include "platform/dos_host.h"
#include "platform/host_calls.h"
#include "quortool.h"
#include "screen/datafile.h"
#include "screen/images.h"
#include "screen/screen.h"
#include "tool_input.h"

bool ToolFail(const std::string& message) {
    ToolError(message);
    return false;
}

static void StartDosLayer() {
    static bool started = false;
    if (!started) DosHostInit();
    started = true;
}

bool ToolReadLevel(const std::string& path) {
    struct stat st;
    if (HostStat(path.c_str(), &st) != 0)
        return ToolFail(path + (errno == ENOENT ? ": no such file" : ": cannot be read"));
    if (!S_ISREG(st.st_mode)) return ToolFail(path + ": not a regular file");
    StartDosLayer();
    if (!ReadLevelFile(HostToDosPath(path))) return ToolFail(path + ": not a level file");
    return true;
}

bool ToolWriteLevel(const std::string& path) {
    // The editor separates directories with a backslash: a name holding one would be a
    // different file to it.
    const size_t slash = path.rfind('/');
    if (path.find('\\', slash == std::string::npos ? 0 : slash) != std::string::npos)
        return ToolFail(path + ": names with a backslash cannot be used");
    StartDosLayer();
    if (!WriteLevelFile(HostToDosPath(path))) return ToolFail(path + ": cannot be written");
    return true;
}

std::string ToolDirectoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string ToolStemOf(const std::string& path) {
    std::string name = path.substr(ToolDirectoryOf(path).size());
    const size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string ToolExtensionOf(const std::string& path) {
    std::string name = path.substr(ToolDirectoryOf(path).size());
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return "";
    std::string ext = name.substr(dot + 1);
    for (char& ch : ext)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return ext;
}

int ToolSetFromName(const std::string& path) {
    const std::string ext = ToolExtensionOf(path);
    if (ext == "zt2") return 1;
    if (ext == "zt3") return 2;
    return 0;
}

// One tile set's pictures into the store, as the editor's loaders put them: the tile and
// sprite slots it has are replaced, higher slots keep what an earlier set left there.
static void LoadSetPictures(const DataContent& c, int set) {
    TileCount = static_cast<int32_t>(c.tiles[set].size());
    for (size_t i = 0; i < c.tiles[set].size(); i++) {
        std::copy(c.tiles[set][i].begin(), c.tiles[set][i].end(), TileImages[i]);
        TileSlotFilled[i] = true;
    }
    SpriteCount = static_cast<int32_t>(c.sprites[set].size());
    for (size_t i = 0; i < c.sprites[set].size(); i++)
        SpriteImages[i] = c.sprites[set][i];
    Sprite255Image = c.sprite255;
    MenuPicture = c.menuPicture;
}

bool ToolUseTileSet(const std::string& dataPath, int set) {
    std::vector<uint8_t> bytes;
    std::string name = dataPath;
    if (dataPath.empty()) {
        bytes.assign(EmbeddedDataFile, EmbeddedDataFile + EmbeddedDataFileSize);
        name = "the built-in data file";
    } else {
        const std::string problem = ToolReadInput(dataPath, bytes);
        if (!problem.empty()) return ToolFail(dataPath + ": " + problem);
    }
    DataContent c;
    const std::string error = ParseDataFile(bytes, c);
    if (!error.empty()) return ToolFail(name + ": " + error);
    std::fill(std::begin(TileSlotFilled), std::end(TileSlotFilled), false);
    for (auto& picture : SpriteImages)
        picture.clear();
    LoadSetPictures(c, 0);
    if (set != 0) LoadSetPictures(c, set);
    for (int g = 0; g < 128; g++)
        std::copy(c.glyphs[static_cast<size_t>(g)].begin(), c.glyphs[static_cast<size_t>(g)].end(),
                  GlyphImages[g]);
    // The palette the editor shows: the standard one with entry 255 set to white.
    ResetPalette();
    SetPaletteEntry(255, 63, 63, 63);
    return true;
}

bool ToolSaveFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (bytes.size() > INT32_MAX ||
        HostSaveFile(path, bytes.data(), static_cast<int32_t>(bytes.size())) != 1)
        return ToolFail(path + ": cannot be written");
    return true;
}
