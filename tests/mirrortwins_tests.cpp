// The mirrored twins the names text pairs: how their lines read, and that each pair's pictures
// in the built data file are mirror images of each other, or as near as the pair says.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "level/level.h"
#include "level/tileclasses.h"
#include "platform/dos_host.h"
#include "screen/datafile.h"
#include "screen/images.h"
#include "shipped_names.h"

namespace {

TEST(MirrorTwins, LinesReadPerSetAndBadLinesAreSkipped) {
    const TileClasses c = ParseTileClasses("mirror 0 2 3\n"
                                           "flip 0 2 7 near\n"
                                           "spritemirror 0 6 7 alike\n"
                                           "spriteflip 0 8 9\n"
                                           "mirror 1 4 5\n"       // another set
                                           "mirror 0 10 11 odd\n" // no such likeness
                                           "mirror 0 12\n"        // one tile
                                           "spritemirror 0 1 300\n",
                                           0);
    struct Case {
        int16_t value;
        int sprites, topBottom;
        int16_t twin;
    } cases[] = {
        {2, 0, 0, 3}, {3, 0, 0, 2},   {2, 0, 1, 7},   {7, 0, 1, 2}, {7, 0, 0, 7},
        {6, 1, 0, 7}, {7, 1, 0, 6},   {6, 0, 0, 6},   {9, 1, 1, 8}, {8, 1, 0, 8},
        {4, 0, 0, 4}, {10, 0, 0, 10}, {12, 0, 0, 12}, {1, 1, 0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.value << " " << k.sprites << " " << k.topBottom);
        EXPECT_EQ(c.Twin(k.value, k.sprites, k.topBottom), k.twin);
    }
    ASSERT_EQ(c.twins.size(), 4u);
    EXPECT_EQ(c.twins[1].likeness, 1);
    EXPECT_EQ(c.twins[2].likeness, 2);
}

// A picture as pixels, row by row.
struct TwinPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

TwinPicture PictureOf(int16_t value, int sprites) {
    TwinPicture p;
    const uint8_t* record = nullptr;
    size_t size = 0;
    if (sprites == 1) {
        const std::vector<uint8_t>* image = SpritePicture(value);
        if (image == nullptr) return p;
        record = image->data();
        size = image->size();
    } else {
        if (value < 0 || value >= Pictures.TileCount) return p;
        record = Pictures.TileImages[value];
        size = DatTileRecordSize;
    }
    if (size < 2 || size_t(record[0]) * record[1] + 2 > size) return p;
    p.width = record[0];
    p.height = record[1];
    p.pixels.assign(record + 2, record + 2 + size_t(p.width) * p.height);
    return p;
}

TwinPicture Mirrored(const TwinPicture& p, int topBottom) {
    TwinPicture m = p;
    for (int y = 0; y < p.height; y++)
        for (int x = 0; x < p.width; x++) {
            const int fromX = topBottom ? x : p.width - 1 - x;
            const int fromY = topBottom ? p.height - 1 - y : y;
            m.pixels[size_t(y) * p.width + x] = p.pixels[size_t(fromY) * p.width + fromX];
        }
    return m;
}

// The share of pixels two pictures of one size have alike.
double Alike(const TwinPicture& a, const TwinPicture& b) {
    size_t same = 0;
    for (size_t i = 0; i < a.pixels.size(); i++)
        same += a.pixels[i] == b.pixels[i] ? 1 : 0;
    return a.pixels.empty() ? 0.0 : double(same) / double(a.pixels.size());
}

// How many pixels of line `line` (a column for topBottom 0, a row for 1) two pictures share.
int LineAlike(const TwinPicture& a, const TwinPicture& b, int topBottom, int line) {
    const int length = topBottom ? a.width : a.height;
    int same = 0;
    for (int i = 0; i < length; i++) {
        const size_t at = topBottom ? size_t(line) * a.width + i : size_t(i) * a.width + line;
        same += a.pixels[at] == b.pixels[at] ? 1 : 0;
    }
    return same;
}

// Each pair of each set, in the pictures the editor loads from the built data file: both
// have a picture of one size; an exact pair is one picture mirrored; a near pair comes closer
// to its twin mirrored than as it is, and most of it matches (an edge piece mirrored onto the
// wrong side matches less than that); an alike pair is one picture twice. No value has two
// twins one way.
TEST(MirrorTwins, EachPairsPicturesAreMirrorImages) {
    DosHostInit();
    const std::string dat = DATA_FILE;
    DataFile.DataFileDirectory = HostToDosPath(dat.substr(0, dat.rfind('/'))) + "\\";
    const std::string text = ShippedNamesText();
    ResetPalette();
    for (int set = 0; set < 3; set++) {
        TheLevel.TilesetIndex = static_cast<int16_t>(set);
        LoadTileImages();
        LoadSpriteImages();
        const TileClasses classes = ParseTileClasses(text, set);
        EXPECT_GT(classes.twins.size(), 10u) << "set " << set;
        std::set<std::pair<int, int>> seen;
        for (const MirrorTwin& twin : classes.twins) {
            SCOPED_TRACE(testing::Message()
                         << "set " << set << (twin.sprites ? " sprites " : " tiles ") << twin.first
                         << " and " << twin.second
                         << (twin.topBottom ? " top to bottom" : " left to right"));
            const int kind = twin.sprites * 2 + twin.topBottom;
            EXPECT_TRUE(seen.insert({kind, twin.first}).second) << "a second twin";
            EXPECT_TRUE(seen.insert({kind, twin.second}).second) << "a second twin";
            const TwinPicture a = PictureOf(twin.first, twin.sprites);
            const TwinPicture b = PictureOf(twin.second, twin.sprites);
            ASSERT_FALSE(a.pixels.empty());
            ASSERT_EQ(a.width, b.width);
            ASSERT_EQ(a.height, b.height);
            const TwinPicture m = Mirrored(a, twin.topBottom);
            if (twin.likeness == 0) {
                EXPECT_EQ(m.pixels, b.pixels);
            } else if (twin.likeness == 1) {
                const int last = twin.topBottom ? a.height - 1 : a.width - 1;
                const int mirroredEdges =
                    LineAlike(m, b, twin.topBottom, 0) + LineAlike(m, b, twin.topBottom, last);
                const int unmirroredEdges =
                    LineAlike(a, b, twin.topBottom, 0) + LineAlike(a, b, twin.topBottom, last);
                const int length = twin.topBottom ? a.width : a.height;
                EXPECT_GE(std::max(LineAlike(m, b, twin.topBottom, 0),
                                   LineAlike(m, b, twin.topBottom, last)) *
                              8,
                          length * 7)
                    << "no outer line is alike mirrored";
                EXPECT_GE(mirroredEdges, unmirroredEdges);
            } else {
                EXPECT_NE(a.pixels, b.pixels);
                EXPECT_GE(Alike(a, b), 0.95);
            }
        }
    }
}

} // namespace
