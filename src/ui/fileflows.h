// Opening and saving levels, and the question before an unsaved new level is replaced.
#pragma once

#include <cstdint>
#include <string>

std::string LevelExtension(); // "zt1", "zt2" or "zt3"
int16_t AskSaveChanges();
int16_t OpenLevel();
int16_t SaveLevel(std::string name);
