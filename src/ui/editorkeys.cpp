// The editor's keys named once, with what each does: the help pages list them from here, and a
// test holds the editor's command table and the README to the same keys.
#include "ui/editorkeys.h"

#include "platform/keycodes.h"

// Keys that do one thing between them share their description, and with it one line of help.
static const char* const kArrows = "move the cursor; the view scrolls at its edges";
// Shared by PgUp and PgDn, which sit next to each other under the same topic, so the help gives
// them one line with both names joined; the "up / down" order follows the order of their entries.
static const char* const kPages = "a view up / down";
static const char* const kRowEnds = "the first / last column";
static const char* const kInteriorEnds = "the first / last cell inside the border";
// Shared by the four Ctrl+arrow keys; the first of them carries the group "Ctrl+arrows", which the
// help shows in place of the four names joined when it is shorter.
static const char* const kStrides = "8 cells at a time";
// Shared by Ctrl+PgDn and Ctrl+PgUp. SeriesNeighbour counts on the digits at the end of the file's
// stem and keeps their width, so level07 steps to level08 and back, not to level8.
static const char* const kSeries =
    "open the next / previous level of the series (level07, level08)";
static const char* const kTileSteps = "next / previous tile";
// The z, x and c entries are next to each other with this one description, so they make a single
// help line.
static const char* const kPlaceSlot = "place quick slot Z, X or C";
// Shared by Ctrl+Z, Ctrl+X and Ctrl+C, which CtrlKey turns into their control characters with
// extended left false.
static const char* const kTakeSlot = "put the cell's tile into a slot";
// Three keys, A, K and S, share this text; an entry with other text placed between them would
// split their help line in two.
static const char* const kRemoveSprite = "remove the cell's sprite";
static const char* const kTakeSprite = "take the cell's sprite as the current one";
static const char* const kRedo = "redo the last undone change";
static const char* const kZoom = "zoom the view out / in";

// The order here is the order of the help pages. Only keys that are next to each other, with the
// same topic and the same description, share a line, so a new key goes beside the keys it belongs
// with. Entries with extended true hold a scan code; the others hold the character itself.
static const EditorKey Keys[] = {
    {true, kScanUp, "Up", kArrows, kTopicMoving, "arrows"},
    {true, kScanDown, "Down", kArrows, kTopicMoving},
    {true, kScanLeft, "Left", kArrows, kTopicMoving},
    {true, kScanRight, "Right", kArrows, kTopicMoving},
    {true, kScanPgUp, "PgUp", kPages, kTopicMoving},
    {true, kScanPgDn, "PgDn", kPages, kTopicMoving},
    {true, kScanHome, "Home", kRowEnds, kTopicMoving},
    {true, kScanEnd, "End", kRowEnds, kTopicMoving},
    {true, kScanCtrlHome, "Ctrl+Home", kInteriorEnds, kTopicMoving},
    {true, kScanCtrlEnd, "Ctrl+End", kInteriorEnds, kTopicMoving},
    {true, kScanCtrlUp, "Ctrl+Up", kStrides, kTopicMoving, "Ctrl+arrows"},
    {true, kScanCtrlDown, "Ctrl+Down", kStrides, kTopicMoving},
    {true, kScanCtrlLeft, "Ctrl+Left", kStrides, kTopicMoving},
    {true, kScanCtrlRight, "Ctrl+Right", kStrides, kTopicMoving},
    {false, 'j', "j", "go to a typed x,y", kTopicMoving},
    {false, 'o', "o", "the level overview", kTopicMoving},
    {false, 'n', "n", "next cell of the current tile", kTopicMoving},
    {false, CtrlKey('N'), "Ctrl+N", "next cell of the current sprite", kTopicMoving},
    {false, kCharEsc, "Esc", "drop a pending r, l or b; else the main menu", kTopicMoving},
    {true, kScanF1, "F1", "these help pages", kTopicMoving},
    {true, kScanF9, "F9", "the level check's findings", kTopicMoving},

    {false, '+', "+", kTileSteps, kTopicTiles},
    {false, '-', "-", kTileSteps, kTopicTiles},
    {false, ' ', "Space", "place the current tile", kTopicTiles},
    {false, 'z', "z", kPlaceSlot, kTopicTiles},
    {false, 'x', "x", kPlaceSlot, kTopicTiles},
    {false, 'c', "c", kPlaceSlot, kTopicTiles},
    {false, CtrlKey('Z'), "Ctrl+Z", kTakeSlot, kTopicTiles},
    {false, CtrlKey('X'), "Ctrl+X", kTakeSlot, kTopicTiles},
    {false, CtrlKey('C'), "Ctrl+C", kTakeSlot, kTopicTiles},
    {false, '.', ".", "take the cell's tile", kTopicTiles},
    {false, 't', "t", "the tile picker", kTopicTiles},
    {false, 'q', "q", "the previous current tile", kTopicTiles},
    {false, 'f', "f", "flood-fill with the tile", kTopicTiles},
    {false, 'r', "r", "mark a rectangle's corner", kTopicTiles},
    {false, 'l', "l", "mark a line's first cell", kTopicTiles},
    {false, kCharEnter, "Enter", "fill the rectangle or draw the line to the cursor", kTopicTiles},
    {false, 'e', "e", "replace every tile like the cell's by the current tile", kTopicTiles},
    {false, 'g', "g", "grid on / off", kTopicTiles},
    {false, '[', "[", kZoom, kTopicTiles},
    {false, ']', "]", kZoom, kTopicTiles},

    {false, 'a', "a", "place the current sprite", kTopicSprites},
    {false, 'A', "A", kRemoveSprite, kTopicSprites},
    {false, 'K', "K", kRemoveSprite, kTopicSprites},
    {false, 'S', "S", kRemoveSprite, kTopicSprites},
    {false, 'k', "k", "place sprite 255", kTopicSprites},
    {false, CtrlKey('A'), "Ctrl+A", kTakeSprite, kTopicSprites},
    {false, CtrlKey('S'), "Ctrl+S", kTakeSprite, kTopicSprites},
    {false, 's', "s", "the sprite picker", kTopicSprites},
    {false, 'm', "m", "sprite values raw on / off", kTopicSprites},

    {false, 'b', "b", "mark a block's corner; move and Enter copies the block (tiles and sprites)",
     kTopicBlocks},
    {false, 'p', "p", "paste at the cursor; its empty cells keep what is under them", kTopicBlocks},
    {false, 'P', "P", "paste, empty cells too", kTopicBlocks},
    {true, kScanDel, "Del", "cut the pending block", kTopicBlocks},
    {false, 'h', "h", "mirror the copied block left-right", kTopicBlocks},
    {false, 'v', "v", "mirror it top to bottom", kTopicBlocks},
    {false, 'i', "i", "rows, columns, level size", kTopicBlocks},
    {false, 'w', "w", "material brush on / off", kTopicBlocks},
    {false, 'W', "W", "fit the block / whole level", kTopicBlocks},

    {false, 'u', "u", "undo the last change", kTopicUndo},
    {false, CtrlKey('R'), "Ctrl+R", kRedo, kTopicUndo},
    {false, CtrlKey('Y'), "Ctrl+Y", kRedo, kTopicUndo},
    {true, kScanCtrlPgDn, "Ctrl+PgDn", kSeries, kTopicUndo},
    {true, kScanCtrlPgUp, "Ctrl+PgUp", kSeries, kTopicUndo},
};

// The span views the static table, so it stays valid for the whole program and a new entry appears
// in it with no other change here.
std::span<const EditorKey> EditorKeys() {
    return Keys;
}
