// The undo history of the level: the changed cells of each command, oldest first, in one list,
// with the steps that take them back or do them again, and the point last saved.
#include "level/history.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "level/level.h"

// One changed cell: its plane in the top bit of `where`, its index below, and the values
// before and after. Eight bytes, the most a cell may cost.
struct CellChange {
    uint32_t where;
    int16_t oldValue, newValue;
};
static_assert(sizeof(CellChange) == 8);

constexpr uint32_t kSpriteBit = 0x80000000u;

// A change of the level's size: the whole level before and after, as a step that moves every
// cell cannot be told more cheaply as changed cells.
struct LevelChange {
    Level before, after;
};

// One command: its changes are those numbered first .. first + count - 1 (numbered from the
// first change ever noted, dropped ones included), and `state` names the level as it stands
// after the command. A command that changed the level's size has `level` instead.
struct Step {
    size_t first;
    uint32_t count;
    int16_t col, row;
    uint64_t state;
    std::shared_ptr<const LevelChange> level;
};

constexpr uint64_t kNeverSaved = UINT64_MAX;

// The whole history. The changes live in blocks (a deque), so that the oldest go from the
// front without moving the rest; ChangeBase is the number of the first one kept. The steps
// begin at StepHead; the dropped ones before it are removed in one move once they are half
// the list. States are numbered as they come; the saved state is compared with the current
// one.
struct UndoHistory {
    size_t Limit = DefaultHistoryLimit;
    std::deque<CellChange> Changes;
    size_t ChangeBase = 0;
    std::vector<Step> Steps;
    size_t StepHead = 0;
    size_t Applied = 0;   // live steps in effect; the ones after them can be redone
    size_t LiveBytes = 0; // what the live steps cost by the rule above
    uint64_t NextState = 1;
    uint64_t BaseState = 0; // the level before the oldest live step
    uint64_t SavedState = 0;
    // The step being recorded.
    bool Recording = false;
    size_t OpenFirst = 0;
    std::shared_ptr<const LevelChange> OpenLevel;
    int16_t OpenCol = 0, OpenRow = 0;
};

static UndoHistory H;

void ResetHistory() {
    H = UndoHistory();
}

void HistorySetLimit(size_t bytes) {
    H.Limit = bytes;
}

static size_t ChangeEnd() {
    return H.ChangeBase + H.Changes.size();
}

static CellChange& ChangeAt(size_t number) {
    return H.Changes[number - H.ChangeBase];
}

static size_t StepBytes(const Step& step) {
    size_t bytes = sizeof(Step) + step.count * sizeof(CellChange);
    if (step.level)
        bytes += sizeof(LevelChange) +
                 (step.level->before.TilePlane.size() + step.level->after.TilePlane.size()) * 2 *
                     sizeof(int16_t);
    return bytes;
}

static uint64_t CurrentState() {
    return H.Applied > 0 ? H.Steps[H.StepHead + H.Applied - 1].state : H.BaseState;
}

void HistoryClear() {
    // The lists are given back to the system, not kept at the size a long session grew them to.
    std::deque<CellChange>().swap(H.Changes);
    std::vector<Step>().swap(H.Steps);
    H.ChangeBase = H.StepHead = H.Applied = H.LiveBytes = 0;
    H.BaseState = H.NextState++;
    H.Recording = false;
}

void HistoryBeginStep(int16_t col, int16_t row) {
    H.Recording = true;
    H.OpenFirst = ChangeEnd();
    H.OpenLevel.reset();
    H.OpenCol = col;
    H.OpenRow = row;
}

void HistoryNoteCell(int plane, int32_t index, int16_t oldValue, int16_t newValue) {
    if (!H.Recording || oldValue == newValue || index < 0) return;
    const uint32_t where = static_cast<uint32_t>(index) | (plane == kSpritePlane ? kSpriteBit : 0);
    H.Changes.push_back({where, oldValue, newValue});
}

std::vector<int32_t> HistoryStepTileCells() {
    std::vector<int32_t> cells;
    if (!H.Recording) return cells;
    for (size_t i = H.OpenFirst; i < ChangeEnd(); i++)
        if ((ChangeAt(i).where & kSpriteBit) == 0)
            cells.push_back(static_cast<int32_t>(ChangeAt(i).where));
    return cells;
}

void HistoryNoteLevel(const Level& before, const Level& after) {
    if (!H.Recording) return;
    H.OpenLevel = std::make_shared<const LevelChange>(LevelChange{before, after});
}

// Removes the dropped steps once they are at least half of the list.
static void Compact() {
    if (H.StepHead > 1024 && H.StepHead * 2 > H.Steps.size()) {
        H.Steps.erase(H.Steps.begin(), H.Steps.begin() + static_cast<std::ptrdiff_t>(H.StepHead));
        H.StepHead = 0;
    }
}

// The value a change's cell holds now, or nothing when it lies beyond the planes.
static const int16_t* ValueNow(const CellChange& change) {
    const std::vector<int16_t>& plane =
        (change.where & kSpriteBit) ? TheLevel.SpritePlane : TheLevel.TilePlane;
    const size_t index = change.where & ~kSpriteBit;
    return index < plane.size() ? &plane[index] : nullptr;
}

// Whether every cell noted in the open step holds again what it held before the step: a cell
// written and then written back (a material piece placed and fitted to what it was) changed
// nothing. Most steps show a change at their first cell, and are told at once.
static bool OpenStepChangedNothing() {
    if (H.OpenFirst == ChangeEnd()) return true;
    const int16_t* head = ValueNow(ChangeAt(H.OpenFirst));
    if (head == nullptr || *head != ChangeAt(H.OpenFirst).oldValue) return false;
    // Only a cell's first change says what it held before: the others are passed over.
    std::vector<uint8_t> seen(2 * std::max(TheLevel.TilePlane.size(), TheLevel.SpritePlane.size()),
                              0);
    for (size_t i = H.OpenFirst; i < ChangeEnd(); i++) {
        const CellChange& change = ChangeAt(i);
        const int16_t* now = ValueNow(change);
        if (now == nullptr) return false;
        const size_t index = change.where & ~kSpriteBit;
        uint8_t& first = seen[2 * index + ((change.where & kSpriteBit) ? 1 : 0)];
        if (first) continue;
        first = 1;
        if (*now != change.oldValue) return false;
    }
    return true;
}

int16_t HistoryEndStep() {
    if (!H.Recording) return 0;
    H.Recording = false;
    std::shared_ptr<const LevelChange> level = std::move(H.OpenLevel);
    // A change of size stands for the whole step: cells noted beside it are left out, as are
    // the notes of a step whose cells all end as they began.
    if (level || OpenStepChangedNothing()) H.Changes.resize(H.OpenFirst - H.ChangeBase);
    const size_t count = ChangeEnd() - H.OpenFirst;
    if (count == 0 && !level) return 0;

    // A new change ends the steps that could have been redone: their changes lie between the
    // applied steps' and the new ones, and go.
    const size_t live = H.Steps.size() - H.StepHead;
    if (H.Applied < live) {
        const size_t redoFirst = H.Steps[H.StepHead + H.Applied].first;
        for (size_t i = H.StepHead + H.Applied; i < H.Steps.size(); i++)
            H.LiveBytes -= StepBytes(H.Steps[i]);
        H.Steps.resize(H.StepHead + H.Applied);
        H.Changes.erase(H.Changes.begin() + static_cast<std::ptrdiff_t>(redoFirst - H.ChangeBase),
                        H.Changes.begin() +
                            static_cast<std::ptrdiff_t>(H.OpenFirst - H.ChangeBase));
        H.OpenFirst = redoFirst;
    }
    H.Steps.push_back({H.OpenFirst, static_cast<uint32_t>(count), H.OpenCol, H.OpenRow,
                       H.NextState++, std::move(level)});
    H.Applied++;
    H.LiveBytes += StepBytes(H.Steps.back());

    // The oldest steps go while the newer ones alone still fill the limit.
    while (H.Applied > 1 && H.LiveBytes - StepBytes(H.Steps[H.StepHead]) >= H.Limit) {
        const Step& oldest = H.Steps[H.StepHead];
        H.LiveBytes -= StepBytes(oldest);
        H.Changes.erase(H.Changes.begin(),
                        H.Changes.begin() + static_cast<std::ptrdiff_t>(oldest.count));
        H.ChangeBase += oldest.count;
        H.BaseState = oldest.state;
        H.StepHead++;
        H.Applied--;
    }
    Compact();
    return 1;
}

// Writes one value into its plane; a change that no longer lies within the planes (which only
// a caller that replaced the level without clearing the history could cause) is skipped.
static void Apply(const CellChange& change, int16_t value) {
    std::vector<int16_t>& plane =
        (change.where & kSpriteBit) ? TheLevel.SpritePlane : TheLevel.TilePlane;
    const size_t index = change.where & ~kSpriteBit;
    if (index < plane.size()) plane[index] = value;
}

int16_t HistoryUndo(int16_t& col, int16_t& row) {
    if (H.Applied == 0) return 0;
    const Step& step = H.Steps[H.StepHead + H.Applied - 1];
    if (step.level) SetCurrentLevel(step.level->before);
    // Backwards, so that a cell written twice ends with its first value.
    for (size_t i = step.first + step.count; i-- > step.first;)
        Apply(ChangeAt(i), ChangeAt(i).oldValue);
    col = step.col;
    row = step.row;
    H.Applied--;
    return 1;
}

int16_t HistoryRedo(int16_t& col, int16_t& row) {
    if (H.StepHead + H.Applied >= H.Steps.size()) return 0;
    const Step& step = H.Steps[H.StepHead + H.Applied];
    if (step.level) SetCurrentLevel(step.level->after);
    for (size_t i = step.first; i < step.first + step.count; i++)
        Apply(ChangeAt(i), ChangeAt(i).newValue);
    col = step.col;
    row = step.row;
    H.Applied++;
    return 1;
}

size_t HistoryBytes() {
    // The deque keeps its changes in blocks of 512 bytes, and one pointer a block in its map.
    constexpr size_t kBlock = 512;
    const size_t blocks = (H.Changes.size() * sizeof(CellChange) + kBlock - 1) / kBlock + 1;
    return blocks * (kBlock + sizeof(void*)) + H.Steps.capacity() * sizeof(Step);
}

void HistoryMarkSaved() {
    H.SavedState = CurrentState();
}

void HistoryMarkUnsaved() {
    H.SavedState = kNeverSaved;
}

int16_t LevelHasUnsavedEdits() {
    return CurrentState() != H.SavedState ? 1 : 0;
}

int16_t LevelHasUnsavedChanges() {
    return TheLevel.LevelSaved == 0 || LevelHasUnsavedEdits() ? 1 : 0;
}
