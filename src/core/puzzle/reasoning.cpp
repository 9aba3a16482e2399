#include "core/puzzle/reasoning.h"

#include <algorithm>
#include <memory>

namespace vullo {

// Cells are numbered in reading order, (y - 1) * dim + x - 1; tiles in the
// reading order of their anchors, the horizontal one first.
struct Reasoning::Geometry {
    int dim = 0;
    int cells = 0;
    int tiles = 0;
    std::array<Tile, 2 * maxDim * maxDim> tile{};
    std::array<std::array<std::int16_t, 3>, 2 * maxDim * maxDim> tileCells{};
    // The tiles over each cell, and the tiles sharing a cell with each tile
    // (the tile itself included).
    std::array<std::array<std::int16_t, 6>, maxDim * maxDim> cellTiles{};
    std::array<u8, maxDim * maxDim> cellTileCount{};
    std::array<std::array<std::int16_t, 18>, 2 * maxDim * maxDim> overlaps{};
    std::array<u8, 2 * maxDim * maxDim> overlapCount{};
    // The tile anchored at each cell, horizontal then vertical; -1 where
    // none fits.
    std::array<std::array<std::int16_t, 2>, maxDim * maxDim> anchored{};
    std::array<std::array<std::int16_t, 4>, maxDim * maxDim> neighbours{};
    std::array<u8, maxDim * maxDim> neighbourCount{};

    explicit Geometry(int d) : dim(d), cells(d * d) {
        for (auto& a : anchored) a = {-1, -1};
        for (int y = 1; y <= d; ++y)
            for (int x = 1; x <= d; ++x)
                for (const char kind : {kindH, kindV}) {
                    const bool fits = kind == kindH ? x + 2 <= d : y + 2 <= d;
                    if (!fits) continue;
                    tile[tiles] = Tile{kind, static_cast<u8>(x), static_cast<u8>(y)};
                    anchored[index(x, y)][kind == kindH ? 0 : 1] = static_cast<std::int16_t>(tiles);
                    int i = 0;
                    forTileCells(tile[tiles], [&](int cx, int cy, u8) {
                        const int c = index(cx, cy);
                        tileCells[tiles][i++] = static_cast<std::int16_t>(c);
                        cellTiles[c][cellTileCount[c]++] = static_cast<std::int16_t>(tiles);
                    });
                    ++tiles;
                }
        for (int t = 0; t < tiles; ++t)
            for (const int c : tileCells[t])
                for (int k = 0; k < cellTileCount[c]; ++k) {
                    const std::int16_t u = cellTiles[c][k];
                    auto& list = overlaps[t];
                    if (std::find(list.begin(), list.begin() + overlapCount[t], u) == list.begin() + overlapCount[t])
                        list[overlapCount[t]++] = u;
                }
        for (int y = 1; y <= d; ++y)
            for (int x = 1; x <= d; ++x) {
                const int c = index(x, y);
                auto add = [&](int nx, int ny) {
                    if (nx >= 1 && ny >= 1 && nx <= d && ny <= d)
                        neighbours[c][neighbourCount[c]++] = static_cast<std::int16_t>(index(nx, ny));
                };
                add(x, y - 1);
                add(x - 1, y);
                add(x + 1, y);
                add(x, y + 1);
            }
    }
    int index(int x, int y) const { return (y - 1) * dim + x - 1; }
    Cell cellAt(int c) const { return Cell{static_cast<u8>(c % dim + 1), static_cast<u8>(c / dim + 1)}; }
    int tileIndex(const Tile& t) const {
        if (t.x < 1 || t.y < 1 || t.x > dim || t.y > dim || (t.kind != kindH && t.kind != kindV)) return -1;
        return anchored[index(t.x, t.y)][t.kind == kindH ? 0 : 1];
    }
};

namespace {

using Geometry = Reasoning::Geometry;
using State = Reasoning::State;

const Geometry& geometryFor(int dim) {
    static const auto table = [] {
        std::array<std::unique_ptr<const Geometry>, maxDim + 1> t;
        for (std::size_t i = 1; i < dimTable.size(); ++i)
            t[dimTable[i]] = std::make_unique<const Geometry>(dimTable[i]);
        return t;
    }();
    return *table[static_cast<std::size_t>(dim)];
}

bool inTile(const Geometry& g, int t, int c) {
    const auto& tc = g.tileCells[t];
    return tc[0] == c || tc[1] == c || tc[2] == c;
}

void ruleOut(const Geometry& g, State& s, int t) {
    if (!s.possible[t]) return;
    s.possible[t] = 0;
    for (const int c : g.tileCells[t])
        if (--s.ways[c] == 0 && !s.filled[c]) s.dry = true;
}

// Lays a possible tile: the tiles sharing a cell with it are no longer
// possible, and an empty cell whose last way that was runs dry. (An empty
// cell without a way before has set dry already: every change below that
// takes a cell's last way sets it.)
void lay(const Geometry& g, State& s, int t) {
    for (const int c : g.tileCells[t]) s.filled[c] = 1;
    s.emptyCells -= 3;
    for (int k = 0; k < g.overlapCount[t]; ++k) {
        const int u = g.overlaps[t][k];
        if (!s.possible[u]) continue;
        s.possible[u] = 0;
        for (const int c : g.tileCells[u])
            if (--s.ways[c] == 0 && !s.filled[c]) s.dry = true;
    }
}

// The empty cells joined to `from` by shared sides, not crossing blocked
// cells, marked in seen; returns how many, and lists them when asked.
int floodRegion(const Geometry& g, const State& s, int from, std::array<u8, maxDim * maxDim>& seen,
                std::vector<Cell>* list) {
    std::array<std::int16_t, maxDim * maxDim> stack{};
    int top = 0;
    int size = 0;
    seen[from] = 1;
    stack[top++] = static_cast<std::int16_t>(from);
    while (top > 0) {
        const int c = stack[--top];
        ++size;
        if (list) list->push_back(g.cellAt(c));
        for (int k = 0; k < g.neighbourCount[c]; ++k) {
            const int n = g.neighbours[c][k];
            if (!s.filled[n] && !seen[n]) {
                seen[n] = 1;
                stack[top++] = static_cast<std::int16_t>(n);
            }
        }
    }
    return size;
}

void sortCells(std::vector<Cell>& cells) {
    std::sort(cells.begin(), cells.end(),
              [](const Cell& a, const Cell& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
}

// Why the state is at a dead end, if it is: the first cell in reading
// order without a way, else the first region whose size is not a multiple
// of 3 (cells, when asked for, in reading order).
std::optional<Deduction> deadEndOf(const Geometry& g, const State& s, bool withCells) {
    if (s.dry)
        for (int c = 0; c < g.cells; ++c)
            if (!s.filled[c] && s.ways[c] == 0) {
                Deduction d;
                d.reason = Reason::dryCell;
                d.cells = {g.cellAt(c)};
                return d;
            }
    std::array<u8, maxDim * maxDim> seen{};
    for (int c = 0; c < g.cells; ++c) {
        if (s.filled[c] || seen[c]) continue;
        if (floodRegion(g, s, c, seen, nullptr) % 3 == 0) continue;
        Deduction d;
        d.reason = Reason::region;
        if (withCells) {
            std::array<u8, maxDim * maxDim> again{};
            floodRegion(g, s, c, again, &d.cells);
            sortCells(d.cells);
        }
        return d;
    }
    return std::nullopt;
}

// Rule B for a possible tile: why laying it is ruled out, if it is.
std::optional<Deduction> regionCheck(const Geometry& g, const State& s, int t, bool withCells) {
    // An empty cell left without a way: one that only tiles sharing a cell
    // with t cover.
    std::array<u8, maxDim * maxDim> lost{};
    for (int k = 0; k < g.overlapCount[t]; ++k) {
        const int u = g.overlaps[t][k];
        if (s.possible[u])
            for (const int c : g.tileCells[u]) ++lost[c];
    }
    int dry = -1;
    for (int k = 0; k < g.overlapCount[t]; ++k) {
        const int u = g.overlaps[t][k];
        if (!s.possible[u]) continue;
        for (const int c : g.tileCells[u])
            if (!inTile(g, t, c) && s.ways[c] == lost[c] && (dry < 0 || c < dry)) dry = c;
    }
    if (dry >= 0) {
        Deduction d;
        d.rule = Rule::region;
        d.lays = false;
        d.tile = g.tile[t];
        d.reason = Reason::dryCell;
        d.cells = {g.cellAt(dry)};
        return d;
    }
    // A region left whose size is not a multiple of 3: only the region the
    // tile lies in changes, and only when the tile parts it.
    State with = s;  // the cells only
    for (const int c : g.tileCells[t]) with.filled[c] = 1;
    std::array<u8, maxDim * maxDim> seen{};
    int firstBad = -1;
    for (const int c : g.tileCells[t])
        for (int k = 0; k < g.neighbourCount[c]; ++k) {
            const int n = g.neighbours[c][k];
            if (with.filled[n] || seen[n]) continue;
            if (floodRegion(g, with, n, seen, nullptr) % 3 != 0 && (firstBad < 0 || n < firstBad)) firstBad = n;
        }
    if (firstBad < 0) return std::nullopt;
    Deduction d;
    d.rule = Rule::region;
    d.lays = false;
    d.tile = g.tile[t];
    d.reason = Reason::region;
    if (withCells) {
        std::array<u8, maxDim * maxDim> again{};
        floodRegion(g, with, firstBad, again, &d.cells);
        sortCells(d.cells);
    }
    return d;
}

// Rule A: the first empty cell in reading order with one way, and that way.
int oneWayTile(const Geometry& g, const State& s, int& cell) {
    for (int c = 0; c < g.cells; ++c) {
        if (s.filled[c] || s.ways[c] != 1) continue;
        for (int k = 0; k < g.cellTileCount[c]; ++k) {
            const int t = g.cellTiles[c][k];
            if (s.possible[t]) {
                cell = c;
                return t;
            }
        }
    }
    return -1;
}

// Applies A (and B when asked) until they change nothing or a dead end is
// reached; says whether the state is not at a dead end. The tiles A lays
// are added to laid when given.
bool settleAB(const Geometry& g, State& s, bool withB, std::vector<Tile>* laid) {
    for (;;) {
        bool changed = false;
        for (int c = 0; c < g.cells; ++c) {
            if (s.dry) return false;
            if (s.filled[c] || s.ways[c] != 1) continue;
            for (int k = 0; k < g.cellTileCount[c]; ++k) {
                const int t = g.cellTiles[c][k];
                if (!s.possible[t]) continue;
                lay(g, s, t);
                if (laid) laid->push_back(g.tile[t]);
                changed = true;
                break;
            }
        }
        if (s.dry) return false;
        if (changed) continue;
        if (!withB || s.emptyCells == 0) return true;
        if (deadEndOf(g, s, false)) return false;
        for (int t = 0; t < g.tiles; ++t)
            if (s.possible[t] && regionCheck(g, s, t, false)) {
                ruleOut(g, s, t);
                changed = true;
                if (s.dry) return false;
            }
        if (!changed) return true;
    }
}

// Rule C for a possible tile: why laying it is ruled out, if it is.
std::optional<Deduction> lookAheadCheck(const Geometry& g, const State& s, int t, bool withChain) {
    State with = s;
    lay(g, with, t);
    std::vector<Tile> chain;
    if (settleAB(g, with, true, withChain ? &chain : nullptr)) return std::nullopt;
    std::optional<Deduction> end = deadEndOf(g, with, withChain);
    if (!end) return std::nullopt;
    end->rule = Rule::lookAhead;
    end->lays = false;
    end->tile = g.tile[t];
    end->chain = std::move(chain);
    return end;
}

// Applies A, B and C until they change nothing or a dead end is reached;
// says whether the state is not at a dead end. The look-ahead tries start
// at tile `start` and go round, each try after a deduction where the last
// one left off (the end is the same in any order). The tiles A lays are
// added to laid when given.
bool settleABC(const Geometry& g, State& s, int& start, std::vector<Tile>* laid) {
    for (;;) {
        if (!settleAB(g, s, true, laid)) return false;
        if (s.emptyCells == 0) return true;
        bool found = false;
        for (int k = 0; k < g.tiles && !found; ++k) {
            const int t = (start + k) % g.tiles;
            if (s.possible[t] && lookAheadCheck(g, s, t, false)) {
                ruleOut(g, s, t);
                start = t + 1;
                found = true;
            }
        }
        if (!found) return true;
    }
}

// Rule D for a possible tile: why laying it is ruled out, if it is.
std::optional<Deduction> twoAheadCheck(const Geometry& g, const State& s, int t, bool withChain) {
    State with = s;
    lay(g, with, t);
    std::vector<Tile> chain;
    int start = 0;
    if (settleABC(g, with, start, withChain ? &chain : nullptr)) return std::nullopt;
    std::optional<Deduction> end = deadEndOf(g, with, withChain);
    if (!end) return std::nullopt;
    end->rule = Rule::twoAhead;
    end->lays = false;
    end->tile = g.tile[t];
    end->chain = std::move(chain);
    return end;
}

// The first possible tile in reading order that the rule rules out, or -1.
int firstRuledOut(const Geometry& g, const State& s, Rule rule) {
    for (int t = 0; t < g.tiles; ++t) {
        if (!s.possible[t]) continue;
        const bool out = rule == Rule::region      ? regionCheck(g, s, t, false).has_value()
                         : rule == Rule::lookAhead ? lookAheadCheck(g, s, t, false).has_value()
                                                   : twoAheadCheck(g, s, t, false).has_value();
        if (out) return t;
    }
    return -1;
}

}  // namespace

Reasoning::Reasoning(const BoardModel& board, const std::vector<Tile>& ruledOutTiles) : g_(&geometryFor(board.dim)) {
    const Geometry& g = *g_;
    for (int c = 0; c < g.cells; ++c) {
        const Cell cell = g.cellAt(c);
        s_.filled[c] = board.cell(cell.x, cell.y) != cellEmpty;
        s_.emptyCells += !s_.filled[c];
    }
    for (int t = 0; t < g.tiles; ++t) {
        const auto& tc = g.tileCells[t];
        s_.possible[t] = !s_.filled[tc[0]] && !s_.filled[tc[1]] && !s_.filled[tc[2]];
        if (s_.possible[t])
            for (const int c : tc) ++s_.ways[c];
    }
    for (int c = 0; c < g.cells; ++c)
        if (!s_.filled[c] && s_.ways[c] == 0) s_.dry = true;
    for (const Tile& tile : ruledOutTiles) {
        const int t = g.tileIndex(tile);
        if (t >= 0) vullo::ruleOut(g, s_, t);
    }
}

Reasoning::Reasoning(const ReasoningStart& start) : g_(start.g_), s_(start.s_) {}

ReasoningStart::ReasoningStart(const BoardModel& board) {
    const Reasoning r(board);
    g_ = r.g_;
    s_ = r.s_;
    for (int c = 0; c < g_->cells; ++c) dryCells_ += !s_.filled[c] && s_.ways[c] == 0;
}

void ReasoningStart::lift(const Tile& tile) {
    const Geometry& g = *g_;
    const int t = g.tileIndex(tile);
    if (t < 0) return;
    const auto& tc = g.tileCells[t];
    if (!s_.filled[tc[0]] || !s_.filled[tc[1]] || !s_.filled[tc[2]]) return;
    for (const int c : tc) {
        s_.filled[c] = 0;
        dryCells_ += s_.ways[c] == 0;
    }
    s_.emptyCells += 3;
    // Only tiles sharing a cell with it can become possible.
    for (int k = 0; k < g.overlapCount[t]; ++k) {
        const int u = g.overlaps[t][k];
        const auto& uc = g.tileCells[u];
        if (s_.possible[u] || s_.filled[uc[0]] || s_.filled[uc[1]] || s_.filled[uc[2]]) continue;
        s_.possible[u] = 1;
        for (const int c : uc) dryCells_ -= s_.ways[c]++ == 0;
    }
    s_.dry = dryCells_ > 0;
}

bool Reasoning::deadEnd() const { return deadEndOf(*g_, s_, false).has_value(); }

std::optional<Deduction> Reasoning::next(Rule maxRule) {
    const Geometry& g = *g_;
    if (covered() || deadEnd()) return std::nullopt;
    int cell = -1;
    if (const int t = oneWayTile(g, s_, cell); t >= 0) {
        vullo::lay(g, s_, t);
        laid_.push_back(g.tile[t]);
        Deduction d;
        d.tile = g.tile[t];
        d.cells = {g.cellAt(cell)};
        return d;
    }
    if (maxRule >= Rule::region)
        for (int t = 0; t < g.tiles; ++t)
            if (s_.possible[t])
                if (auto d = regionCheck(g, s_, t, true)) {
                    vullo::ruleOut(g, s_, t);
                    return d;
                }
    if (maxRule >= Rule::lookAhead)
        for (int t = 0; t < g.tiles; ++t)
            if (s_.possible[t])
                if (auto d = lookAheadCheck(g, s_, t, true)) {
                    vullo::ruleOut(g, s_, t);
                    return d;
                }
    if (maxRule >= Rule::twoAhead)
        for (int t = 0; t < g.tiles; ++t)
            if (s_.possible[t])
                if (auto d = twoAheadCheck(g, s_, t, true)) {
                    vullo::ruleOut(g, s_, t);
                    return d;
                }
    return std::nullopt;
}

std::optional<Deduction> Reasoning::whyRuledOut(const Tile& tile, Rule maxRule) const {
    const Geometry& g = *g_;
    const int t = g.tileIndex(tile);
    if (t < 0 || !s_.possible[t] || maxRule < Rule::region) return std::nullopt;
    if (auto d = regionCheck(g, s_, t, true)) return d;
    if (maxRule < Rule::lookAhead) return std::nullopt;
    if (auto d = lookAheadCheck(g, s_, t, true)) return d;
    if (maxRule < Rule::twoAhead) return std::nullopt;
    return twoAheadCheck(g, s_, t, true);
}

void Reasoning::settle(Rule maxRule) {
    const Geometry& g = *g_;
    if (maxRule < Rule::lookAhead) {
        settleAB(g, s_, maxRule >= Rule::region, &laid_);
        return;
    }
    for (;;) {
        if (!settleABC(g, s_, lookAheadStart_, &laid_) || covered() || maxRule < Rule::twoAhead) return;
        bool found = false;
        for (int k = 0; k < g.tiles && !found; ++k) {
            const int t = (twoAheadStart_ + k) % g.tiles;
            if (s_.possible[t] && twoAheadCheck(g, s_, t, false)) {
                vullo::ruleOut(g, s_, t);
                twoAheadStart_ = t + 1;
                found = true;
            }
        }
        if (!found) return;
    }
}

int gradeOf(const BoardModel& board, int maxLevel) {
    Reasoning r(board);
    for (int level = 1; level <= std::min(maxLevel, gradeTop); ++level) {
        r.settle(static_cast<Rule>(level - 1));
        if (r.covered()) return level;
        if (r.deadEnd()) return gradeUnsolvable;
    }
    return gradeBeyondRules;
}

std::vector<Deduction> explainBoard(const BoardModel& board, int maxLevel) {
    Reasoning r(board);
    std::vector<Deduction> steps;
    const Rule top = static_cast<Rule>(std::clamp(maxLevel, 1, gradeTop) - 1);
    while (auto d = r.next(top)) steps.push_back(std::move(*d));
    return steps;
}

// The deductions of the top rule are counted as a hint gives them: the
// easier rules first, then the top rule's first tile in reading order.
// The easier rules' end is the same in any order, so above B they are
// settled whole between two deductions of the top rule; B's own
// deductions are taken one at a time, A's settled between them.
ReasoningDepth depthOf(const BoardModel& board, int maxLevel) {
    ReasoningDepth depth;
    depth.givenTiles = board.tilesOnBoard();
    depth.grade = gradeOf(board, maxLevel);
    if (depth.grade < 1 || depth.grade > gradeTop) return depth;
    Reasoning r(board);
    const Geometry& g = *r.g_;
    State& s = r.s_;
    if (depth.grade == 1) {
        depth.topDeductions = s.emptyCells / 3;
        return depth;
    }
    const Rule top = static_cast<Rule>(depth.grade - 1);
    std::vector<Tile> laid;
    int start = 0;
    for (;;) {
        const bool open = top == Rule::region      ? settleAB(g, s, false, &laid)
                          : top == Rule::lookAhead ? settleAB(g, s, true, &laid)
                                                   : settleABC(g, s, start, &laid);
        if (!open || s.emptyCells == 0) break;
        const int t = firstRuledOut(g, s, top);
        if (t < 0) break;
        if (depth.topDeductions++ == 0) depth.laidBefore = static_cast<int>(laid.size());
        ruleOut(g, s, t);
    }
    return depth;
}

bool deeper(const ReasoningDepth& a, const ReasoningDepth& b) {
    if (a.topDeductions != b.topDeductions) return a.topDeductions > b.topDeductions;
    if (a.givenTiles != b.givenTiles) return a.givenTiles < b.givenTiles;
    return a.laidBefore > b.laidBefore;
}

}  // namespace vullo
