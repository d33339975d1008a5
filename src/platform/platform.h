// The platform line: everything the system needs of the machine it runs on.
// The system's code (level, screen, editor, ui, filesys) reaches the operating system only
// through these functions. Two backends provide the display, keyboard, clock and exit (the
// SDL2 window and the headless replay); both share the host DOS layer for files and drives.
//
// One convention for results: a function that can fail returns 1 on success and 0 on failure;
// a file handle is a small non-negative number, -1 when there is none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// ---- Display ---------------------------------------------------------------------------
// The frame buffer (ScreenPixels) and the palette (Palette) are owned by screen/ and written
// directly by the blitters and primitives; the backend only reads them.

// Start-up calls this once, after the font is loaded, to switch to the 320x200 256-colour
// mode. The palette is reset to the standard VGA default by the caller (screen/), not here.
void PlatformGraphicsMode();

// The wait hook calls this when the title changes: the window's title names the program, the
// level's file and whether it has unsaved changes ("quoredit - MINE.ZT1 *").
void PlatformSetTitle(const std::string& title);

// QuitProgram calls this once, last: switch to 80x25 text mode, fill its cells from `cells`
// (cellCount character/attribute byte pairs from cell 0 on; the rest blank) and place the
// text cursor on row `cursorRow`, column `cursorCol` (both counted from 1).
void PlatformShowTextScreen(const uint8_t* cells, int cellCount, int cursorRow, int cursorCol);

// ---- Keyboard and clock -----------------------------------------------------------------

// The key reader (ui/keys) calls this for every waiting loop. Returns at once: "" when no key
// waits, a one-character string for an ordinary key, or character 0 followed by the scan code for
// an extended key. A poll takes at most one input: when the next one is a mouse event, it returns
// "" and holds the event for PlatformTakeMouse. The backend presents the frame buffer from here
// when it changed, so every wait shows the screen as the system drew it.
std::string PlatformPollKey();

// The key reader calls this when a poll found nothing and the program has nothing to draw
// for `seconds` (the next blink of a cursor, the next frame of a pointer): the backend shows
// what changed in the frame, then sleeps until a key or a mouse event arrives, the window
// is closed, or `seconds` have passed, whichever comes first. A waiting program thus costs
// next to nothing. The replay backend returns at once: its clock moves on with every poll.
void PlatformWaitForInput(double seconds);

// The key reader calls this at every poll: 1 once after the user asked to close the program's
// window, else 0. The reader only notes it; the outermost waiting loop decides what it means.
int PlatformTakeCloseRequest();

// The key reader calls this at every poll: the DOS path of a file the user dropped onto the
// window since the last call, once; else "". A file no drive reaches is not handed over.
std::string PlatformTakeDroppedFile();

// The key reader calls this at every poll: the number of the signal once the program has
// been told to stop (SIGTERM, SIGHUP from a closed terminal, SIGINT), else 0. The backends
// catch those signals; the reader only notes them, and the outermost waiting loop keeps the
// level and ends the program.
int PlatformTakeStopRequest();

// Every duration is measured with this: a steady clock in seconds, with fractions, that never
// jumps back (blinking, the pointer's animation, the recovery copy's timing, sleeping, the
// moments mouse events happened). Its zero means nothing; only differences do.
double PlatformClock();

// ---- Mouse ------------------------------------------------------------------------------

enum MouseEventKind { kMouseNone = 0, kMousePress, kMouseRelease, kMouseMove, kMouseWheel };
// The three buttons the system uses, as the `button` of a press or release and as bits of
// `buttons`.
enum MouseButton { kMouseLeft = 1, kMouseRight = 2, kMouseMiddle = 4 };

// One thing the mouse did. Positions are pixels of the 320x200 frame, whatever the window's
// size and picture; a pointer outside the frame (in the window's border, or dragged beyond
// the window with a button held) has a position outside 0..319 x 0..199, counted on from the
// frame's edges, so that a drag off the frame still tells which way it went.
struct MouseEvent {
    int16_t kind = kMouseNone;
    int16_t button = 0;  // press and release: the button
    int16_t buttons = 0; // the buttons held once the event has happened
    int16_t x = 0;
    int16_t y = 0;
    int16_t wheel = 0;  // wheel notches, positive away from the user
    int16_t shift = 0;  // a press or a turn: 1 when Shift was held (the wheel scrolls sideways)
    int16_t ctrl = 0;   // a press or a turn: 1 when Ctrl was held (the wheel zooms)
    int16_t clicks = 1; // a press: 1 for a single click, 2 for the second of a double click...
    double time = 0;    // when it happened, by PlatformClock
};

// The key reader calls this after a poll that returned "": 1 and the mouse event that poll
// took, once; 0 when it took none. Keys and mouse events come one per poll, in the order they
// happened; a mouse event not taken before the next poll is dropped.
int PlatformTakeMouse(MouseEvent& event);

// ---- Files ------------------------------------------------------------------------------
// Files are named by DOS paths (drive, backslashes, any case), resolved by the host DOS layer.
// Handles are small non-negative numbers; -1 means the file could not be opened.

// kFileReadOwn reads one of the program's own files (see below): its last name exactly as
// given, never through a symbolic link.
enum PlatformFileMode { kFileRead = 0, kFileWrite = 1, kFileReadOwn = 2 };

// Opens a file for reading, or for writing (created when missing, emptied when present).
// Special files (devices, fifos, sockets) are never opened.
int PlatformOpenFile(const std::string& dosPath, int mode);
// Reads up to `count` bytes at the current position; bytes past the end of the file read as
// 0. Returns how many bytes really came from the file. A read that failed (a disk error, not
// the end of the file) makes the file's close return 0.
int32_t PlatformReadFile(int handle, void* buffer, int32_t count);
// Writes `count` bytes at the current position. Returns 1 when all were written, else 0.
int PlatformWriteFile(int handle, const void* buffer, int32_t count);
// Moves the position to `offset` bytes from the start. Returns 1 on success.
int PlatformSeekFile(int handle, int32_t offset);
// The file's length in bytes, or -1.
int32_t PlatformFileLength(int handle);
// Closes the file; for a file opened for writing, flushes it to the disk first.
// Returns 1 when everything written has reached the file and every read succeeded, else 0.
int PlatformCloseFile(int handle);
// Makes `data` (`size` bytes) the whole content of the file `dosPath`, safely: the bytes go to
// a new temporary file of a unique name beside the file (beside the file a symbolic link
// points to), created with the file's permissions, which then replaces the file in one step.
// Returns 1 only when this save's own complete file is in place; on 0 the old file is
// untouched. Level saves call this.
int PlatformSaveFile(const std::string& dosPath, const void* data, int32_t size);
// Replaces `toDosPath` with `fromDosPath` in one step (both in the same directory).
// Returns 1 on success.
int PlatformRenameFile(const std::string& fromDosPath, const std::string& toDosPath);
// Removes a file. Returns 1 on success.
int PlatformDeleteFile(const std::string& dosPath);
// When the regular file `dosPath` was last changed, in nanoseconds since 1970; -1 when there
// is no such file. Open Level compares a level's recovery copy with the level's file.
int64_t PlatformFileTime(const std::string& dosPath);

// ---- The program's own files ------------------------------------------------------------
// Recovery copies are the program's own hidden files, not the user's: each belongs to exactly
// one name. For these functions the last name of `dosPath` is taken exactly as given, never
// matched in other case as other names are, and a symbolic link standing at it is never
// followed. The recovery copies (ui/recovery) call them: to write a copy when it is due and
// on a signal to stop, to find and read one on Open Level and at start-up, to set a damaged
// one aside and to remove one once the level is saved.

// The name under which the last part of `dosPath` exists on the host: the name of the file
// the path opens (as typed when it exists so, else one that differs only in case), or the
// name as typed when there is none. A level's recovery copy is named after it.
std::string PlatformHostName(const std::string& dosPath);
// Makes `data` the whole content of the own file `dosPath`, as PlatformSaveFile does, except
// that a symbolic link at the name is replaced itself and the file is readable and writable
// by its owner only. 1 only when the complete file is in place.
int PlatformSaveOwnFile(const std::string& dosPath, const void* data, int32_t size);
// When the own file `dosPath` was last changed, as PlatformFileTime; -1 when no regular file
// stands at exactly that name (a symbolic link there is no file of ours).
int64_t PlatformOwnFileTime(const std::string& dosPath);
// Moves the own file `fromDosPath`, a regular file, to `toDosPath` (same directory),
// replacing a file or link there. 1 on success.
int PlatformRenameOwnFile(const std::string& fromDosPath, const std::string& toDosPath);
// Removes the own file `dosPath` (a regular file or a link standing at its name). 1 on
// success.
int PlatformDeleteOwnFile(const std::string& dosPath);

// ---- DOS services (used by FILEFUNC and start-up) ---------------------------------------

// Makes drive `drive` (0 = A) current when it exists.
void DosSelectDrive(int drive);
// The current drive, 0 = A.
int DosCurrentDrive();
// The current directory of `drive` (0 = current, 1 = A, ...) below the root, without drive
// and leading backslash, upper case ("" at the root), zero-terminated into `buffer` of `size`
// bytes. Returns 1 on success, 0 when the drive is invalid or the directory does not fit
// (host directories can be far deeper than the 64 bytes DOS allowed).
int DosGetCurrentDirectory(int drive, char* buffer, int size = 64);
// The longest name a directory search reports: the name and its terminating zero fill the
// search buffer from the name's offset (30) to its end (128 bytes). Longer host names, and
// hidden ones (beginning with "."), are never reported.
constexpr size_t DosMaxNameLength = 97;
// Starts a directory search for `pattern` (wildcards, optional drive and directory) with the
// attribute mask `attr`; fills the 128-byte search buffer (attribute at offset 21, name from
// offset 30). Returns 1 when an entry was found, 0 when nothing (more) matches.
int DosFindFirst(const char* pattern, int attr, uint8_t* searchBuffer);
// Continues the search whose state lies in `searchBuffer`. Returns 1 or 0 as above.
int DosFindNext(uint8_t* searchBuffer);
// Whether `letter` names a drive that exists (the parse-file-name test; the drive is not read).
int DosDriveValid(char letter);
// Changes the current directory: relative or absolute, with or without a drive letter. A
// path with a drive letter changes that drive's current directory only. Returns 1 on success.
int DosChangeDirectory(const std::string& path);

// ---- Remembered between runs ------------------------------------------------------------
// The levels opened and saved last, and the tile set and directories they were used with.
// The files are the program's own business (platform/settings.h); the system hands over and
// gets back plain values. Without settings (the tests, `--no-settings`) nothing is
// remembered beyond the run.

// The recent level files, newest first, as DOS paths; a file no drive reaches is left out.
std::vector<std::string> PlatformRecentFiles();
// A level file was opened or saved with tile set `tileset`: it becomes the newest recent file
// (ten are kept) and its directory the tile set's last directory.
void PlatformNoteLevelFile(const std::string& dosPath, int tileset);
// Takes `dosPath` off the recent files (it no longer exists).
void PlatformForgetRecentFile(const std::string& dosPath);
// The directory levels of tile set `tileset` were last opened from or saved to, as a DOS
// path; "" when there is none, it is gone, or no drive reaches it.
std::string PlatformLastDirectory(int tileset);
// The tile set used last (0, 1 or 2), -1 when none is remembered; and the tile set chosen now.
int PlatformLastTileset();
void PlatformNoteTileset(int tileset);
// The editor view's zoom used last (0 full size, 1 cells of 8 pixels, 2 of 4; 0 when none is
// remembered), and the zoom chosen now.
int PlatformLastZoom();
void PlatformNoteZoom(int zoom);

// ---- Diagnostics ------------------------------------------------------------------------

// Writes one line (no newline needed) for whoever runs the program, outside its screen: a
// missing or damaged data file. Never shown to the user at the editor's screen.
void PlatformDiagnostic(const std::string& line);

// ---- Ending -----------------------------------------------------------------------------

// QuitProgram calls this last; the window closes and the process ends with `status`.
[[noreturn]] void PlatformExit(int status);
