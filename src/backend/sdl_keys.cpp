// Key translation of the SDL backend, kept free of any window so that it can be tested alone.
#include "backend/sdl_keys.h"

#include "platform/keycodes.h"

static bool CtrlWithoutAlt(uint16_t mod) {
    return (mod & KMOD_CTRL) && !(mod & KMOD_ALT);
}

// Ctrl with an arrow, Home, End, PgUp or PgDn is a key of its own, with its own scan code, as DOS
// gave it; Ctrl with any other extended key is that key.
static uint8_t WithCtrl(uint8_t scan, uint16_t mod) {
    if (!CtrlWithoutAlt(mod)) return scan;
    switch (scan) {
    case kScanLeft:
        return kScanCtrlLeft;
    case kScanRight:
        return kScanCtrlRight;
    case kScanUp:
        return kScanCtrlUp;
    case kScanDown:
        return kScanCtrlDown;
    case kScanHome:
        return kScanCtrlHome;
    case kScanEnd:
        return kScanCtrlEnd;
    case kScanPgUp:
        return kScanCtrlPgUp;
    case kScanPgDn:
        return kScanCtrlPgDn;
    default:
        return scan;
    }
}

SdlHostKey SdlHostKeyOf(SDL_Keycode sym, uint16_t mod) {
    if ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (mod & KMOD_ALT)) return kHostKeyFullScreen;
    if (sym == SDLK_F12) return kHostKeyScreenshot;
    if (sym == SDLK_F11) return kHostKeyPicture;
    return kHostKeyNone;
}

std::string SdlKeyString(SDL_Keycode sym, uint16_t mod) {
    struct Named {
        SDL_Keycode sym;
        int code;
        bool extended;
    };
    static const Named Keys[] = {
        {SDLK_RETURN, kCharEnter, false}, {SDLK_KP_ENTER, kCharEnter, false},
        {SDLK_ESCAPE, kCharEsc, false},   {SDLK_BACKSPACE, kCharBackspace, false},
        {SDLK_TAB, kCharTab, false},      {SDLK_UP, kScanUp, true},
        {SDLK_DOWN, kScanDown, true},     {SDLK_LEFT, kScanLeft, true},
        {SDLK_RIGHT, kScanRight, true},   {SDLK_HOME, kScanHome, true},
        {SDLK_END, kScanEnd, true},       {SDLK_PAGEUP, kScanPgUp, true},
        {SDLK_PAGEDOWN, kScanPgDn, true}, {SDLK_INSERT, kScanIns, true},
        {SDLK_DELETE, kScanDel, true},    {SDLK_F1, kScanF1, true},
        {SDLK_F2, kScanF2, true},         {SDLK_F3, kScanF3, true},
        {SDLK_F4, kScanF4, true},         {SDLK_F5, kScanF5, true},
        {SDLK_F6, kScanF6, true},         {SDLK_F7, kScanF7, true},
        {SDLK_F8, kScanF8, true},         {SDLK_F9, kScanF9, true},
        {SDLK_F10, kScanF10, true},
    };
    // With Num Lock off the keypad is a second set of cursor keys; with it on, its digits
    // come as text input.
    static const Named Keypad[] = {
        {SDLK_KP_8, kScanUp, true},   {SDLK_KP_2, kScanDown, true},
        {SDLK_KP_4, kScanLeft, true}, {SDLK_KP_6, kScanRight, true},
        {SDLK_KP_7, kScanHome, true}, {SDLK_KP_1, kScanEnd, true},
        {SDLK_KP_9, kScanPgUp, true}, {SDLK_KP_3, kScanPgDn, true},
        {SDLK_KP_0, kScanIns, true},  {SDLK_KP_PERIOD, kScanDel, true},
    };
    for (const Named& k : Keys) {
        if (k.sym == sym)
            return k.extended ? ExtendedKey(WithCtrl(static_cast<uint8_t>(k.code), mod))
                              : std::string(1, static_cast<char>(k.code));
    }
    if (!(mod & KMOD_NUM)) {
        for (const Named& k : Keypad) {
            if (k.sym == sym) return ExtendedKey(WithCtrl(static_cast<uint8_t>(k.code), mod));
        }
    }
    // SDL key codes follow the layout, so Ctrl+Z is the key that shows Z on this keyboard.
    if (CtrlWithoutAlt(mod) && sym >= SDLK_a && sym <= SDLK_z)
        return std::string(1, CtrlKey(static_cast<char>(sym - SDLK_a + 'A')));
    return std::string();
}

std::string SdlTextKeys(const char* utf8) {
    std::string keys;
    for (const char* p = utf8; p && *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 32 && c <= 126) keys += static_cast<char>(c);
    }
    return keys;
}

bool SdlTextSuppressed(uint16_t mod) {
    return CtrlWithoutAlt(mod);
}
