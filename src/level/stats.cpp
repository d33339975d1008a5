// The level statistics screen.
#include "level/stats.h"

void ShowLevelStatistics() {}
