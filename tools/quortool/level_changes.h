// What diff and merge share: the names of tiles and sprites from a data file, cells and
// rectangles written as the editor's status line counts them, and a level drawn with some of
// its cells outlined.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "level/leveldiff.h"
#include "level/levelvalue.h"

// Columns col0..col1 and rows row0..row1 (cells with the border) as the editor's interior
// coordinates: "x3,y5", "x3..10,y5", "x3..10,y5..7".
std::string ToolCellsText(int32_t col0, int32_t row0, int32_t col1, int32_t row1);

// A value of plane `plane` as a person reads it: its name ("red brick", "bat"), "none" for no
// sprite, or its number when it has no name. Where `other` (the value it is shown beside) has
// the same name, the number is added, so that "red brick 13 -> red brick 14" still shows the
// change.
std::string ToolValueText(int16_t plane, int16_t value, int16_t other);

// A rectangle of cells to outline in a picture, cells counted with the border.
struct CellBox {
    int32_t Col0, Row0, Col1, Row1;
};

// Draws `level` as quortool render does (tile set `set` of the data file `dataPath`), with the
// sprites of `faded` (a level of any size, or nullptr) shown over it through a checkerboard,
// and every box outlined, and saves it as a PNG picture at `outPath`.
bool ToolWriteMarkedPicture(const std::string& outPath, const Level& level, const Level* faded,
                            const std::vector<CellBox>& boxes, const std::string& dataPath,
                            int set);
