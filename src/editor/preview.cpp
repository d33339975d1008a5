// The preview of a pending area. Each kind of pending area (AreaMode) is shown in one of two
// ways: the outline of the rectangle between the marked corner and the cursor, or the cells
// that a line between them covers. Another kind of area joins by a row of the table below.
#include "editor/preview.h"

#include <algorithm>

#include "editor/fill.h"
#include "editor/view.h"
#include "level/editstate.h"
#include "screen/screen.h"

enum PreviewShape { kPreviewOutline, kPreviewCells };

struct PendingArea {
    int16_t mode; // the AreaMode value
    PreviewShape shape;
};

static const PendingArea PendingAreas[] = {
    {1, kPreviewOutline}, // rectangle
    {2, kPreviewCells},   // line
    {3, kPreviewOutline}, // block to copy
};

void ResetAreaPreview() {
    Edit.AreaPreviewShown = false;
}

// The view's pixels: x 0..319, y 0..159.
static constexpr int ViewRight = ViewWidthPixels - 1;
static constexpr int ViewBottom = ViewHeightPixels - 1;

// A horizontal or vertical stretch of the view, clipped to it; nothing when it lies outside.
static void ViewLine(int x1, int y1, int x2, int y2, uint8_t colour) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x2 < 0 || y2 < 0 || x1 > ViewRight || y1 > ViewBottom) return;
    x1 = std::max(x1, 0), y1 = std::max(y1, 0);
    x2 = std::min(x2, ViewRight), y2 = std::min(y2, ViewBottom);
    DrawLine(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
             static_cast<int16_t>(y2), colour);
}

// A box outline of view pixels, each side clipped on its own: a side outside the view is
// not drawn, so a corner out of view leaves the part of the shape that is in view.
static void ViewBox(int x1, int y1, int x2, int y2, uint8_t colour) {
    ViewLine(x1, y1, x2, y1, colour);
    ViewLine(x1, y2, x2, y2, colour);
    ViewLine(x1, y1, x1, y2, colour);
    ViewLine(x2, y1, x2, y2, colour);
}

// The two-line frame around the level cells from (col1, row1) to (col2, row2), pulled in by
// `inset` pixels of a full-size cell (fewer in smaller cells).
static void FrameCells(int col1, int row1, int col2, int row2, int inset) {
    inset = inset * CellPixels() / 16;
    const int x1 = (std::min(col1, col2) - Edit.ViewLeft) * CellPixels() + inset;
    const int y1 = (std::min(row1, row2) - Edit.ViewTop) * CellPixels() + inset;
    const int x2 = (std::max(col1, col2) - Edit.ViewLeft + 1) * CellPixels() - 1 - inset;
    const int y2 = (std::max(row1, row2) - Edit.ViewTop + 1) * CellPixels() - 1 - inset;
    ViewBox(x1, y1, x2, y2, PreviewInk);
    ViewBox(x1 + 1, y1 + 1, x2 - 1, y2 - 1, PreviewShade);
}

static void DrawPreview(PreviewShape shape) {
    const int16_t col = static_cast<int16_t>(CursorCellCol());
    const int16_t row = static_cast<int16_t>(CursorCellRow());
    if (shape == kPreviewOutline) {
        FrameCells(Edit.AreaAnchorCol, Edit.AreaAnchorRow, col, row, 0);
        return;
    }
    for (const LineCell& cell : LineCells(Edit.AreaAnchorCol, Edit.AreaAnchorRow, col, row)) {
        if (cell.col < Edit.ViewLeft || cell.col >= Edit.ViewLeft + ViewColumns() ||
            cell.row < Edit.ViewTop || cell.row >= Edit.ViewTop + ViewRows())
            continue;
        FrameCells(cell.col, cell.row, cell.col, cell.row, 2);
    }
}

void UpdateAreaPreview() {
    const PendingArea* pending = nullptr;
    for (const PendingArea& area : PendingAreas)
        if (area.mode == Edit.AreaMode) pending = &area;
    if (pending == nullptr && !Edit.AreaPreviewShown) return;
    // The preview changes no cell: the view is drawn from the level, then the preview over it.
    RedrawView(Edit.ViewLeft, Edit.ViewTop, -1, -1, Edit.GridShown);
    Edit.AreaPreviewShown = pending != nullptr;
    if (pending != nullptr) DrawPreview(pending->shape);
}
