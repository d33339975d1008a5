// Data files of any content: the font, tile, sprite and shared-picture loaders and the exit
// screen reader must stay inside their tables, and whatever they loaded must draw safely.
#include <cstdint>

#include "fuzz_dir.h"
#include "screen/datafile.h"
#include "screen/images.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "ui/tileset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteFuzzFile("quoredit.dat", data, size);
    DataFile.DataFileDirectory = "D:\\";
    LoadGlyphs();
    for (int16_t set = 0; set < 3; set++) {
        TheLevel.TilesetIndex = set;
        LoadTileset();
        // Draw what came in, at the screen's edges too, where clipping has to hold.
        for (int32_t t = 0; t < Pictures.TileCount; t += 37)
            DrawTile(static_cast<int16_t>(t % 330 - 8), static_cast<int16_t>(t % 210 - 8),
                     static_cast<int16_t>(t));
        for (int32_t s = 0; s < Pictures.SpriteCount; s++) {
            DrawImage(static_cast<int16_t>(s * 19 - 10), 150, Pictures.SpriteImages[s], 0);
            DrawImage(300, static_cast<int16_t>(s * 11 - 10), Pictures.SpriteImages[s], -1);
        }
        DrawImage(-3, -3, Pictures.Sprite255Image, 0);
        DrawImage(1, 0, Pictures.MenuPicture, -1);
        DrawText("Quor 0123 _", 30, 24);
    }
    static uint8_t exitScreen[3680];
    ReadExitScreen(exitScreen);
    return 0;
}
