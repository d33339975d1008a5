// What each tile and sprite of a tile set is to the game (solid, ladder, a key of a colour, a
// point item...), as the data file's names text says in its "class" and "spriteclass" lines.
// The level check reads a level through these; they hold no pictures and no global state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "level/materials.h"

enum class TileKind : uint8_t {
    Open,       // nothing there: the player passes
    Solid,      // the player cannot pass
    Platform,   // stood on, passed from below and from the sides
    Ladder,     // climbed up and down
    Hazard,     // passable, but harms
    Door,       // a locked door: passable once a key of its colour is held
    Key,        // a key of a colour
    Item,       // a point item, worth `points`
    Exit,       // the way out of the level
    Decoration, // scenery: open
};

enum class SpriteKind : uint8_t {
    None,     // no class: a creature when it has a picture, else a raw value
    Start,    // the player's start
    Creature, // a creature, of the kind its name says
};

// Two tiles, or two sprites, that are each other's mirror image: a left and a right arrow, a
// platform's left and right end, a robot going either way. Mirroring a block swaps them.
struct MirrorTwin {
    uint8_t sprites = 0;   // 1: sprite values, 0: tile numbers
    uint8_t topBottom = 0; // 1: twins mirrored top to bottom, 0: left to right
    int16_t first = 0, second = 0;
    // How close the pictures are: 0 exact mirror images, 1 nearly (drawn with their own
    // texture or light), 2 drawn alike (the art does not show the way they face).
    uint8_t likeness = 0;
};

struct TileClass {
    TileKind kind = TileKind::Open;
    int16_t colour = -1; // doors and keys: an index into TileClasses::colours
    int32_t points = 0;  // items
};

// The classes of one tile set.
struct TileClasses {
    std::vector<TileClass> tiles;     // by tile number; numbers past the end are open
    std::vector<SpriteKind> sprites;  // by sprite value 0..255
    std::vector<std::string> colours; // the colour names doors and keys use, first seen first
    // What the set has pictures for: tiles 0..tileCount-1, sprites 1..spriteCount and 255.
    int32_t tileCount = 0;
    int32_t spriteCount = 0;
    std::vector<MirrorTwin> twins;
    MaterialRules materials; // the material brush's rules (level/materials.h)

    const TileClass& Tile(int32_t tile) const;
    SpriteKind Sprite(int32_t value) const;
    // The twin of a tile or sprite value mirrored left to right (topBottom 0) or top to
    // bottom (1); the value itself when it has none.
    int16_t Twin(int16_t value, int sprites, int topBottom) const;
};

// The most colours of doors and keys a set may use; more are read as the last one.
constexpr int MaxClassColours = 8;

// The classes of tile set `set` (0..2) from the names text, lines "class SET FIRST-LAST CLASS
// [ARG]" and "spriteclass SET FIRST-LAST start|creature". Other lines and lines that do not
// read are skipped, as the names are. Lines "mirror SET A B [near|alike]" and "flip SET A B
// [near|alike]" make tiles A and B twins left to right and top to bottom, "spritemirror" and
// "spriteflip" sprite values; "fit" and "material" lines are the material brush's rules
// (ParseMaterialRules). The counts are left 0 for the caller to set.
TileClasses ParseTileClasses(const std::string& text, int set);

// The word a class line uses for a tile kind ("solid", "door"...).
const char* TileKindWord(TileKind kind);

// The numbers of the names text's lines, for this reader and the names' own: a whole number
// of at most six digits that fills `word`, and "NUMBER" or "FIRST-LAST" (at most 1001
// numbers, first not after last). False for anything else.
bool NamesNumber(const std::string& word, int32_t& value);
bool NamesNumberRange(const std::string& word, int32_t& first, int32_t& last);
