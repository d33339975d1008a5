// Key translation of the SDL backend, kept free of any window so that it can be tested alone.
#include "backend/sdl_keys.h"

static std::string Extended(int scanCode) {
    return std::string(1, '\0') + static_cast<char>(scanCode);
}

static bool CtrlWithoutAlt(uint16_t mod) {
    return (mod & KMOD_CTRL) && !(mod & KMOD_ALT);
}

SdlHostKey SdlHostKeyOf(SDL_Keycode sym, uint16_t mod) {
    if ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (mod & KMOD_ALT)) return kHostKeyFullScreen;
    if (sym == SDLK_F12) return kHostKeyScreenshot;
    return kHostKeyNone;
}

std::string SdlKeyString(SDL_Keycode sym, uint16_t mod) {
    struct Named {
        SDL_Keycode sym;
        int code;
        bool extended;
    };
    static const Named Keys[] = {
        {SDLK_RETURN, 13, false},   {SDLK_KP_ENTER, 13, false}, {SDLK_ESCAPE, 27, false},
        {SDLK_BACKSPACE, 8, false}, {SDLK_TAB, 9, false},       {SDLK_UP, 72, true},
        {SDLK_DOWN, 80, true},      {SDLK_LEFT, 75, true},      {SDLK_RIGHT, 77, true},
        {SDLK_HOME, 71, true},      {SDLK_END, 79, true},       {SDLK_PAGEUP, 73, true},
        {SDLK_PAGEDOWN, 81, true},  {SDLK_INSERT, 82, true},    {SDLK_DELETE, 83, true},
        {SDLK_F1, 59, true},        {SDLK_F2, 60, true},        {SDLK_F3, 61, true},
        {SDLK_F4, 62, true},        {SDLK_F5, 63, true},        {SDLK_F6, 64, true},
        {SDLK_F7, 65, true},        {SDLK_F8, 66, true},        {SDLK_F9, 67, true},
        {SDLK_F10, 68, true},
    };
    // With Num Lock off the keypad is a second set of cursor keys; with it on, its digits
    // come as text input.
    static const Named Keypad[] = {
        {SDLK_KP_8, 72, true},      {SDLK_KP_2, 80, true}, {SDLK_KP_4, 75, true},
        {SDLK_KP_6, 77, true},      {SDLK_KP_7, 71, true}, {SDLK_KP_1, 79, true},
        {SDLK_KP_9, 73, true},      {SDLK_KP_3, 81, true}, {SDLK_KP_0, 82, true},
        {SDLK_KP_PERIOD, 83, true},
    };
    for (const Named& k : Keys) {
        if (k.sym == sym)
            return k.extended ? Extended(k.code) : std::string(1, static_cast<char>(k.code));
    }
    if (!(mod & KMOD_NUM)) {
        for (const Named& k : Keypad) {
            if (k.sym == sym) return Extended(k.code);
        }
    }
    // SDL key codes follow the layout, so Ctrl+Z is the key that shows Z on this keyboard.
    if (CtrlWithoutAlt(mod) && sym >= SDLK_a && sym <= SDLK_z)
        return std::string(1, static_cast<char>(sym - SDLK_a + 1));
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
