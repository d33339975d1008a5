// The exit screen on a terminal: code page 437 to UTF-8, attributes to ANSI colours, and the
// lines written for a terminal and for plain output.
#include <gtest/gtest.h>

#include <vector>

#include "platform/textscreen.h"

namespace {

TEST(TextScreen, Cp437CharactersBecomeTheirUtf8Pictures) {
    const struct {
        int code;
        const char* utf8;
    } cases[] = {
        {0, " "},        {1, "\u263A"},   {3, "\u2665"},   {9, "\u25CB"},   {13, "\u266A"},
        {16, "\u25BA"},  {24, "\u2191"},  {27, "\u2190"},  {31, "\u25BC"},  {32, " "},
        {65, "A"},       {126, "~"},      {127, "\u2302"}, {128, "\u00C7"}, {176, "\u2591"},
        {196, "\u2500"}, {201, "\u2554"}, {219, "\u2588"}, {225, "\u00DF"}, {254, "\u25A0"},
        {255, "\u00A0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cp437ToUtf8(static_cast<uint8_t>(c.code)), c.utf8) << c.code;
}

TEST(TextScreen, AttributesBecomeAnsiColours) {
    const struct {
        int attribute;
        const char* ansi;
    } cases[] = {
        {0x07, "\x1b[0;37;40m"},   // light grey on black
        {0x1E, "\x1b[0;93;44m"},   // yellow (bright brown) on blue
        {0x4F, "\x1b[0;97;41m"},   // bright white on red
        {0x31, "\x1b[0;34;46m"},   // blue on cyan
        {0x8C, "\x1b[0;91;40;5m"}, // blinking bright red
        {0x60, "\x1b[0;30;43m"},   // black on brown
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnsiAttribute(static_cast<uint8_t>(c.attribute)), c.ansi) << c.attribute;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t pos = 0, end;
    while ((end = text.find('\n', pos)) != std::string::npos) {
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    EXPECT_EQ(pos, text.size()) << "text after the last newline";
    return lines;
}

// An exit screen of 23 rows: row r is filled with 'a' + r, with a frame corner in row 0.
std::vector<uint8_t> ExitScreen() {
    std::vector<uint8_t> cells(3680);
    for (int cell = 0; cell < 1840; ++cell) {
        cells[2 * cell] = static_cast<uint8_t>('a' + cell / 80);
        cells[2 * cell + 1] = 0x1F;
    }
    cells[0] = 201;
    return cells;
}

TEST(TextScreen, PlainOutputIsTwentyThreeLinesOfEightyCharacters) {
    std::vector<uint8_t> cells = ExitScreen();
    std::vector<std::string> lines = Lines(FormatTextScreen(cells.data(), 1840, 24, 1, false));
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[0], "\u2554" + std::string(79, 'a'));
    for (int row = 1; row < 23; ++row)
        EXPECT_EQ(lines[row], std::string(80, static_cast<char>('a' + row))) << row;
}

TEST(TextScreen, MissingExitScreenLeavesBlankLinesAboveTheCursor) {
    std::vector<std::string> lines = Lines(FormatTextScreen(nullptr, 0, 24, 1, false));
    ASSERT_EQ(lines.size(), 23u);
    for (const std::string& line : lines)
        EXPECT_EQ(line, std::string(80, ' '));
}

TEST(TextScreen, TerminalOutputClearsFirstAndColoursEveryRow) {
    std::vector<uint8_t> cells = ExitScreen();
    cells[2 * 85 + 1] = 0x4E; // one cell of row 1 in yellow on red
    std::string text = FormatTextScreen(cells.data(), 1840, 24, 1, true);
    EXPECT_EQ(text.rfind("\x1b[0m\x1b[H\x1b[2J", 0), 0u) << "screen not cleared first";
    std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 23u);
    // Each row selects its colours itself and resets them before the newline; the prompt then
    // lands at the start of row 24 without any further cursor movement.
    EXPECT_EQ(lines[1], "\x1b[0;97;44m" + std::string(5, 'b') + "\x1b[0;93;41mb\x1b[0;97;44m" +
                            std::string(74, 'b') + "\x1b[0m");
    EXPECT_EQ(lines[22], "\x1b[0;97;44m" + std::string(80, 'w') + "\x1b[0m");
}

TEST(TextScreen, TerminalCursorIsPlacedWhenNotBelowTheLines) {
    std::vector<uint8_t> cells = ExitScreen();
    std::string text = FormatTextScreen(cells.data(), 1840, 10, 5, true);
    EXPECT_EQ(text.substr(text.size() - 7), "\x1b[10;5H");
}

} // namespace
