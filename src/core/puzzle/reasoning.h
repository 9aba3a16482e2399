// Solving a puzzle by reasoning, as a player does: four named rules,
// from easy to hard, that never guess.
//
// On a board with its green tile and the tiles laid, a possible tile is a
// straight 1 x 3 over three empty cells that has not been ruled out; a
// region is a largest set of empty cells joined by shared sides.
// - A, one way only: an empty cell that exactly one possible tile covers
//   gets that tile.
// - B, regions: a possible tile is ruled out when laying it would leave a
//   region whose number of cells is not a multiple of 3, or an empty cell
//   that no possible tile covers.
// - C, one step ahead: a possible tile is ruled out when laying it and then
//   applying A and B until they change nothing leaves an empty cell that no
//   possible tile covers, or a region whose number of cells is not a
//   multiple of 3.
// - D, two steps ahead: a possible tile is ruled out when laying it and
//   then applying A, B and C until they change nothing leaves such a dead
//   end.
//
// Each rule only ever removes what no covering of the board can use, and
// what it concludes stays true when more is known, so applying the rules
// until they change nothing ends in the same place whatever the order.
// A puzzle's grade is the smallest L such that the rules up to L (1: A;
// 2: A and B; 3: A, B and C; 4: A to D) cover the board that way; 5 when
// the four together cannot.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/board/board.h"

namespace vullo {

enum class Rule : u8 { oneWay, region, lookAhead, twoAhead };

// Why a deduction holds.
enum class Reason : u8 {
    oneWay,   // A: the cell has one possible tile left
    region,   // B to D: a region whose size is not a multiple of 3 is left
    dryCell,  // B to D: an empty cell that no possible tile covers is left
};

struct Cell {
    u8 x = 0;
    u8 y = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct Deduction {
    Rule rule = Rule::oneWay;
    // True: the tile is laid; false: it is ruled out.
    bool lays = true;
    Tile tile;
    Reason reason = Reason::oneWay;
    // The cells that show why, in reading order: the cell with one way
    // (A); the region left (its size is cells.size()) or the cell that ran
    // dry (B to D).
    std::vector<Cell> cells;
    // C and D: the tiles laid after the tile, in order, up to the dead end.
    std::vector<Tile> chain;
};

// The grade of a board, with 0 for a board the rules prove has no
// covering.
inline constexpr int gradeUnsolvable = 0;
inline constexpr int gradeBeyondRules = 5;
inline constexpr int gradeTop = 4;  // the grade of the hardest rule, D

class ReasoningStart;
struct ReasoningDepth;

class Reasoning {
public:
    // Starts from the board as it is: its tiles are laid, its empty cells
    // open. ruledOut: tiles already ruled out (tiles that do not lie on
    // empty cells are ignored). A board without its green tile is taken as
    // it is.
    explicit Reasoning(const BoardModel& board, const std::vector<Tile>& ruledOut = {});
    // Starts from the board a ReasoningStart holds, as the constructor
    // above does from that board.
    explicit Reasoning(const ReasoningStart& start);

    // The next deduction of the rules up to maxRule, the one found first:
    // a deduction of A before one of B, of B before one of C, and within a
    // rule the first cell or tile in reading order (a horizontal tile
    // before the vertical one from the same cell). It is applied. Nothing
    // when the rules change nothing more, or the board is at a dead end.
    std::optional<Deduction> next(Rule maxRule);

    // Why the possible tile t belongs to no covering of the board as
    // reasoned so far, said by the first of B, C and D (up to maxRule)
    // that rules it out, with the cells of its dead end and, for C and D,
    // the chain that leads there. Nothing changes; nothing when no rule up
    // to maxRule rules it out, or t is not possible.
    std::optional<Deduction> whyRuledOut(const Tile& t, Rule maxRule) const;

    // Applies the rules up to maxRule until they change nothing (in the
    // quickest order, which ends in the same place).
    void settle(Rule maxRule);

    // No empty cell is left.
    bool covered() const { return s_.emptyCells == 0; }
    // The board as reasoned so far is at a dead end: an empty cell that no
    // possible tile covers, or a region whose size is not a multiple of 3.
    bool deadEnd() const;
    // The tiles laid by the rules so far, in order.
    const std::vector<Tile>& laid() const { return laid_; }

    // The cells and tiles of a board size, and what the rules know: how
    // the work is kept (reasoning.cpp), not part of the interface.
    struct Geometry;
    struct State {
        std::array<u8, maxDim * maxDim> filled{};
        std::array<u8, maxDim * maxDim> ways{};  // possible tiles covering each cell
        std::array<u8, 2 * maxDim * maxDim> possible{};
        int emptyCells = 0;
        bool dry = false;  // an empty cell lost its last way
    };

private:
    friend class ReasoningStart;
    friend ReasoningDepth depthOf(const BoardModel& board, int maxLevel);
    const Geometry* g_;
    State s_;
    std::vector<Tile> laid_;
    int lookAheadStart_ = 0;
    int twoAheadStart_ = 0;
};

// What the rules know of a board before any deduction (its tiles laid, its
// empty cells open), kept up to date as tiles are lifted from it: many
// boards that differ from it by a tile are then reasoned on without reading
// each board anew (Reasoning(start)).
class ReasoningStart {
public:
    explicit ReasoningStart(const BoardModel& board);
    // Lifts a tile that lies on the board: its three cells are opened.
    // Nothing happens unless all three are taken.
    void lift(const Tile& tile);

private:
    friend class Reasoning;
    const Reasoning::Geometry* g_;
    Reasoning::State s_;
    int dryCells_ = 0;  // empty cells that no possible tile covers
};

// The grade of a board: 1 to 4, gradeBeyondRules, or gradeUnsolvable
// when the rules run into a dead end (no covering). maxLevel stops early:
// a board the rules up to maxLevel do not cover is given gradeBeyondRules
// without trying the rules above (D is slow: each try settles A, B and C).
int gradeOf(const BoardModel& board, int maxLevel = gradeTop);

// Every deduction the rules find, in order, from the board until they
// change nothing: each the first one found (Reasoning::next) with the
// rules up to maxLevel.
std::vector<Deduction> explainBoard(const BoardModel& board, int maxLevel = gradeTop);

// How deep a puzzle's reasoning goes at its grade: the rules up to the
// grade applied one deduction at a time, in the order a hint gives them.
struct ReasoningDepth {
    int grade = gradeUnsolvable;
    // The deductions of the grade's own rule (A's tiles at grade 1).
    int topDeductions = 0;
    // The tiles the easier rules lay before the first of them.
    int laidBefore = 0;
    // The tiles the board gives.
    int givenTiles = 0;
    friend bool operator==(const ReasoningDepth&, const ReasoningDepth&) = default;
};

// The depth of a board at its grade (gradeOf(board, maxLevel)); only the
// grade and the given tiles for a board the rules do not finish.
ReasoningDepth depthOf(const BoardModel& board, int maxLevel = gradeTop);

// Whether a is the deeper puzzle: more deductions of its top rule, then
// fewer given tiles, then the first deduction of its top rule later.
bool deeper(const ReasoningDepth& a, const ReasoningDepth& b);

}  // namespace vullo
