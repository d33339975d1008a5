// The names the built data file gives: every tile and sprite that has a picture has a name, and
// no two of one tile set share one, so that the pickers tell apart the pieces of a material.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "level/level.h"
#include "platform/dos_host.h"
#include "screen/datafile.h"
#include "screen/images.h"
#include "screen/tilenames.h"

namespace {

TEST(PieceNames, EveryPictureHasANameOfItsOwnInItsSet) {
    DosHostInit();
    const std::string dat = DATA_FILE;
    DataFile.DataFileDirectory = HostToDosPath(dat.substr(0, dat.rfind('/'))) + "\\";
    LoadNames();
    for (int set = 0; set < 3; set++) {
        SCOPED_TRACE("set " + std::to_string(set));
        TheLevel.TilesetIndex = static_cast<int16_t>(set);
        LoadTileImages();
        LoadSpriteImages();
        ASSERT_GT(Pictures.TileCount, 200);
        std::map<std::string, int> tiles;
        for (int t = 0; t < Pictures.TileCount; t++) {
            if (!Pictures.TileSlotFilled[t]) continue;
            const std::string name = TileName(static_cast<int16_t>(t));
            EXPECT_FALSE(name.empty()) << "tile " << t << " has no name";
            const auto [at, added] = tiles.emplace(name, t);
            EXPECT_TRUE(added) << "tiles " << at->second << " and " << t << " are both " << name;
        }
        ASSERT_GT(Pictures.SpriteCount, 5);
        std::map<std::string, int> sprites;
        for (int value = 1; value <= Pictures.SpriteCount + 1; value++) {
            // The player's start, sprite 255, has the picture after the others.
            const int16_t sprite = static_cast<int16_t>(value > Pictures.SpriteCount ? 255 : value);
            const std::string name = SpriteName(sprite);
            EXPECT_FALSE(name.empty()) << "sprite " << sprite << " has no name";
            const auto [at, added] = sprites.emplace(name, sprite);
            EXPECT_TRUE(added) << "sprites " << at->second << " and " << sprite << " are both "
                               << name;
        }
    }
    // The pieces of a material say which piece they are.
    TheLevel.TilesetIndex = 0;
    EXPECT_EQ(TileName(13), "red brick, inside");
    EXPECT_EQ(TileName(14), "red brick, top edge");
    EXPECT_EQ(TileName(23), "red brick, cracked");
    EXPECT_EQ(TileName(25), "red brick, ledge");
    ResetNames();
}

} // namespace
