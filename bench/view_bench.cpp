// The editor's view on the largest level: a full redraw (tiles, then the sprite layer) and a
// one-cell scroll (the screen copy, the newly exposed column and the sprite layer), each
// against memcpy of the bytes it puts on the screen.
#include <benchmark/benchmark.h>

#include <cstring>

#include "compare.h"
#include "editor/editor.h"
#include "editor/preview.h"
#include "editor/view.h"
#include "level/editstate.h"
#include "level/level.h"
#include "patterned_level.h"
#include "screen/images.h"
#include "screen/reduced.h"
#include "screen/screen.h"

namespace {

// The patterned level, the view at column 40, row 40, without grid or raw sprite values, at
// full size.
void SetUpView() {
    SetUpPatternedLevel();
    PicturesChanged();
    TheLevel.RawSpriteMode = 0;
    Edit.GridShown = 0;
    Edit.Zoom = 0;
    Edit.ViewLeft = 40;
    Edit.ViewTop = 40;
}

void BM_RedrawView(benchmark::State& state) {
    SetUpView();
    for (auto _ : state) {
        RedrawView(Edit.ViewLeft, Edit.ViewTop, -1, -1, Edit.GridShown);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RedrawView);

// The zoomed-out view drawn whole: 40 x 20 cells of 8 pixels (zoom 1) or 80 x 40 of 4 (zoom
// 2), sixteen times as many sprites at 4 pixels, in the same 320 x 160 pixels. The reduced
// pictures are made by the first draw, before the timing, as the editor makes them once.
void BM_RedrawViewZoomed(benchmark::State& state) {
    SetUpView();
    Edit.Zoom = static_cast<int16_t>(state.range(0));
    RedrawView(Edit.ViewLeft, Edit.ViewTop, -1, -1, Edit.GridShown);
    for (auto _ : state) {
        RedrawView(Edit.ViewLeft, Edit.ViewTop, -1, -1, Edit.GridShown);
        benchmark::ClobberMemory();
    }
    Edit.Zoom = 0;
}
BENCHMARK(BM_RedrawViewZoomed)->Arg(1)->Arg(2);

// Zooming out on the largest level: the first view drawn at a new zoom makes the whole level's
// picture at that size (the reduced pictures are already made).
void BM_ZoomOutWholeLevel(benchmark::State& state) {
    SetUpView();
    for (int zoom = 1; zoom <= 2; zoom++) {
        Edit.Zoom = static_cast<int16_t>(zoom);
        RedrawView(Edit.ViewLeft, Edit.ViewTop, -1, -1, Edit.GridShown);
    }
    int16_t zoom = 1;
    for (auto _ : state) {
        Edit.Zoom = zoom;
        RedrawView(Edit.ViewLeft, Edit.ViewTop, -1, -1, Edit.GridShown);
        zoom = static_cast<int16_t>(3 - zoom);
        benchmark::ClobberMemory();
    }
    Edit.Zoom = 0;
}
BENCHMARK(BM_ZoomOutWholeLevel)->Unit(benchmark::kMicrosecond);

// The view drawn again with a pending area's preview over it, as after every command while a
// rectangle, line or block waits for its second corner: the corner outside the view, so the
// shape crosses the whole view. mode 1 rectangle, 2 line, 3 block.
void BM_RedrawViewWithPreview(benchmark::State& state) {
    SetUpView();
    ResetAreaPreview();
    Edit.AreaMode = static_cast<int16_t>(state.range(0));
    Edit.AreaAnchorCol = static_cast<int16_t>(Edit.ViewLeft - 5);
    Edit.AreaAnchorRow = static_cast<int16_t>(Edit.ViewTop - 3);
    Edit.CursorCol = 17;
    Edit.CursorRow = 8;
    for (auto _ : state) {
        UpdateAreaPreview();
        benchmark::ClobberMemory();
    }
    Edit.AreaMode = 0;
    UpdateAreaPreview();
}
BENCHMARK(BM_RedrawViewWithPreview)->Arg(1)->Arg(2)->Arg(3);

// What Right does at the view's right edge, back and forth so the view stays in the level.
void BM_ScrollOneCell(benchmark::State& state) {
    SetUpView();
    RedrawView(Edit.ViewLeft, Edit.ViewTop, -1, -1, Edit.GridShown);
    bool right = true;
    for (auto _ : state) {
        if (right) {
            Edit.ViewLeft++;
            ScrollView(1);
            RedrawView(Edit.ViewLeft, Edit.ViewTop, static_cast<int16_t>(ViewColumns() - 1), -1,
                       Edit.GridShown);
        } else {
            Edit.ViewLeft--;
            ScrollView(3);
            RedrawView(Edit.ViewLeft, Edit.ViewTop, 0, -1, Edit.GridShown);
        }
        DrawSprites(Edit.ViewLeft, Edit.ViewTop);
        right = !right;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ScrollOneCell);

void BM_MemcpyViewArea(benchmark::State& state) {
    MemcpyIntoFrame(state, ScreenWidth * 160);
}
BENCHMARK(BM_MemcpyViewArea);

void BM_MemcpyFrame(benchmark::State& state) {
    MemcpyIntoFrame(state, sizeof ScreenPixels);
}
BENCHMARK(BM_MemcpyFrame);

GOAL_RATIO("BM_RedrawView", "BM_MemcpyViewArea", 10, "full RedrawView / memcpy of the view");
// Zoomed out, the view is no slower to draw than at full size.
GOAL_RATIO("BM_RedrawViewZoomed/1", "BM_RedrawView", 1,
           "view at 8 pixels a cell (40 x 20) / full-size RedrawView");
GOAL_RATIO("BM_RedrawViewZoomed/2", "BM_RedrawView", 1,
           "view at 4 pixels a cell (80 x 40) / full-size RedrawView");
// Zooming out is a key like any other: well within a frame at 60 Hz.
GOAL_TIME("BM_ZoomOutWholeLevel", 5000, "first zoomed-out view of 184 x 178 (whole picture made)");
// The preview itself costs no more than a full redraw: the view with it within twice the view.
GOAL_RATIO("BM_RedrawViewWithPreview/1", "BM_RedrawView", 2,
           "view with a rectangle's preview / full RedrawView");
GOAL_RATIO("BM_RedrawViewWithPreview/2", "BM_RedrawView", 2,
           "view with a line's preview / full RedrawView");
GOAL_RATIO("BM_RedrawViewWithPreview/3", "BM_RedrawView", 2,
           "view with a block's preview / full RedrawView");
GOAL_RATIO("BM_ScrollOneCell", "BM_MemcpyFrame", 5, "one-cell scroll / memcpy of the frame");

} // namespace
