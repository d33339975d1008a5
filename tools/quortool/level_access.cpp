// Levels, pictures and saved files for quortool's render, export and import commands.
#include "level_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <iterator>

#include "../mkdat/datlayout.h"
#include "level/level.h"
#include "level/levelcodec.h"
#include "level/levelformat.h"
#include "level/tileclasses.h"
#include "platform/dos_host.h"
#include "platform/host_calls.h"
#include "quortool.h"
#include "screen/datafile.h"
#include "screen/images.h"
#include "screen/screen.h"
#include "screen/tilenames.h"
#include "tool_input.h"

bool ToolFail(const std::string& message) {
    ToolError(message);
    return false;
}

bool ToolReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, int64_t& length) {
    struct stat st;
    if (HostStat(path.c_str(), &st) != 0)
        return ToolFail(path + (errno == ENOENT ? ": no such file" : ": cannot be read"));
    if (!S_ISREG(st.st_mode)) return ToolFail(path + ": not a regular file");
    // O_NONBLOCK keeps a fifo put in the file's place since the check from blocking the open;
    // the check on the open file then refuses it.
    const int fd = HostOpen(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return ToolFail(path + ": cannot be read");
    if (HostFstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        HostClose(fd);
        return ToolFail(path + ": not a regular file");
    }
    length = static_cast<int64_t>(st.st_size);
    // Only as much as the editor reads of a level file, however long the file is.
    const size_t limit = LevelFileReadLimit;
    bytes.resize(static_cast<size_t>(std::clamp<int64_t>(length, 0, LevelFileReadLimit)));
    size_t have = 0;
    bool failed = false;
    while (have < limit) {
        if (have == bytes.size()) bytes.resize(std::min(std::max<size_t>(2 * have, 65536), limit));
        const ssize_t n = HostRead(fd, bytes.data() + have, bytes.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed = n < 0;
            break;
        }
        have += static_cast<size_t>(n);
    }
    HostClose(fd);
    bytes.resize(have);
    if (failed) return ToolFail(path + ": cannot be read");
    return true;
}

bool ToolDecodeLevel(const std::string& path, const std::vector<uint8_t>& bytes, Level& level) {
    const LevelDecodeResult result = DecodeLevel(bytes, level);
    if (result.status == kLevelDecoded) return true;
    auto word = [&](size_t at) {
        const int lo = at < bytes.size() ? bytes[at] : 0;
        const int hi = at + 1 < bytes.size() ? bytes[at + 1] : 0;
        return static_cast<int16_t>(lo | hi << 8);
    };
    return ToolFail(path + ": not a level file (size " + std::to_string(word(LevelWidthField)) +
                    " x " + std::to_string(word(LevelHeightField)) + "; a level has 1 to " +
                    std::to_string(MaxLevelCells) + " cells)");
}

bool ToolReadLevel(const std::string& path, Level& level) {
    std::vector<uint8_t> bytes;
    int64_t length = 0;
    return ToolReadFileBytes(path, bytes, length) && ToolDecodeLevel(path, bytes, level);
}

bool ToolListableLevelName(const std::string& path) {
    const std::string name = path.substr(ToolDirectoryOf(path).size());
    if (name.empty() || name == "." || name == "..")
        return ToolFail(path + ": names a directory, not a level file");
    // The editor separates directories with a backslash: a name holding one would be a
    // different file to it.
    if (name.find('\\') != std::string::npos)
        return ToolFail(path + ": names with a backslash cannot be used");
    if (name[0] == '.' || name.size() > DosMaxNameLength)
        return ToolFail(path + ": the editor only lists files whose names have at most " +
                        std::to_string(DosMaxNameLength) +
                        " characters and do not begin with \".\"");
    return true;
}

bool ToolWriteLevel(const std::string& path, const Level& level) {
    if (!ToolListableLevelName(path)) return false;
    std::vector<uint8_t> bytes;
    if (EncodeLevel(level, bytes) != 1) return ToolFail(path + ": cannot be written");
    return ToolSaveFile(path, bytes);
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
    Pictures.TileCount = static_cast<int32_t>(c.tiles[set].size());
    for (size_t i = 0; i < c.tiles[set].size(); i++) {
        std::copy(c.tiles[set][i].begin(), c.tiles[set][i].end(), Pictures.TileImages[i]);
        Pictures.TileSlotFilled[i] = true;
    }
    Pictures.SpriteCount = static_cast<int32_t>(c.sprites[set].size());
    for (size_t i = 0; i < c.sprites[set].size(); i++)
        Pictures.SpriteImages[i] = c.sprites[set][i];
    Pictures.Sprite255Image = c.sprite255;
    Pictures.MenuPicture = c.menuPicture;
}

// The content of the data file at host path `dataPath` (the built-in copy when it is ""), or
// false after saying why it cannot be used.
static bool ReadDataContent(const std::string& dataPath, DataContent& c) {
    std::vector<uint8_t> bytes;
    std::string name = dataPath;
    if (dataPath.empty()) {
        bytes.assign(EmbeddedDataFile, EmbeddedDataFile + EmbeddedDataFileSize);
        name = "the built-in data file";
    } else {
        const std::string problem = ToolReadInput(dataPath, bytes);
        if (!problem.empty()) return ToolFail(dataPath + ": " + problem);
    }
    const std::string error = ParseDataFile(bytes, c);
    if (!error.empty()) return ToolFail(name + ": " + error);
    return true;
}

bool ToolUseTileSet(const std::string& dataPath, int set) {
    DataContent c;
    if (!ReadDataContent(dataPath, c)) return false;
    std::fill(std::begin(Pictures.TileSlotFilled), std::end(Pictures.TileSlotFilled), false);
    for (auto& picture : Pictures.SpriteImages)
        picture.clear();
    LoadSetPictures(c, 0);
    if (set != 0) LoadSetPictures(c, set);
    for (int g = 0; g < 128; g++)
        std::copy(c.glyphs[static_cast<size_t>(g)].begin(), c.glyphs[static_cast<size_t>(g)].end(),
                  Pictures.GlyphImages[g]);
    // The palette the editor shows: the standard one with entry 255 set to white.
    ResetPalette();
    SetPaletteEntry(255, 255, 255, 255);
    return true;
}

// Makes the names of the data file's tile set `set` the editor's names.
static void UseNames(const DataContent& c, int set) {
    SetNames(c.names);
    TheLevel.TilesetIndex = static_cast<int16_t>(set);
}

bool ToolUseNames(const std::string& dataPath, int set) {
    DataContent c;
    if (!ReadDataContent(dataPath, c)) return false;
    UseNames(c, set);
    return true;
}

bool ToolTileClasses(const std::string& dataPath, int set, TileClasses& classes) {
    DataContent c;
    if (!ReadDataContent(dataPath, c)) return false;
    UseNames(c, set);
    classes = ParseTileClasses(c.names, set);
    classes.tileCount = static_cast<int32_t>(c.tiles[set].size());
    classes.spriteCount = static_cast<int32_t>(c.sprites[set].size());
    return true;
}

bool ToolSaveFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (bytes.size() > INT32_MAX ||
        HostSaveFile(path, bytes.data(), static_cast<int32_t>(bytes.size())) != 1)
        return ToolFail(path + ": cannot be written");
    return true;
}
