// The menu's title, an inline variable of the ui folder.
#pragma once

inline const char* MenuTitle = "MAIN MENU";
