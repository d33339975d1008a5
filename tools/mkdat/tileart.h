// Painters of single 16 x 16 tiles, shared by the three tile sets, which differ in their
// materials and colours.
#pragma once

#include "picture.h"

enum Pattern { Brick, Stone, Dirt, Metal, Planks, Ice, Leaves, Crystal, Bark };
enum Cap { NoCap, Grass, Snow, Moss };

// A building material: its texture and five colours from darkest to brightest.
struct Material {
    Pattern pattern;
    Cap cap;
    uint8_t outline, shade, base, light, highlight;
};

// Exposed sides of a block, drawn with an edge; the rest continues into the next block.
enum Sides { Top = 1, Bottom = 2, Left = 4, Right = 8 };

Picture Texture(const Material& m, uint32_t seed);
Picture Block(const Material& m, int sides, uint8_t background, uint32_t seed);
// Ready-made rows of 13 tiles for one material: solid, the edges and corners, a single
// block, a cracked block, a half block, a thin ledge.
void MaterialRow(Picture* row13, const Material& m, uint8_t background, uint32_t seed);
// The material as a dim wall behind the play area.
Picture BackWall(const Material& m, uint8_t background, uint32_t seed);
Material Dimmed(const Material& m, int percent);

// Collectables and marked things, each on a plain background.
Picture Gem(uint8_t background, int size, uint8_t dark, uint8_t base, uint8_t light);
Picture Chalice(uint8_t background, uint8_t dark, uint8_t base, uint8_t light);
Picture Crown(uint8_t background, uint8_t dark, uint8_t base, uint8_t light, uint8_t jewel);
Picture Coin(uint8_t background, uint8_t dark, uint8_t base, uint8_t light);
Picture Cherries(uint8_t background);
Picture Potion(uint8_t background, uint8_t liquid, uint8_t liquidLight);
Picture Chest(uint8_t background);
Picture Star(uint8_t background, uint8_t dark, uint8_t base, uint8_t light);
Picture Snowflake(uint8_t background, uint8_t base, uint8_t light);
Picture Pearl(uint8_t background);
Picture Heart(uint8_t background);
Picture Key(uint8_t background, uint8_t dark, uint8_t base, uint8_t light);
Picture ExitDoor(uint8_t background, uint8_t frame, uint8_t wood, uint8_t woodLight);
Picture LockedDoor(uint8_t background, uint8_t dark, uint8_t base, uint8_t light);
Picture Lever(uint8_t background, uint8_t knob, int on);
Picture Teleporter(uint8_t background, uint8_t dark, uint8_t base, uint8_t light);

// Scenery.
Picture Torch(uint8_t background);
Picture Chain(uint8_t background);
Picture Stalactite(uint8_t background, const Material& rock, int up);
Picture Mushroom(uint8_t background, uint8_t cap, uint8_t capLight);
Picture Bones(uint8_t background);
Picture Skull(uint8_t background);
Picture BarredWindow(uint8_t background, const Material& wall, uint8_t glow);
Picture Pipe(uint8_t background, int shape, uint8_t dark, uint8_t base, uint8_t light);
Picture Crate(uint8_t background);
Picture Barrel(uint8_t background);
Picture Ladder(uint8_t background, uint8_t dark, uint8_t base);
Picture Rope(uint8_t background);
Picture Bridge(uint8_t background, uint8_t dark, uint8_t base, uint8_t light);
Picture Spikes(uint8_t background, int direction, uint8_t dark, uint8_t base, uint8_t light);
Picture Liquid(uint8_t background, int surface, uint8_t dark, uint8_t base, uint8_t light);
Picture Conveyor(uint8_t background, int direction);
Picture Spring(uint8_t background);
Picture ArrowSign(uint8_t background, int direction);
Picture BonusBlock(uint8_t background, uint8_t dark, uint8_t base, uint8_t light);
Picture Flower(uint8_t background, uint8_t petal, uint8_t centre);
Picture Bush(uint8_t background, uint8_t dark, uint8_t base, uint8_t light);
Picture TallGrass(uint8_t background, uint8_t dark, uint8_t base);
Picture Fence(uint8_t background, uint8_t dark, uint8_t base);
Picture TreeTop(uint8_t background, int part, uint8_t dark, uint8_t base, uint8_t light);
Picture Trunk(uint8_t background);
Picture Vine(uint8_t background);
Picture Lantern(uint8_t background);
Picture Icicles(uint8_t background);
Picture SnowPile(uint8_t background);
Picture PineTree(uint8_t background, int part);
Picture CrystalCluster(uint8_t background, uint8_t dark, uint8_t base, uint8_t light);
Picture Stars(uint8_t background, uint32_t seed);
Picture Plain(uint8_t colour);
