// quortool import: a Tiled map (TMX or TMJ, as Tiled writes them) back into a level file.
// It reads every tile data encoding Tiled writes (CSV, XML, base64 plain, zlib or gzip) and
// tile sets embedded or in their own files; see tiled_map.h for how values are carried.
// Every number is taken exactly or refused: a gid past 32 bits, a size that is no whole
// number, a position that is not finite is never cut down to something that fits.
#include <zlib.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "level/level.h"
#include "level_access.h"
#include "quortool.h"
#include "tiled_map.h"
#include "tool_input.h"

static std::string ImportMapPath, ImportLevelPath;

// Thrown with the one line the user gets; import has no other way out of deep parsing.
struct MapError {
    std::string message;
};

[[noreturn]] static void Refuse(const std::string& message) {
    throw MapError{message};
}

// How many tile set files may lead on to one another. Tiled itself writes one (a map's tile
// set in a file of its own); the bound ends a file that names itself, or a circle of files.
static const int MaxTilesetFileDepth = 8;

struct Tileset {
    uint32_t firstGid = 0;
    int64_t tileCount = -1; // -1 when the set does not say
    std::string name;
    std::map<int64_t, int64_t> values; // tile index -> its "value" property
};

struct Object {
    uint32_t gid = 0;
    double x = 0, y = 0, height = 0;
    bool hasValue = false;
    int64_t value = 0;
    int64_t id = 0;
};

struct Map {
    std::string orientation;
    bool infinite = false;
    int64_t width = 0, height = 0, tileWidth = 0, tileHeight = 0;
    std::vector<Tileset> tilesets;
    bool haveTiles = false, haveSprites = false;
    int64_t layerWidth = 0, layerHeight = 0;
    std::vector<uint32_t> gids;
    std::vector<Object> objects;
};

// The whole of a map or tile set file: only a regular file, only up to the input bound, so a
// tile set named /dev/zero or a FIFO is refused rather than read for ever.
// `shown` is the path as messages name it.
static std::string ReadMapText(const std::string& path, const std::string& shown) {
    std::string text;
    const std::string problem = ToolReadInput(path, text);
    if (!problem.empty()) Refuse(shown + ": " + problem);
    return text;
}

static bool LooksLikeJson(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && text[first] == '{';
}

static nlohmann::json ParseMapJson(const std::string& text, const std::string& path) {
    bool tooDeep = false;
    nlohmann::json j = ToolParseJson(text, tooDeep);
    if (tooDeep)
        Refuse(path + ": values nested more than " + std::to_string(ToolMaxJsonDepth) +
               " deep; a Tiled map needs about eight");
    return j;
}

static int64_t WholeNumber(const std::string& text, const std::string& what) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0')
        Refuse(what + " is not a whole number: \"" + ToolQuoted(text) + "\"");
    if (errno == ERANGE) Refuse(what + " is out of range: " + ToolQuoted(text));
    return v;
}

// A gid or firstgid: Tiled's are 32-bit numbers (the top four bits flips and rotation).
static uint32_t GidOf(int64_t value, const std::string& what) {
    if (value < 0 || value > 0xFFFFFFFFll)
        Refuse(what + " " + std::to_string(value) + " is not a 32-bit gid");
    return static_cast<uint32_t>(value);
}

// A tile set's tile count, -1 when it does not say.
static int64_t TileCountOf(int64_t value) {
    if (value < -1 || value > 0xFFFFFFFFll)
        Refuse("tile count " + std::to_string(value) + " is not a count of tiles");
    return value;
}

// A position or size in pixels: a finite number, or the map is refused.
static double Finite(double value, const std::string& what) {
    if (!std::isfinite(value)) Refuse(what + " is not a finite number");
    return value;
}

// The number of cells of a layer, or SIZE_MAX when either side is outside any level's size.
static size_t LayerCells(int64_t width, int64_t height) {
    if (width < 0 || height < 0 || width > MaxLevelCells || height > MaxLevelCells) return SIZE_MAX;
    return static_cast<size_t>(width) * static_cast<size_t>(height);
}

// ---- tile data -------------------------------------------------------------------------------

static std::vector<uint8_t> Base64(const std::string& text) {
    std::vector<uint8_t> out;
    uint32_t bits = 0;
    int count = 0;
    for (char ch : text) {
        int v;
        if (ch >= 'A' && ch <= 'Z')
            v = ch - 'A';
        else if (ch >= 'a' && ch <= 'z')
            v = ch - 'a' + 26;
        else if (ch >= '0' && ch <= '9')
            v = ch - '0' + 52;
        else if (ch == '+')
            v = 62;
        else if (ch == '/')
            v = 63;
        else if (ch == '=' || ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t')
            continue;
        else
            Refuse("the tile data is not valid base64");
        bits = bits << 6 | static_cast<uint32_t>(v);
        if (++count == 4) {
            out.push_back(static_cast<uint8_t>(bits >> 16));
            out.push_back(static_cast<uint8_t>(bits >> 8));
            out.push_back(static_cast<uint8_t>(bits));
            bits = 0;
            count = 0;
        }
    }
    if (count == 2) out.push_back(static_cast<uint8_t>(bits >> 4));
    if (count == 3) {
        out.push_back(static_cast<uint8_t>(bits >> 10));
        out.push_back(static_cast<uint8_t>(bits >> 2));
    }
    return out;
}

// Inflates zlib data (or gzip data when `gzip`), expecting exactly `expected` bytes.
static std::vector<uint8_t> Inflate(const std::vector<uint8_t>& in, bool gzip, size_t expected) {
    std::vector<uint8_t> out(expected + 1);
    z_stream z{};
    if (inflateInit2(&z, gzip ? 15 + 16 : 15) != Z_OK) Refuse("zlib cannot start");
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&z, Z_FINISH);
    const size_t got = out.size() - z.avail_out;
    inflateEnd(&z);
    if (result != Z_STREAM_END)
        Refuse(std::string("the tile data is not valid ") + (gzip ? "gzip" : "zlib") +
               " data of the layer's size");
    out.resize(got);
    return out;
}

static std::vector<uint32_t> DecodeBase64Gids(const std::string& text,
                                              const std::string& compression, size_t cells) {
    std::vector<uint8_t> bytes = Base64(text);
    if (compression == "zlib" || compression == "gzip")
        bytes = Inflate(bytes, compression == "gzip", 4 * cells);
    else if (!compression.empty())
        Refuse("tile data compressed with " + ToolQuoted(compression) +
               " cannot be read (use zlib, gzip or none)");
    std::vector<uint32_t> gids(bytes.size() / 4);
    for (size_t i = 0; i < gids.size(); i++)
        gids[i] = static_cast<uint32_t>(bytes[4 * i]) |
                  static_cast<uint32_t>(bytes[4 * i + 1]) << 8 |
                  static_cast<uint32_t>(bytes[4 * i + 2]) << 16 |
                  static_cast<uint32_t>(bytes[4 * i + 3]) << 24;
    if (bytes.size() % 4 != 0) gids.push_back(0xFFFFFFFF); // reported as the wrong size
    return gids;
}

static std::vector<uint32_t> DecodeCsvGids(const std::string& text) {
    std::vector<uint32_t> gids;
    std::string number;
    auto flush = [&]() {
        if (number.empty()) return;
        const int64_t v = WholeNumber(number, "a tile of the CSV data");
        if (v < 0 || v > 0xFFFFFFFFll) Refuse("a tile of the CSV data is out of range: " + number);
        gids.push_back(static_cast<uint32_t>(v));
        number.clear();
    };
    for (char ch : text) {
        if (ch == ',')
            flush();
        else if (ch != ' ' && ch != '\n' && ch != '\r' && ch != '\t')
            number += ch;
    }
    flush();
    return gids;
}

// ---- TMX and TSX -----------------------------------------------------------------------------

static pugi::xml_document ParseXml(const std::string& text, const std::string& path) {
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_string(text.c_str());
    if (!result) Refuse(path + ": not a Tiled file (" + result.description() + ")");
    return doc;
}

// An integer attribute, `otherwise` when it is missing, refused when it is no whole number.
static int64_t XmlInt(pugi::xml_node node, const char* name, int64_t otherwise) {
    pugi::xml_attribute a = node.attribute(name);
    if (!a) return otherwise;
    return WholeNumber(a.value(), std::string("\"") + name + "\"");
}

static double XmlNumber(pugi::xml_node node, const char* name, const std::string& what) {
    pugi::xml_attribute a = node.attribute(name);
    if (!a) return 0.0;
    const std::string text = a.value();
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0')
        Refuse(what + ": \"" + name + "\" is not a number: \"" + ToolQuoted(text) + "\"");
    return Finite(v, what + ": \"" + name + "\"");
}

static bool XmlValue(pugi::xml_node node, int64_t& value) {
    for (pugi::xml_node p : node.child("properties").children("property")) {
        if (std::string(p.attribute("name").value()) != TiledValueProperty) continue;
        value = WholeNumber(p.attribute("value").value(), "property \"value\"");
        return true;
    }
    return false;
}

static void ReadTilesetFile(const std::string& directory, const std::string& source, int depth,
                            Tileset& set);

// `depth` counts the tile set files that led here: 0 for a tile set of the map itself.
static void ReadXmlTileset(pugi::xml_node node, const std::string& directory, int depth,
                           Tileset& set) {
    if (node.attribute("source")) {
        ReadTilesetFile(directory, node.attribute("source").value(), depth, set);
        return;
    }
    set.name = node.attribute("name").value();
    set.tileCount = TileCountOf(XmlInt(node, "tilecount", -1));
    for (pugi::xml_node tile : node.children("tile")) {
        int64_t value;
        if (XmlValue(tile, value)) set.values[XmlInt(tile, "id", 0)] = value;
    }
}

static void ReadJsonTileset(const nlohmann::json& j, const std::string& directory, int depth,
                            Tileset& set);

// The tile set file `source` names, relative to `directory` unless it is absolute.
static void ReadTilesetFile(const std::string& directory, const std::string& source, int depth,
                            Tileset& set) {
    if (source.empty()) Refuse("a tile set names no file as its source");
    const std::string path = source[0] == '/' ? source : directory + source;
    // The path comes from the map, not from the user: messages quote no more than a line holds.
    const std::string shown = ToolQuoted(path, 200);
    if (depth >= MaxTilesetFileDepth)
        Refuse(shown + ": tile set files lead on to one another more than " +
               std::to_string(MaxTilesetFileDepth) + " deep (one names itself, or they go round)");
    const std::string text = ReadMapText(path, shown);
    if (LooksLikeJson(text)) {
        nlohmann::json j = ParseMapJson(text, shown);
        if (j.is_discarded() || !j.is_object()) Refuse(shown + ": not a Tiled tile set");
        ReadJsonTileset(j, ToolDirectoryOf(path), depth + 1, set);
    } else {
        pugi::xml_document doc = ParseXml(text, shown);
        pugi::xml_node node = doc.child("tileset");
        if (!node) Refuse(shown + ": not a Tiled tile set");
        ReadXmlTileset(node, ToolDirectoryOf(path), depth + 1, set);
    }
}

// Tiled lets layers share a name; which of two layers named "tiles" holds the level is then
// anybody's guess, so import asks for one.
static std::string TwoLayers(const char* name) {
    return std::string("the map has two layers named \"") + name +
           "\"; the level must be in exactly one";
}

static void ReadTmx(const std::string& text, const std::string& path, Map& m) {
    pugi::xml_document doc = ParseXml(text, path);
    pugi::xml_node map = doc.child("map");
    if (!map) Refuse(path + ": not a Tiled map");
    m.orientation = map.attribute("orientation").value();
    m.infinite = XmlInt(map, "infinite", 0) != 0;
    m.width = XmlInt(map, "width", 0);
    m.height = XmlInt(map, "height", 0);
    m.tileWidth = XmlInt(map, "tilewidth", 0);
    m.tileHeight = XmlInt(map, "tileheight", 0);
    const std::string directory = ToolDirectoryOf(path);
    for (pugi::xml_node node : map.children("tileset")) {
        Tileset set;
        set.firstGid = GidOf(XmlInt(node, "firstgid", 0), "firstgid");
        ReadXmlTileset(node, directory, 0, set);
        m.tilesets.push_back(set);
    }
    for (pugi::xml_node layer : map.children()) {
        const std::string kind = layer.name(), name = layer.attribute("name").value();
        if (kind == "layer" && name == TiledTileLayer) {
            if (m.haveTiles) Refuse(TwoLayers(TiledTileLayer));
            m.haveTiles = true;
            m.layerWidth = XmlInt(layer, "width", 0);
            m.layerHeight = XmlInt(layer, "height", 0);
            pugi::xml_node data = layer.child("data");
            if (data.child("chunk")) Refuse("the map is infinite; a level has a fixed size");
            const std::string encoding = data.attribute("encoding").value();
            const size_t cells = LayerCells(m.layerWidth, m.layerHeight);
            if (cells > static_cast<size_t>(MaxLevelCells)) continue; // refused below
            if (encoding == "csv") {
                m.gids = DecodeCsvGids(data.text().get());
            } else if (encoding == "base64") {
                m.gids = DecodeBase64Gids(data.text().get(), data.attribute("compression").value(),
                                          cells);
            } else if (encoding.empty()) {
                for (pugi::xml_node tile : data.children("tile"))
                    m.gids.push_back(GidOf(XmlInt(tile, "gid", 0), "gid"));
            } else {
                Refuse("tile data encoded as \"" + ToolQuoted(encoding) + "\" cannot be read");
            }
        } else if (kind == "objectgroup" && name == TiledSpriteLayer) {
            if (m.haveSprites) Refuse(TwoLayers(TiledSpriteLayer));
            m.haveSprites = true;
            for (pugi::xml_node node : layer.children("object")) {
                Object o;
                o.id = XmlInt(node, "id", 0);
                const std::string what = "sprite object " + std::to_string(o.id);
                o.gid = GidOf(XmlInt(node, "gid", 0), what + ": gid");
                o.x = XmlNumber(node, "x", what);
                o.y = XmlNumber(node, "y", what);
                o.height = XmlNumber(node, "height", what);
                o.hasValue = XmlValue(node, o.value);
                m.objects.push_back(o);
            }
        }
    }
}

// ---- TMJ and TSJ -----------------------------------------------------------------------------

// A JSON number that is a whole number, exactly: an integer that fits 64 signed bits, or a
// number with a fraction of zero small enough to be held exactly (Tiled writes some whole
// numbers as 16.0).
static int64_t JsonWhole(const nlohmann::json& v, const std::string& what) {
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
            Refuse(what + " is out of range: " + ToolShownJson(v));
        return static_cast<int64_t>(v.get<uint64_t>());
    }
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::floor(d) != d) Refuse(what + " is not a whole number");
        if (std::fabs(d) > 9007199254740992.0) Refuse(what + " is out of range");
        return static_cast<int64_t>(d);
    }
    Refuse(what + " is not a whole number");
}

static int64_t JsonInt(const nlohmann::json& j, const char* key, int64_t otherwise) {
    auto it = j.find(key);
    if (it == j.end()) return otherwise;
    return JsonWhole(*it, std::string("\"") + key + "\"");
}

static double JsonNumber(const nlohmann::json& j, const char* key, const std::string& what) {
    auto it = j.find(key);
    if (it == j.end()) return 0.0;
    if (!it->is_number()) Refuse(what + ": \"" + key + "\" is not a number");
    return Finite(it->get<double>(), what + ": \"" + key + "\"");
}

static std::string JsonString(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : "";
}

static bool JsonValue(const nlohmann::json& j, int64_t& value) {
    auto it = j.find("properties");
    if (it == j.end() || !it->is_array()) return false;
    for (const nlohmann::json& p : *it) {
        if (!p.is_object() || JsonString(p, "name") != TiledValueProperty) continue;
        auto v = p.find("value");
        if (v != p.end() && v->is_number_integer())
            value = JsonWhole(*v, "property \"value\"");
        else if (v != p.end() && v->is_string())
            value = WholeNumber(v->get<std::string>(), "property \"value\"");
        else
            Refuse("property \"value\" is not a whole number");
        return true;
    }
    return false;
}

static void ReadJsonTileset(const nlohmann::json& j, const std::string& directory, int depth,
                            Tileset& set) {
    if (j.contains("source")) {
        ReadTilesetFile(directory, JsonString(j, "source"), depth, set);
        return;
    }
    set.name = JsonString(j, "name");
    set.tileCount = TileCountOf(JsonInt(j, "tilecount", -1));
    auto tiles = j.find("tiles");
    if (tiles == j.end() || !tiles->is_array()) return;
    for (const nlohmann::json& tile : *tiles) {
        int64_t value;
        if (tile.is_object() && JsonValue(tile, value)) set.values[JsonInt(tile, "id", 0)] = value;
    }
}

static void ReadTmj(const std::string& text, const std::string& path, Map& m) {
    nlohmann::json j = ParseMapJson(text, path);
    if (j.is_discarded() || !j.is_object()) Refuse(path + ": not a Tiled map");
    m.orientation = JsonString(j, "orientation");
    m.infinite = j.value("infinite", false);
    m.width = JsonInt(j, "width", 0);
    m.height = JsonInt(j, "height", 0);
    m.tileWidth = JsonInt(j, "tilewidth", 0);
    m.tileHeight = JsonInt(j, "tileheight", 0);
    const std::string directory = ToolDirectoryOf(path);
    if (j.contains("tilesets") && j["tilesets"].is_array())
        for (const nlohmann::json& t : j["tilesets"]) {
            if (!t.is_object()) continue;
            Tileset set;
            set.firstGid = GidOf(JsonInt(t, "firstgid", 0), "firstgid");
            ReadJsonTileset(t, directory, 0, set);
            m.tilesets.push_back(set);
        }
    if (!j.contains("layers") || !j["layers"].is_array()) return;
    for (const nlohmann::json& layer : j["layers"]) {
        if (!layer.is_object()) continue;
        const std::string kind = JsonString(layer, "type"), name = JsonString(layer, "name");
        if (kind == "tilelayer" && name == TiledTileLayer) {
            if (m.haveTiles) Refuse(TwoLayers(TiledTileLayer));
            m.haveTiles = true;
            if (layer.contains("chunks")) Refuse("the map is infinite; a level has a fixed size");
            m.layerWidth = JsonInt(layer, "width", 0);
            m.layerHeight = JsonInt(layer, "height", 0);
            const size_t cells = LayerCells(m.layerWidth, m.layerHeight);
            if (cells > static_cast<size_t>(MaxLevelCells)) continue; // refused below
            auto data = layer.find("data");
            if (data == layer.end()) Refuse("layer \"tiles\" has no data");
            if (data->is_string()) {
                m.gids = DecodeBase64Gids(data->get<std::string>(),
                                          JsonString(layer, "compression"), cells);
            } else if (data->is_array()) {
                for (const nlohmann::json& g : *data) {
                    // JSON keeps numbers from 0 up as unsigned, so a gid is one of those.
                    if (!g.is_number_unsigned() || g.get<uint64_t>() > 0xFFFFFFFFull)
                        Refuse("layer \"tiles\" holds a tile that is not a 32-bit gid: " +
                               ToolShownJson(g));
                    m.gids.push_back(static_cast<uint32_t>(g.get<uint64_t>()));
                }
            } else {
                Refuse("layer \"tiles\" has data that is neither an array nor base64");
            }
        } else if (kind == "objectgroup" && name == TiledSpriteLayer) {
            if (m.haveSprites) Refuse(TwoLayers(TiledSpriteLayer));
            m.haveSprites = true;
            if (!layer.contains("objects") || !layer["objects"].is_array()) continue;
            for (const nlohmann::json& node : layer["objects"]) {
                if (!node.is_object()) continue;
                Object o;
                o.id = JsonInt(node, "id", 0);
                const std::string what = "sprite object " + std::to_string(o.id);
                o.gid = GidOf(JsonInt(node, "gid", 0), what + ": gid");
                o.x = JsonNumber(node, "x", what);
                o.y = JsonNumber(node, "y", what);
                o.height = JsonNumber(node, "height", what);
                o.hasValue = JsonValue(node, o.value);
                m.objects.push_back(o);
            }
        }
    }
}

// ---- the level -------------------------------------------------------------------------------

static constexpr uint32_t FlipBits = 0xF0000000u; // flips and the hexagonal rotation

static const Tileset* SetOfGid(const Map& m, uint32_t gid) {
    // A tile set without tiles (its picture missing, say) owns no gids, and Tiled gives the
    // next set the same firstgid.
    const Tileset* best = nullptr;
    for (const Tileset& set : m.tilesets)
        if (set.firstGid >= 1 && set.firstGid <= gid && set.tileCount != 0 &&
            (!best || set.firstGid >= best->firstGid))
            best = &set;
    return best;
}

static int16_t StoredWord(int64_t value, const std::string& what) {
    if (value < -32768 || value > 65535)
        Refuse(what + " " + std::to_string(value) + " does not fit a 16-bit word");
    return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF));
}

// The tile word a gid stands for.
static int16_t TileOfGid(const Map& m, uint32_t gid, const std::string& where) {
    if (gid & FlipBits) Refuse(where + " is flipped or rotated; a level cannot hold that");
    if (gid == 0) Refuse(where + " is empty; every cell of a level holds a tile");
    const Tileset* set = SetOfGid(m, gid);
    if (!set) Refuse(where + " holds gid " + std::to_string(gid) + ", which no tile set has");
    const int64_t index = gid - set->firstGid;
    if (set->tileCount >= 0 && index >= set->tileCount)
        Refuse(where + " holds gid " + std::to_string(gid) + ", past the tiles of tile set \"" +
               ToolQuoted(set->name) + "\"");
    auto value = set->values.find(index);
    return StoredWord(value != set->values.end() ? value->second : index, where + ": tile number");
}

static void CheckShape(const Map& m) {
    if (m.orientation != "orthogonal")
        Refuse(
            "the map is " +
            (m.orientation.empty() ? std::string("of no orientation") : ToolQuoted(m.orientation)) +
            "; a level is orthogonal");
    if (m.infinite) Refuse("the map is infinite; a level has a fixed size");
    if (m.tileWidth != 16 || m.tileHeight != 16)
        Refuse("the map's tiles are " + std::to_string(m.tileWidth) + " x " +
               std::to_string(m.tileHeight) + " pixels; a level's are 16 x 16");
    if (m.width < 1 || m.height < 1 || m.width > 32767 || m.height > 32767 ||
        m.width * m.height > MaxLevelCells)
        Refuse("the map is " + std::to_string(m.width) + " x " + std::to_string(m.height) +
               " cells; a level has 1 to " + std::to_string(MaxLevelCells));
    if (!m.haveTiles) Refuse("the map has no tile layer named \"tiles\"");
    if (!m.haveSprites) Refuse("the map has no object layer named \"sprites\"");
    if (m.layerWidth != m.width || m.layerHeight != m.height ||
        m.gids.size() != static_cast<size_t>(m.width * m.height))
        Refuse("layer \"tiles\" is not the size of the map (" + std::to_string(m.width) + " x " +
               std::to_string(m.height) + ")");
}

// A cell as the editor's status line counts it, from the first cell inside the border, so
// that the place an error names is the place the editor shows; a cell of the border says so.
static std::string CellText(int64_t col, int64_t row, int64_t width, int64_t height) {
    std::string text =
        "cell x" + std::to_string(col - LevelBorder) + ",y" + std::to_string(row - LevelBorder);
    if (col < LevelBorder || row < LevelBorder || col >= width - LevelBorder ||
        row >= height - LevelBorder)
        text += " (in the border)";
    return text;
}

static void MakeLevel(const Map& m, Level& level) {
    CheckShape(m);
    const size_t cells = static_cast<size_t>(m.width * m.height);
    std::vector<int16_t> tiles(cells + 1, 0), sprites(cells + 1, 0);
    std::vector<bool> taken(cells, false);
    for (size_t i = 0; i < cells; i++)
        tiles[i] = TileOfGid(m, m.gids[i],
                             CellText(static_cast<int64_t>(i % m.width),
                                      static_cast<int64_t>(i / m.width), m.width, m.height));
    for (const Object& o : m.objects) {
        const std::string what = "sprite object " + std::to_string(o.id);
        if (o.gid & FlipBits) Refuse(what + " is flipped or rotated; a level cannot hold that");
        // A tile object hangs from its bottom-left corner, any other object from its top-left.
        // The cell is found in floating point, where every finite position has one, and only
        // a cell of the map is turned into a whole number.
        const double top = o.gid != 0 ? o.y - o.height : o.y;
        const double colAt = std::round(o.x / 16), rowAt = std::round(top / 16);
        if (!(colAt >= 0 && rowAt >= 0 && colAt < static_cast<double>(m.width) &&
              rowAt < static_cast<double>(m.height)))
            Refuse(what + " lies outside the map");
        const int64_t col = static_cast<int64_t>(colAt), row = static_cast<int64_t>(rowAt);
        int64_t value = o.value;
        if (!o.hasValue) {
            const Tileset* set = o.gid != 0 ? SetOfGid(m, o.gid) : nullptr;
            auto it = set ? set->values.find(o.gid - set->firstGid)
                          : std::map<int64_t, int64_t>::const_iterator();
            if (!set || it == set->values.end())
                Refuse(what + " has no property \"value\", nor has its tile");
            value = it->second;
        }
        const size_t at = static_cast<size_t>(row * m.width + col);
        if (taken[at]) Refuse("two sprite objects lie in " + CellText(col, row, m.width, m.height));
        taken[at] = true;
        sprites[at] = StoredWord(value, what + ": value");
    }
    level.LevelWidth = static_cast<int16_t>(m.width);
    level.LevelHeight = static_cast<int16_t>(m.height);
    level.TilePlane.swap(tiles);
    level.SpritePlane.swap(sprites);
}

static void Import() {
    Level level;
    try {
        const std::string text = ReadMapText(ImportMapPath, ImportMapPath);
        Map m;
        if (LooksLikeJson(text))
            ReadTmj(text, ImportMapPath, m);
        else
            ReadTmx(text, ImportMapPath, m);
        MakeLevel(m, level);
    } catch (const MapError& e) {
        const bool named = e.message.compare(0, ImportMapPath.size(), ImportMapPath) == 0;
        ToolFail(named ? e.message : ImportMapPath + ": " + e.message);
        return;
    } catch (const nlohmann::json::exception& e) {
        ToolFail(ImportMapPath + ": " + e.what());
        return;
    }
    ToolWriteLevel(ImportLevelPath, level);
}

void RegisterImportCommand(CLI::App& app) {
    CLI::App* imp = app.add_subcommand(
        "import", "Write a level file from a Tiled map (.tmx or .tmj) made by export");
    imp->add_option("MAP", ImportMapPath, "the Tiled map")->required();
    imp->add_option("LEVEL", ImportLevelPath, "the level file to write")->required();
    imp->callback(Import);
}
