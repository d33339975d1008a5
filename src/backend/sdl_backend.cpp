// The SDL2 backend of quoredit: the frame buffer in a resizable window scaled by whole
// multiples, in square pixels or as a 4:3 picture; the keyboard and the mouse from SDL
// events, waited for without spinning; the real time of day; and the exit screen on the
// terminal once the window has closed.
#include "backend/sdl_backend.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <system_error>

#include "backend/sdl_frame.h"
#include "backend/sdl_keys.h"
#include "platform/dos_host.h"
#include "platform/platform.h"
#include "platform/png.h"
#include "platform/settings.h"
#include "platform/stop_signals.h"
#include "platform/textscreen.h"
#include "screen/screen.h"

// The build asks for this version too; the check here holds for any other way of building.
#if !SDL_VERSION_ATLEAST(2, 26, 0)
#error "The SDL2 backend needs SDL2 2.26 or newer (SDL_GetWindowSizeInPixels)"
#endif

static constexpr int kDefaultScale = 3;

static SDL_Window* Window = nullptr;
static std::string StartDir; // the host working directory at start, for screenshots

// Keys and mouse events in the order they happened; each poll takes one.
struct Input {
    std::string key;  // a key, or "" for a mouse event
    MouseEvent mouse; // the mouse event when `key` is ""
};
static std::deque<Input> Inputs;
static MouseEvent TakenMouse;     // the mouse event the last poll took
static bool MouseWaiting = false; // ... and that the system has not asked for yet
static int16_t ButtonsHeld = 0;   // the mouse buttons pressed in the window and not released
static FramePicture Picture = kPictureSquare;
// The events were just fetched from the display, at the end of a wait: the poll that follows
// at once need not ask the display again, which costs a few calls to the X server.
static bool JustFetched = false;

// The frame and palette last shown, to present only what changed.
static uint8_t ShownPixels[ScreenWidth * ScreenHeight];
static uint8_t ShownPalette[256][3];
static bool CloseRequested = false; // the user closed the window; the system has not asked yet
static std::string DroppedFile;     // a file dropped onto the window, as a DOS path, not yet taken
static bool MustRepaint = true;     // the whole window needs painting, whatever the frame holds
static uint64_t LastShown = 0;      // performance counter when the window was last painted
static uint64_t FrameInterval = 0;  // performance counter ticks of one display refresh

// Notes the window as it is in the settings: full screen or not, the picture, and the size and
// place of a plain window (a full-screen or maximised one keeps the plain size it had).
static void KeepWindowSettings() {
    if (!Window) return;
    const uint32_t flags = SDL_GetWindowFlags(Window);
    ProgramSettings.fullScreen = (flags & SDL_WINDOW_FULLSCREEN) ? 1 : 0;
    ProgramSettings.picture43 = Picture == kPicture43 ? 1 : 0;
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    int w = 0, h = 0, x = 0, y = 0;
    SDL_GetWindowSize(Window, &w, &h);
    SDL_GetWindowPosition(Window, &x, &y);
    if (w > 0 && h > 0) {
        ProgramSettings.windowWidth = w;
        ProgramSettings.windowHeight = h;
    }
    // Where the desktop does not tell windows their place (Wayland) none is remembered.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "wayland") != 0) {
        ProgramSettings.windowX = x;
        ProgramSettings.windowY = y;
    }
}

static void CloseWindow() {
    KeepWindowSettings();
    if (Window) SDL_DestroyWindow(Window);
    Window = nullptr;
}

// Whether a window placed at (x, y) shows at least a corner on one of the displays: a place
// remembered on a display that is gone would put the window out of sight.
static bool OnSomeDisplay(int x, int y) {
    constexpr int Corner = 32;
    const int displays = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displays; i++) {
        SDL_Rect r;
        if (SDL_GetDisplayBounds(i, &r) == 0 && x >= r.x && y >= r.y && x < r.x + r.w - Corner &&
            y < r.y + r.h - Corner)
            return true;
    }
    return false;
}

int SdlBackendStart() {
    std::error_code ec;
    StartDir = std::filesystem::current_path(ec).string();
    // Without a display SDL would fall back to drawing into memory, leaving an editor that
    // nobody can see waiting for keys forever; say so and stop instead. An explicit
    // SDL_VIDEODRIVER (a console driver, say) is taken as the user's choice.
    bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driverChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "quoredit: no display available (DISPLAY is not set)\n");
        return 1;
    }
    // With only an X display, go straight to it: trying Wayland first prints a complaint of
    // its own when the X display then turns out to be unreachable.
    if (!driverChosen && !std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // SDL would turn SIGINT and SIGTERM into a closed window, which asks the user a question
    // nobody may be there to answer; the system keeps a recovery copy and ends instead.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "quoredit: no display available: %s\n", SDL_GetError());
        return 1;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driverChosen && driver &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        std::fprintf(stderr, "quoredit: no display available\n");
        SDL_Quit();
        return 1;
    }
    // On X the window's pixels go to the server directly (shared memory), so that a small
    // change such as the blinking cursor sends only its few pixels; a GL texture would redraw
    // the whole window every time, which costs a lot where GL runs in software.
    if (driver && std::strcmp(driver, "x11") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    // The window comes back as it was left: its size and place, full screen, the picture.
    const Settings& kept = ProgramSettings;
    const int width = kept.windowWidth > 0 ? std::max<int>(kept.windowWidth, ScreenWidth)
                                           : ScreenWidth * kDefaultScale;
    const int height = kept.windowHeight > 0 ? std::max<int>(kept.windowHeight, ScreenHeight)
                                             : ScreenHeight * kDefaultScale;
    const bool placed = kept.windowX != kNoWindowPlace && kept.windowY != kNoWindowPlace &&
                        OnSomeDisplay(kept.windowX, kept.windowY);
    Window = SDL_CreateWindow("quoredit", placed ? kept.windowX : SDL_WINDOWPOS_CENTERED,
                              placed ? kept.windowY : SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN |
                                  (kept.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    Picture = kept.picture43 ? kPicture43 : kPictureSquare;
    if (!Window) {
        std::fprintf(stderr, "quoredit: no display available: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_SetWindowMinimumSize(Window, ScreenWidth, ScreenHeight);

    int refresh = 60;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
        refresh = mode.refresh_rate;
    FrameInterval = SDL_GetPerformanceFrequency() / static_cast<uint64_t>(refresh);
    SDL_StartTextInput();
    HostCatchStopSignals();
    return 0;
}

void PlatformSetTitle(const std::string& title) {
    if (Window) SDL_SetWindowTitle(Window, title.c_str());
}

void PlatformGraphicsMode() {
    if (!Window) return;
    SDL_ShowWindow(Window);
    SDL_RaiseWindow(Window);
    MustRepaint = true;
}

// Finds the rows and columns of the frame that differ from what is shown. Returns false
// when nothing changed.
static bool FindChange(int& x0, int& y0, int& x1, int& y1) {
    return FindChangedRect(ScreenPixels, ShownPixels, x0, y0, x1, y1);
}

// Paints the frame rectangle (x0, y0)-(x1, y1) into the window, scaled by the largest whole
// multiple that fits and centred; with `whole` the black border is painted as well.
static void Paint(int x0, int y0, int x1, int y1, bool whole) {
    SDL_Surface* surface = SDL_GetWindowSurface(Window);
    if (!surface) return;
    FrameLayout layout = FrameLayoutFor(surface->w, surface->h, Picture);
    uint32_t colours[256];
    for (int i = 0; i < 256; ++i) {
        colours[i] = SDL_MapRGB(surface->format, Scale6To8(ShownPalette[i][0]),
                                Scale6To8(ShownPalette[i][1]), Scale6To8(ShownPalette[i][2]));
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    if (whole) {
        // Only the border around the frame is painted black; the frame covers the rest.
        const int frameW = ScreenWidth * layout.scaleX, frameH = ScreenHeight * layout.scaleY;
        const int right = layout.left + frameW, bottom = layout.top + frameH;
        SDL_Rect border[4] = {{0, 0, surface->w, layout.top},
                              {0, bottom, surface->w, surface->h - bottom},
                              {0, layout.top, layout.left, frameH},
                              {right, layout.top, surface->w - right, frameH}};
        for (SDL_Rect& r : border)
            if (r.w > 0 && r.h > 0) SDL_FillRect(surface, &r, SDL_MapRGB(surface->format, 0, 0, 0));
    }
    ScaleFrameRect(ShownPixels, colours, layout, x0, y0, x1, y1,
                   static_cast<uint8_t*>(surface->pixels), surface->pitch,
                   surface->format->BytesPerPixel, surface->w, surface->h);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (whole) {
        SDL_UpdateWindowSurface(Window);
    } else {
        SDL_Rect r{layout.left + x0 * layout.scaleX, layout.top + y0 * layout.scaleY,
                   (x1 - x0 + 1) * layout.scaleX, (y1 - y0 + 1) * layout.scaleY};
        SDL_UpdateWindowSurfaceRects(Window, &r, 1);
    }
}

// Shows what changed in the frame or the palette since it was last shown, but paints at most
// once per display refresh: the system draws straight into the frame buffer and never says
// when it is done, so this is where its drawing becomes visible. Returns false when the window
// was painted less than a refresh ago, so that a change may be waiting for the next refresh;
// true when the window shows the frame as it stands. A comparison that finds nothing new does
// not count as a painting: the blink drawn just after it is shown at once.
static bool PresentIfChanged() {
    if (!Window || !(SDL_GetWindowFlags(Window) & SDL_WINDOW_SHOWN)) return true;
    const uint64_t now = SDL_GetPerformanceCounter();
    if (now - LastShown < FrameInterval) return false;
    bool whole = MustRepaint || std::memcmp(ShownPalette, Palette, sizeof ShownPalette) != 0;
    int x0 = 0, y0 = 0, x1 = ScreenWidth - 1, y1 = ScreenHeight - 1;
    if (!whole && !FindChange(x0, y0, x1, y1)) return true;
    for (int y = y0; y <= y1; ++y)
        std::memcpy(ShownPixels + y * ScreenWidth + x0, ScreenPixels + y * ScreenWidth + x0,
                    static_cast<size_t>(x1 - x0 + 1));
    std::memcpy(ShownPalette, Palette, sizeof ShownPalette);
    MustRepaint = false;
    LastShown = now;
    Paint(x0, y0, x1, y1, whole);
    return true;
}

void SdlPresentNow(bool whole) {
    if (whole) MustRepaint = true;
    LastShown = SDL_GetPerformanceCounter() - FrameInterval;
    PresentIfChanged();
}

static void SaveScreenshot() {
    // The first free quoredit-NNNN.png of the start-up directory.
    for (int n = 1; n <= 9999; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "quoredit-%04d.png", n);
        std::filesystem::path path = std::filesystem::path(StartDir) / name;
        std::error_code ec;
        if (std::filesystem::exists(path, ec) || ec) continue;
        if (!WriteIndexedPng(path.string(), ScreenWidth, ScreenHeight, ScreenPixels, Palette))
            std::fprintf(stderr, "quoredit: cannot write %s\n", path.string().c_str());
        return;
    }
    std::fprintf(stderr, "quoredit: no free screenshot name in %s\n", StartDir.c_str());
}

static void ToggleFullScreen() {
    bool full = SDL_GetWindowFlags(Window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(Window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    MustRepaint = true;
    KeepWindowSettings();
    SettingsWrite();
}

// Switches between square pixels and the 4:3 picture. A plain window (not full screen, not
// maximised) also takes the new picture's shape at about its present width, where the
// display has room for it, so that the switch shows at once instead of leaving borders.
static void TogglePicture() {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(Window, &w, &h);
    const int across = FrameLayoutFor(w, h, Picture).scaleX;
    Picture = Picture == kPictureSquare ? kPicture43 : kPictureSquare;
    MustRepaint = true;
    if (SDL_GetWindowFlags(Window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) return;
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(Window), &room) != 0) return;
    // The largest layout of the new picture that is no wider than the old one and fits the
    // display: asked of a window of exactly that room, FrameLayoutFor finds it.
    const int roomW = std::min(room.w, ScreenWidth * across);
    const FrameLayout next = FrameLayoutFor(roomW, room.h, Picture);
    if (Picture == kPicture43 && next.scaleX == next.scaleY) return; // no room for 4:3
    SDL_SetWindowSize(Window, ScreenWidth * next.scaleX, ScreenHeight * next.scaleY);
}

// The picture switched: remembered at once, the window's new shape with it.
static void SwitchPicture() {
    TogglePicture();
    KeepWindowSettings();
    SettingsWrite();
}

// A mouse event at window position (x, y), in frame pixels of the picture shown now.
static MouseEvent MouseAt(int x, int y) {
    int w = 1, h = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(Window, &w, &h);
    SDL_GetWindowSizeInPixels(Window, &pw, &ph);
    // Window positions are in points, which a high-resolution display scales to pixels.
    const int px = w > 0 ? static_cast<int>(static_cast<int64_t>(x) * pw / w) : x;
    const int py = h > 0 ? static_cast<int>(static_cast<int64_t>(y) * ph / h) : y;
    int fx = 0, fy = 0;
    FramePixelAt(FrameLayoutFor(pw, ph, Picture), px, py, fx, fy);
    MouseEvent m;
    m.x = static_cast<int16_t>(std::clamp(fx, -30000, 30000));
    m.y = static_cast<int16_t>(std::clamp(fy, -30000, 30000));
    return m;
}

static int16_t ButtonsOf(uint32_t state) {
    return static_cast<int16_t>(((state & SDL_BUTTON_LMASK) ? kMouseLeft : 0) |
                                ((state & SDL_BUTTON_RMASK) ? kMouseRight : 0) |
                                ((state & SDL_BUTTON_MMASK) ? kMouseMiddle : 0));
}

// When an event stamped `timestamp` (SDL's milliseconds) happened, by PlatformClock: the
// program may read it long after, and a click that came before a screen was drawn is not
// for that screen.
static double EventTime(uint32_t timestamp) {
    const uint32_t age = SDL_GetTicks() - timestamp; // wraps as the ticks do
    return PlatformClock() - age / 1000.0;
}

static void AddMouse(MouseEvent m, uint32_t timestamp) {
    m.time = EventTime(timestamp);
    Inputs.push_back(Input{std::string(), m});
}

static void HandleMouse(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int16_t button = e.button.button == SDL_BUTTON_LEFT     ? kMouseLeft
                               : e.button.button == SDL_BUTTON_RIGHT  ? kMouseRight
                               : e.button.button == SDL_BUTTON_MIDDLE ? kMouseMiddle
                                                                      : 0;
        if (button == 0) return;
        MouseEvent m = MouseAt(e.button.x, e.button.y);
        m.kind = e.type == SDL_MOUSEBUTTONDOWN ? kMousePress : kMouseRelease;
        m.button = button;
        if (m.kind == kMousePress)
            ButtonsHeld = static_cast<int16_t>(ButtonsHeld | button);
        else
            ButtonsHeld = static_cast<int16_t>(ButtonsHeld & ~button);
        m.buttons = ButtonsHeld;
        m.clicks = static_cast<int16_t>(std::max<int>(e.button.clicks, 1));
        // Shift with a click takes the cell's tile in the editor.
        m.shift = (SDL_GetModState() & KMOD_SHIFT) ? 1 : 0;
        m.ctrl = (SDL_GetModState() & KMOD_CTRL) ? 1 : 0;
        AddMouse(m, e.button.timestamp);
        return;
    }
    case SDL_MOUSEMOTION: {
        MouseEvent m = MouseAt(e.motion.x, e.motion.y);
        m.kind = kMouseMove;
        m.buttons = ButtonsOf(e.motion.state);
        // With no button held only the latest place matters; with one held every place does,
        // as a stroke paints the cells between them.
        if (m.buttons == 0 && !Inputs.empty() && Inputs.back().key.empty() &&
            Inputs.back().mouse.kind == kMouseMove && Inputs.back().mouse.buttons == 0) {
            m.time = EventTime(e.motion.timestamp);
            Inputs.back().mouse = m;
        } else {
            AddMouse(m, e.motion.timestamp);
        }
        return;
    }
    case SDL_MOUSEWHEEL: {
        int across = e.wheel.x, along = e.wheel.y;
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
            across = -across;
            along = -along;
        }
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        MouseEvent m = MouseAt(x, y);
        m.kind = kMouseWheel;
        m.buttons = ButtonsHeld;
        if (along != 0) {
            m.wheel = static_cast<int16_t>(std::clamp(along, -1000, 1000));
            m.shift = (SDL_GetModState() & KMOD_SHIFT) ? 1 : 0;
            // Ctrl with the wheel zooms the editor's view.
            m.ctrl = (SDL_GetModState() & KMOD_CTRL) ? 1 : 0;
            AddMouse(m, e.wheel.timestamp);
        }
        // A sideways wheel (or a touchpad's sideways swipe) to the right moves the view to
        // the right, as Shift with the wheel turned towards the user does.
        if (across != 0) {
            m.wheel = static_cast<int16_t>(std::clamp(-across, -1000, 1000));
            m.shift = 1;
            AddMouse(m, e.wheel.timestamp);
        }
        return;
    }
    default:
        return;
    }
}

static void HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        // The system decides what closing the window means when it next waits for a key.
        CloseRequested = true;
        break;
    case SDL_DROPFILE:
        // The system opens it at its next wait; a second drop before then replaces the first.
        if (e.drop.file) {
            const std::string dos = HostToDriveDosPath(e.drop.file);
            if (!dos.empty()) DroppedFile = dos;
            SDL_free(e.drop.file);
        }
        break;
    case SDL_DROPTEXT:
        // Dropped text means nothing to the editor; SDL leaves its copy to us to free.
        SDL_free(e.drop.file);
        break;
    case SDL_KEYDOWN: {
        uint16_t mod = e.key.keysym.mod;
        switch (SdlHostKeyOf(e.key.keysym.sym, mod)) {
        case kHostKeyFullScreen:
            if (!e.key.repeat) ToggleFullScreen();
            return;
        case kHostKeyScreenshot:
            if (!e.key.repeat) SaveScreenshot();
            return;
        case kHostKeyPicture:
            if (!e.key.repeat) SwitchPicture();
            return;
        case kHostKeyNone:
            break;
        }
        std::string key = SdlKeyString(e.key.keysym.sym, mod);
        if (!key.empty()) Inputs.push_back(Input{key, MouseEvent()});
        break;
    }
    case SDL_TEXTINPUT:
        if (SdlTextSuppressed(static_cast<uint16_t>(SDL_GetModState()))) break;
        for (char c : SdlTextKeys(e.text.text))
            Inputs.push_back(Input{std::string(1, c), MouseEvent()});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
        HandleMouse(e);
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
            MustRepaint = true;
        break;
    default:
        break;
    }
}

int PlatformTakeCloseRequest() {
    const bool requested = CloseRequested;
    CloseRequested = false;
    return requested ? 1 : 0;
}

std::string PlatformTakeDroppedFile() {
    std::string file = std::move(DroppedFile);
    DroppedFile.clear();
    return file;
}

std::string PlatformPollKey() {
    MouseWaiting = false;
    SDL_Event e;
    if (!JustFetched) {
        while (SDL_PollEvent(&e))
            HandleEvent(e);
    }
    JustFetched = false;
    PresentIfChanged();
    if (Inputs.empty()) return std::string();
    Input next = std::move(Inputs.front());
    Inputs.pop_front();
    if (next.key.empty()) {
        TakenMouse = next.mouse;
        MouseWaiting = true;
    }
    return next.key;
}

int PlatformTakeMouse(MouseEvent& event) {
    if (!MouseWaiting) return 0;
    MouseWaiting = false;
    event = TakenMouse;
    return 1;
}

void PlatformWaitForInput(double seconds) {
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t end =
        SDL_GetPerformanceCounter() + static_cast<uint64_t>(std::max(0.0, seconds) * frequency);
    while (Inputs.empty() && !CloseRequested && DroppedFile.empty()) {
        // What the system drew before it began to wait is shown first. A change put off until
        // the display's refresh is over is one more moment to wake up for.
        const bool shown = PresentIfChanged();
        const uint64_t now = SDL_GetPerformanceCounter();
        if (now >= end) return;
        const uint64_t until = shown ? end : std::min(end, LastShown + FrameInterval);
        // Whole milliseconds, rounded up: a wait of 0 would only look and return.
        const uint64_t ms = until > now ? ((until - now) * 1000 + frequency - 1) / frequency : 1;
        // SDL fetches the display's events just before it returns, with or without one.
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(std::min<uint64_t>(ms, 60000)))) {
            HandleEvent(e);
            while (SDL_PollEvent(&e))
                HandleEvent(e);
        }
        JustFetched = true;
    }
}

double PlatformClock() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}

void PlatformShowTextScreen(const uint8_t* cells, int cellCount, int cursorRow, int cursorCol) {
    CloseWindow();
    ShowTextScreenOnStdout(cells, cellCount, cursorRow, cursorCol);
}

void PlatformExit(int status) {
    CloseWindow();
    SDL_Quit();
    SettingsWrite();
    std::fflush(stdout);
    std::exit(status);
}
