// Reading the classes of tiles and sprites from the data file's names text.
#include "level/tileclasses.h"

#include <sstream>

// Builds the value digit by digit, so the six-digit cap keeps it at most 999999 and far from
// overflow. An empty word, a sign or any other non-digit gives false, and `value` may then hold
// the digits read so far.
bool NamesNumber(const std::string& word, int32_t& value) {
    if (word.empty() || word.size() > 6) return false;
    value = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// Without a dash, substr(0, npos) is the whole word, so "12" gives 12..12. "3-7" gives 3..7, which
// is five numbers. "7-3" and "3-" fail.
bool NamesNumberRange(const std::string& word, int32_t& first, int32_t& last) {
    const size_t dash = word.find('-');
    if (!NamesNumber(word.substr(0, dash), first)) return false;
    last = first;
    if (dash != std::string::npos && !NamesNumber(word.substr(dash + 1), last)) return false;
    return last >= first && last - first <= 1000;
}

namespace {

// Indexed by TileKind, so the order must match that enum's. TileKindWord and the ten-word search
// in ParseTileClasses both rely on it.
const char* const KindWords[] = {"open", "solid", "platform", "ladder", "hazard",
                                 "door", "key",   "item",     "exit",   "decoration"};

// A name already seen keeps its index. Once MaxClassColours names are held, every new name shares
// the last index, 7, and is not stored.
int16_t ColourIndex(TileClasses& classes, const std::string& name) {
    for (size_t i = 0; i < classes.colours.size(); i++)
        if (classes.colours[i] == name) return static_cast<int16_t>(i);
    if (classes.colours.size() >= MaxClassColours) return MaxClassColours - 1;
    classes.colours.push_back(name);
    return static_cast<int16_t>(classes.colours.size() - 1);
}

} // namespace

const TileClass& TileClasses::Tile(int32_t tile) const {
    // Numbers outside `tiles` all share this one default class, whose kind is Open.
    static const TileClass open;
    if (tile < 0 || static_cast<size_t>(tile) >= tiles.size()) return open;
    return tiles[static_cast<size_t>(tile)];
}

SpriteKind TileClasses::Sprite(int32_t value) const {
    if (value < 0 || static_cast<size_t>(value) >= sprites.size()) return SpriteKind::None;
    return sprites[static_cast<size_t>(value)];
}

// The first twin of the same kind and direction that holds `value` on either side wins.
int16_t TileClasses::Twin(int16_t value, int sprites, int topBottom) const {
    for (const MirrorTwin& twin : twins) {
        if (twin.sprites != sprites || twin.topBottom != topBottom) continue;
        if (twin.first == value) return twin.second;
        if (twin.second == value) return twin.first;
    }
    return value;
}

const char* TileKindWord(TileKind kind) {
    return KindWords[static_cast<int>(kind)];
}

TileClasses ParseTileClasses(const std::string& text, int set) {
    TileClasses classes;
    // A spriteclass line may be only 0..255, so every index it writes falls inside these 256
    // entries.
    classes.sprites.assign(256, SpriteKind::None);
    classes.materials = ParseMaterialRules(text, set);
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string kind, setWord, numbers, what, arg;
        // A line needs at least four words. The optional fifth stays empty when it is absent.
        if (!(words >> kind >> setWord >> numbers >> what)) continue;
        words >> arg;
        int32_t lineSet = 0, first = 0, last = 0;
        if (!NamesNumber(setWord, lineSet) || lineSet != set) continue;
        if (kind == "mirror" || kind == "flip" || kind == "spritemirror" || kind == "spriteflip") {
            MirrorTwin twin;
            // A prefix test: "spritemirror" and "spriteflip" are sprite twins. Any kind containing
            // "flip" is a top-to-bottom twin.
            twin.sprites = kind.rfind("sprite", 0) == 0 ? 1 : 0;
            twin.topBottom = kind.find("flip") != std::string::npos ? 1 : 0;
            int32_t a = 0, b = 0;
            if (!NamesNumber(numbers, a) || !NamesNumber(what, b)) continue;
            // The bounds keep tile twins within int16_t and sprite twins within the sprite table.
            if (a > (twin.sprites ? 255 : 32767) || b > (twin.sprites ? 255 : 32767)) continue;
            if (arg.empty()) {
                twin.likeness = 0;
            } else if (arg == "near") {
                twin.likeness = 1;
            } else if (arg == "alike") {
                twin.likeness = 2;
            } else {
                // A fifth word other than near or alike drops the whole line.
                continue;
            }
            twin.first = static_cast<int16_t>(a);
            twin.second = static_cast<int16_t>(b);
            classes.twins.push_back(twin);
            continue;
        }
        if (!NamesNumberRange(numbers, first, last)) continue;
        if (kind == "spriteclass") {
            if (last > 255) continue;
            const SpriteKind sprite = what == "start"      ? SpriteKind::Start
                                      : what == "creature" ? SpriteKind::Creature
                                                           : SpriteKind::None;
            if (sprite == SpriteKind::None) continue;
            for (int32_t v = first; v <= last; v++)
                classes.sprites[static_cast<size_t>(v)] = sprite;
            continue;
        }
        if (kind != "class") continue;
        TileClass c;
        int found = -1;
        // The ten words are distinct, so at most one matches.
        for (int k = 0; k < 10; k++)
            if (what == KindWords[k]) found = k;
        if (found < 0) continue;
        c.kind = static_cast<TileKind>(found);
        if (c.kind == TileKind::Door || c.kind == TileKind::Key) {
            if (arg.empty()) continue;
            c.colour = ColourIndex(classes, arg);
        }
        // An item's points come from the fifth word. A missing or non-numeric one drops the line.
        if (c.kind == TileKind::Item && !NamesNumber(arg, c.points)) continue;
        // The table grows only as far as the last tile named, and the gaps stay Open. A later line
        // for the same tile overwrites an earlier one.
        if (classes.tiles.size() <= static_cast<size_t>(last))
            classes.tiles.resize(static_cast<size_t>(last) + 1);
        for (int32_t t = first; t <= last; t++)
            classes.tiles[static_cast<size_t>(t)] = c;
    }
    return classes;
}
