// The undo history of the level: the changed cells of each command, oldest first, in one list,
// with the steps that take them back or do them again, and the point last saved.
#include "level/history.h"

#include <deque>
#include <vector>

#include "level/level.h"

size_t HistoryLimit = DefaultHistoryLimit;

// One changed cell: its plane in the top bit of `where`, its index below, and the values
// before and after. Eight bytes, the most a cell may cost.
struct CellChange {
    uint32_t where;
    int16_t oldValue, newValue;
};
static_assert(sizeof(CellChange) == 8);

constexpr uint32_t kSpriteBit = 0x80000000u;

// One command: its changes are those numbered first .. first + count - 1 (numbered from the
// first change ever noted, dropped ones included), and `state` names the level as it stands
// after the command.
struct Step {
    size_t first;
    uint32_t count;
    int16_t col, row;
    uint64_t state;
};

// The changes live in blocks (a deque), so that the oldest go from the front without moving
// the rest; ChangeBase is the number of the first one kept. The steps begin at StepHead; the
// dropped ones before it are removed in one move once they are half the list.
static std::deque<CellChange> Changes;
static size_t ChangeBase = 0;
static std::vector<Step> Steps;
static size_t StepHead = 0;
static size_t Applied = 0;   // live steps in effect; the ones after them can be redone
static size_t LiveBytes = 0; // what the live steps cost by the rule above

// States are numbered as they come; the saved state is compared with the current one.
static uint64_t NextState = 1;
static uint64_t BaseState = 0; // the level before the oldest live step
static uint64_t SavedState = 0;
constexpr uint64_t kNeverSaved = UINT64_MAX;

// The step being recorded.
static bool Recording = false;
static size_t OpenFirst = 0;
static int16_t OpenCol = 0, OpenRow = 0;

static size_t ChangeEnd() {
    return ChangeBase + Changes.size();
}

static CellChange& ChangeAt(size_t number) {
    return Changes[number - ChangeBase];
}

static size_t StepBytes(const Step& step) {
    return sizeof(Step) + step.count * sizeof(CellChange);
}

static uint64_t CurrentState() {
    return Applied > 0 ? Steps[StepHead + Applied - 1].state : BaseState;
}

void HistoryClear() {
    // The lists are given back to the system, not kept at the size a long session grew them to.
    std::deque<CellChange>().swap(Changes);
    std::vector<Step>().swap(Steps);
    ChangeBase = StepHead = Applied = LiveBytes = 0;
    BaseState = NextState++;
    Recording = false;
}

void HistoryBeginStep(int16_t col, int16_t row) {
    Recording = true;
    OpenFirst = ChangeEnd();
    OpenCol = col;
    OpenRow = row;
}

void HistoryNoteCell(int plane, int32_t index, int16_t oldValue, int16_t newValue) {
    if (!Recording || oldValue == newValue || index < 0) return;
    const uint32_t where = static_cast<uint32_t>(index) | (plane == kSpritePlane ? kSpriteBit : 0);
    Changes.push_back({where, oldValue, newValue});
}

// Removes the dropped steps once they are at least half of the list.
static void Compact() {
    if (StepHead > 1024 && StepHead * 2 > Steps.size()) {
        Steps.erase(Steps.begin(), Steps.begin() + static_cast<std::ptrdiff_t>(StepHead));
        StepHead = 0;
    }
}

int16_t HistoryEndStep() {
    if (!Recording) return 0;
    Recording = false;
    const size_t count = ChangeEnd() - OpenFirst;
    if (count == 0) return 0;

    // A new change ends the steps that could have been redone: their changes lie between the
    // applied steps' and the new ones, and go.
    const size_t live = Steps.size() - StepHead;
    if (Applied < live) {
        const size_t redoFirst = Steps[StepHead + Applied].first;
        for (size_t i = StepHead + Applied; i < Steps.size(); i++)
            LiveBytes -= StepBytes(Steps[i]);
        Steps.resize(StepHead + Applied);
        Changes.erase(Changes.begin() + static_cast<std::ptrdiff_t>(redoFirst - ChangeBase),
                      Changes.begin() + static_cast<std::ptrdiff_t>(OpenFirst - ChangeBase));
        OpenFirst = redoFirst;
    }
    Steps.push_back({OpenFirst, static_cast<uint32_t>(count), OpenCol, OpenRow, NextState++});
    Applied++;
    LiveBytes += StepBytes(Steps.back());

    // The oldest steps go while the newer ones alone still fill the limit.
    while (Applied > 1 && LiveBytes - StepBytes(Steps[StepHead]) >= HistoryLimit) {
        const Step& oldest = Steps[StepHead];
        LiveBytes -= StepBytes(oldest);
        Changes.erase(Changes.begin(), Changes.begin() + static_cast<std::ptrdiff_t>(oldest.count));
        ChangeBase += oldest.count;
        BaseState = oldest.state;
        StepHead++;
        Applied--;
    }
    Compact();
    return 1;
}

// Writes one value into its plane; a change that no longer lies within the planes (which only
// a caller that replaced the level without clearing the history could cause) is skipped.
static void Apply(const CellChange& change, int16_t value) {
    std::vector<int16_t>& plane = (change.where & kSpriteBit) ? SpritePlane : TilePlane;
    const size_t index = change.where & ~kSpriteBit;
    if (index < plane.size()) plane[index] = value;
}

int16_t HistoryUndo(int16_t& col, int16_t& row) {
    if (Applied == 0) return 0;
    const Step& step = Steps[StepHead + Applied - 1];
    // Backwards, so that a cell written twice ends with its first value.
    for (size_t i = step.first + step.count; i-- > step.first;)
        Apply(ChangeAt(i), ChangeAt(i).oldValue);
    col = step.col;
    row = step.row;
    Applied--;
    return 1;
}

int16_t HistoryRedo(int16_t& col, int16_t& row) {
    if (StepHead + Applied >= Steps.size()) return 0;
    const Step& step = Steps[StepHead + Applied];
    for (size_t i = step.first; i < step.first + step.count; i++)
        Apply(ChangeAt(i), ChangeAt(i).newValue);
    col = step.col;
    row = step.row;
    Applied++;
    return 1;
}

size_t HistoryBytes() {
    // The deque keeps its changes in blocks of 512 bytes, and one pointer a block in its map.
    constexpr size_t kBlock = 512;
    const size_t blocks = (Changes.size() * sizeof(CellChange) + kBlock - 1) / kBlock + 1;
    return blocks * (kBlock + sizeof(void*)) + Steps.capacity() * sizeof(Step);
}

void HistoryMarkSaved() {
    SavedState = CurrentState();
}

void HistoryMarkUnsaved() {
    SavedState = kNeverSaved;
}

int16_t LevelHasUnsavedEdits() {
    return CurrentState() != SavedState ? 1 : 0;
}

int16_t LevelHasUnsavedChanges() {
    return LevelSaved == 0 || LevelHasUnsavedEdits() ? 1 : 0;
}
