// The level check. Reachability is searched twice from the player's start: first a flood
// through every cell that is not solid, which proves what no player can ever reach, then a
// search with a simple movement model (walking, falling, climbing, jumping), over cells and
// the keys held, which tells what a player probably cannot reach.
#include "level/levelcheck.h"

#include <algorithm>

namespace {

// The level seen through its classes, with the few questions both searches ask. Each cell's
// kind and colour are looked up once: the movement model asks about the same cells many
// times over, and a lookup through the tile set's table costs a call each.
struct CheckGrid {
    const Level& level;
    const TileClasses& classes;
    int32_t width, height, cells;
    std::vector<TileKind> kinds; // by cell; empty when the planes are short
    std::vector<int8_t> colours; // by cell: doors' and keys' colours, -1 for others

    CheckGrid(const Level& l, const TileClasses& c)
        : level(l), classes(c), width(l.LevelWidth), height(l.LevelHeight), cells(l.Cells()) {
        if (cells <= 0 || l.TilePlane.size() < static_cast<size_t>(cells)) return;
        kinds.resize(static_cast<size_t>(cells));
        colours.resize(static_cast<size_t>(cells));
        for (size_t i = 0; i < kinds.size(); i++) {
            const TileClass& tc = c.Tile(l.TilePlane[i]);
            kinds[i] = tc.kind;
            colours[i] = static_cast<int8_t>(tc.colour);
        }
    }

    const TileClass& ClassAt(int32_t cell) const {
        return classes.Tile(level.TilePlane[static_cast<size_t>(cell)]);
    }
    TileKind KindAt(int32_t cell) const { return kinds[static_cast<size_t>(cell)]; }
    int16_t SpriteAt(int32_t cell) const { return level.SpritePlane[static_cast<size_t>(cell)]; }
    // The bit of the key or door colour of a cell, 0 for others.
    uint32_t ColourBit(int32_t cell) const {
        const int8_t colour = colours[static_cast<size_t>(cell)];
        return colour >= 0 ? 1u << colour : 0u;
    }
    // Whether a player holding the keys `held` can be in `cell`.
    bool Passable(int32_t cell, uint32_t held) const {
        const TileKind kind = KindAt(cell);
        if (kind == TileKind::Solid) return false;
        return kind != TileKind::Door || (held & ColourBit(cell)) != 0;
    }
    uint32_t KeyBit(int32_t cell) const {
        return KindAt(cell) == TileKind::Key ? ColourBit(cell) : 0u;
    }
};

bool IsStart(const TileClasses& classes, int16_t value) {
    return value == 255 || classes.Sprite(value) == SpriteKind::Start;
}

bool IsCreature(const TileClasses& classes, int16_t value) {
    return value >= 1 && value <= classes.spriteCount && !IsStart(classes, value);
}

// The flood without physics, as a single pass: a door of a colour not yet held waits in its
// colour's list until a key of that colour is reached, which lets in every door waiting.
std::vector<uint8_t> Flood(const CheckGrid& g, int32_t start) {
    std::vector<uint8_t> reached(static_cast<size_t>(g.cells), 0);
    std::vector<int32_t> queue;
    queue.reserve(static_cast<size_t>(g.cells));
    std::vector<int32_t> waiting[MaxClassColours];
    uint32_t held = 0;
    reached[static_cast<size_t>(start)] = 1;
    queue.push_back(start);
    for (size_t next = 0; next < queue.size(); next++) {
        const int32_t cell = queue[next];
        const uint32_t key = g.KeyBit(cell);
        if ((held & key) == 0 && key != 0) {
            held |= key;
            const int colour = g.colours[static_cast<size_t>(cell)];
            for (int32_t door : waiting[colour])
                if (!reached[static_cast<size_t>(door)]) {
                    reached[static_cast<size_t>(door)] = 1;
                    queue.push_back(door);
                }
            waiting[colour].clear();
        }
        const int32_t col = cell % g.width;
        const int32_t around[4] = {col > 0 ? cell - 1 : -1, col < g.width - 1 ? cell + 1 : -1,
                                   cell - g.width, cell + g.width};
        for (int32_t n : around) {
            if (n < 0 || n >= g.cells || reached[static_cast<size_t>(n)]) continue;
            const TileKind kind = g.KindAt(n);
            if (kind == TileKind::Solid) continue;
            if (kind == TileKind::Door && (held & g.ColourBit(n)) == 0) {
                waiting[g.colours[static_cast<size_t>(n)]].push_back(n);
                continue;
            }
            reached[static_cast<size_t>(n)] = 1;
            queue.push_back(n);
        }
    }
    return reached;
}

// The search with the movement model over (cell, keys held). A player stands where the cell
// below bears them (solid, a platform, a ladder, a locked door, the level's edge) or on a
// ladder; standing, they walk a cell aside, climb, or jump up to `jumpHeight` cells straight
// up and then up to `jumpReach` cells across at that height; anywhere else they fall. Every
// cell a move passes through counts as touched: that is where items and keys are taken.
class ModelSearch {
  public:
    ModelSearch(const CheckGrid& g, const CheckOptions& o)
        : g_(g), height_(std::max<int16_t>(o.jumpHeight, 0)),
          reach_(std::max<int16_t>(o.jumpReach, 0)), touched_(static_cast<size_t>(g.cells), 0) {}

    std::vector<uint8_t> Run(int32_t start) {
        Visit(start, 0);
        for (size_t next = 0; next < queue_.size(); next++)
            Expand(queue_[next].cell, queue_[next].held);
        return std::move(touched_);
    }

  private:
    struct State {
        int32_t cell;
        uint32_t held;
    };

    // Touches `cell` with the keys `held` and returns what is held after it.
    uint32_t Visit(int32_t cell, uint32_t held) {
        touched_[static_cast<size_t>(cell)] = 1;
        held |= g_.KeyBit(cell);
        if (seen_.size() <= held) seen_.resize(held + 1);
        std::vector<uint8_t>& seen = seen_[held];
        if (seen.empty()) seen.assign(static_cast<size_t>(g_.cells), 0);
        if (!seen[static_cast<size_t>(cell)]) {
            seen[static_cast<size_t>(cell)] = 1;
            queue_.push_back({cell, held});
        }
        return held;
    }

    bool Open(int32_t col, int32_t row, uint32_t held) const {
        return col >= 0 && row >= 0 && col < g_.width && row < g_.height &&
               g_.Passable(row * g_.width + col, held);
    }

    bool Standing(int32_t cell, uint32_t held) const {
        if (g_.KindAt(cell) == TileKind::Ladder) return true;
        const int32_t below = cell + g_.width;
        if (below >= g_.cells || !g_.Passable(below, held)) return true;
        const TileKind kind = g_.KindAt(below);
        return kind == TileKind::Platform || kind == TileKind::Ladder;
    }

    void Expand(int32_t cell, uint32_t held) {
        const int32_t col = cell % g_.width, row = cell / g_.width;
        if (!Standing(cell, held)) {
            Visit(cell + g_.width, held);
            return;
        }
        for (int dir = -1; dir <= 1; dir += 2)
            if (Open(col + dir, row, held)) Visit(cell + dir, held);
        if (g_.KindAt(cell) == TileKind::Ladder && Open(col, row - 1, held))
            Visit(cell - g_.width, held);
        if (Open(col, row + 1, held) &&
            (g_.KindAt(cell) == TileKind::Ladder || g_.KindAt(cell + g_.width) == TileKind::Ladder))
            Visit(cell + g_.width, held);
        uint32_t up = held;
        for (int32_t h = 1; h <= height_; h++) {
            if (!Open(col, row - h, up)) break;
            up = Visit(cell - h * g_.width, up);
            for (int dir = -1; dir <= 1; dir += 2) {
                uint32_t across = up;
                for (int32_t d = 1; d <= reach_; d++) {
                    if (!Open(col + dir * d, row - h, across)) break;
                    across = Visit((row - h) * g_.width + col + dir * d, across);
                }
            }
        }
    }

    const CheckGrid& g_;
    int32_t height_, reach_;
    std::vector<uint8_t> touched_;
    std::vector<std::vector<uint8_t>> seen_; // by keys held: the cells searched with them
    std::vector<State> queue_;
};

// The border ring's holes: each group of non-solid cells within the outermost two rows and
// columns that touches the level's edge and a non-solid cell inside, reported once at the
// edge cell where it was found.
void CheckBorder(const CheckGrid& g, std::vector<CheckFinding>& out) {
    const int32_t w = g.width, h = g.height;
    auto inBand = [&](int32_t c, int32_t r) { return c < 2 || r < 2 || c >= w - 2 || r >= h - 2; };
    std::vector<uint8_t> done(static_cast<size_t>(g.cells), 0);
    std::vector<int32_t> queue;
    for (int32_t cell = 0; cell < g.cells; cell++) {
        const int32_t c = cell % w, r = cell / w;
        if (!(c == 0 || r == 0 || c == w - 1 || r == h - 1)) continue;
        if (done[static_cast<size_t>(cell)] || g.KindAt(cell) == TileKind::Solid) continue;
        bool leaks = false;
        queue.assign(1, cell);
        done[static_cast<size_t>(cell)] = 1;
        for (size_t next = 0; next < queue.size(); next++) {
            const int32_t qc = queue[next] % w, qr = queue[next] / w;
            const int32_t dc[4] = {-1, 1, 0, 0}, dr[4] = {0, 0, -1, 1};
            for (int i = 0; i < 4; i++) {
                const int32_t nc = qc + dc[i], nr = qr + dr[i];
                if (nc < 0 || nr < 0 || nc >= w || nr >= h) continue;
                const int32_t n = nr * w + nc;
                if (g.KindAt(n) == TileKind::Solid) continue;
                if (!inBand(nc, nr)) {
                    leaks = true;
                    continue;
                }
                if (done[static_cast<size_t>(n)]) continue;
                done[static_cast<size_t>(n)] = 1;
                queue.push_back(n);
            }
        }
        if (leaks)
            out.push_back({static_cast<int16_t>(c - 2), static_cast<int16_t>(r - 2),
                           CheckSeverity::Error, "hole in the border: the player could leave"});
    }
}

// What a tile or sprite is called in a finding.
std::string ThingName(const TileClasses& classes, const TileClass& c) {
    const std::string colour =
        c.colour >= 0 && static_cast<size_t>(c.colour) < classes.colours.size()
            ? classes.colours[static_cast<size_t>(c.colour)] + " "
            : "";
    switch (c.kind) {
    case TileKind::Exit:
        return "exit";
    case TileKind::Key:
        return colour + "key";
    case TileKind::Door:
        return colour + "door";
    case TileKind::Item:
        return "point item";
    default:
        return TileKindWord(c.kind);
    }
}

std::string RawSpriteText(int16_t value) {
    const uint16_t bits = static_cast<uint16_t>(value);
    if (bits & 0x8000u) return std::to_string(bits & 0x7fffu) + "*";
    return std::to_string(value);
}

} // namespace

const char* CheckSeverityWord(CheckSeverity severity) {
    return severity == CheckSeverity::Error     ? "error"
           : severity == CheckSeverity::Warning ? "warning"
                                                : "note";
}

std::vector<uint8_t> FloodWithoutPhysics(const Level& level, const TileClasses& classes,
                                         int startCol, int startRow) {
    const CheckGrid g(level, classes);
    return Flood(g, startRow * g.width + startCol);
}

CheckResult CheckLevel(const Level& level, const TileClasses& classes,
                       const CheckOptions& options) {
    CheckResult result;
    const CheckGrid g(level, classes);
    if (g.width < 1 || g.height < 1 || level.TilePlane.size() < static_cast<size_t>(g.cells) ||
        level.SpritePlane.size() < static_cast<size_t>(g.cells)) {
        result.findings.push_back({0, 0, CheckSeverity::Error, "the level has no cells"});
        result.errors = 1;
        return result;
    }
    std::vector<CheckFinding>& out = result.findings;
    auto add = [&](int32_t cell, CheckSeverity severity, const std::string& text) {
        out.push_back({static_cast<int16_t>(cell % g.width - 2),
                       static_cast<int16_t>(cell / g.width - 2), severity, text});
    };

    // One pass over the cells for what the other checks need.
    std::vector<int32_t> starts;
    int32_t exits = 0;
    std::vector<int32_t> firstDoor(classes.colours.size(), -1),
        firstKey(classes.colours.size(), -1);
    for (int32_t cell = 0; cell < g.cells; cell++) {
        const int16_t tile = level.TilePlane[static_cast<size_t>(cell)];
        const TileClass& c = g.ClassAt(cell);
        if (tile < 0 || tile >= classes.tileCount)
            add(cell, CheckSeverity::Error,
                "tile " + std::to_string(tile) + " is not in this tile set");
        if (c.kind == TileKind::Exit) exits++;
        if (c.kind == TileKind::Door && firstDoor[static_cast<size_t>(c.colour)] < 0)
            firstDoor[static_cast<size_t>(c.colour)] = cell;
        if (c.kind == TileKind::Key && firstKey[static_cast<size_t>(c.colour)] < 0)
            firstKey[static_cast<size_t>(c.colour)] = cell;
        if (c.kind == TileKind::Item && cell + g.width < g.cells &&
            g.KindAt(cell + g.width) == TileKind::Hazard)
            add(cell, CheckSeverity::Warning, "point item on a hazard");
        const int16_t sprite = g.SpriteAt(cell);
        if (sprite == 0) continue;
        if (IsStart(classes, sprite)) {
            starts.push_back(cell);
            if (c.kind == TileKind::Solid)
                add(cell, CheckSeverity::Error, "player start inside a solid tile");
        } else if (IsCreature(classes, sprite)) {
            if (c.kind == TileKind::Solid)
                add(cell, CheckSeverity::Warning, "creature inside a solid tile");
        } else if (options.rawSprites) {
            add(cell, CheckSeverity::Note, "raw sprite value " + RawSpriteText(sprite));
        } else {
            add(cell, CheckSeverity::Error,
                "sprite value " + std::to_string(sprite) + " has no picture");
        }
    }
    if (starts.empty()) add(2 * g.width + 2, CheckSeverity::Error, "no player start");
    for (size_t i = 1; i < starts.size(); i++)
        add(starts[i], CheckSeverity::Error,
            "more than one player start (" + std::to_string(starts.size()) + ")");
    if (exits == 0) add(2 * g.width + 2, CheckSeverity::Error, "no exit");
    for (size_t k = 0; k < classes.colours.size(); k++) {
        const std::string& colour = classes.colours[k];
        if (firstDoor[k] >= 0 && firstKey[k] < 0)
            add(firstDoor[k], CheckSeverity::Error,
                colour + " locked door, but no " + colour + " key anywhere");
        if (firstKey[k] >= 0 && firstDoor[k] < 0)
            add(firstKey[k], CheckSeverity::Warning, colour + " key, but no " + colour + " door");
    }
    CheckBorder(g, out);

    if (!starts.empty()) {
        const int32_t start = starts[0];
        const std::vector<uint8_t> flood = Flood(g, start);
        const std::vector<uint8_t> model = ModelSearch(g, options).Run(start);
        const std::string how = "not reachable by walking and jumping " +
                                std::to_string(options.jumpHeight) + " high, " +
                                std::to_string(options.jumpReach) + " across";
        result.reach.assign(static_cast<size_t>(g.cells), kCellSolid);
        for (int32_t cell = 0; cell < g.cells; cell++) {
            const size_t i = static_cast<size_t>(cell);
            const TileClass& c = g.ClassAt(cell);
            if (c.kind != TileKind::Solid)
                result.reach[i] = !flood[i]  ? kCellSealed
                                  : model[i] ? kCellReached
                                             : kCellOutOfModel;
            const bool counted =
                c.kind == TileKind::Exit || c.kind == TileKind::Key || c.kind == TileKind::Item;
            if (counted && !flood[i])
                add(cell, c.kind == TileKind::Item ? CheckSeverity::Warning : CheckSeverity::Error,
                    ThingName(classes, c) + " sealed off from the player start");
            else if (counted && !model[i])
                add(cell, CheckSeverity::Warning, ThingName(classes, c) + " " + how);
            if (IsCreature(classes, g.SpriteAt(cell)) && c.kind != TileKind::Solid && !flood[i])
                add(cell, CheckSeverity::Warning, "creature sealed off from the player start");
        }
    }

    std::stable_sort(out.begin(), out.end(), [](const CheckFinding& a, const CheckFinding& b) {
        return a.severity < b.severity;
    });
    for (const CheckFinding& f : out) {
        if (f.severity == CheckSeverity::Error) result.errors++;
        if (f.severity == CheckSeverity::Warning) result.warnings++;
        if (f.severity == CheckSeverity::Note) result.notes++;
    }
    return result;
}

LevelCounts CountLevel(const Level& level, const TileClasses& classes) {
    LevelCounts counts;
    counts.keys.assign(classes.colours.size(), 0);
    counts.doors.assign(classes.colours.size(), 0);
    const size_t cells = static_cast<size_t>(std::max(level.Cells(), 0));
    if (level.TilePlane.size() < cells || level.SpritePlane.size() < cells) return counts;
    for (size_t i = 0; i < cells; i++) {
        const TileClass& c = classes.Tile(level.TilePlane[i]);
        if (c.kind == TileKind::Item) {
            counts.itemsByPoints[c.points]++;
            counts.score += c.points;
        }
        if (c.kind == TileKind::Key) counts.keys[static_cast<size_t>(c.colour)]++;
        if (c.kind == TileKind::Door) counts.doors[static_cast<size_t>(c.colour)]++;
        if (c.kind == TileKind::Exit) counts.exits++;
        const int16_t sprite = level.SpritePlane[i];
        if (IsStart(classes, sprite))
            counts.starts++;
        else if (IsCreature(classes, sprite))
            counts.creatures[sprite]++;
    }
    return counts;
}
