// The system's one way to read the keyboard: the platform's poll, with the window's close
// request and a stop signal handled wherever the program happens to wait, the recovery copy
// written when it is due, and the window's title kept up to date.
#include "ui/keys.h"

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

std::string PollKey() {
    if (const int signal = PlatformTakeStopRequest()) StopProgram(signal);
    if (PlatformTakeCloseRequest() && !Closing) AnswerCloseRequest();
    // A wait is the one moment when no command is half done, so the copy is written here.
    KeepRecoveryCopy();
    ShowTitle();
    return PlatformPollKey();
}
