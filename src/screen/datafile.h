// Loading the font, tiles, sprites and shared pictures from "quoredit.dat".
#pragma once

#include <cstdint>
#include <string>

#include "level/level.h" // TilesetIndex, the set whose pictures are loaded

void LoadGlyphs();
void LoadTileImages();
void LoadSpriteImages();
// The names of tiles and sprites (screen/tilenames.h) from the data file, or none when it has
// none; read from the same file as the pictures.
void LoadNames();

// Where the data file is read from and what became of it.
struct DataFileState {
    // The directory the data file is read from (drive, path and a closing backslash);
    // start-up sets it to the directory the program was started in.
    std::string DataFileDirectory;
    // The DOS path of the data file an installation put beside the program ("" when none),
    // read when the start-up directory has no data file, before the built-in copy is used.
    std::string InstalledDataFilePath;
    // The data file the pictures were last loaded from: its DOS path, or "" for the built-in
    // copy. The About box shows it.
    std::string DataFileInUse;
    // Set by every load of pictures: the data file is there but so damaged that the font or
    // the current tile set cannot be used, and the built-in copy stands in for it (stderr says
    // why, once). ReadExitScreen then reads the built-in copy too.
    bool DataFileUnusable = false;
    // The diagnostics already given, each given once.
    bool ToldEmbedded = false, ToldUnusable = false, ToldDamaged = false;
};
extern DataFileState DataFile;

// QuitProgram's exit screen: the last 3680 bytes of the data file (or of the built-in copy
// when the file is missing or unusable), into `out3680`. Bytes the file does not have read as
// zeros. Returns 1 when all 3680 bytes came from the file, else 0.
int ReadExitScreen(uint8_t* out3680);

// Forgets everything of the data file (its directories, whether it was unusable, which
// diagnostics were already given), as at start-up.
void ResetDataFile();

// The path of the data file: DataFileDirectory followed by "quoredit.dat".
std::string DataFilePath();

// The copy of quoredit.dat built into the programs, used when the file is missing.
extern const uint8_t EmbeddedDataFile[];
extern const uint32_t EmbeddedDataFileSize;
