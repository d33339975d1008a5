// Checks that the pieces link together and the level model starts as documented.
#include <gtest/gtest.h>

#include "level/level.h"

TEST(Smoke, LevelStartsAtDefaultSize) {
    EXPECT_EQ(LevelWidth, 20);
    EXPECT_EQ(LevelHeight, 13);
    EXPECT_EQ(LevelSaved, 1);
}
