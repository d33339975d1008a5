// The New Level command: asks for the interior size of the new level in a small dialog with
// two three-character number fields, then builds the empty level and resets the editing state.
#include "ui/newlevel.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "level/editstate.h"
#include "level/history.h"
#include "level/level.h"
#include "screen/glyphs.h"
#include "screen/text.h"
#include "ui/fileflows.h"
#include "ui/keys.h"
#include "ui/recovery.h"
#include "ui/widgets.h"

constexpr int16_t FieldLength = 3;
constexpr int16_t FieldCol = 22;
constexpr int16_t RangeCol = 27; // just right of the field's closing bracket
constexpr double ArrowMaximum = 180;
constexpr int16_t BorderCells = 4; // two border cells on each side

double FieldValue(const std::string& text) {
    // Find the longest prefix that has the form of a decimal number and let strtod convert
    // exactly that prefix, so nothing else it would accept (hexadecimal, "inf") slips in.
    size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ')
        i++;
    size_t start = i;
    if (i < n && (text[i] == '+' || text[i] == '-')) i++;
    size_t digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i])))
        i++, digits++;
    if (i < n && text[i] == '.') {
        i++;
        while (i < n && std::isdigit(static_cast<unsigned char>(text[i])))
            i++, digits++;
    }
    if (digits == 0) return 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) j++;
        if (j < n && std::isdigit(static_cast<unsigned char>(text[j]))) {
            while (j < n && std::isdigit(static_cast<unsigned char>(text[j])))
                j++;
            i = j;
        }
    }
    double value = std::strtod(text.substr(start, i - start).c_str(), nullptr);
    // The default rounding mode rounds to nearest with ties to even.
    return std::nearbyint(value);
}

// The decimal form of a whole number for a size field. A number whose digits would not fit
// the three cells (only reachable by an arrow key on a typed value such as 9E9) is brought
// into the arrows' range first, so the field never holds more than it can show.
static std::string FieldText(double value, double low) {
    if (value >= -99 && value <= 999) return std::to_string(static_cast<int>(value));
    double clamped = value < low ? low : (value > ArrowMaximum ? ArrowMaximum : value);
    return std::to_string(static_cast<int>(clamped));
}

// Runs one size field on `row` until Enter with a value in its range, or Esc. `current` is the
// value the field starts with, `low` the smallest value it takes (and the Left arrow lowers
// to), `name` what the field is called in the message that says the range. On Enter returns
// true with the field's value in `value`.
static bool AskField(int16_t row, const char* label, const char* name, int16_t current, double low,
                     double& value) {
    DrawText(std::string(label) + GlyphFieldOpen + "   " + GlyphFieldClose, 13, row);
    // The range the arrows keep to stands beside the field.
    DrawText(std::to_string(static_cast<int>(low)) + "-" +
                 std::to_string(static_cast<int>(ArrowMaximum)),
             RangeCol, row);
    std::string text = FieldText(current, low);
    // The field offers its number: the first digit typed replaces it. A number the arrows
    // made is offered again.
    bool offered = true;
    for (;;) {
        std::string key = EditText(text, FieldLength, FieldCol, row, &offered);
        if (key == KeyLeft) {
            // The arrows step within the range; from outside it they go to its nearest end.
            double v = FieldValue(text);
            v = v > ArrowMaximum ? ArrowMaximum : (v > low ? v - 1 : low);
            text = FieldText(v, low);
            offered = true;
        } else if (key == KeyRight) {
            double v = FieldValue(text);
            v = v < low ? low : (v < ArrowMaximum ? v + 1 : ArrowMaximum);
            text = FieldText(v, low);
            offered = true;
        } else if (key == KeyEnter) {
            value = FieldValue(text);
            if (value >= low && value <= ArrowMaximum) return true;
            // A size outside the range, or no number at all, would make a level of a size
            // nobody asked for: say what the field takes and keep it.
            ShowMessage(std::string(name) + ": " + std::to_string(static_cast<int>(low)) + " to " +
                        std::to_string(static_cast<int>(ArrowMaximum)));
            offered = true;
        } else if (key == KeyEsc) {
            return false;
        }
    }
}

int16_t AskLevelSize(int16_t& width, int16_t& height, const char* title) {
    std::string saved = ScreenText;
    DrawFrame(12, 9, 22, 6); // wide enough for the ranges beside the fields
    DrawText(title, 13, 10);

    double w = 0, h = 0;
    bool accepted = AskField(12, "Width:  ", "Width", width, 20, w) &&
                    AskField(13, "Height: ", "Height", height, 13, h);
    if (accepted) {
        // Both sizes are in their fields' ranges; a level too big for the file format (180 x
        // 180) still falls back to 20 x 13 when it is built, with its message.
        height = static_cast<int16_t>(h + BorderCells);
        width = static_cast<int16_t>(w + BorderCells);
    }
    RestoreScreen(saved);
    return accepted ? 1 : 0;
}

int16_t NewLevel() {
    if (AskSaveChanges() != 1) return 0;
    if (AskLevelSize(TheLevel.LevelWidth, TheLevel.LevelHeight) == 0) return 0;
    const int16_t tooBig = BuildEmptyLevel();
    // The new level has no file yet, so the first Save Level asks for a name. Its history
    // starts empty; it counts as unsaved through LevelSaved alone until the first edit.
    TheLevel.LevelFileName = "";
    HistoryClear();
    HistoryMarkSaved();
    StartRecovery("");
    ResetEditing();
    if (tooBig == 1) ShowMessage("Too big! Defaulting to 20x13");
    return 1;
}
