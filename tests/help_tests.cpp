// The help pages' text: every page fits the panel, so that no line runs into the frame and no
// page loses its last lines.
#include <gtest/gtest.h>

#include "ui/help.h"

TEST(HelpPages, EveryPageFitsThePanel) {
    ASSERT_EQ(HelpPageCount(), 11);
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

// A key's text starts in the tenth column, or two blanks after longer keys, and wraps at blanks
// to the panel's width with its further lines in the tenth column; keys too long to leave room
// for the first word stand alone on their line.
TEST(HelpPages, KeyLinesWrapUnderTheirText) {
    const struct {
        const char* keys;
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"j", "go to a typed x,y", {" j       go to a typed x,y"}},
        {"Ctrl+N", "next", {" Ctrl+N  next"}},
        {"Ctrl+A, Ctrl+S",
         "take the cell's sprite as the current one",
         {" Ctrl+A, Ctrl+S  take the cell's", "         sprite as the current one"}},
        {"e",
         "replace every tile like the cell's by the current tile",
         {" e       replace every tile like the", "         cell's by the current tile"}},
        {"Ctrl+PgUp, Ctrl+PgDn, Ctrl+Home",
         "previous",
         {" Ctrl+PgUp, Ctrl+PgDn, Ctrl+Home", "         previous"}},
        {"b", "two  blanks", {" b       two blanks"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HelpKeyLines(c.keys, c.text), c.lines);
    }
}
