// Key translation of the SDL backend: which key presses become which key strings, which are
// left to text input, and which belong to the window.
#include <gtest/gtest.h>

#include "backend/sdl_keys.h"

namespace {

std::string Ext(int scan) {
    return std::string(1, '\0') + static_cast<char>(scan);
}

TEST(SdlKeys, KeyPressesGiveTheKeyStrings) {
    const struct {
        SDL_Keycode sym;
        uint16_t mod;
        std::string key;
    } cases[] = {
        {SDLK_UP, KMOD_NONE, Ext(72)},
        {SDLK_DOWN, KMOD_SHIFT, Ext(80)},
        {SDLK_LEFT, KMOD_NONE, Ext(75)},
        {SDLK_RIGHT, KMOD_NONE, Ext(77)},
        {SDLK_HOME, KMOD_NONE, Ext(71)},
        {SDLK_END, KMOD_NONE, Ext(79)},
        {SDLK_PAGEUP, KMOD_NONE, Ext(73)},
        {SDLK_PAGEDOWN, KMOD_NONE, Ext(81)},
        {SDLK_INSERT, KMOD_NONE, Ext(82)},
        {SDLK_DELETE, KMOD_NONE, Ext(83)},
        {SDLK_F1, KMOD_NONE, Ext(59)},
        {SDLK_F5, KMOD_NONE, Ext(63)},
        {SDLK_F10, KMOD_NONE, Ext(68)},
        {SDLK_RETURN, KMOD_NONE, "\r"},
        {SDLK_KP_ENTER, KMOD_NONE, "\r"},
        {SDLK_ESCAPE, KMOD_NONE, "\x1b"},
        {SDLK_BACKSPACE, KMOD_NONE, "\b"},
        {SDLK_TAB, KMOD_NONE, "\t"},
        {SDLK_a, KMOD_LCTRL, "\x01"},
        {SDLK_c, KMOD_RCTRL, "\x03"},
        {SDLK_s, KMOD_LCTRL | KMOD_SHIFT, "\x13"},
        {SDLK_z, KMOD_LCTRL, "\x1a"},
        // The keypad moves the cursor only while Num Lock is off.
        {SDLK_KP_8, KMOD_NONE, Ext(72)},
        {SDLK_KP_3, KMOD_NONE, Ext(81)},
        {SDLK_KP_PERIOD, KMOD_NONE, Ext(83)},
        {SDLK_KP_8, KMOD_NUM, ""},
        // Ctrl with an arrow, Home or End has a scan code of its own; with other extended
        // keys, and with Alt as well, Ctrl changes nothing.
        {SDLK_LEFT, KMOD_LCTRL, Ext(115)},
        {SDLK_RIGHT, KMOD_RCTRL, Ext(116)},
        {SDLK_UP, KMOD_LCTRL, Ext(141)},
        {SDLK_DOWN, KMOD_LCTRL | KMOD_SHIFT, Ext(145)},
        {SDLK_HOME, KMOD_LCTRL, Ext(119)},
        {SDLK_END, KMOD_LCTRL, Ext(117)},
        {SDLK_KP_4, KMOD_LCTRL, Ext(115)},
        {SDLK_PAGEDOWN, KMOD_LCTRL, Ext(118)},
        {SDLK_PAGEUP, KMOD_RCTRL, Ext(132)},
        {SDLK_INSERT, KMOD_LCTRL, Ext(82)},
        {SDLK_LEFT, KMOD_LCTRL | KMOD_LALT, Ext(75)},
        // Printable keys come as text input, so the layout decides what they are.
        {SDLK_a, KMOD_NONE, ""},
        {SDLK_SPACE, KMOD_NONE, ""},
        {SDLK_1, KMOD_SHIFT, ""},
        // Ctrl+Alt is AltGr on some layouts: its characters come as text, not as controls.
        {SDLK_q, KMOD_LCTRL | KMOD_LALT, ""},
        {SDLK_1, KMOD_LCTRL, ""},
        {SDLK_F11, KMOD_NONE, ""},
        {SDLK_LSHIFT, KMOD_SHIFT, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SdlKeyString(c.sym, c.mod), c.key) << "key " << c.sym << " mod " << c.mod;
}

TEST(SdlKeys, WindowKeysNeverReachTheProgram) {
    EXPECT_EQ(SdlHostKeyOf(SDLK_RETURN, KMOD_LALT), kHostKeyFullScreen);
    EXPECT_EQ(SdlHostKeyOf(SDLK_RETURN, KMOD_RALT), kHostKeyFullScreen);
    EXPECT_EQ(SdlHostKeyOf(SDLK_F12, KMOD_NONE), kHostKeyScreenshot);
    EXPECT_EQ(SdlHostKeyOf(SDLK_F11, KMOD_NONE), kHostKeyPicture);
    EXPECT_EQ(SdlKeyString(SDLK_F11, KMOD_NONE), "") << "F11 never reaches the program";
    EXPECT_EQ(SdlHostKeyOf(SDLK_RETURN, KMOD_NONE), kHostKeyNone);
    EXPECT_EQ(SdlHostKeyOf(SDLK_F10, KMOD_NONE), kHostKeyNone);
}

TEST(SdlKeys, TextInputGivesOneKeyPerPrintableCharacter) {
    EXPECT_EQ(SdlTextKeys("a"), "a");
    EXPECT_EQ(SdlTextKeys("A b~"), "A b~");
    // Characters outside the font's ASCII range are dropped whole, not as stray bytes.
    EXPECT_EQ(SdlTextKeys("x\xc3\xa9y\xe2\x82\xac"), "xy");
    EXPECT_EQ(SdlTextKeys("\x7f"), "");
    EXPECT_EQ(SdlTextKeys(""), "");
    EXPECT_TRUE(SdlTextSuppressed(KMOD_LCTRL));
    EXPECT_FALSE(SdlTextSuppressed(KMOD_LCTRL | KMOD_RALT));
    EXPECT_FALSE(SdlTextSuppressed(KMOD_SHIFT));
}

} // namespace
