// Turning SDL keyboard events into the key strings the system reads: one character for an
// ordinary key, character 0 and the scan code for an extended key.
#pragma once

#include <SDL_keycode.h>
#include <string>

// What a key press means to the window itself; these keys never reach the program.
enum SdlHostKey { kHostKeyNone, kHostKeyFullScreen, kHostKeyScreenshot, kHostKeyPicture };

// Alt+Enter switches full screen, F12 saves a screenshot, F11 switches between square pixels
// and the 4:3 picture.
SdlHostKey SdlHostKeyOf(SDL_Keycode sym, uint16_t mod);

// The key string of a key press that does not come as text: Enter, Esc, Backspace, Tab,
// Ctrl+letter and the extended keys (the keypad's arrows too when Num Lock is off). "" for
// keys that arrive as text input instead or that the system has no use for.
std::string SdlKeyString(SDL_Keycode sym, uint16_t mod);

// The keys of a text-input event (UTF-8, as the user's keyboard layout produced it): each
// printable ASCII character is one key; characters the font cannot show are dropped.
std::string SdlTextKeys(const char* utf8);

// Whether a text-input event should be dropped because the key press that made it is
// already delivered as a control key (Ctrl+letter without Alt, which AltGr layouts use).
bool SdlTextSuppressed(uint16_t mod);
