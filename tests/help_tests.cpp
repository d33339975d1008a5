// The help pages' text: every page fits the panel, so that no line runs into the frame and no
// page loses its last lines.
#include <gtest/gtest.h>

#include "ui/help.h"

TEST(HelpPages, EveryPageFitsThePanel) {
    ASSERT_EQ(HelpPageCount(), 9);
    for (int page = 0; page < HelpPageCount(); page++) {
        SCOPED_TRACE(page);
        const std::vector<std::string> lines = HelpPage(page);
        EXPECT_FALSE(lines.empty());
        EXPECT_LE(lines.size(), HelpRows);
        for (const std::string& line : lines)
            EXPECT_LE(line.size(), HelpWidth) << line;
    }
    EXPECT_TRUE(HelpPage(HelpPageCount()).empty());
}
