// Reading the keyboard, and the key strings it returns for the keys that dialogs and pickers
// act on: ordinary keys as one character, extended keys as character 0 followed by the scan
// code.
#pragma once

#include <string>

#include "platform/keycodes.h"
#include "platform/platform.h"

// Every waiting loop of the system polls the keyboard through this: "" when no key waits,
// else the key. A request to close the window, made while the program waits, is acted on
// here, as choosing Quit and answering "y" would be, the unsaved-changes question included; so
// is a signal to stop, and the level's recovery copy is written here when it is due. Mouse
// events are dropped: a wait that reads only keys leaves the mouse alone.
//
// A poll that follows one that found nothing sleeps until something happens, or until the
// moment WakeAt named, or for half a second at most; so a loop of polls costs next to nothing
// while the user thinks, and a poll straight after a key (the editor dropping keys typed
// during a command) answers at once.
std::string PollKey();
// Polls until a key comes and returns it: the wait of a screen that draws nothing meanwhile
// (the statistics, help, the overview, About).
std::string WaitForKey();

// The same for the waits that take the mouse too: the key, or "" with the mouse event the
// poll took in `mouse` (kind kMouseNone when there was none).
std::string PollInput(MouseEvent& mouse);
// Whether a mouse event that a wait took ends the wait: a press of a button or a turn of the
// wheel. Moves and releases outside a drag mean nothing to a waiting screen.
inline bool MouseEndsWait(const MouseEvent& event) {
    return event.kind == kMousePress || event.kind == kMouseWheel;
}

// A waiting loop that has something to draw on its own (a blinking cursor, the animated
// pointer) calls this before each poll with the clock reading (PlatformClock) at which it
// draws next; that poll sleeps no longer.
void WakeAt(double clock);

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
