// The file browser: a framed three-column list of the current directory's subdirectories,
// the level files of one extension and the drives. The user moves through it, changes
// directory and drive, or types a name; the result is a full DOS path, or "" after Esc.
#include "ui/browser.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "filesys/filefunc.h"
#include "platform/ascii.h"
#include "platform/platform.h"
#include "screen/glyphs.h"
#include "screen/text.h"
#include "ui/keys.h"
#include "ui/widgets.h"

// Limits of the entry list: directories stop at 50 entries, files at 512, drives at 540.
constexpr size_t MaxDirEntries = 50;
constexpr size_t MaxFileEntries = 512;
constexpr size_t MaxDriveEntries = 540;

// The visible list: 20 rows of 3 cells of 10 characters, from column 5, row 2.
constexpr int VisibleRows = 20;
constexpr int RowCells = 3;
constexpr int VisibleCells = VisibleRows * RowCells;
constexpr int CellWidth = 10;
constexpr int NameWidth = CellWidth - 2; // the pointer cell and a blank come first
constexpr int ScrollRows = 19;           // PgUp and PgDn keep one row of the old page

constexpr int16_t FieldLength = 19;
constexpr int16_t FieldCol = 15;
constexpr int16_t FieldRow = 23;
constexpr size_t DirLineWidth = 29;

// Highlight values besides an entry index.
constexpr int SelCancelled = -1;
constexpr int SelTyped = -2;

// One listing of the current directory.
struct Listing {
    std::vector<std::string> entries; // "..", directories, files, drives
    int dirCount = 0;                 // entries that are directories ("..") included
    int fileEnd = 0;                  // entries before this index are directories or files
};

static Listing ListDirectory(const std::string& extension) {
    Listing list;
    std::vector<std::string>& e = list.entries;
    if (CurrentDirectory().size() > 3) e.push_back("..");

    std::string name = FindFile("*.*", 16);
    while (!name.empty() && e.size() < MaxDirEntries) {
        e.push_back(AsciiUpper(name));
        name = FindFile("", 16);
    }
    list.dirCount = int(e.size());

    name = FindFile("*." + extension, 0);
    while (!name.empty() && e.size() < MaxFileEntries) {
        // The list shows the name without its dot and extension.
        e.push_back(AsciiLower(name.size() >= 4 ? name.substr(0, name.size() - 4) : name));
        name = FindFile("", 0);
    }
    list.fileEnd = int(e.size());

    for (char letter = 'A'; letter <= 'J' && e.size() < MaxDriveEntries; letter++) {
        if (DriveExists(std::string(1, letter))) e.push_back(std::string("[") + letter + ":]");
    }

    SortStrings(e, 0, list.dirCount - 1);
    SortStrings(e, list.dirCount, list.fileEnd - 1);
    return list;
}

// The text of one list cell: the pointer cell, a blank and the name, filled to the cell's
// width. A name longer than the cell shows its first characters and a "~", so it neither runs
// into the next cell nor passes for a shorter name; the field shows it whole when chosen.
static std::string CellText(const std::string& entry, bool highlighted) {
    std::string name = entry;
    if (int(name.size()) > NameWidth) name = name.substr(0, NameWidth - 1) + "~";
    std::string text = std::string(1, highlighted ? GlyphPointer : ' ') + " " + name;
    text.resize(CellWidth, ' ');
    return text;
}

static void DrawList(const Listing& list, int top, int sel, BrowsePurpose purpose) {
    std::string dir = CurrentDirectory();
    if (dir.size() > DirLineWidth) dir = "..." + dir.substr(dir.size() - (DirLineWidth - 3));
    dir.resize(DirLineWidth, ' ');
    DrawText(dir, 5, 1);

    int total = int(list.entries.size());
    for (int k = 0; k < VisibleCells; k++) {
        int index = top * RowCells + k;
        std::string text = index < total ? CellText(list.entries[size_t(index)], index == sel)
                                         : std::string(CellWidth, ' ');
        DrawText(text, int16_t(5 + (k % RowCells) * CellWidth), int16_t(2 + k / RowCells));
    }

    DrawText(purpose == kBrowseSave ? "SAVE FILE: " : "OPEN FILE: ", 5, 23);
    DrawText(std::string(1, top > 0 ? GlyphMoreAbove : ' '), 34, 1);
    DrawText(std::string(1, total - top * RowCells > VisibleCells ? GlyphMoreBelow : ' '), 34, 23);
}

// The name field for a text longer than its 19 cells (a long host name chosen from the
// list). Such a field is full, as EditText treats a full field: typed characters are dropped
// and no cursor shows; Backspace shortens it, and once it fits it is edited as usual. It
// shows the text's last characters behind a "~". Returns the key that ended the input, or ""
// for a click or a turn of the wheel, which is then in `mouse`. An offered text (see
// EditText) is replaced by the first character typed, long or not.
static std::string EditLongField(std::string& text, bool& offered, MouseEvent& mouse) {
    while (int(text.size()) > FieldLength) {
        DrawText("~" + text.substr(text.size() - (FieldLength - 1)), FieldCol, FieldRow);
        std::string key;
        mouse = MouseEvent();
        while (key.empty()) {
            key = PollInput(mouse);
            if (MouseEndsWait(mouse)) return key;
        }
        if (key == KeyBackspace) {
            offered = false;
            text.pop_back();
            continue;
        }
        if (key.size() == 1 && key[0] >= ' ' && key[0] <= '~') {
            if (offered) {
                offered = false;
                text = key;
            }
            continue;
        }
        return key;
    }
    return EditText(text, FieldLength, FieldCol, FieldRow, &offered, &mouse);
}

// The index of the list entry shown at frame pixel (x, y) with `top` as the first visible
// row, or -1 when no entry is there.
static int EntryAt(int x, int y, int top, int total) {
    if (x < 0 || y < 0) return -1;
    const int col = x / 8 - 5, row = y / 8 - 2;
    if (col < 0 || col >= RowCells * CellWidth || row < 0 || row >= VisibleRows) return -1;
    const int index = (top + row) * RowCells + col / CellWidth;
    return index < total ? index : -1;
}

// Changes to the directory part of `field` (everything up to its last backslash). A trailing
// backslash is left off except where it stands for a root ("\" or "C:\").
static void ChangeToDirectoryOf(const std::string& field) {
    std::string dir = PathDirectory(field);
    if (dir.size() > 1 && dir[dir.size() - 2] != ':') dir.pop_back();
    DosChangeDirectory(dir);
}

// Asks before a save replaces `path`, a file other than the level's own; `typed` is the
// name as the field shows it. 1 = replace it.
static bool MayReplace(const std::string& path, const std::string& typed) {
    if (PlatformFileTime(path) < 0) return true;
    // The message box holds 37 characters: a long name is cut, as the list cuts it.
    constexpr size_t NameRoom = 37 - 23;
    std::string name = AsciiLower(typed);
    if (name.size() > NameRoom) name = name.substr(0, NameRoom - 1) + "~";
    const std::string key = ShowMessage(name + " exists. Replace (Y/N)?");
    return key == "y" || key == "Y";
}

std::string BrowseFile(const std::string& extension, const std::string& start,
                       BrowsePurpose purpose, const std::string& ownFile) {
    std::string saved = ScreenText;
    DrawFrame(4, 0, 32, 25);

    std::string field;
    bool fieldSet = false;
    // The field's text is offered (the first character typed replaces it) whenever the
    // dialog put it there: on opening, after each move of the highlight and after each
    // listing, so a typed name never lands behind a "..\" the user did not type.
    bool offered = true;
    std::string result;
    bool done = false;

    while (!done) {
        Listing list = ListDirectory(extension);
        const std::vector<std::string>& entries = list.entries;
        int total = int(entries.size());
        if (!fieldSet) {
            if (!start.empty())
                field = start;
            else if (list.dirCount > 0)
                field = entries[0] + "\\";
            else if (total > 0)
                field = entries[0];
            fieldSet = true;
        }

        int sel = 0, pos = 0, top = 0;
        bool redraw = true;
        offered = true;
        bool relist = false;
        while (!done && !relist) {
            if (redraw) DrawList(list, top, sel, purpose);
            redraw = false;

            MouseEvent mouse;
            std::string key = EditLongField(field, offered, mouse);
            bool moved = true;
            if (key.empty()) {
                // The mouse: a click on an entry highlights it, a click on the highlighted
                // entry opens it (as Enter), the wheel scrolls the list (the highlight staying
                // in sight), and a click beside the frame cancels (as Esc).
                const int index = EntryAt(mouse.x, mouse.y, top, total);
                const bool click = mouse.kind == kMousePress && mouse.button == kMouseLeft;
                moved = false;
                if (mouse.kind == kMouseWheel) {
                    const int lastTop = std::max((total - 1) / RowCells - (VisibleRows - 1), 0);
                    top = std::clamp(top - mouse.wheel, 0, lastTop);
                    const int row = std::clamp(pos / RowCells, top, top + VisibleRows - 1);
                    const int kept = std::min(row * RowCells + pos % RowCells, total - 1);
                    moved = kept != pos;
                    pos = std::max(kept, 0);
                    redraw = true;
                } else if (click && (mouse.x < 4 * 8 || mouse.x >= 36 * 8)) {
                    key = KeyEsc;
                } else if (click && index >= 0 && index == sel) {
                    field = entries[size_t(index)];
                    if (index < list.dirCount) field += "\\";
                    key = KeyEnter;
                } else if (click && index >= 0) {
                    pos = index;
                    moved = true;
                }
            }
            if (key.empty()) {
                // A turn of the wheel or a click that only highlights: done above.
            } else if (key == KeyEsc) {
                sel = SelCancelled;
                done = true;
                moved = false;
            } else if (key == KeyUp) {
                if (pos > 2) pos -= 3;
                if (pos / RowCells < top) top--;
            } else if (key == KeyLeft) {
                if (pos > 0) pos--;
                if (pos / RowCells < top) top--;
            } else if (key == KeyRight) {
                if (pos < total - 1) pos++;
                if (pos / RowCells > top + VisibleRows - 1) top++;
            } else if (key == KeyDown) {
                if (pos < total - 3) pos += 3;
                if (pos / RowCells > top + VisibleRows - 1) top++;
            } else if (key == KeyHome) {
                pos = 0;
                top = 0;
            } else if (key == KeyEnd) {
                pos = std::max(total - 1, 0);
                top = std::max(pos / RowCells - ScrollRows, 0);
            } else if (key == KeyPgUp) {
                top = std::max(top - ScrollRows, 0);
                pos = top * RowCells;
            } else if (key == KeyPgDn) {
                top = std::max(std::min(top + ScrollRows, total / RowCells - ScrollRows), 0);
                pos = std::max(std::min(top * RowCells, total - 1), 0);
            } else if (key == KeyEnter) {
                moved = false;
                if (field.find('\\') != std::string::npos) {
                    // A directory, typed or chosen: change to it (nothing happens when it
                    // does not exist) and list wherever we are, keeping the field text.
                    ChangeToDirectoryOf(field);
                    relist = true;
                } else if (field.find_first_not_of(' ') == std::string::npos) {
                    // No name at all would make a file called only by its extension: wait
                    // for the user to type or choose one.
                } else if (field.find(':') == std::string::npos) {
                    result = AddBackslash(CurrentDirectory()) + field + "." + extension;
                    done = purpose != kBrowseSave || result == ownFile || MayReplace(result, field);
                    if (!done) {
                        // Back to the browser, the name still typed and the user's own.
                        result.clear();
                        offered = false;
                        redraw = true;
                    }
                } else {
                    // A drive: the highlighted drive entry's letter, or else the typed text.
                    // With a directory or file highlighted the field text names the drive.
                    if (sel >= list.fileEnd && sel < total) {
                        std::string letter(1, entries[size_t(sel)][1]);
                        ChangeDrive(letter);
                    } else {
                        ChangeDrive(field);
                    }
                    relist = true;
                }
            } else {
                // Any other key the field does not take switches to typed mode.
                moved = false;
                if (sel != SelTyped) {
                    sel = SelTyped;
                    redraw = true;
                }
            }
            if (moved && total > 0) {
                sel = pos;
                field = entries[size_t(pos)];
                if (pos < list.dirCount) field += "\\";
                offered = true;
                redraw = true;
            }
        }
    }

    RestoreScreen(saved);
    // The rest of a double click that chose is not for the screen behind the browser.
    DropMouseEvents();
    return result;
}
