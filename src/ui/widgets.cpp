// The three widgets every menu and dialog is built from: the list selector with its animated
// pointer, the one-line text field with its blinking cursor, and the message box. Each waits
// by polling the keyboard and times its animation from differences of the steady clock.
#include "ui/widgets.h"

#include <algorithm>

#include "platform/platform.h"
#include "screen/glyphs.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "ui/keys.h"

constexpr double PointerPeriod = 0.1;
constexpr double CursorPeriod = 0.4;

static void DrawCell(char code, int16_t col, int16_t row) {
    DrawText(std::string(1, code), col, row);
}

// Waits for a key while animating the selection pointer (glyphs 9 to 12) at (col, row). The
// pointer is repainted on every poll; the frame advances when more than a tenth of a second
// has passed since the last advance. `frame` runs on from one key to the next. With `mouse`,
// a click or a turn of the wheel ends the wait too: "" is returned and the event is there.
static std::string WaitWithPointer(int16_t col, int16_t row, int& frame,
                                   MouseEvent* mouse = nullptr) {
    double last = PlatformClock();
    for (;;) {
        // Strictly more than the period must pass; a millisecond more is soon enough.
        WakeAt(last + PointerPeriod + 0.001);
        MouseEvent event;
        std::string key = mouse ? PollInput(event) : PollKey();
        if (PlatformClock() - last > PointerPeriod) {
            frame = (frame + 1) % PointerFrames;
            last = PlatformClock();
        }
        DrawCell(static_cast<char>(GlyphPointer + frame), col, row);
        if (!key.empty()) return key;
        if (mouse && MouseEndsWait(event)) {
            *mouse = event;
            return key;
        }
    }
}

// The item of a list that the frame pixel (x, y) lies on: the item's row, from the pointer's
// column to the frame around the list. -1 when there is none.
static int16_t ItemAt(int16_t col, int16_t row, int16_t count, int x, int y) {
    if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight) return -1;
    const int textCol = x / 8, textRow = y / 8;
    if (textRow < row || textRow >= row + count || textCol < col) return -1;
    for (int c = col; c <= textCol; c++) {
        if (ScreenText[static_cast<size_t>(textRow) * 40 + c] == GlyphFrameRight) return -1;
    }
    return static_cast<int16_t>(textRow - row);
}

int16_t SelectItem(int16_t col, int16_t row, int16_t count, int16_t start) {
    int16_t sel = start;
    int frame = 0;
    for (;;) {
        MouseEvent mouse;
        std::string key = WaitWithPointer(col, static_cast<int16_t>(row + sel), frame, &mouse);
        DrawCell(' ', col, static_cast<int16_t>(row + sel));
        if (key.empty()) {
            // A click on an item chooses it; the right button only moves the pointer there.
            const int16_t item = ItemAt(col, row, count, mouse.x, mouse.y);
            if (mouse.kind != kMousePress || item < 0) continue;
            if (mouse.button == kMouseLeft) {
                // The rest of a double click is not for whatever the choice opens.
                DropMouseEvents();
                return item;
            }
            sel = item;
        } else if (key == KeyUp) {
            sel = sel == 0 ? static_cast<int16_t>(count - 1) : static_cast<int16_t>(sel - 1);
        } else if (key == KeyDown) {
            sel = sel == count - 1 ? 0 : static_cast<int16_t>(sel + 1);
        } else if (key.size() == 1 && key[0] >= '1' && key[0] <= '9') {
            // A digit moves the highlight to that item, counting from 1. The last item has
            // no digit of its own, and "0" names no item, so it is ignored.
            int16_t n = static_cast<int16_t>(key[0] - '1');
            if (n < count - 1) sel = n;
        } else if (key == KeyEnter) {
            return sel;
        } else if (key == KeyEsc) {
            return -1;
        }
    }
}

// An offered text is shown as selected text is: white on blue.
static void HighlightText(const std::string& text, int16_t col, int16_t row) {
    constexpr uint8_t SelectedInk = 15;
    constexpr uint8_t SelectedPaper = 1;
    constexpr uint8_t Paper = 255;
    for (size_t i = 0; i < text.size(); i++) {
        const int32_t x0 = (col + static_cast<int32_t>(i)) * 8;
        const int32_t y0 = row * 8;
        if (x0 < 0 || y0 < 0 || x0 + 8 > ScreenWidth || y0 + 8 > ScreenHeight) continue;
        for (int32_t y = y0; y < y0 + 8; y++)
            for (int32_t x = x0; x < x0 + 8; x++) {
                uint8_t& pixel = ScreenPixels[y * ScreenWidth + x];
                pixel = pixel == Paper ? SelectedPaper : SelectedInk;
            }
    }
}

std::string EditText(std::string& text, int16_t maxLength, int16_t col, int16_t row, bool* offered,
                     MouseEvent* mouse, bool lettersLeave) {
    int32_t padding = maxLength - static_cast<int32_t>(text.size());
    DrawText(text + std::string(padding > 0 ? static_cast<size_t>(padding) : 0, ' '), col, row);
    if (offered != nullptr && *offered) HighlightText(text, col, row);
    for (;;) {
        bool hasRoom = static_cast<int32_t>(text.size()) < maxLength;
        int16_t cursorCol = static_cast<int16_t>(col + static_cast<int32_t>(text.size()));
        bool shown = true;
        if (hasRoom) DrawCell(GlyphCursor, cursorCol, row);
        double last = PlatformClock();
        std::string key;
        MouseEvent event;
        while (key.empty()) {
            WakeAt(last + CursorPeriod + 0.001);
            key = mouse ? PollInput(event) : PollKey();
            if (mouse && key.empty() && MouseEndsWait(event)) break;
            if (key.empty() && PlatformClock() - last > CursorPeriod) {
                if (hasRoom) DrawCell(shown ? ' ' : GlyphCursor, cursorCol, row);
                shown = !shown;
                last = PlatformClock();
            }
        }
        if (hasRoom) DrawCell(' ', cursorCol, row);
        if (key.empty()) {
            // A click or the wheel ends the input like a key the field does not take.
            if (offered != nullptr && *offered) DrawText(text, col, row);
            *mouse = event;
            return key;
        }

        unsigned char first = static_cast<unsigned char>(key[0]);
        const bool backspace = key.size() == 1 && first == kCharBackspace;
        const bool printable = key.size() == 1 && first >= 32 && first <= 126;
        const bool letter = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
        if (lettersLeave && offered != nullptr && *offered && printable && letter) {
            DrawText(text, col, row);
            return key;
        }
        if (offered != nullptr && *offered && (backspace || printable)) {
            // The first editing key takes the offer: a character replaces the text, a
            // Backspace edits it. Either way it is the user's own text from now on.
            *offered = false;
            if (printable) text.clear();
            padding = maxLength - static_cast<int32_t>(text.size());
            DrawText(text + std::string(padding > 0 ? static_cast<size_t>(padding) : 0, ' '), col,
                     row);
            hasRoom = static_cast<int32_t>(text.size()) < maxLength;
            cursorCol = static_cast<int16_t>(col + static_cast<int32_t>(text.size()));
        }
        if (backspace) {
            if (!text.empty()) {
                text.pop_back();
                DrawCell(' ', static_cast<int16_t>(col + static_cast<int32_t>(text.size())), row);
            }
        } else if (printable) {
            if (hasRoom) {
                DrawCell(key[0], cursorCol, row);
                text += key[0];
            }
        } else {
            // A text still offered loses its highlight as the field is left.
            if (offered != nullptr && *offered) DrawText(text, col, row);
            return key;
        }
    }
}

std::string ShowMessage(const std::string& message, const std::string& second) {
    std::string saved = ScreenText;
    const bool two = !second.empty();
    // The pointer stands after the last line.
    const int32_t last = static_cast<int32_t>((two ? second : message).size());
    int32_t length = std::max(static_cast<int32_t>(message.size()), last);
    int16_t left = static_cast<int16_t>(HalfRoundedToEven(37 - length));
    DrawFrame(left, 11, static_cast<int16_t>(length + 3), two ? 4 : 3);
    DrawText(message, static_cast<int16_t>(left + 1), 12);
    if (two) DrawText(second, static_cast<int16_t>(left + 1), 13);
    int frame = 0;
    std::string key = WaitWithPointer(static_cast<int16_t>(left + 1 + last), two ? 13 : 12, frame);
    RestoreScreen(saved);
    return key;
}

void ShowWaitBox(const std::string& text) {
    int32_t length = static_cast<int32_t>(text.size());
    int16_t left = static_cast<int16_t>(HalfRoundedToEven(38 - length));
    DrawFrame(left, 11, static_cast<int16_t>(length + 2), 3);
    DrawText(text, static_cast<int16_t>(left + 1), 12);
}
