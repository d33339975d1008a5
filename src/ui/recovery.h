// Recovery copies: the level with unsaved changes written, from time to time, to a hidden file
// beside its own file (or in the start-up directory while it has none), so that a killed
// program or a closed terminal loses nothing; and the questions that bring a copy back.
#pragma once

#include <cstdint>
#include <string>

// The copy of the level file at `levelPath`: ".NAME.recover" in the same directory.
std::string RecoveryPathFor(const std::string& levelPath);
// The copy of a level without a file, for tile set `tileset`: ".untitled.ztN.recover" in the
// start-up directory.
std::string UntitledRecoveryPath(int16_t tileset);

// The editor calls this after every command that changed the level: a new step, an undo or a
// redo.
void NoteLevelChange();
// Every wait calls this: writes the copy once 30 seconds by the program's clock have passed
// since the first change not yet in a copy, or after 100 changing commands.
void KeepRecoveryCopy();
// Writes the copy now. 1 = written; a copy that cannot be written is reported on stderr,
// noted for the window (TellRecoveryFailure) and tried again at the next occasion. A symbolic
// link at the copy's name is replaced, never written through.
int16_t WriteRecoveryCopy();
// Removes the level's copy: after a save, and when the user chose not to keep the changes.
void RemoveRecoveryCopy();
// A level was made, opened or recovered: none of its changes are counted yet, and `ownCopy`
// (or none) is the copy it already has.
void StartRecovery(const std::string& ownCopy);

// Open Level: when the copy of `path` is newer than the file, asks "Recover unsaved changes
// (Y/N)?". Returns 1 = read the copy, 0 = read the file, -1 = Esc, open nothing. A copy that is
// not a whole level is never offered: "Recovery copy is damaged, not used" is shown, the copy
// is set aside as ".NAME.recover.damaged" (and named on stderr), and 0 is returned.
int16_t AskRecoverCopy(const std::string& path);
// Start-up: when a copy of an untitled level lies in the start-up directory, asks "Recover
// unsaved level (Y/N)?" about the newest whole one (damaged ones are told and set aside as
// on Open Level); on y selects its tile set and makes it the level, untitled and unsaved.
// Returns 1 when a level was recovered.
int16_t OfferUntitledRecovery();

// Whether a copy could not be written and the user has not been told yet. The editor's wait
// ends early for it.
bool RecoveryFailureToTell();
// The outermost loops (the editor's and the main menu's) call this before each wait, where no
// dialog is open: when a copy could not be written, says "Recovery copy cannot be written!"
// and waits for a key; the user is told once, and again only after a copy has been written
// since. Returns 1 when the message was shown (the caller draws again what it covered).
// The copy is written from the wait hook, inside whatever dialog waits, so it cannot show a
// message of its own there.
int16_t TellRecoveryFailure();

// Told to stop by a signal: keeps the level in its copy when it has unsaved edits and ends.
[[noreturn]] void StopProgram(int signal);
