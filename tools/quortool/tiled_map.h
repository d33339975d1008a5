// The parts of a Tiled map that carry a level, shared by export and import: the names of the
// two layers and of the property that holds a tile's or a sprite's value.
//
// A level cell holds a 16-bit tile word and a 16-bit sprite word. In the map:
//  - the layer "tiles" holds a tile gid per cell. A gid of tile set "tiles" (the set's pictures
//    as an atlas, 13 a row) stands for its own tile number; every other tile word of the level
//    (past the atlas or negative) gets a tile of its own in tile set "other tiles", whose int
//    property "value" is the word, drawn as the editor draws that number.
//  - the object layer "sprites" holds one tile object per cell whose sprite word is not 0,
//    from the image-collection tile set "sprites": one tile per sprite picture, and one per
//    other value in the level showing the number the editor writes for it. Each object and
//    each of these tiles has the int property "value" with the word.
// Import takes a gid's tile number from its tile's "value" property when it has one, else
// from its index in its tile set; a sprite object's value from its own "value" property, else
// from its tile's. Words are written signed (-32768..32767); 0..65535 is read as well.
#pragma once

constexpr const char* TiledTileLayer = "tiles";
constexpr const char* TiledSpriteLayer = "sprites";
constexpr const char* TiledAtlasSet = "tiles";
constexpr const char* TiledOtherTilesSet = "other tiles";
constexpr const char* TiledSpriteSet = "sprites";
constexpr const char* TiledValueProperty = "value";
constexpr int TiledAtlasColumns = 13;
