// Loading the font, tiles, sprites and shared pictures from "quoredit.dat".
#pragma once

#include <cstdint>
#include <string>

extern int16_t TilesetIndex; // 0, 1 or 2

void LoadGlyphs();
void LoadTileImages();
void LoadSpriteImages();
void LoadTileset();
void ShowWaitBox(const std::string& text);

// Set by every load of pictures: the data file is there but so damaged that the font or the
// current tile set cannot be used, and the built-in copy stands in for it (stderr says why,
// once). ReadExitScreen then reads the built-in copy too.
extern bool DataFileUnusable;

// QuitProgram's exit screen: the last 3680 bytes of the data file (or of the built-in copy
// when the file is missing or unusable), into `out3680`. Bytes the file does not have read as
// zeros. Returns 1 when all 3680 bytes came from the file, else 0.
int ReadExitScreen(uint8_t* out3680);

// The path of the data file: ProgramDir followed by "quoredit.dat".
std::string DataFilePath();

// The copy of quoredit.dat built into the programs, used when the file is missing.
extern const uint8_t EmbeddedDataFile[];
extern const uint32_t EmbeddedDataFileSize;
