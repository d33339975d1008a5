// The level statistics screen: point items, score, special tiles and sprites per tile set.
#pragma once

void ShowLevelStatistics();
