// The outermost loops' answer to the window's close button and to the signals to stop. Every
// dialog has left as if cancelled by the time this runs, so no command is half done.
#include "ui/leave.h"

#include <cstring>
#include <string>
#include <vector>

#include "level/history.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "ui/fileflows.h"
#include "ui/keys.h"
#include "ui/quit.h"
#include "ui/recovery.h"

void AnswerLeaveRequest() {
    for (;;) {
        // A signal is answered first, also when it came while the close question was up.
        if (const int signal = TakeStopRequest()) StopProgram(signal);
        if (TakeCloseRequest() == 0) return;
        if (LevelHasUnsavedChanges() == 0) QuitProgram();
        std::vector<uint8_t> pixels(ScreenPixels, ScreenPixels + sizeof ScreenPixels);
        const std::string text = ScreenText;
        IgnoreCloseRequests(true);
        const int16_t go = AskSaveChanges();
        IgnoreCloseRequests(false);
        if (go == 1 && !LeaveRequested()) QuitProgram();
        std::memcpy(ScreenPixels, pixels.data(), pixels.size());
        ScreenText = text;
    }
}
