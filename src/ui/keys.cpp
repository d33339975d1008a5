// The system's one way to read the keyboard: the platform's poll, with the window's close
// request and a stop signal handled wherever the program happens to wait, the recovery copy
// written when it is due, and the window's title kept up to date.
#include "ui/keys.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filesys/filefunc.h"
#include "level/history.h"
#include "level/level.h"
#include "platform/platform.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "ui/fileflows.h"
#include "ui/quit.h"
#include "ui/recovery.h"

// Set while the close question is up: closing the window again does not ask a second time.
static bool Closing = false;

// The longest a poll sleeps: a signal to stop and the recovery copy's timing are looked at
// no less often than this.
constexpr double LongestSleep = 0.5;
static bool LastPollIdle = false; // the last poll took neither a key nor a mouse event
static double WakeClock = -1;     // when the waiting loop draws next, -1 when it has not said

// Closing the window is Quit answered with "y": at once without unsaved changes, else after
// the question, over whatever the screen shows. Esc (or a save that did not happen) puts the
// screen back exactly as it was, so the user is where they were.
static void AnswerCloseRequest() {
    if (LevelHasUnsavedChanges() == 0) QuitProgram();
    Closing = true;
    std::vector<uint8_t> pixels(ScreenPixels, ScreenPixels + sizeof ScreenPixels);
    const std::string text = ScreenText;
    if (AskSaveChanges() == 1) QuitProgram();
    std::memcpy(ScreenPixels, pixels.data(), pixels.size());
    ScreenText = text;
    Closing = false;
}

// The title names the program, then the level's file ("untitled" while it has none) and a "*"
// while there are unsaved changes. It is handed to the platform only when it changes.
static void ShowTitle() {
    static int16_t shownLoaded = -1, shownUnsaved = -1;
    static std::string shownName;
    const int16_t unsaved = LevelHasUnsavedChanges();
    if (LevelLoaded == shownLoaded && unsaved == shownUnsaved && LevelFileName == shownName) return;
    shownLoaded = LevelLoaded;
    shownUnsaved = unsaved;
    shownName = LevelFileName;
    std::string title = "quoredit";
    if (LevelLoaded == 1) {
        title +=
            " - " + (LevelFileName.empty() ? std::string("untitled") : PathFileName(LevelFileName));
        if (unsaved == 1) title += " *";
    }
    PlatformSetTitle(title);
}

void WakeAt(double clock) {
    if (WakeClock < 0 || clock < WakeClock) WakeClock = clock;
}

// One poll; with `takeMouse` false, mouse events are dropped and the poll goes on to the next
// input, so that a keyboard-only wait never sees them.
static std::string Poll(MouseEvent& mouse, bool takeMouse) {
    if (const int signal = PlatformTakeStopRequest()) StopProgram(signal);
    if (PlatformTakeCloseRequest() && !Closing) AnswerCloseRequest();
    // A wait is the one moment when no command is half done, so the copy is written here.
    KeepRecoveryCopy();
    ShowTitle();
    if (LastPollIdle) {
        // A clock reading past midnight or far off clamps to a short or no sleep.
        const double seconds = WakeClock < 0
                                   ? LongestSleep
                                   : std::clamp(WakeClock - PlatformClock(), 0.0, LongestSleep);
        PlatformWaitForInput(seconds);
    }
    WakeClock = -1;
    for (;;) {
        mouse = MouseEvent();
        std::string key = PlatformPollKey();
        if (!key.empty()) {
            LastPollIdle = false;
            return key;
        }
        if (PlatformTakeMouse(mouse) == 0) {
            LastPollIdle = true;
            return key;
        }
        LastPollIdle = false;
        if (takeMouse) return key;
    }
}

std::string PollKey() {
    MouseEvent dropped;
    return Poll(dropped, false);
}

std::string WaitForKey() {
    std::string key;
    while (key.empty())
        key = PollKey();
    return key;
}

std::string PollInput(MouseEvent& mouse) {
    return Poll(mouse, true);
}
