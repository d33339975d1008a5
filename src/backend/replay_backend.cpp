// The headless backend of quoredit-replay: the keyboard and the mouse are a script, the clock
// is virtual, and the display is the frame buffer itself, written to files when the script
// asks.
#include "backend/replay.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <vector>

#include "backend/replay_script.h"
#include "platform/dos_host.h"
#include "platform/host_calls.h"
#include "platform/platform.h"
#include "platform/png.h"
#include "platform/settings.h"
#include "platform/textscreen.h"
#include "screen/screen.h"
#include "screen/text.h"

static constexpr int64_t kStartClock = 43200LL * 1000000LL;
static constexpr int64_t kPollMicros = 1000; // every poll moves the clock on by 1 ms

static std::vector<ReplayStep> Steps;
static size_t NextStep = 0;
static size_t NextKey = 0;                 // where the next key starts in a run of keys being given
static size_t NextMouse = 0;               // the next event of a mouse step being given
static int64_t ClockMicros = kStartClock;  // the steady clock; it never goes back
static int64_t WaitLeft = 0;               // what is left of a running `wait` or hold
static bool HeldBeforeRelease = false;     // a drag's hold has been given
static bool KeyJustGiven = false;          // the poll after a key answers "" and runs nothing
static MouseEvent GivenMouse;              // the mouse event the last poll gave
static bool MouseWaiting = false;          // ... not yet taken by the system
static int16_t PointerX = 0, PointerY = 0; // where the last mouse event left the pointer
static bool CloseRequested = false;        // a `close` the system has not taken yet
static std::string DroppedFile;            // a `drop` the system has not taken yet (DOS path)
static std::string Title = "quoredit";     // what a window's title would show
static void (*EndHandler)() = nullptr;
static void (*ExitHandler)(int) = nullptr;

static void ResetReplay() {
    Steps.clear();
    NextStep = 0;
    NextKey = 0;
    NextMouse = 0;
    MouseWaiting = false;
    PointerX = PointerY = 0;
    ClockMicros = kStartClock;
    WaitLeft = 0;
    HeldBeforeRelease = false;
    KeyJustGiven = false;
    CloseRequested = false;
    DroppedFile.clear();
}

static int LoadText(const std::string& text, const std::string& scriptName) {
    ResetReplay();
    std::error_code ec;
    std::string baseDir = std::filesystem::current_path(ec).string();
    std::vector<std::pair<char, std::string>> drives;
    std::string error;
    if (ParseReplayScript(text, baseDir, Steps, drives, error) != 0) {
        std::fprintf(stderr, "quoredit-replay: %s: %s\n", scriptName.c_str(), error.c_str());
        ResetReplay();
        return 2;
    }
    // Drives are in place before the system starts, so start-up already sees them.
    for (const auto& d : drives)
        DosMapDrive(d.first, d.second);
    return 0;
}

int ReplayLoadScript(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        std::fprintf(stderr, "quoredit-replay: cannot read script %s\n", path.c_str());
        ResetReplay();
        return 2;
    }
    std::string text;
    // Room for the whole file at once: growing the text as it is read would need up to
    // twice the script's size.
    struct stat info;
    if (fstat(fileno(f), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        text.reserve(static_cast<size_t>(info.st_size));
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, n);
    // A directory opens like a file but cannot be read; taken as an empty script it would
    // run the program and end with success having done nothing that was asked.
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        std::fprintf(stderr, "quoredit-replay: cannot read script %s\n", path.c_str());
        ResetReplay();
        return 2;
    }
    return LoadText(text, path);
}

int ReplayLoadScriptText(const std::string& text) {
    return LoadText(text, "script");
}

void ReplaySetEndHandler(void (*handler)()) {
    EndHandler = handler;
}
void ReplaySetExitHandler(void (*handler)(int)) {
    ExitHandler = handler;
}

// A file the script asked for could not be written: the run cannot do what it was told, so it
// stops with the same status as a bad script rather than pretend to have succeeded.
[[noreturn]] static void FailStep(const ReplayStep& step) {
    std::fprintf(stderr, "quoredit-replay: line %d: cannot write %s\n", step.line,
                 ReplayQuote(step.text).c_str());
    PlatformExit(2);
}

static void WriteScreenText(const ReplayStep& step) {
    std::FILE* f = std::fopen(step.text.c_str(), "wb");
    if (!f) FailStep(step);
    bool ok = true;
    for (int row = 0; row < 25; ++row) {
        char line[41];
        for (int col = 0; col < 40; ++col) {
            size_t i = static_cast<size_t>(row * 40 + col);
            line[col] = i < ScreenText.size() ? ScreenText[i] : ' ';
        }
        line[40] = '\n';
        ok = ok && std::fwrite(line, 1, sizeof line, f) == sizeof line;
    }
    ok = std::fclose(f) == 0 && ok;
    if (!ok) FailStep(step);
}

static void WriteTitle(const ReplayStep& step) {
    std::FILE* f = std::fopen(step.text.c_str(), "wb");
    if (!f) FailStep(step);
    bool ok = std::fputs((Title + "\n").c_str(), f) >= 0;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) FailStep(step);
}

void PlatformGraphicsMode() {}

void PlatformSetTitle(const std::string& title) {
    Title = title;
}

void PlatformShowTextScreen(const uint8_t* cells, int cellCount, int cursorRow, int cursorCol) {
    ShowTextScreenOnStdout(cells, cellCount, cursorRow, cursorCol);
}

std::string PlatformPollKey() {
    ClockMicros += kPollMicros;
    MouseWaiting = false;
    if (WaitLeft > 0) {
        WaitLeft -= kPollMicros;
        if (WaitLeft > 0) return std::string();
    }
    // A person never types two keys in the same instant: the program always sees the
    // keyboard empty once between keys, so loops that drain typed-ahead keys do not eat
    // the script's next key.
    if (KeyJustGiven) {
        KeyJustGiven = false;
        return std::string();
    }
    while (NextStep < Steps.size()) {
        const ReplayStep& step = Steps[NextStep];
        if (step.kind == kStepKeys) {
            if (NextKey < step.text.size()) {
                size_t length = step.text[NextKey] == 0 ? 2 : 1;
                std::string key = step.text.substr(NextKey, length);
                NextKey += length;
                KeyJustGiven = true;
                return key;
            }
            NextKey = 0;
            ++NextStep;
            continue;
        }
        if (step.kind == kStepClick || step.kind == kStepDrag || step.kind == kStepWheel) {
            // Mouse events come like keys: one a poll, each followed by a poll that answers "",
            // except within a burst, whose events come back to back.
            const size_t count = ReplayMouseEventCount(step);
            // A drag held at its end: the button stays down, the pointer still, for the
            // hold's time before the release, as during a `wait`.
            if (step.kind == kStepDrag && step.mouse.holdMicros > 0 && NextMouse + 1 == count &&
                !HeldBeforeRelease) {
                HeldBeforeRelease = true;
                WaitLeft = step.mouse.holdMicros;
                return std::string();
            }
            if (NextMouse < count) {
                GivenMouse = ReplayMouseEvent(step, NextMouse++, PointerX, PointerY);
                GivenMouse.time = PlatformClock();
                PointerX = GivenMouse.x;
                PointerY = GivenMouse.y;
                MouseWaiting = true;
                KeyJustGiven = !ReplayMouseBurst(step) || NextMouse == count;
                return std::string();
            }
            NextMouse = 0;
            HeldBeforeRelease = false;
            ++NextStep;
            continue;
        }
        ++NextStep;
        switch (step.kind) {
        case kStepKeys: // given one at a time above
        case kStepClick:
        case kStepDrag:
        case kStepWheel:
            break;
        case kStepWait:
            WaitLeft = step.micros;
            return std::string();
        case kStepClock:
            ClockMicros = step.micros;
            break;
        case kStepShot:
            if (!WriteIndexedPng(step.text, ScreenWidth, ScreenHeight, ScreenPixels, Palette))
                FailStep(step);
            break;
        case kStepText:
            WriteScreenText(step);
            break;
        case kStepTitle:
            WriteTitle(step);
            break;
        case kStepFailFile:
            HostFailCall(step.micros, step.text);
            break;
        case kStepDrop:
            // Taken at the next poll, as a file dropped onto a window is; a file that no drive
            // reaches is not handed over, as a window would not.
            DroppedFile = HostToDriveDosPath(step.text);
            return std::string();
        case kStepClose:
            // The system takes the request at its next poll, as it would from a window.
            CloseRequested = true;
            return std::string();
        }
    }
    if (EndHandler) {
        EndHandler();
        return std::string();
    }
    SettingsWrite();
    std::fflush(stdout);
    std::exit(0);
}

int PlatformTakeMouse(MouseEvent& event) {
    if (!MouseWaiting) return 0;
    MouseWaiting = false;
    event = GivenMouse;
    return 1;
}

void PlatformWaitForInput(double) {
    // Nothing to wait for: the script is all there is, and the clock moves on by itself.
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

double PlatformClock() {
    return static_cast<double>(ClockMicros) / 1e6;
}

void PlatformExit(int status) {
    if (ExitHandler) ExitHandler(status);
    SettingsWrite();
    std::fflush(stdout);
    std::exit(status);
}
