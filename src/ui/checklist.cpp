// The list of what the level check finds, shown from the editor's F9 and the main menu. It
// moves the cursor and the view itself, as the overview does, so that it needs nothing of the
// editor and the menu can show it too.
#include "ui/checklist.h"

#include <algorithm>
#include <string>

#include "level/editstate.h"
#include "level/level.h"
#include "level/levelcheck.h"
#include "screen/text.h"
#include "screen/tilenames.h"
#include "ui/keys.h"
#include "ui/widgets.h"

namespace {

constexpr int16_t ListLeft = 1, ListTop = 3, ListRows = 16, ListWidth = 38;

// One finding as a line of the list, cut to the list's width: "E 12,34 no exit".
std::string FindingLine(const CheckFinding& f) {
    const char mark = f.severity == CheckSeverity::Error     ? 'E'
                      : f.severity == CheckSeverity::Warning ? 'W'
                                                             : 'N';
    std::string line =
        std::string(1, mark) + " " + std::to_string(f.x) + "," + std::to_string(f.y) + " " + f.text;
    line.resize(ListWidth - 2, ' ');
    return line;
}

void DrawList(const CheckResult& result, size_t first, size_t selected) {
    DrawFrame(ListLeft - 1, ListTop - 2, ListWidth + 2, ListRows + 4);
    std::string head =
        std::to_string(result.errors) + " errors, " + std::to_string(result.warnings) + " warnings";
    head.resize(ListWidth, ' ');
    DrawText(head, ListLeft, ListTop - 1);
    for (int16_t r = 0; r < ListRows; r++) {
        const size_t i = first + static_cast<size_t>(r);
        std::string line(ListWidth, ' ');
        if (i < result.findings.size())
            line = std::string(i == selected ? ">" : " ") + " " + FindingLine(result.findings[i]);
        DrawText(line, ListLeft, static_cast<int16_t>(ListTop + r));
    }
    std::string foot = "Enter: go there  Esc: back";
    foot.resize(ListWidth, ' ');
    DrawText(foot, ListLeft, ListTop + ListRows);
}

// The cursor on level cell (col, row), the view centred on it as far as the level allows.
void GoToCell(int col, int row) {
    col = std::clamp(col, 0, std::max(TheLevel.LevelWidth - 1, 0));
    row = std::clamp(row, 0, std::max(TheLevel.LevelHeight - 1, 0));
    const int left =
        std::clamp(col - ViewColumns() / 2, 0, std::max(TheLevel.LevelWidth - ViewColumns(), 0));
    const int top =
        std::clamp(row - ViewRows() / 2, 0, std::max(TheLevel.LevelHeight - ViewRows(), 0));
    Edit.ViewLeft = static_cast<int16_t>(left);
    Edit.ViewTop = static_cast<int16_t>(top);
    Edit.CursorCol = static_cast<int16_t>(col - left);
    Edit.CursorRow = static_cast<int16_t>(row - top);
}

} // namespace

int ShowLevelCheck() {
    CheckOptions options;
    options.rawSprites = TheLevel.RawSpriteMode != 0;
    const CheckResult result = CheckLevel(TheLevel, CurrentTileClasses(), options);
    if (result.findings.empty()) {
        ShowMessage("No problems found");
        return 0;
    }
    const std::string saved = ScreenText;
    size_t selected = 0, first = 0;
    int moved = 0;
    for (;;) {
        if (selected < first) first = selected;
        if (selected >= first + ListRows) first = selected - ListRows + 1;
        DrawList(result, first, selected);
        // A request to leave makes every poll answer Esc, so the list always leaves on it.
        const std::string key = WaitForKey();
        if (key == KeyEsc) break;
        if (key == KeyUp && selected > 0) selected--;
        if (key == KeyDown && selected + 1 < result.findings.size()) selected++;
        if (key == KeyEnter) {
            const CheckFinding& f = result.findings[selected];
            GoToCell(f.x + LevelBorder, f.y + LevelBorder);
            moved = 1;
            break;
        }
    }
    RestoreScreen(saved);
    return moved;
}
