// The SDL2 backend of quoredit: the frame buffer in a resizable window scaled by whole
// multiples, the keyboard from SDL events, the real time of day, and the exit screen on the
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

#include "platform/platform.h"
#include "platform/png.h"
#include "platform/stop_signals.h"
#include "backend/sdl_frame.h"
#include "backend/sdl_keys.h"
#include "platform/textscreen.h"
#include "screen/screen.h"

static constexpr int kDefaultScale = 3;
static constexpr int kIdleRestMs = 4; // longest rest of a poll that finds no key

static SDL_Window* Window = nullptr;
static std::string StartDir; // the host working directory at start, for screenshots

static std::deque<std::string> Keys;

// The frame and palette last shown, to present only what changed.
static uint8_t ShownPixels[ScreenWidth * ScreenHeight];
static uint8_t ShownPalette[256][3];
static bool CloseRequested = false; // the user closed the window; the system has not asked yet
static bool MustRepaint = true;    // the whole window needs painting, whatever the frame holds
static uint64_t LastCheck = 0;     // performance counter at the last comparison
static uint64_t FrameInterval = 0; // performance counter ticks of one display refresh

static void CloseWindow() {
    if (Window) SDL_DestroyWindow(Window);
    Window = nullptr;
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

    Window = SDL_CreateWindow("quoredit", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              ScreenWidth * kDefaultScale, ScreenHeight * kDefaultScale,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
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
    FrameLayout layout = FrameLayoutFor(surface->w, surface->h);
    uint32_t colours[256];
    for (int i = 0; i < 256; ++i) {
        colours[i] = SDL_MapRGB(surface->format, Scale6To8(ShownPalette[i][0]),
                                Scale6To8(ShownPalette[i][1]), Scale6To8(ShownPalette[i][2]));
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    if (whole) {
        // Only the border around the frame is painted black; the frame covers the rest.
        const int frameW = ScreenWidth * layout.scale, frameH = ScreenHeight * layout.scale;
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
        SDL_Rect r{layout.left + x0 * layout.scale, layout.top + y0 * layout.scale,
                   (x1 - x0 + 1) * layout.scale, (y1 - y0 + 1) * layout.scale};
        SDL_UpdateWindowSurfaceRects(Window, &r, 1);
    }
}

// Shows what changed in the frame or the palette since it was last shown, but compares at
// most once per display refresh: the system draws straight into the frame buffer and never
// says when it is done, so this is where its drawing becomes visible.
static void PresentIfChanged() {
    if (!Window || !(SDL_GetWindowFlags(Window) & SDL_WINDOW_SHOWN)) return;
    uint64_t now = SDL_GetPerformanceCounter();
    if (now - LastCheck < FrameInterval) return;
    LastCheck = now;
    bool whole = MustRepaint || std::memcmp(ShownPalette, Palette, sizeof ShownPalette) != 0;
    int x0 = 0, y0 = 0, x1 = ScreenWidth - 1, y1 = ScreenHeight - 1;
    if (!whole && !FindChange(x0, y0, x1, y1)) return;
    for (int y = y0; y <= y1; ++y)
        std::memcpy(ShownPixels + y * ScreenWidth + x0, ScreenPixels + y * ScreenWidth + x0,
                    static_cast<size_t>(x1 - x0 + 1));
    std::memcpy(ShownPalette, Palette, sizeof ShownPalette);
    MustRepaint = false;
    Paint(x0, y0, x1, y1, whole);
}

void SdlPresentNow(bool whole) {
    if (whole) MustRepaint = true;
    LastCheck = SDL_GetPerformanceCounter() - FrameInterval;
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
}

static void HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        // The system decides what closing the window means when it next waits for a key.
        CloseRequested = true;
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
        case kHostKeyNone:
            break;
        }
        std::string key = SdlKeyString(e.key.keysym.sym, mod);
        if (!key.empty()) Keys.push_back(key);
        break;
    }
    case SDL_TEXTINPUT:
        if (SdlTextSuppressed(static_cast<uint16_t>(SDL_GetModState()))) break;
        for (char c : SdlTextKeys(e.text.text))
            Keys.push_back(std::string(1, c));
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

std::string PlatformPollKey() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        HandleEvent(e);
    PresentIfChanged();
    if (Keys.empty()) {
        // Nothing typed: rest a moment so that an editor waiting for a key stays cool. The
        // rest ends early when an event comes in, so a key press is not kept waiting.
        if (SDL_WaitEventTimeout(&e, kIdleRestMs)) HandleEvent(e);
        if (Keys.empty()) return std::string();
    }
    std::string key = Keys.front();
    Keys.pop_front();
    return key;
}

double PlatformClock() {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local;
    localtime_r(&ts.tv_sec, &local);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + ts.tv_nsec / 1e9;
}

void PlatformShowTextScreen(const uint8_t* cells, int cellCount, int cursorRow, int cursorCol) {
    CloseWindow();
    ShowTextScreenOnStdout(cells, cellCount, cursorRow, cursorCol);
}

void PlatformExit(int status) {
    CloseWindow();
    SDL_Quit();
    std::fflush(stdout);
    std::exit(status);
}
