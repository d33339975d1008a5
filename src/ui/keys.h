// Reading input for the waiting loops: keys, mouse events, and the requests to leave (the
// window's close button, a signal to stop) that travel outward to the outermost loop. Reading
// never draws, writes a file or ends the program; the loops decide what an input means.
#pragma once

#include <string>

#include "platform/keycodes.h"
#include "platform/platform.h"

// Every waiting loop of the system polls the keyboard through this: "" when no key waits,
// else the key. Mouse events are dropped: a wait that reads only keys leaves the mouse alone.
//
// While a request to leave is pending (LeaveRequested), every poll answers Esc at once, so
// each dialog, menu, field and picker leaves as if cancelled until the outermost loop, the
// editor's or the main menu's, answers the request (AnswerLeaveRequest in ui/quit.h).
//
// Before it reads, a poll runs the wait hook (SetWaitHook). A poll that follows one that
// found nothing sleeps until something happens, or until the moment WakeAt named, or for
// half a second at most; so a loop of polls costs next to nothing while the user thinks, and
// a poll straight after a key answers at once.
std::string PollKey();
// Polls until a key comes and returns it: the wait of a screen that draws nothing meanwhile
// (the statistics, help, the overview, About).
std::string WaitForKey();

// The same for the waits that take the mouse too: the key, or "" with the mouse event the
// poll took in `mouse` (kind kMouseNone when there was none). Mouse events kept back by
// DropTypedKeys come first.
std::string PollInput(MouseEvent& mouse);
// Whether a mouse event that a wait took ends the wait: a press of a button or a turn of the
// wheel. Moves and releases outside a drag mean nothing to a waiting screen.
inline bool MouseEndsWait(const MouseEvent& event) {
    return event.kind == kMousePress || event.kind == kMouseWheel;
}

// Drops the keys typed while a command ran, so that a held key cannot queue up moves faster
// than the screen is drawn. Mouse events are not dropped: they are kept for the next
// PollInput, turns of the wheel added together and moves without a button down collapsed to
// the latest place. Stops early when a request to leave comes.
void DropTypedKeys();
// Drops the mouse events that are waiting, kept or not yet read: a dialog that a click ended
// calls this so that the rest of a double click does not reach the screen behind it.
void DropMouseEvents();

// A waiting loop that has something to draw on its own (a blinking cursor, the animated
// pointer) calls this before each poll with the clock reading (PlatformClock) at which it
// draws next; that poll sleeps no longer.
void WakeAt(double clock);

// The one thing the program does at every wait besides reading input: start-up installs a
// hook that keeps the recovery copy and the window's title. nullptr removes it.
void SetWaitHook(void (*hook)());

// ---- Requests to leave ------------------------------------------------------------------

// Whether the window's close button or a stop signal has asked the program to leave and the
// outermost loop has not answered yet.
bool LeaveRequested();
// Takes a pending stop signal: its number, else 0.
int TakeStopRequest();
// Takes a pending close request: 1 when there was one, else 0.
int TakeCloseRequest();
// While the question that a close request asks is up, further close requests are ignored:
// closing the window again does not ask a second time.
void IgnoreCloseRequests(bool ignore);

// ---- Files dropped onto the window -----------------------------------------------------

// Whether a file was dropped and the outermost loop has not taken it yet. While one is
// pending every poll answers Esc, as for a request to leave, so that the dialog that was up
// leaves as if cancelled and the outermost loop opens the file. A request to leave forgets a
// pending drop: closing wins.
bool DropPending();
// Takes the pending dropped file: its DOS path, else "".
std::string TakeDroppedFile();

// Puts the reader as it is at start-up: nothing pending, nothing kept, no hook.
void ResetKeys();

inline const std::string KeyEnter(1, kCharEnter);
inline const std::string KeyEsc(1, kCharEsc);
inline const std::string KeyBackspace(1, kCharBackspace);
inline const std::string KeyUp = ExtendedKey(kScanUp);
inline const std::string KeyDown = ExtendedKey(kScanDown);
inline const std::string KeyLeft = ExtendedKey(kScanLeft);
inline const std::string KeyRight = ExtendedKey(kScanRight);
inline const std::string KeyHome = ExtendedKey(kScanHome);
inline const std::string KeyEnd = ExtendedKey(kScanEnd);
inline const std::string KeyPgUp = ExtendedKey(kScanPgUp);
inline const std::string KeyPgDn = ExtendedKey(kScanPgDn);
inline const std::string KeyCtrlLeft = ExtendedKey(kScanCtrlLeft);
inline const std::string KeyCtrlRight = ExtendedKey(kScanCtrlRight);
inline const std::string KeyCtrlUp = ExtendedKey(kScanCtrlUp);
inline const std::string KeyCtrlDown = ExtendedKey(kScanCtrlDown);
inline const std::string KeyCtrlHome = ExtendedKey(kScanCtrlHome);
inline const std::string KeyCtrlEnd = ExtendedKey(kScanCtrlEnd);
