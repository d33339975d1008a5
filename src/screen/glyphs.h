// The glyphs of the font that have a fixed role on the screen, named once for every place
// that draws them (the font itself is in the data file, drawn from data/font.txt).
#pragma once

// The selection pointer: four frames, shown one after the other; the first alone marks the
// highlighted entry of the file browser.
constexpr char GlyphPointer = 9;
constexpr int PointerFrames = 4;
// Marks of a list with more entries above or below the visible ones.
constexpr char GlyphMoreAbove = 15;
constexpr char GlyphMoreBelow = 19;
// The pieces of a frame.
constexpr char GlyphFrameTopLeft = 23;
constexpr char GlyphFrameTop = 24;
constexpr char GlyphFrameTopRight = 25;
constexpr char GlyphFrameLeft = 26;
constexpr char GlyphFrameRight = 27;
constexpr char GlyphFrameBottomLeft = 28;
constexpr char GlyphFrameBottom = 29;
constexpr char GlyphFrameBottomRight = 30;
// The brackets of the New Level dialog's number fields.
constexpr char GlyphFieldOpen = 21;
constexpr char GlyphFieldClose = 17;
// The text-entry cursor.
constexpr char GlyphCursor = '_';
// The labels of the editor's status area, and its separator line.
constexpr char GlyphLabelCurrentTile = 15;
constexpr char GlyphLabelCellTile = 9;
constexpr char GlyphLabelCellSprite = 127;
constexpr char GlyphLabelCurrentSprite = 17;
constexpr char GlyphSeparator = 24;
