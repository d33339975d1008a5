// The system's one way to read input: the platform's poll, the mouse events kept back while a
// command ran, and the requests to leave, which are noted here and answered by the outermost
// loop. Nothing here draws, writes a file or ends the program.
#include "ui/keys.h"

#include <algorithm>
#include <deque>

#include "platform/platform.h"

// The longest a poll sleeps: a signal to stop and the recovery copy's timing are looked at
// no less often than this.
constexpr double LongestSleep = 0.5;
// How long after a dialog was ended by a click the rest of a double click is ignored.
constexpr double DoubleClickSeconds = 0.5;

// Everything the reader keeps between polls.
struct KeyReader {
    bool lastPollIdle = false; // the last poll took neither a key nor a mouse event
    double wakeClock = -1;     // when the waiting loop draws next, -1 when it has not said
    void (*waitHook)() = nullptr;
    int stopSignal = 0;          // a stop signal not yet answered
    bool closeRequested = false; // a close request not yet answered
    bool ignoreClose = false;    // the close question is up
    std::string droppedFile;     // a dropped file not yet taken
    std::deque<MouseEvent> kept; // mouse events kept back by DropTypedKeys
    double mouseCutoff = -1;     // mouse events from before this moment are stale
};

static KeyReader Reader;

void ResetKeys() {
    Reader = KeyReader();
}

void SetWaitHook(void (*hook)()) {
    Reader.waitHook = hook;
}

void WakeAt(double clock) {
    if (Reader.wakeClock < 0 || clock < Reader.wakeClock) Reader.wakeClock = clock;
}

bool LeaveRequested() {
    return Reader.stopSignal != 0 || Reader.closeRequested;
}

int TakeStopRequest() {
    const int signal = Reader.stopSignal;
    Reader.stopSignal = 0;
    return signal;
}

int TakeCloseRequest() {
    const bool requested = Reader.closeRequested;
    Reader.closeRequested = false;
    return requested ? 1 : 0;
}

void IgnoreCloseRequests(bool ignore) {
    Reader.ignoreClose = ignore;
}

// Notes the requests to leave that the platform has for us.
static void NoteLeaveRequests() {
    if (const int signal = PlatformTakeStopRequest()) Reader.stopSignal = signal;
    if (PlatformTakeCloseRequest() && !Reader.ignoreClose) Reader.closeRequested = true;
    std::string dropped = PlatformTakeDroppedFile();
    if (!dropped.empty()) Reader.droppedFile = std::move(dropped);
    if (LeaveRequested()) Reader.droppedFile.clear();
}

bool DropPending() {
    return !Reader.droppedFile.empty();
}

std::string TakeDroppedFile() {
    std::string file = std::move(Reader.droppedFile);
    Reader.droppedFile.clear();
    return file;
}

// A mouse event that happened before the screen it would act on was there: a press or a
// turn of the wheel from before the cut-off, or the second click of a double click whose
// first click ended a dialog.
static bool StaleMouse(const MouseEvent& event) {
    if (Reader.mouseCutoff < 0 || event.kind == kMouseMove || event.kind == kMouseRelease)
        return false;
    if (event.time < Reader.mouseCutoff) return true;
    if (event.kind == kMousePress && event.clicks > 1 &&
        event.time < Reader.mouseCutoff + DoubleClickSeconds)
        return true;
    if (event.kind == kMousePress) Reader.mouseCutoff = -1; // a new click: the cut-off is done
    return false;
}

// What one read of the platform found.
enum ReadResult { kReadNothing, kReadKey, kReadMouse, kReadStaleMouse };

// One read of the platform: the key, or the mouse event it took.
static ReadResult ReadPlatform(std::string& key, MouseEvent& mouse) {
    mouse = MouseEvent();
    key = PlatformPollKey();
    if (!key.empty()) return kReadKey;
    if (PlatformTakeMouse(mouse) == 0) return kReadNothing;
    if (!StaleMouse(mouse)) return kReadMouse;
    mouse = MouseEvent();
    return kReadStaleMouse;
}

// One poll of a waiting loop; with `takeMouse` false, mouse events are dropped and the poll
// goes on to the next input, so that a keyboard-only wait never sees them.
static std::string Poll(MouseEvent& mouse, bool takeMouse) {
    mouse = MouseEvent();
    NoteLeaveRequests();
    if (LeaveRequested() || DropPending()) {
        Reader.lastPollIdle = false;
        return KeyEsc;
    }
    if (takeMouse && !Reader.kept.empty()) {
        mouse = Reader.kept.front();
        Reader.kept.pop_front();
        Reader.lastPollIdle = false;
        return std::string();
    }
    Reader.kept.clear();
    if (Reader.waitHook) Reader.waitHook();
    if (Reader.lastPollIdle) {
        // A clock reading far off clamps to a short or no sleep.
        const double seconds = Reader.wakeClock < 0 ? LongestSleep
                                                    : std::clamp(Reader.wakeClock - PlatformClock(),
                                                                 0.0, LongestSleep);
        PlatformWaitForInput(seconds);
    }
    Reader.wakeClock = -1;
    for (;;) {
        std::string key;
        const ReadResult read = ReadPlatform(key, mouse);
        // A stale mouse event is nothing to the loop, but something came: the next poll
        // does not sleep.
        Reader.lastPollIdle = read == kReadNothing;
        if (read == kReadKey || read == kReadNothing) return key;
        if (takeMouse) return key;
        mouse = MouseEvent();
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

// Adds `event` to the kept mouse events: a turn of the wheel joins the turn before it when
// nothing else came between, and a move without a button down replaces the move before it.
static void KeepMouse(const MouseEvent& event) {
    if (!Reader.kept.empty()) {
        MouseEvent& last = Reader.kept.back();
        if (event.kind == kMouseWheel && last.kind == kMouseWheel && last.shift == event.shift &&
            last.ctrl == event.ctrl && last.buttons == event.buttons) {
            last.wheel = static_cast<int16_t>(std::clamp(last.wheel + event.wheel, -1000, 1000));
            last.x = event.x;
            last.y = event.y;
            return;
        }
        if (event.kind == kMouseMove && last.kind == kMouseMove && last.buttons == event.buttons) {
            last = event;
            return;
        }
    }
    Reader.kept.push_back(event);
}

void DropTypedKeys() {
    for (;;) {
        NoteLeaveRequests();
        if (LeaveRequested() || DropPending()) return;
        std::string key;
        MouseEvent mouse;
        const ReadResult read = ReadPlatform(key, mouse);
        if (read == kReadNothing) return;
        if (read == kReadMouse) KeepMouse(mouse);
    }
}

void DropMouseEvents() {
    Reader.kept.clear();
    Reader.mouseCutoff = PlatformClock();
}
