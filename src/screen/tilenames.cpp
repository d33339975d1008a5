// The names of tiles and sprites, per tile set, as the data file gives them.
#include "screen/tilenames.h"

#include <map>
#include <sstream>

#include "level/level.h"
#include "screen/images.h"

// The names of each tile set, by number.
struct NameTables {
    // Each array is indexed by tile set 0 to 2; a map holds only the numbers some line named, so
    // any other number finds no entry.
    std::map<int32_t, std::string> TileNames[3];
    std::map<int32_t, std::string> SpriteNames[3];
    TileClasses Classes[3];
};
static NameTables Names;

void ResetNames() {
    // Assigning a fresh value empties every map and every set's classes at once.
    Names = NameTables();
}

void SetNames(const std::string& text) {
    // Cleared first, so names from an earlier text never outlive a new one.
    ResetNames();
    for (int set = 0; set < 3; set++)
        Names.Classes[set] = ParseTileClasses(text, set);
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Without this, the numbers word of a CRLF line such as "tile 0 5\r" would carry the
        // carriage return.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string kind, setWord, numbers;
        if (!(words >> kind >> setWord >> numbers)) continue;
        std::string name;
        // The rest of the line, spaces included, is the name.
        std::getline(words >> std::ws, name);
        int32_t set = 0, first = 0, last = 0;
        if (!NamesNumber(setWord, set) || set > 2 || !NamesNumberRange(numbers, first, last))
            continue;
        // Any byte outside printable ASCII becomes a blank.
        for (char& c : name)
            if (c < ' ' || c > '~') c = ' ';
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        // A name that is all blanks adds nothing.
        if (name.empty()) continue;
        if (name.size() > MaxNameLength) name.resize(MaxNameLength);
        std::map<int32_t, std::string>* table = kind == "tile"     ? Names.TileNames
                                                : kind == "sprite" ? Names.SpriteNames
                                                                   : nullptr;
        if (table == nullptr) continue;
        // "tile 1 3-5 lava" stores "lava" for 3, 4 and 5; a later line for the same number
        // replaces it.
        for (int32_t n = first; n <= last; n++)
            table[set][n] = name;
    }
}

static std::string NameIn(const std::map<int32_t, std::string>* table, int16_t number) {
    // A tile set index outside 0 to 2 gives no name.
    if (TheLevel.TilesetIndex < 0 || TheLevel.TilesetIndex > 2) return "";
    const auto found = table[TheLevel.TilesetIndex].find(number);
    return found == table[TheLevel.TilesetIndex].end() ? "" : found->second;
}

std::string TileName(int16_t tile) {
    return NameIn(Names.TileNames, tile);
}

std::string SpriteName(int16_t value) {
    return NameIn(Names.SpriteNames, value);
}

const TileClasses& TileClassesOf(int set) {
    // One static empty set of classes, so the returned reference stays valid for a bad set number.
    static const TileClasses none;
    return set >= 0 && set <= 2 ? Names.Classes[set] : none;
}

TileClasses CurrentTileClasses() {
    // The copy takes the counts, which leaves the stored classes' counts at 0.
    TileClasses classes = TileClassesOf(TheLevel.TilesetIndex);
    classes.tileCount = Pictures.TileCount;
    classes.spriteCount = Pictures.SpriteCount;
    return classes;
}
