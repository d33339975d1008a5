// The three tile sets: a cave, a forest and an ice world. Each is laid out in rows of 13
// tiles (the tile picker's rows): building materials with all their edges first, then walls
// behind the play area, scenery and hazards, and the rows that hold the game's special
// tiles (the empty background 143, the border wall, the point items, doors and keys).
#include "mkdat.h"
#include "tileart.h"

// Width of one row of the tile picker. Every AddRow call adds exactly this many tiles, so a tile's
// number is row * 13 + column. For example, tile 144 is row 11, column 1.
static const int RowLength = 13;

// Tile sets are filled row by row; the special tiles are put in their places afterwards.
struct TileSheet {
    // Tiles in sheet order. The index in this vector is the tile number that Put uses and that the
    // range comments below count.
    std::vector<Picture> tiles;
    // Colour of the plain tiles AddRow pads short rows with. Each sheet must set it before its
    // first AddRow.
    uint8_t background;
};

// Pads a short row with plain background tiles up to 13 and drops anything past the thirteenth, so
// the sheet always grows by one full row. An empty row gives 13 plain tiles.
static void AddRow(TileSheet& s, const std::vector<Picture>& row) {
    for (int i = 0; i < RowLength; i++)
        s.tiles.push_back(i < int(row.size()) ? row[size_t(i)] : Plain(s.background));
}

// MaterialRow fills all 13 slots of the array, and they go into the sheet as one row. Each
// material gets its own seed, so rows of different materials do not repeat the same texture.
static void AddMaterialRow(TileSheet& s, const Material& m, uint32_t seed) {
    Picture row[RowLength];
    MaterialRow(row, m, s.background, seed);
    AddRow(s, std::vector<Picture>(row, row + RowLength));
}

// The first `count` tiles of a material row, for rows that share their place.
static std::vector<Picture> PartOfMaterialRow(const Material& m, uint8_t bg, uint32_t seed,
                                              int count) {
    // count must lie between 0 and 13; the rest of the painted row is thrown away. In the cave, 2
    // plain tiles plus 11 blue rock tiles make tiles 143..155, which leaves 143 and 144 for the
    // empty background and the border wall.
    Picture row[RowLength];
    MaterialRow(row, m, bg, seed);
    return std::vector<Picture>(row, row + count);
}

// There is no bounds check, so the tile must already exist. That is why every Put comes after the
// sheet's last AddRow. It overwrites what was there, which here is usually a plain padding tile.
static void Put(TileSheet& s, int tile, const Picture& p) {
    s.tiles[size_t(tile)] = p;
}

// Replaces the background colour of a painted tile by another picture.
static Picture OnBackground(const Picture& item, uint8_t bg, const Picture& back) {
    // Every pixel equal to bg is taken from the same position in back, including any pixel inside
    // the item that happens to use the background colour. back needs at least as many pixels as
    // item, which the equal-sized tiles here give.
    Picture p = item;
    for (size_t i = 0; i < p.pixels.size(); i++)
        if (p.pixels[i] == bg) p.pixels[i] = back.pixels[i];
    return p;
}

// a is taken by value so it can be extended and returned. It is used to put plain tiles in front
// of a partial material row.
static std::vector<Picture> Append(std::vector<Picture> a, const std::vector<Picture>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A solid wall for the level's border: riveted plates, the same on every side so that two
// rings of it read as one wall.
static Picture BorderWall(uint8_t outline, uint8_t shade, uint8_t base, uint8_t light,
                          uint8_t highlight) {
    // The fixed seed 1 gives the same plate texture in every tile set; only the colours change.
    Material m{Metal, NoCap, outline, shade, base, light, highlight};
    Picture p = Texture(m, 1);
    // On top of the texture go a shaded square, a smaller base-coloured square inside it, and an
    // outline cross running corner to corner across the inner square.
    FillRect(p, 4, 4, 8, 8, shade);
    FillRect(p, 5, 5, 6, 6, base);
    Line(p, 5, 5, 10, 10, outline);
    Line(p, 10, 5, 5, 10, outline);
    return p;
}

// ---- Tile set 0: the cave ------------------------------------------------------------------

static std::vector<Picture> CaveTiles() {
    TileSheet s;
    const uint8_t bg = Hue(8, 0);
    // Must be set before the first AddRow, because the padding of short rows takes this colour.
    s.background = bg;
    const Material rock{Stone, NoCap, Grey(1), Grey(4), Grey(7), Grey(9), Grey(11)};
    const Material brick{Brick, NoCap, Grey(1), 112, 136, 160, 64};
    const Material dirt{Dirt, Moss, 186, 114, 6, 138, 66};
    const Material metal{Metal, NoCap, Grey(2), Grey(6), Grey(9), Grey(12), Grey(14)};
    const Material crystal{Crystal, NoCap, 178, 106, 5, 58, 82};
    const Material wood{Planks, NoCap, 186, 114, 6, 66, 90};
    const Material blueRock{Stone, NoCap, 176, 128, 152, 56, 80};
    const Material mossBrick{Brick, Moss, Grey(1), 144, 168, 70, 94};
    const Material blueMetal{Metal, NoCap, 176, 104, 9, 56, 80};
    const Material greenCrystal{Crystal, NoCap, 192, 120, 2, 72, 96};
    const Material darkBrick{Brick, NoCap, 176, 200, 128, 152, 56};
    const Material sand{Dirt, NoCap, 115, 139, 67, 91, 92};

    // Six full material rows fill tiles 0..77. The seeds step by 20, so no two rows share a
    // texture seed.
    AddMaterialRow(s, rock, 0);     // 0..12
    AddMaterialRow(s, brick, 20);   // 13..25
    AddMaterialRow(s, dirt, 40);    // 26..38
    AddMaterialRow(s, metal, 60);   // 39..51
    AddMaterialRow(s, crystal, 80); // 52..64
    AddMaterialRow(s, wood, 100);   // 65..77
    AddRow(s, {BackWall(rock, bg, 1), BackWall(brick, bg, 2), BackWall(dirt, bg, 3),
               BackWall(metal, bg, 4), BackWall(crystal, bg, 5), BackWall(wood, bg, 6),
               BarredWindow(bg, rock, 42), BarredWindow(bg, brick, 14), BarredWindow(bg, metal, 76),
               Stars(bg, 1), Stars(bg, 2), Plain(Hue(7, 0)), Plain(Grey(2))}); // 78..90
    AddRow(s, {Torch(bg), Chain(bg), Stalactite(bg, rock, 0), Stalactite(bg, rock, 1),
               Mushroom(bg, 40, 64), Mushroom(bg, 32, 56), Bones(bg), Skull(bg), Crate(bg),
               Barrel(bg), Ladder(bg, 114, 6), Rope(bg), Bridge(bg, 114, 6, 66)}); // 91..103
    AddRow(s, {Pipe(bg, 0, Grey(4), Grey(9), Grey(13)), Pipe(bg, 1, Grey(4), Grey(9), Grey(13)),
               Pipe(bg, 2, Grey(4), Grey(9), Grey(13)), Pipe(bg, 3, Grey(4), Grey(9), Grey(13)),
               Pipe(bg, 4, Grey(4), Grey(9), Grey(13)), Pipe(bg, 0, 114, 42, 67),
               Pipe(bg, 1, 114, 42, 67), Pipe(bg, 2, 114, 42, 67), Pipe(bg, 3, 114, 42, 67),
               Pipe(bg, 4, 114, 42, 67), Lantern(bg), CrystalCluster(bg, 106, 5, 58),
               BonusBlock(bg, 115, 43, 68)}); // 104..116
    AddRow(s,
           {Spikes(bg, 0, Grey(5), Grey(10), Grey(14)), Spikes(bg, 1, Grey(5), Grey(10), Grey(14)),
            Spikes(bg, 2, Grey(5), Grey(10), Grey(14)), Spikes(bg, 3, Grey(5), Grey(10), Grey(14)),
            Liquid(bg, 1, 104, 1, 54), Liquid(bg, 0, 104, 1, 54), Liquid(bg, 1, 112, 40, 43),
            Liquid(bg, 0, 112, 40, 43), Liquid(bg, 1, 120, 47, 70), Liquid(bg, 0, 120, 47, 70),
            Conveyor(bg, 0), Conveyor(bg, 1), Spring(bg)}); // 117..129
    AddRow(s, {ArrowSign(bg, 0), ArrowSign(bg, 1), ArrowSign(bg, 2), ArrowSign(bg, 3),
               CrystalCluster(bg, 120, 2, 72), CrystalCluster(bg, 104, 9, 80),
               CrystalCluster(bg, 112, 12, 88), Mushroom(bg, 43, 68), Vine(bg),
               TallGrass(bg, 144, 118), Stalactite(bg, blueRock, 0), Stalactite(bg, blueRock, 1),
               Chain(Grey(2))});                                                         // 130..142
    // The two leading plain tiles are 143, the empty background, and 144, which gets the border
    // wall below.
    AddRow(s, Append({Plain(bg), Plain(bg)}, PartOfMaterialRow(blueRock, bg, 120, 11))); // 143..155
    AddMaterialRow(s, mossBrick, 140);                                                   // 156..168
    // The two plain tiles in this row are 175 and 176, which later hold the heart and the exit
    // door.
    AddRow(s, {Crate(bg), Barrel(bg), Ladder(bg, Grey(5), Grey(11)),
               Bridge(bg, Grey(4), Grey(9), Grey(13)), Torch(Grey(2)), Stars(bg, 3), Plain(bg),
               Plain(bg), BackWall(blueRock, bg, 7), BackWall(mossBrick, bg, 8),
               BackWall(blueMetal, bg, 9), Skull(Grey(2)), Bones(Grey(2))}); // 169..181
    AddMaterialRow(s, blueMetal, 160);                                       // 182..194
    // The five plain tiles in the middle are 201..205, which later hold the point items.
    AddRow(s, {Mushroom(bg, 40, 64), Mushroom(bg, 43, 68), Torch(bg), Lantern(bg),
               Stalactite(bg, crystal, 0), Stalactite(bg, crystal, 1), Plain(bg), Plain(bg),
               Plain(bg), Plain(bg), Plain(bg), CrystalCluster(bg, 192, 120, 72),
               CrystalCluster(bg, 178, 106, 58)}); // 195..207
    AddMaterialRow(s, greenCrystal, 180);          // 208..220
    // The four leading plain tiles are 221..224, which later hold the levers.
    AddRow(s, Append({Plain(bg), Plain(bg), Plain(bg), Plain(bg)},
                     PartOfMaterialRow(darkBrick, bg, 200, 9))); // 221..233
    // Only three pipes are listed, so AddRow pads 237..246 with plain tiles. The loop below fills
    // 237..240 with locked doors, 241..244 with keys and 245..246 with teleporters.
    AddRow(s, {Pipe(bg, 0, 104, 9, 56), Pipe(bg, 1, 104, 9, 56), Pipe(bg, 4, 104, 9, 56)});
    // The two leading plain tiles, 247 and 248, take the last two teleporters.
    AddRow(s, Append({Plain(bg), Plain(bg)}, PartOfMaterialRow(sand, bg, 220, 11))); // 247..259

    Put(s, 144, BorderWall(Grey(1), Grey(5), Grey(8), Grey(11), Grey(13)));
    Put(s, 175, Heart(bg));
    Put(s, 176, ExitDoor(bg, Grey(6), 114, 6));
    // Point items from the least to the most valuable.
    Put(s, 202, Gem(bg, 8, 120, 2, 72));     // 100: emerald
    // Because the Puts land at 202, 203 and then 201, the tiles 201..205 run ruby, emerald,
    // sapphire, cup, crown. That is not value order.
    Put(s, 203, Gem(bg, 10, 104, 32, 80));   // 200: sapphire
    Put(s, 201, Gem(bg, 13, 112, 40, 64));   // 500: ruby
    Put(s, 204, Chalice(bg, 115, 43, 68));   // 1000: golden cup
    Put(s, 205, Crown(bg, 115, 44, 92, 40)); // 5000: crown
    // Levers, locked doors, keys and teleporters in four colours each.
    const uint8_t dark[4] = {112, 120, 104, 115}, base[4] = {40, 48, 32, 44},
                  light[4] = {64, 72, 56, 68};
    // Worked case k = 1: the lever goes to 222 and is on, since 1 % 2 is 1; the door goes to 238,
    // the key to 242 and the teleporter to 246. For k = 3 the teleporter lands at 248, inside the
    // sand row.
    for (int k = 0; k < 4; k++) {
        Put(s, 221 + k, Lever(bg, base[k], k % 2));
        Put(s, 237 + k, LockedDoor(bg, dark[k], base[k], light[k]));
        Put(s, 241 + k, Key(bg, dark[k], base[k], light[k]));
        Put(s, 245 + k, Teleporter(bg, dark[k], base[k], light[k]));
    }
    // The cave sheet has 20 rows, 260 tiles in all.
    return s.tiles;
}

// ---- Tile set 1: the forest ----------------------------------------------------------------

static std::vector<Picture> ForestTiles() {
    TileSheet s;
    const uint8_t bg = 216;
    // Set before any row is added, for the padding colour.
    s.background = bg;
    const Material soil{Dirt, Grass, 186, 114, 6, 138, 66};
    const Material stone{Stone, Moss, Grey(1), Grey(5), Grey(8), Grey(10), Grey(12)};
    const Material bark{Bark, NoCap, 186, 114, 6, 66, 90};
    const Material leaves{Leaves, NoCap, 192, 120, 2, 46, 70};
    const Material planks{Planks, NoCap, 186, 6, 138, 66, 90};
    const Material mossBrick{Brick, Moss, Grey(1), 136, 160, 64, 88};
    const Material darkSoil{Dirt, Grass, 208, 186, 114, 6, 138};
    const Material darkLeaves{Leaves, NoCap, 216, 192, 120, 2, 46};
    const Material path{Dirt, NoCap, 115, 139, 67, 91, 92};
    const Material clay{Brick, NoCap, 186, 114, 42, 66, 90};
    const Material paleBark{Bark, Grass, 114, 138, 66, 90, 15};
    const Material mossStone{Stone, NoCap, 192, 144, 168, 70, 94};
    const Material autumn{Leaves, NoCap, 112, 4, 42, 43, 68};

    AddMaterialRow(s, soil, 0);        // 0..12
    AddMaterialRow(s, stone, 20);      // 13..25
    AddMaterialRow(s, bark, 40);       // 26..38
    AddMaterialRow(s, leaves, 60);     // 39..51
    AddMaterialRow(s, planks, 80);     // 52..64
    AddMaterialRow(s, mossBrick, 100); // 65..77
    AddRow(s, {BackWall(soil, bg, 1), BackWall(stone, bg, 2), BackWall(bark, bg, 3),
               BackWall(leaves, bg, 4), BackWall(planks, bg, 5), BackWall(mossBrick, bg, 6),
               BarredWindow(bg, planks, 14), BarredWindow(bg, stone, 43), Stars(bg, 4),
               Stars(bg, 5), Plain(192), Plain(Hue(8, 16)), Plain(Hue(6, 22))}); // 78..90
    AddRow(s, {Flower(bg, 40, 14), Flower(bg, 44, 42), Flower(bg, 56, 15), Bush(bg, 120, 2, 46),
               TallGrass(bg, 120, 46), Fence(bg, 114, 66), TreeTop(bg, 0, 120, 2, 46),
               TreeTop(bg, 1, 120, 2, 46), TreeTop(bg, 2, 120, 2, 46), Trunk(bg), Vine(bg),
               Mushroom(bg, 40, 64), Mushroom(bg, 6, 66)}); // 91..103
    AddRow(s, {Ladder(bg, 114, 6), Rope(bg), Bridge(bg, 114, 6, 66), Lantern(bg), Crate(bg),
               Barrel(bg), ArrowSign(bg, 0), ArrowSign(bg, 1), ArrowSign(bg, 2), ArrowSign(bg, 3),
               Spring(bg), BonusBlock(bg, 114, 42, 67), Bush(bg, 112, 4, 40)}); // 104..116
    AddRow(s, {Spikes(bg, 0, 186, 114, 66), Spikes(bg, 1, 186, 114, 66),
               Spikes(bg, 2, 186, 114, 66), Spikes(bg, 3, 186, 114, 66), Liquid(bg, 1, 104, 1, 54),
               Liquid(bg, 0, 104, 1, 54), Liquid(bg, 1, 192, 118, 70), Liquid(bg, 0, 192, 118, 70),
               Liquid(bg, 1, 115, 43, 68), Liquid(bg, 0, 115, 43, 68), Conveyor(bg, 0),
               Conveyor(bg, 1), Stalactite(bg, stone, 1)}); // 117..129
    AddMaterialRow(s, darkSoil, 120);                       // 130..142
    // The two leading plain tiles are 143, the empty background, and 144, which gets the border
    // wall.
    AddRow(s,
           Append({Plain(bg), Plain(bg)}, PartOfMaterialRow(darkLeaves, bg, 140, 11))); // 143..155
    AddMaterialRow(s, path, 160);                                                       // 156..168
    // The two plain tiles are 175 and 176, which later hold the heart and the exit door.
    AddRow(s, {Flower(bg, 13, 14), Flower(bg, 15, 44), TallGrass(bg, 192, 118),
               Mushroom(bg, 43, 68), Stars(bg, 6), Vine(bg), Plain(bg), Plain(bg),
               Fence(bg, 186, 114), TreeTop(bg, 0, 112, 42, 43), TreeTop(bg, 1, 112, 42, 43),
               TreeTop(bg, 2, 112, 42, 43), Trunk(bg)}); // 169..181
    AddMaterialRow(s, clay, 180);                        // 182..194
    // The five plain tiles are 201..205, which later hold the point items.
    AddRow(s, {Flower(bg, 40, 14), Flower(bg, 56, 15), Mushroom(bg, 40, 64), Lantern(bg), Vine(bg),
               Bush(bg, 120, 2, 46), Plain(bg), Plain(bg), Plain(bg), Plain(bg), Plain(bg),
               TallGrass(bg, 120, 46), Fence(bg, 186, 114)}); // 195..207
    AddMaterialRow(s, paleBark, 200);                         // 208..220
    AddMaterialRow(s, mossStone, 220);                        // 221..233
    AddMaterialRow(s, autumn, 240);                           // 234..246
    AddRow(s, {BackWall(darkSoil, bg, 7), BackWall(path, bg, 8), BackWall(clay, bg, 9),
               BackWall(paleBark, bg, 10), BackWall(mossStone, bg, 11), BackWall(autumn, bg, 12),
               Stars(192, 7), Stars(192, 8), Plain(Hue(8, 16)), Plain(Hue(4, 16)),
               Plain(Hue(3, 16)), Plain(Hue(6, 10)), Plain(Hue(3, 10))}); // 247..259
    AddRow(s, {Pipe(bg, 0, 186, 114, 6), Pipe(bg, 1, 186, 114, 6), Pipe(bg, 2, 186, 114, 6),
               Pipe(bg, 3, 186, 114, 6), Pipe(bg, 4, 186, 114, 6), Skull(bg), Bones(bg), Chain(bg),
               Torch(bg), CrystalCluster(bg, 120, 2, 72), CrystalCluster(bg, 106, 5, 58), Rope(192),
               Ladder(192, 114, 6)}); // 260..272
    // Autumn and evening colours of the scenery.
    AddRow(s,
           {Flower(bg, 36, 44), Flower(bg, 13, 15), Flower(bg, 42, 14), Bush(bg, 112, 4, 40),
            Bush(bg, 114, 6, 66), TallGrass(bg, 115, 43), Fence(bg, Grey(6), Grey(11)),
            TreeTop(bg, 0, 192, 120, 2), TreeTop(bg, 1, 192, 120, 2), TreeTop(bg, 2, 192, 120, 2),
            Trunk(bg), Mushroom(bg, 32, 56), Mushroom(bg, 5, 13)}); // 273..285
    // With count 13 this is the whole row of a copy of stone at 70 percent, as Dimmed takes it.
    AddRow(s, PartOfMaterialRow(Dimmed(stone, 70), bg, 260, 13));   // 286..298
    // The eighth tile, 306, is plain here and later gets the second potion.
    AddRow(s, {Flower(bg, 36, 15), Flower(bg, 13, 14), Flower(bg, 44, 42), Mushroom(bg, 6, 66),
               TallGrass(bg, 120, 46), Stars(bg, 9), Stars(bg, 10), Plain(bg), Bush(bg, 112, 4, 40),
               Vine(bg), Fence(bg, 114, 66), Lantern(bg), Trunk(bg)}); // 299..311

    Put(s, 144, BorderWall(192, 120, 144, 168, 94));
    Put(s, 175, Heart(bg));
    Put(s, 176, ExitDoor(bg, 114, 6, 66));
    Put(s, 202, Cherries(bg));          // 100
    Put(s, 203, Coin(bg, 115, 43, 68)); // 200
    Put(s, 201, Potion(bg, 34, 58));    // 500
    // This gives two tiles, 201 and 306, that show the same 500-point bottle.
    Put(s, 306, Potion(bg, 34, 58));    // 500, the same bottle
    Put(s, 204, Chest(bg));             // 1000
    Put(s, 205, Star(bg, 115, 44, 92)); // 5000
    // The forest sheet has 24 rows, 312 tiles in all.
    return s.tiles;
}

// ---- Tile set 2: the ice world -------------------------------------------------------------

static std::vector<Picture> IceTiles() {
    TileSheet s;
    const uint8_t bg = Hue(6, 22);
    // Set before any row is added, for the padding colour.
    s.background = bg;
    const Material ice{Ice, NoCap, 126, 78, 101, 100, 15};
    const Material rock{Stone, Snow, 200, 128, 152, 56, 80};
    const Material brick{Brick, NoCap, 176, 104, 9, 56, 80};
    const Material snow{Dirt, Snow, Grey(8), Grey(11), Grey(13), Grey(14), 15};
    const Material crystal{Crystal, NoCap, 126, 53, 52, 100, 15};
    const Material metal{Metal, NoCap, 176, 128, 152, 80, 15};
    const Material deepIce{Ice, NoCap, 104, 54, 78, 101, 100};
    const Material purpleIce{Crystal, NoCap, 178, 106, 58, 82, 15};
    const Material frozenWood{Planks, Snow, 186, 114, 138, 66, 90};

    AddMaterialRow(s, ice, 0);      // 0..12
    AddMaterialRow(s, rock, 20);    // 13..25
    AddMaterialRow(s, brick, 40);   // 26..38
    AddMaterialRow(s, snow, 60);    // 39..51
    AddMaterialRow(s, crystal, 80); // 52..64
    AddMaterialRow(s, metal, 100);  // 65..77
    AddRow(s, {BackWall(ice, bg, 1), BackWall(rock, bg, 2), BackWall(brick, bg, 3),
               BackWall(snow, bg, 4), BackWall(crystal, bg, 5), BackWall(metal, bg, 6),
               BarredWindow(bg, brick, 14), BarredWindow(bg, rock, 43), Stars(bg, 11),
               Stars(bg, 12), Stars(bg, 13), Plain(Hue(6, 0)), Plain(Hue(7, 22))}); // 78..90
    AddRow(s, {Icicles(bg), SnowPile(bg), PineTree(bg, 0), PineTree(bg, 1),
               CrystalCluster(bg, 53, 52, 100), CrystalCluster(bg, 106, 58, 82), Lantern(bg),
               Fence(bg, Grey(9), Grey(14)), Chain(bg), Crate(bg), Barrel(bg),
               Stalactite(bg, ice, 0), Stalactite(bg, ice, 1)}); // 91..103
    AddRow(s, {Ladder(bg, 78, 100), Rope(bg), Bridge(bg, 126, 78, 100), ArrowSign(bg, 0),
               ArrowSign(bg, 1), ArrowSign(bg, 2), ArrowSign(bg, 3), Spring(bg),
               BonusBlock(bg, 104, 32, 56), Pipe(bg, 0, 126, 78, 100), Pipe(bg, 1, 126, 78, 100),
               Pipe(bg, 2, 126, 78, 100), Pipe(bg, 3, 126, 78, 100)}); // 104..116
    AddRow(s, {Spikes(bg, 0, 78, 100, 15), Spikes(bg, 1, 78, 100, 15), Spikes(bg, 2, 78, 100, 15),
               Spikes(bg, 3, 78, 100, 15), Liquid(bg, 1, 104, 1, 54), Liquid(bg, 0, 104, 1, 54),
               Liquid(bg, 1, 126, 54, 100), Liquid(bg, 0, 126, 54, 100), Conveyor(bg, 0),
               Conveyor(bg, 1), Pipe(bg, 4, 126, 78, 100), Torch(bg), Skull(bg)}); // 117..129
    // The deep ice rows end at tile 142, so the next row starts at the empty background tile 143.
    AddMaterialRow(s, deepIce, 120);                                               // 130..142

    // Rows 11 to 16: the empty background in column 0, then the eight kinds of counted
    // things, each on six backgrounds (plain, snowy ground, in an ice wall, starry, before
    // rock, and plain with a glint), and scenery in columns 9 to 12.
    const Picture backs[6] = {
        Plain(bg),    Plain(bg), BackWall(ice, bg, 20), Stars(bg, 21), BackWall(rock, bg, 22),
        Stars(bg, 23)};
    // Snowy ground: a light band across the lower part of the tile, with colour 15 along its top
    // row.
    Picture snowy = Plain(bg);
    FillRect(snowy, 0, 13, 16, 3, Grey(14));
    FillRect(snowy, 0, 13, 16, 1, 15);
    const Picture scenery[6] = {SnowPile(bg),    Icicles(bg),  PineTree(bg, 0),
                                PineTree(bg, 1), SnowPile(bg), Icicles(bg)};
    // Row j starts at tile 143 + 13 * j. So the snowflake on plain background is 144, and kind 7
    // on the sixth background is 143 + 65 + 8 = 216.
    for (int j = 0; j < 6; j++) {
        // Row 1 uses the snowy ground picture rather than backs[1].
        Picture back = j == 1 ? snowy : backs[j];
        const Picture kinds[8] = {
            Snowflake(bg, 100, 15),             // kind 0: 100 points
            Gem(bg, 13, 53, 100, 15),           // kind 1: 500 points, a diamond
            Pearl(bg),                          // kind 2: 200 points
            Chalice(bg, Grey(7), Grey(11), 15), // kind 3: 1000 points, a silver goblet
            Crown(bg, 115, 44, 92, 32),         // kind 4: 5000 points, the ice king's crown
            Heart(bg),                          // kind 5
            Key(bg, 115, 44, 92),               // kind 6
            ExitDoor(bg, 152, 114, 6)};         // kind 7
        // Column 0 is plain for j = 0, which gives the empty background tile 143. The other five
        // rows show a deep ice wall, with seeds 31..35.
        std::vector<Picture> row{j == 0 ? Plain(bg) : BackWall(deepIce, bg, uint32_t(30 + j))};
        // Each kind keeps its column, 1 to 8, in all six rows, so the kind and the background can
        // be read from the tile's column and row.
        for (const Picture& k : kinds)
            row.push_back(OnBackground(k, bg, back));
        // Column 9 is scenery drawn on its own background, without OnBackground.
        row.push_back(scenery[j]);
        // Crystals and a fence on the same six backgrounds, so that no place of the sheet
        // is left as bare background.
        row.push_back(OnBackground(CrystalCluster(bg, 53, 52, 100), bg, back));
        row.push_back(OnBackground(CrystalCluster(bg, 106, 58, 82), bg, back));
        row.push_back(OnBackground(Fence(bg, Grey(9), Grey(14)), bg, back));
        // Each row has exactly 13 tiles: 1 + 8 + 1 + 3. The six rows cover 143..220.
        AddRow(s, row);
    }
    AddMaterialRow(s, purpleIce, 140);                     // 221..233
    // Count 13 adds the frozen wood row whole, as tiles 234..246.
    AddRow(s, PartOfMaterialRow(frozenWood, bg, 160, 13)); // 234..246
    // The last row, 247..259, mixes scenery on another background colour, back walls of the three
    // later materials, and plain colours.
    AddRow(s, {Lantern(bg), Chain(bg), Icicles(Hue(6, 0)), SnowPile(Hue(6, 0)),
               PineTree(Hue(6, 0), 0), PineTree(Hue(6, 0), 1), Stars(Hue(6, 0), 24),
               BackWall(deepIce, bg, 25), BackWall(purpleIce, bg, 26), BackWall(frozenWood, bg, 27),
               Plain(15), Plain(Grey(13)), Plain(101)});

    // Here tile 144 holds the snowflake, so the border wall goes to 245. That is column 11 of the
    // frozen wood row, and it overwrites the material tile there.
    Put(s, 245, BorderWall(126, 54, 78, 101, 15));
    // The ice sheet has 20 rows, 260 tiles in all.
    return s.tiles;
}

// Any set other than 0 or 1, negative numbers included, gives the ice world.
std::vector<Picture> MakeTiles(int set) {
    if (set == 0) return CaveTiles();
    if (set == 1) return ForestTiles();
    return IceTiles();
}
