// quortool export: a level as a Tiled map (.tmx or .tmj) with its tile set pictures beside
// it, so that Tiled shows the level exactly as the editor draws it. Every picture is drawn by
// the editor's own code (DrawTile, DrawSpriteCell); see tiled_map.h for how values are kept.
#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "editor/levelpicture.h"
#include "level/level.h"
#include "level_access.h"
#include "platform/png.h"
#include "quortool.h"
#include "screen/images.h"
#include "screen/screen.h"
#include "tiled_map.h"

// Filled in by the options registered in RegisterExportCommand before CLI11 calls Export.
static std::string ExportLevelPath, ExportOutPath, ExportDataPath;
// -1 means no --set was given; Export then takes the set from the level's file name.
static int ExportSet = -1;

// A picture for a tile set: palette indices and, per pixel, 255 where it is drawn and 0
// where it lets through what lies below.
struct TilePicture {
    // In pixels; Capture never leaves either below 1, so every picture can be encoded.
    int width = 0, height = 0;
    // Both are width x height long and kept row by row; alpha is 255 or 0 and never anything
    // between.
    std::vector<uint8_t> pixels, alpha;
};

// Draws with `draw` into a picture of its own twice, over two different backgrounds: a pixel
// that follows the background is one the editor's drawing leaves see-through.
static TilePicture Capture(int width, int height, const std::function<void(const Surface&)>& draw) {
    // A zero width or height still gives a picture of at least one pixel, all of it see-through
    // (alpha 0), and `draw` is never called.
    TilePicture p;
    p.width = std::max(width, 1);
    p.height = std::max(height, 1);
    p.pixels.assign(static_cast<size_t>(p.width) * p.height, 0);
    p.alpha.assign(p.pixels.size(), 0);
    if (width <= 0 || height <= 0) return p;
    // The first background is all 0 and the second all 1, so no pixel can match the background in
    // both draws.
    std::vector<uint8_t> second(p.pixels.size(), 1);
    draw(PictureSurface(p.pixels, width, height));
    draw(PictureSurface(second, width, height));
    // A pixel the drawing left alone reads 0 in the first draw and 1 in the second and gets alpha
    // 0. A drawn pixel reads the same in both, even when its colour is 0, and gets 255.
    for (size_t at = 0; at < p.pixels.size(); at++)
        p.alpha[at] = p.pixels[at] == second[at] ? 255 : 0;
    return p;
}

// Copies both planes without clipping. The caller must place the piece wholly inside the sheet, as
// PlanMap does on its 16-pixel grid.
static void Paste(TilePicture& sheet, const TilePicture& piece, int x, int y) {
    for (int j = 0; j < piece.height; j++)
        for (int i = 0; i < piece.width; i++) {
            const size_t to = static_cast<size_t>(y + j) * sheet.width + x + i;
            const size_t from = static_cast<size_t>(j) * piece.width + i;
            sheet.pixels[to] = piece.pixels[from];
            sheet.alpha[to] = piece.alpha[from];
        }
}

// Every tile, of the atlas or the other sheet, is a 16 x 16 picture drawn at the origin.
static TilePicture TileCapture(int16_t tile) {
    return Capture(16, 16, [tile](const Surface& surface) { DrawTile(surface, 0, 0, tile); });
}

// A sprite value as the level view draws it at a cell: its picture, or its number.
static TilePicture SpriteCapture(int16_t value) {
    const std::vector<uint8_t>* picture = SpritePicture(value);
    // Without a picture, each character of the number takes 8 pixels: 255 gives 24 x 8 and -12
    // gives 24 x 8 for its three characters.
    int width = 8 * static_cast<int>(std::to_string(value).size()), height = 8;
    if (picture != nullptr) {
        // The first two bytes of a sprite picture hold its width and height. A picture shorter
        // than that gives 0 x 0, which Capture turns into one see-through pixel.
        width = picture->size() >= 2 ? (*picture)[0] : 0;
        height = picture->size() >= 2 ? (*picture)[1] : 0;
    }
    return Capture(width, height,
                   [value](const Surface& surface) { DrawSpriteCell(surface, 0, 0, value, -1); });
}

// Its index in MapPlan::sprites is its tile id in the sprite tile set and the offset of its gid
// from spriteFirstGid.
struct SpriteTile {
    int16_t value;
    std::string file;
    TilePicture picture;
};

// Everything the map is made of, before it is written in either format.
struct MapPlan {
    int atlasTiles = 0; // tile numbers 0 .. atlasTiles - 1 are the atlas's own tiles
    std::string atlasFile;
    TilePicture atlas;
    std::vector<int16_t> otherTiles; // tile words past the atlas, in the order of their tiles
    std::string otherFile;
    TilePicture other;
    // The set's pictures 1 to SpriteCount (at most MaxSprites), then 255, then this level's values
    // that have no picture.
    std::vector<SpriteTile> sprites;
    // The largest width and height of any sprite picture, never below 1; they are written as the
    // sprite set's tile size.
    int spriteWidth = 1, spriteHeight = 1;
    // Gid 0 is left free: the atlas starts at 1, the other tiles follow it and the sprites follow
    // them.
    uint32_t otherFirstGid = 0, spriteFirstGid = 0;
    int width = 0, height = 0;  // the level's size in cells
    std::vector<uint32_t> gids; // the tile layer, row by row
};

// Returns false after ToolFail when the picture cannot be encoded, else whatever ToolSaveFile
// returns.
static bool WritePicture(const std::string& directory, const std::string& file,
                         const TilePicture& p) {
    std::vector<uint8_t> png;
    if (!EncodePng(p.width, p.height, p.pixels.data(), Palette, p.alpha.data(), png))
        return ToolFail(directory + file + ": the picture cannot be made");
    return ToolSaveFile(directory + file, png);
}

// `stem` names every picture file, so the pictures stay tied to the map that uses them.
static MapPlan PlanMap(const Level& level, const std::string& stem) {
    MapPlan plan;
    plan.width = level.width;
    plan.height = level.height;
    const size_t cells = static_cast<size_t>(level.Cells());
    // The atlas holds every tile number the set draws from its slots, in whole rows of the
    // tile picker; the rest of its last row shows what the editor shows for those numbers.
    int filled = 0;
    // Counts filled slots from 0 up to the first empty one. Past slot 320 the count goes on only
    // while it is below TileCount, and never beyond MaxTiles.
    while (filled < MaxTiles && (filled < 320 || filled < TileCount) && TileSlotFilled[filled])
        filled++;
    // Rounds up to whole rows and keeps at least one. If TiledAtlasColumns were 20, 330 filled
    // slots would give 17 rows, that is 340 tiles, and 0 filled would give 20.
    plan.atlasTiles =
        std::max(1, (filled + TiledAtlasColumns - 1) / TiledAtlasColumns) * TiledAtlasColumns;
    plan.atlasFile = stem + "-tiles.png";
    plan.atlas.width = 16 * TiledAtlasColumns;
    plan.atlas.height = 16 * (plan.atlasTiles / TiledAtlasColumns);
    plan.atlas.pixels.assign(static_cast<size_t>(plan.atlas.width) * plan.atlas.height, 0);
    plan.atlas.alpha.assign(plan.atlas.pixels.size(), 0);
    // Padding numbers past `filled` are drawn by DrawTile as well, so the padded cells look as the
    // editor draws those numbers.
    for (int t = 0; t < plan.atlasTiles; t++)
        Paste(plan.atlas, TileCapture(static_cast<int16_t>(t)), 16 * (t % TiledAtlasColumns),
              16 * (t / TiledAtlasColumns));

    // Sets keep the values sorted and each only once; the lower_bound below depends on otherTiles
    // being sorted.
    std::set<int16_t> others, spriteValues;
    for (size_t i = 0; i < cells; i++) {
        const int16_t tile = level.tiles[i], sprite = level.sprites[i];
        // Negative words and words past the atlas go to the other sheet, one entry each however
        // many cells use them.
        if (tile < 0 || tile >= plan.atlasTiles) others.insert(tile);
        // A sprite of 0 is an empty cell. Only values without a picture are gathered here, because
        // the pictured ones of the set are listed below anyway.
        if (sprite != 0 && SpritePicture(sprite) == nullptr) spriteValues.insert(sprite);
    }
    plan.otherTiles.assign(others.begin(), others.end());
    plan.otherFile = stem + "-other-tiles.png";
    // When every tile word lies in the atlas, no other sheet is made, and Export writes no file
    // for it.
    if (!others.empty()) {
        plan.other.width = 16 * static_cast<int>(others.size());
        plan.other.height = 16;
        plan.other.pixels.assign(static_cast<size_t>(plan.other.width) * 16, 0);
        plan.other.alpha.assign(plan.other.pixels.size(), 0);
        for (size_t k = 0; k < plan.otherTiles.size(); k++)
            Paste(plan.other, TileCapture(plan.otherTiles[k]), static_cast<int>(16 * k), 0);
    }

    // Every sprite picture of the set, so that any can be placed in Tiled, then the values
    // of this level that have none.
    std::vector<int16_t> values;
    for (int16_t v = 1; v <= SpriteCount && v <= MaxSprites; v++)
        values.push_back(v);
    // 255 always gets a tile of its own even though it lies outside 1 to SpriteCount.
    values.push_back(255);
    values.insert(values.end(), spriteValues.begin(), spriteValues.end());
    for (int16_t v : values) {
        // The file name carries the value: stem "castle" and value 12 give "castle-sprite12.png",
        // and -3 gives "castle-sprite-3.png".
        SpriteTile tile{v, stem + "-sprite" + std::to_string(v) + ".png", SpriteCapture(v)};
        plan.spriteWidth = std::max(plan.spriteWidth, tile.picture.width);
        plan.spriteHeight = std::max(plan.spriteHeight, tile.picture.height);
        plan.sprites.push_back(tile);
    }

    // With 320 atlas tiles and two other tiles, the other tiles take gids 321 and 322 and the
    // sprites start at 323. With no other tiles, spriteFirstGid equals otherFirstGid.
    plan.otherFirstGid = 1 + static_cast<uint32_t>(plan.atlasTiles);
    plan.spriteFirstGid = plan.otherFirstGid + static_cast<uint32_t>(plan.otherTiles.size());
    plan.gids.resize(cells);
    // An atlas tile t becomes gid 1 + t. Any other word was put in otherTiles above, so
    // lower_bound lands on it: with otherTiles {-1, 400}, the word 400 is index 1 and becomes
    // otherFirstGid + 1.
    for (size_t i = 0; i < cells; i++) {
        const int16_t t = level.tiles[i];
        if (t >= 0 && t < plan.atlasTiles)
            plan.gids[i] = 1 + static_cast<uint32_t>(t);
        else
            plan.gids[i] = plan.otherFirstGid +
                           static_cast<uint32_t>(
                               std::lower_bound(plan.otherTiles.begin(), plan.otherTiles.end(), t) -
                               plan.otherTiles.begin());
    }
    return plan;
}

// The sprite objects, row by row and left to right, the order in which the view draws them.
struct SpriteObject {
    // Counted from 1 in the order the objects are made, so the last id is the object count.
    int id;
    uint32_t gid;
    int x, y, width, height;
    int16_t value;
};

// Needs every nonzero sprite value of the level to appear in plan.sprites, since the search for it
// has no end check.
static std::vector<SpriteObject> PlanObjects(const Level& level, const MapPlan& plan) {
    std::vector<SpriteObject> objects;
    for (int r = 0; r < level.height; r++) {
        for (int c = 0; c < level.width; c++) {
            const int16_t v = level.Sprite(c, r);
            if (v == 0) continue;
            size_t k = 0;
            // Takes the first entry with this value; its position k becomes the tile id within the
            // sprite set.
            while (plan.sprites[k].value != v)
                k++;
            const TilePicture& p = plan.sprites[k].picture;
            // Tiled hangs a tile object from its bottom-left corner.
            objects.push_back({static_cast<int>(objects.size()) + 1,
                               plan.spriteFirstGid + static_cast<uint32_t>(k), 16 * c,
                               16 * r + p.height, p.width, p.height, v});
        }
    }
    return objects;
}

// Each call adds a new properties element, so it is called once for each node.
static void AddValueProperty(pugi::xml_node node, int16_t value) {
    pugi::xml_node property = node.append_child("properties").append_child("property");
    property.append_attribute("name") = TiledValueProperty;
    property.append_attribute("type") = "int";
    property.append_attribute("value") = value;
}

// Builds the same plan as WriteTmj, in Tiled's XML form with the tile layer as CSV.
static std::string WriteTmx(const MapPlan& plan, const std::vector<SpriteObject>& objects) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node map = doc.append_child("map");
    map.append_attribute("version") = "1.8";
    map.append_attribute("orientation") = "orthogonal";
    map.append_attribute("renderorder") = "right-down";
    map.append_attribute("width") = plan.width;
    map.append_attribute("height") = plan.height;
    map.append_attribute("tilewidth") = 16;
    map.append_attribute("tileheight") = 16;
    map.append_attribute("infinite") = 0;
    map.append_attribute("backgroundcolor") = "#000000";
    // Layers 1 and 2 are used, so the next free layer id is 3.
    map.append_attribute("nextlayerid") = 3;
    // One past the last object id that PlanObjects gave out.
    map.append_attribute("nextobjectid") = static_cast<int>(objects.size()) + 1;

    pugi::xml_node atlas = map.append_child("tileset");
    atlas.append_attribute("firstgid") = 1;
    atlas.append_attribute("name") = TiledAtlasSet;
    atlas.append_attribute("tilewidth") = 16;
    atlas.append_attribute("tileheight") = 16;
    atlas.append_attribute("tilecount") = plan.atlasTiles;
    atlas.append_attribute("columns") = TiledAtlasColumns;
    pugi::xml_node image = atlas.append_child("image");
    image.append_attribute("source") = plan.atlasFile.c_str();
    image.append_attribute("width") = plan.atlas.width;
    image.append_attribute("height") = plan.atlas.height;

    // Left out when empty, which matches PlanMap starting the sprite gids at otherFirstGid.
    if (!plan.otherTiles.empty()) {
        pugi::xml_node other = map.append_child("tileset");
        other.append_attribute("firstgid") = plan.otherFirstGid;
        other.append_attribute("name") = TiledOtherTilesSet;
        other.append_attribute("tilewidth") = 16;
        other.append_attribute("tileheight") = 16;
        other.append_attribute("tilecount") = static_cast<int>(plan.otherTiles.size());
        // One row holding every other tile, as the other picture was pasted.
        other.append_attribute("columns") = static_cast<int>(plan.otherTiles.size());
        pugi::xml_node otherImage = other.append_child("image");
        otherImage.append_attribute("source") = plan.otherFile.c_str();
        otherImage.append_attribute("width") = plan.other.width;
        otherImage.append_attribute("height") = plan.other.height;
        // The ids here are only positions in the sheet, so each tile carries its real tile word as
        // a property.
        for (size_t k = 0; k < plan.otherTiles.size(); k++) {
            pugi::xml_node tile = other.append_child("tile");
            tile.append_attribute("id") = static_cast<int>(k);
            AddValueProperty(tile, plan.otherTiles[k]);
        }
    }

    pugi::xml_node sprites = map.append_child("tileset");
    sprites.append_attribute("firstgid") = plan.spriteFirstGid;
    sprites.append_attribute("name") = TiledSpriteSet;
    sprites.append_attribute("tilewidth") = plan.spriteWidth;
    sprites.append_attribute("tileheight") = plan.spriteHeight;
    sprites.append_attribute("tilecount") = static_cast<int>(plan.sprites.size());
    // Columns 0 with a 1 x 1 grid: each tile of this set has an image of its own, as each sprite
    // has its own file.
    sprites.append_attribute("columns") = 0;
    pugi::xml_node grid = sprites.append_child("grid");
    grid.append_attribute("orientation") = "orthogonal";
    grid.append_attribute("width") = 1;
    grid.append_attribute("height") = 1;
    // Id k matches gid spriteFirstGid + k as PlanObjects worked it out.
    for (size_t k = 0; k < plan.sprites.size(); k++) {
        pugi::xml_node tile = sprites.append_child("tile");
        tile.append_attribute("id") = static_cast<int>(k);
        AddValueProperty(tile, plan.sprites[k].value);
        pugi::xml_node picture = tile.append_child("image");
        picture.append_attribute("width") = plan.sprites[k].picture.width;
        picture.append_attribute("height") = plan.sprites[k].picture.height;
        picture.append_attribute("source") = plan.sprites[k].file.c_str();
    }

    pugi::xml_node layer = map.append_child("layer");
    layer.append_attribute("id") = 1;
    layer.append_attribute("name") = TiledTileLayer;
    layer.append_attribute("width") = plan.width;
    layer.append_attribute("height") = plan.height;
    pugi::xml_node data = layer.append_child("data");
    data.append_attribute("encoding") = "csv";
    // Commas separate every value and a line break ends each row. Three cells wide and two high
    // gives "\n1,2,3,\n4,5,6\n". An empty level writes only the first line break and never divides
    // by the width.
    std::string csv = "\n";
    for (size_t i = 0; i < plan.gids.size(); i++) {
        csv += std::to_string(plan.gids[i]);
        if (i + 1 < plan.gids.size()) csv += ',';
        if ((i + 1) % static_cast<size_t>(plan.width) == 0) csv += '\n';
    }
    data.append_child(pugi::node_pcdata).set_value(csv.c_str());

    pugi::xml_node group = map.append_child("objectgroup");
    group.append_attribute("id") = 2;
    group.append_attribute("name") = TiledSpriteLayer;
    // Drawn in the order written, as the view draws its cells, not sorted by position.
    group.append_attribute("draworder") = "index";
    for (const SpriteObject& o : objects) {
        pugi::xml_node object = group.append_child("object");
        object.append_attribute("id") = o.id;
        object.append_attribute("gid") = o.gid;
        object.append_attribute("x") = o.x;
        object.append_attribute("y") = o.y;
        object.append_attribute("width") = o.width;
        object.append_attribute("height") = o.height;
        AddValueProperty(object, o.value);
    }
    std::ostringstream out;
    // Indented by one space per level.
    doc.save(out, " ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

// The same single int property that AddValueProperty writes in XML.
static nlohmann::ordered_json ValueProperties(int16_t value) {
    return nlohmann::ordered_json::array(
        {{{"name", TiledValueProperty}, {"type", "int"}, {"value", value}}});
}

// ordered_json keeps the keys in the order they are added, so the output keeps a fixed key order
// from run to run.
static std::string WriteTmj(const MapPlan& plan, const std::vector<SpriteObject>& objects) {
    using Json = nlohmann::ordered_json;
    Json tilesets = Json::array();
    tilesets.push_back({{"firstgid", 1},
                        {"name", TiledAtlasSet},
                        {"tilewidth", 16},
                        {"tileheight", 16},
                        {"tilecount", plan.atlasTiles},
                        {"columns", TiledAtlasColumns},
                        {"margin", 0},
                        {"spacing", 0},
                        {"image", plan.atlasFile},
                        {"imagewidth", plan.atlas.width},
                        {"imageheight", plan.atlas.height}});
    if (!plan.otherTiles.empty()) {
        Json tiles = Json::array();
        for (size_t k = 0; k < plan.otherTiles.size(); k++)
            tiles.push_back({{"id", k}, {"properties", ValueProperties(plan.otherTiles[k])}});
        tilesets.push_back({{"firstgid", plan.otherFirstGid},
                            {"name", TiledOtherTilesSet},
                            {"tilewidth", 16},
                            {"tileheight", 16},
                            {"tilecount", plan.otherTiles.size()},
                            {"columns", plan.otherTiles.size()},
                            {"margin", 0},
                            {"spacing", 0},
                            {"image", plan.otherFile},
                            {"imagewidth", plan.other.width},
                            {"imageheight", plan.other.height},
                            {"tiles", tiles}});
    }
    Json spriteTiles = Json::array();
    // One entry per sprite with its own image and size, since this set has no shared picture.
    for (size_t k = 0; k < plan.sprites.size(); k++)
        spriteTiles.push_back({{"id", k},
                               {"image", plan.sprites[k].file},
                               {"imagewidth", plan.sprites[k].picture.width},
                               {"imageheight", plan.sprites[k].picture.height},
                               {"properties", ValueProperties(plan.sprites[k].value)}});
    tilesets.push_back({{"firstgid", plan.spriteFirstGid},
                        {"name", TiledSpriteSet},
                        {"tilewidth", plan.spriteWidth},
                        {"tileheight", plan.spriteHeight},
                        {"tilecount", plan.sprites.size()},
                        {"columns", 0},
                        {"margin", 0},
                        {"spacing", 0},
                        {"grid", {{"orientation", "orthogonal"}, {"width", 1}, {"height", 1}}},
                        {"tiles", spriteTiles}});
    Json objectList = Json::array();
    for (const SpriteObject& o : objects)
        objectList.push_back({{"id", o.id},
                              {"gid", o.gid},
                              {"x", o.x},
                              {"y", o.y},
                              {"width", o.width},
                              {"height", o.height},
                              {"rotation", 0},
                              {"name", ""},
                              {"type", ""},
                              {"visible", true},
                              {"properties", ValueProperties(o.value)}});
    // Layer ids 1 and 2 match the nextlayerid of 3 below.
    Json layers = Json::array();
    layers.push_back({{"id", 1},
                      {"name", TiledTileLayer},
                      {"type", "tilelayer"},
                      {"x", 0},
                      {"y", 0},
                      {"width", plan.width},
                      {"height", plan.height},
                      {"opacity", 1},
                      {"visible", true},
                      {"data", plan.gids}});
    layers.push_back({{"id", 2},
                      {"name", TiledSpriteLayer},
                      {"type", "objectgroup"},
                      {"draworder", "index"},
                      {"x", 0},
                      {"y", 0},
                      {"opacity", 1},
                      {"visible", true},
                      {"objects", objectList}});
    Json map = {{"type", "map"},
                {"version", "1.8"},
                {"orientation", "orthogonal"},
                {"renderorder", "right-down"},
                {"width", plan.width},
                {"height", plan.height},
                {"tilewidth", 16},
                {"tileheight", 16},
                {"infinite", false},
                {"backgroundcolor", "#000000"},
                {"nextlayerid", 3},
                {"nextobjectid", objects.size() + 1},
                {"tilesets", tilesets},
                {"layers", layers}};
    // Indented by one space, with a closing line break.
    return map.dump(1) + "\n";
}

// Whether `text` is well-formed UTF-8, which is all a JSON document may hold.
static bool IsUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const unsigned char first = static_cast<unsigned char>(text[i]);
        // The first byte sets the length. Stray continuation bytes (0x80 to 0xBF), the overlong
        // leads 0xC0 and 0xC1, and 0xF5 and above give 0 and fail.
        const size_t length = first < 0x80                    ? 1
                              : first >= 0xC2 && first < 0xE0 ? 2
                              : first >= 0xE0 && first < 0xF0 ? 3
                              : first >= 0xF0 && first < 0xF5 ? 4
                                                              : 0;
        // A character cut short by the end of the text fails as well.
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; k++)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        // No longer spelling of a shorter character, no surrogate, nothing past U+10FFFF.
        const unsigned char second = static_cast<unsigned char>(length > 1 ? text[i + 1] : 0);
        // "E0 80 80", a three-byte spelling of U+0000, fails on its second byte here.
        if ((first == 0xE0 && second < 0xA0) || (first == 0xED && second >= 0xA0) ||
            (first == 0xF0 && second < 0x90) || (first == 0xF4 && second >= 0x90))
            return false;
        i += length;
    }
    return true;
}

static void Export() {
    const std::string ext = ToolExtensionOf(ExportOutPath);
    // "json" is accepted too and is written as JSON, as .tmj is.
    if (ext != "tmx" && ext != "tmj" && ext != "json") {
        ToolFail(ExportOutPath + ": a Tiled map is written as .tmx (XML) or .tmj (JSON)");
        return;
    }
    // The map names its pictures after itself, and a JSON map can only hold UTF-8 names.
    if (ext != "tmx" && !IsUtf8(ToolStemOf(ExportOutPath))) {
        ToolFail(ExportOutPath + ": a JSON map's name must be UTF-8 text (or write .tmx)");
        return;
    }
    Level level;
    // The name checks come before the level is read, so a bad output path fails without touching
    // the input.
    if (!ToolReadLevel(ExportLevelPath, level)) return;
    const int set = ExportSet >= 0 ? ExportSet : ToolSetFromName(ExportLevelPath);
    if (!ToolUseTileSet(ExportDataPath, set)) return;
    // 0 is the value Render uses without --raw, so the sprite tiles are drawn as pictures and not
    // as raw-value boxes.
    RawSpriteMode = 0;
    const std::string directory = ToolDirectoryOf(ExportOutPath);
    // Runs after ToolUseTileSet because PlanMap draws every tile and sprite with the loaded set.
    const MapPlan plan = PlanMap(level, ToolStemOf(ExportOutPath));
    const std::vector<SpriteObject> objects = PlanObjects(level, plan);
    // The pictures first: a map is only written once everything it names is in place.
    if (!WritePicture(directory, plan.atlasFile, plan.atlas)) return;
    if (!plan.otherTiles.empty() && !WritePicture(directory, plan.otherFile, plan.other)) return;
    for (const SpriteTile& tile : plan.sprites)
        if (!WritePicture(directory, tile.file, tile.picture)) return;
    const std::string text = ext == "tmx" ? WriteTmx(plan, objects) : WriteTmj(plan, objects);
    // Written last, after every picture it names.
    ToolSaveFile(ExportOutPath, std::vector<uint8_t>(text.begin(), text.end()));
}

// Every option is stored in the file's statics, and Export reads them when CLI11 calls it.
void RegisterExportCommand(CLI::App& app) {
    CLI::App* exp = app.add_subcommand(
        "export", "Write a level as a Tiled map (.tmx or .tmj) with its pictures beside it");
    exp->add_option("LEVEL", ExportLevelPath, "the level file")->required();
    exp->add_option("OUT", ExportOutPath, "the map to write: NAME.tmx or NAME.tmj")->required();
    exp->add_option("--set", ExportSet,
                    "tile set 0, 1 or 2 (default: .zt1 is 0, .zt2 is 1, .zt3 is 2, else 0)")
        ->check(CLI::Range(0, 2));
    exp->add_option("--data", ExportDataPath, "the data file (default: the built-in one)");
    exp->callback(Export);
}
