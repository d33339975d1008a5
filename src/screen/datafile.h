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

// QuitProgram's exit screen: the last 3680 bytes of the data file (or of the built-in copy
// when the file is missing), into `out3680`. Bytes the file does not have read as zeros.
// Returns 1 when all 3680 bytes came from the file, else 0.
int ReadExitScreen(uint8_t* out3680);

// The path of the data file: ProgramDir followed by "quoredit.dat".
std::string DataFilePath();

// The copy of quoredit.dat built into the programs, used when the file is missing.
extern const uint8_t EmbeddedDataFile[];
extern const uint32_t EmbeddedDataFileSize;
