// The parts of mkdat: readers of the text sources in data/ and painters of the pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "picture.h"

// Reads the font (128 glyphs as #/. grids). Returns "" or what is wrong, with the line.
std::string LoadFont(const std::string& path, std::vector<std::vector<uint8_t>>& glyphs);
// Reads the exit screen: the characters (UTF-8 text, 23 lines of up to 80 characters) and
// the colour map (keys, then 23 lines of 80 key characters). Returns "" or what is wrong.
std::string LoadExitScreen(const std::string& textPath, const std::string& coloursPath,
                           std::vector<uint8_t>& cells);

// Paints the tiles (16 x 16 each) and the sprites of tile set `set`.
std::vector<Picture> MakeTiles(int set);
std::vector<Picture> MakeSprites(int set);
// The picture of sprite value 255 (the player's start) and the main menu's backdrop picture.
Picture MakeSprite255();
Picture MakeMenuPicture();

// The ImageRecord of a picture: width, height, pixels.
std::vector<uint8_t> ToRecord(const Picture& p);
