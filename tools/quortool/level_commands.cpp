// quortool dump, build and info: level files as JSON and back, and a look at a file's header.
// Levels go through the editor's own codec, so what these commands read and write is exactly
// what the editor reads and writes.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "level/level.h"
#include "level/levelformat.h"
#include "level/levelvalue.h"
#include "level_access.h"
#include "platform/dos_host.h"
#include "quortool.h"
#include "tool_input.h"

static std::string DumpPath;
static std::string BuildJsonPath;
static std::string BuildLevelPath;
static std::string InfoPath;

static std::string BaseName(const std::string& path) {
    size_t cut = path.rfind('/');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

static uint16_t Word(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// The editor names files by DOS paths, where a backslash separates directories; a file name
// containing one would name a different file. (Directories may hold one: the host DOS layer
// keeps the real directory a DOS path was made from.)
static bool UsableHostPath(const std::string& path) {
    if (BaseName(path).find('\\') == std::string::npos) return true;
    ToolError(path + ": names with a backslash cannot be used");
    return false;
}

// The host path that the editor's DOS path for host path `path` names. The editor matches
// names without regard to case, so where `path` itself does not exist this may be another
// file whose name differs only in case.
static std::string EditorHostPath(const std::string& path) {
    return DosPathToHost(HostToDosPath(path));
}

// `path` made absolute and cleaned of "." and ".." without asking the file system: the host
// path `path` means when every name is taken exactly as given.
static std::string ExactHostPath(const std::string& path) {
    std::string dos = HostToDosPath(path); // "C:\" and the names, separated by backslashes
    std::string host = "/" + dos.substr(3);
    for (char& ch : host)
        if (ch == '\\') ch = '/';
    return host;
}

// Reads the level at host path `path` into `level`, with the file's bytes and its length, or
// explains why it cannot.
static bool LoadLevel(const std::string& path, Level& level, std::vector<uint8_t>& bytes,
                      int64_t& length) {
    if (!UsableHostPath(path)) return false;
    std::string name = BaseName(path);
    if (name.empty() || name[0] == '.' || name.size() > DosMaxNameLength) {
        ToolError(path + ": the editor only reads files whose names have at most " +
                  std::to_string(DosMaxNameLength) + " characters and do not begin with \".\"");
        return false;
    }
    return ToolReadFileBytes(path, bytes, length) && ToolDecodeLevel(path, bytes, level);
}

// Prints one plane as rows of numbers; false as soon as stdout has refused a write, so that
// a full disk does not take the rest of a large level in vain.
static bool PrintPlane(const Level& level, const std::vector<int16_t>& plane) {
    std::printf("[\n");
    for (int32_t row = 0; row < level.LevelHeight; row++) {
        std::printf("  [");
        for (int32_t col = 0; col < level.LevelWidth; col++)
            std::printf(col ? ", %d" : "%d", plane[level.Index(col, row)]);
        std::printf(row + 1 < level.LevelHeight ? "],\n" : "]\n");
        if (!StdoutWritten(false)) return false;
    }
    std::printf("]");
    return StdoutWritten(false);
}

static void Dump() {
    Level level;
    std::vector<uint8_t> bytes;
    int64_t length = 0;
    if (!LoadLevel(DumpPath, level, bytes, length)) return;
    std::printf("{\"width\": %d, \"height\": %d,\n\"tiles\": ", level.LevelWidth,
                level.LevelHeight);
    if (!PrintPlane(level, level.TilePlane)) return;
    std::printf(",\n\"sprites\": ");
    if (!PrintPlane(level, level.SpritePlane)) return;
    std::printf("}\n");
    StdoutWritten(true);
}

// Takes one plane of H rows of W numbers from the JSON into `plane`.
static bool TakePlane(const nlohmann::json& doc, const char* key, int32_t w, int32_t h,
                      std::vector<int16_t>& plane) {
    const std::string where = BuildJsonPath + ": ";
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_array()) {
        ToolError(where + "\"" + key + "\" must be an array of rows");
        return false;
    }
    if (static_cast<int32_t>(it->size()) != h) {
        ToolError(where + "\"" + key + "\" has " + std::to_string(it->size()) + " rows, expected " +
                  std::to_string(h));
        return false;
    }
    plane.assign(static_cast<size_t>(w * h) + 1, 0);
    for (int32_t row = 0; row < h; row++) {
        const nlohmann::json& r = (*it)[static_cast<size_t>(row)];
        std::string at = where + "\"" + key + "\" row " + std::to_string(row);
        if (!r.is_array() || static_cast<int32_t>(r.size()) != w) {
            ToolError(at + " must be an array of " + std::to_string(w) + " numbers");
            return false;
        }
        for (int32_t col = 0; col < w; col++) {
            const nlohmann::json& v = r[static_cast<size_t>(col)];
            std::string cell = at + ", column " + std::to_string(col);
            if (!v.is_number_integer()) {
                ToolError(cell + ": " + ToolShownJson(v) + " is not a whole number");
                return false;
            }
            // Stored as 16-bit words: signed and unsigned spellings of a word are both fine.
            bool inRange = v.is_number_unsigned()
                               ? v.get<uint64_t>() <= 65535
                               : v.get<int64_t>() >= -32768 && v.get<int64_t>() <= 65535;
            if (!inRange) {
                ToolError(cell + ": " + ToolShownJson(v) + " is outside -32768..65535");
                return false;
            }
            plane[static_cast<size_t>(row * w + col)] =
                static_cast<int16_t>(static_cast<uint16_t>(v.get<int64_t>() & 0xFFFF));
        }
    }
    return true;
}

static bool TakeSize(const nlohmann::json& doc, const char* key, int32_t& value) {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_number_integer() || it->get<int64_t>() < 1 ||
        it->get<int64_t>() > 32767) {
        ToolError(BuildJsonPath + ": \"" + key + "\" must be a whole number from 1 to 32767");
        return false;
    }
    value = static_cast<int32_t>(it->get<int64_t>());
    return true;
}

static void Build() {
    if (!UsableHostPath(BuildLevelPath) || !ToolListableLevelName(BuildLevelPath)) return;
    std::string text;
    const std::string problem = ToolReadInput(BuildJsonPath, text);
    if (!problem.empty()) {
        ToolError(BuildJsonPath + ": " + problem);
        return;
    }
    bool tooDeep = false;
    nlohmann::json doc = ToolParseJson(text, tooDeep);
    if (tooDeep) {
        ToolError(BuildJsonPath + ": values nested more than " + std::to_string(ToolMaxJsonDepth) +
                  " deep; a level needs three");
        return;
    }
    if (doc.is_discarded() || !doc.is_object()) {
        ToolError(BuildJsonPath + ": not a JSON object");
        return;
    }
    int32_t w = 0, h = 0;
    if (!TakeSize(doc, "width", w) || !TakeSize(doc, "height", h)) return;
    if (w * h > MaxLevelCells) {
        ToolError(BuildJsonPath + ": " + std::to_string(w) + " x " + std::to_string(h) + " = " +
                  std::to_string(w * h) + " cells is too big for a level file (at most " +
                  std::to_string(MaxLevelCells) + ")");
        return;
    }
    Level level = BlankLevel(static_cast<int16_t>(w), static_cast<int16_t>(h));
    if (!TakePlane(doc, "tiles", w, h, level.TilePlane) ||
        !TakePlane(doc, "sprites", w, h, level.SpritePlane))
        return;
    DosHostInit();
    // Where a name exists only in other case, the editor's path would reach that other file
    // and replace it; the file asked for is a different one on the host.
    const std::string reached = EditorHostPath(BuildLevelPath);
    if (reached != ExactHostPath(BuildLevelPath)) {
        ToolError(BuildLevelPath + ": the editor would write " + reached +
                  " instead, whose name differs only in case");
        return;
    }
    ToolWriteLevel(BuildLevelPath, level);
}

static void Info() {
    Level level;
    std::vector<uint8_t> header;
    int64_t length = 0;
    if (!LoadLevel(InfoPath, level, header, length)) return;
    // The header's fields as the file holds them, zeros where it is shorter.
    header.resize(std::max<size_t>(header.size(), LevelHeaderBytes), 0);
    const uint32_t cells = static_cast<uint32_t>(level.Cells());
    const uint32_t padded = static_cast<uint32_t>(PaddedPlaneLength(static_cast<int32_t>(cells)));
    const uint32_t lengthField = Word(&header[LevelLengthField]) |
                                 static_cast<uint32_t>(Word(&header[LevelLengthField + 2])) << 16;
    const uint32_t planeField = Word(&header[LevelPlaneSizeField]);
    auto verdict = [](uint32_t field, uint32_t expected) {
        return field == expected ? std::string("agrees")
                                 : "expected " + std::to_string(expected) + " for this size";
    };
    // The size as the file holds it, and as the editor counts it: inside the border.
    const int insideWidth = level.LevelWidth - 2 * LevelBorder;
    const int insideHeight = level.LevelHeight - 2 * LevelBorder;
    if (insideWidth >= 1 && insideHeight >= 1)
        std::printf("size: %d x %d (%d x %d inside the border)\n", level.LevelWidth,
                    level.LevelHeight, insideWidth, insideHeight);
    else
        std::printf("size: %d x %d (no cell inside the border)\n", level.LevelWidth,
                    level.LevelHeight);
    std::printf("cells: %u\n", cells);
    std::printf("file length: %lld\n", static_cast<long long>(length));
    std::printf("length field: %u (%s)\n", lengthField,
                verdict(lengthField, LevelDecodedLength(static_cast<int32_t>(cells))).c_str());
    std::printf("plane size field: %u (%s)\n", planeField, verdict(planeField, 2 * padded).c_str());
    StdoutWritten(true);
}

void RegisterLevelCommands(CLI::App& app) {
    CLI::App* dump = app.add_subcommand("dump", "print a level file as JSON");
    dump->add_option("LEVEL", DumpPath, "level file")->required();
    dump->callback(Dump);

    CLI::App* build = app.add_subcommand("build", "write a level file from JSON");
    build->add_option("JSON", BuildJsonPath, "JSON as printed by dump")->required();
    build->add_option("LEVEL", BuildLevelPath, "level file to write")->required();
    build->callback(Build);

    CLI::App* info =
        app.add_subcommand("info", "size, cell count and header check of a level file");
    info->add_option("LEVEL", InfoPath, "level file")->required();
    info->callback(Info);
}
