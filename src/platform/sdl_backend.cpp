// The SDL2 backend of quoredit: the frame buffer in a resizable window scaled by whole
// multiples, the keyboard from SDL events, the real time of day, and the exit screen on the
// terminal once the window has closed.
#include "platform/sdl_backend.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <system_error>

#include "editor/startup.h"
#include "platform/platform.h"
#include "platform/png.h"
#include "platform/sdl_keys.h"
#include "platform/textscreen.h"
#include "screen/screen.h"

static constexpr int kDefaultScale = 3;
static constexpr int kIdleRestMs = 4; // longest rest of a poll that finds no key

static SDL_Window* Window = nullptr;
static SDL_Renderer* Renderer = nullptr;
static SDL_Texture* Texture = nullptr;
static std::string StartDir; // the host working directory at start, for screenshots

static std::deque<std::string> Keys;

// The frame and palette last shown, to present only when something changed.
static uint8_t ShownPixels[ScreenWidth * ScreenHeight];
static uint8_t ShownPalette[256][3];
static bool MustPresent = true;    // the window needs painting whatever the frame holds
static uint64_t LastCheck = 0;     // performance counter at the last comparison
static uint64_t FrameInterval = 0; // performance counter ticks of one display refresh

static void CloseWindow() {
    if (Texture) SDL_DestroyTexture(Texture);
    if (Renderer) SDL_DestroyRenderer(Renderer);
    if (Window) SDL_DestroyWindow(Window);
    Texture = nullptr;
    Renderer = nullptr;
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
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    Window = SDL_CreateWindow("quoredit", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              ScreenWidth * kDefaultScale, ScreenHeight * kDefaultScale,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (Window) Renderer = SDL_CreateRenderer(Window, -1, 0);
    if (Renderer) {
        Texture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    ScreenWidth, ScreenHeight);
    }
    if (!Texture) {
        std::fprintf(stderr, "quoredit: no display available: %s\n", SDL_GetError());
        CloseWindow();
        SDL_Quit();
        return 1;
    }
    SDL_SetWindowMinimumSize(Window, ScreenWidth, ScreenHeight);
    // Whole multiples only, with the rest of the window as a black border.
    SDL_RenderSetLogicalSize(Renderer, ScreenWidth, ScreenHeight);
    SDL_RenderSetIntegerScale(Renderer, SDL_TRUE);

    int refresh = 60;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
        refresh = mode.refresh_rate;
    FrameInterval = SDL_GetPerformanceFrequency() / static_cast<uint64_t>(refresh);
    SDL_StartTextInput();
    return 0;
}

void PlatformGraphicsMode() {
    if (!Window) return;
    SDL_ShowWindow(Window);
    SDL_RaiseWindow(Window);
    MustPresent = true;
}

static uint8_t Scale6To8(uint8_t v) {
    return static_cast<uint8_t>(((v > 63 ? 63 : v) * 255 + 31) / 63);
}

static void Present() {
    std::memcpy(ShownPixels, ScreenPixels, sizeof ShownPixels);
    std::memcpy(ShownPalette, Palette, sizeof ShownPalette);
    uint32_t colours[256];
    for (int i = 0; i < 256; ++i) {
        colours[i] = 0xFF000000u | (uint32_t{Scale6To8(ShownPalette[i][0])} << 16) |
                     (uint32_t{Scale6To8(ShownPalette[i][1])} << 8) | Scale6To8(ShownPalette[i][2]);
    }
    void* target;
    int pitch;
    if (SDL_LockTexture(Texture, nullptr, &target, &pitch) != 0) return;
    for (int y = 0; y < ScreenHeight; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target) + y * pitch);
        const uint8_t* src = ShownPixels + y * ScreenWidth;
        for (int x = 0; x < ScreenWidth; ++x)
            row[x] = colours[src[x]];
    }
    SDL_UnlockTexture(Texture);
    SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
    SDL_RenderClear(Renderer);
    SDL_RenderCopy(Renderer, Texture, nullptr, nullptr);
    SDL_RenderPresent(Renderer);
    MustPresent = false;
}

// Shows the frame when it or the palette changed since it was last shown, but compares at
// most once per display refresh: the system draws straight into the frame buffer and
// never says when it is done, so this is where drawing becomes visible.
static void PresentIfChanged() {
    if (!Window || !(SDL_GetWindowFlags(Window) & SDL_WINDOW_SHOWN)) return;
    uint64_t now = SDL_GetPerformanceCounter();
    if (now - LastCheck < FrameInterval) return;
    LastCheck = now;
    if (MustPresent || std::memcmp(ShownPixels, ScreenPixels, sizeof ShownPixels) != 0 ||
        std::memcmp(ShownPalette, Palette, sizeof ShownPalette) != 0)
        Present();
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
    MustPresent = true;
}

static void HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        // Closing the window is the same as choosing Quit.
        QuitProgram();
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
            MustPresent = true;
        break;
    default:
        break;
    }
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
