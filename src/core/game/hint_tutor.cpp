#include "core/game/hint_tutor.h"

#include <algorithm>
#include <utility>

#include "core/puzzle/dead_end.h"
#include "core/search/complete.h"

namespace vullo {
namespace {

// What the status line says when a deduction is named.
StatusMessage hintMessage(const Deduction& d) {
    switch (d.rule) {
        case Rule::oneWay: return {Status::hintOneWay};
        case Rule::region:
            if (d.reason == Reason::region) return {Status::hintRegion, static_cast<std::int64_t>(d.cells.size())};
            return {Status::hintDryCell};
        case Rule::lookAhead: return {Status::hintDeadEnd};
        case Rule::twoAhead: return {Status::hintTwoAhead};
    }
    return {Status::hintDeadEnd};
}

// A look-ahead's deduction, whose chain a hint can follow.
bool looksAhead(const Deduction& d) { return d.rule == Rule::lookAhead || d.rule == Rule::twoAhead; }

HintTutor::Step say(StatusMessage status, bool inChain = false) {
    return {HintTutor::Step::Kind::say, Tile{}, status, inChain};
}

bool inCovering(const std::vector<Tile>& covering, const Tile& t) {
    return std::find(covering.begin(), covering.end(), t) != covering.end();
}

// The player's tiles, by their anchors in reading order: the tiles of the
// board that the puzzle does not give.
std::vector<Tile> playerTiles(const BoardModel& board, const CellFlags& given) {
    std::vector<Tile> tiles;
    for (int y = 1; y <= board.dim; ++y)
        for (int x = 1; x <= board.dim; ++x) {
            const u8 code = board.cell(x, y);
            if ((code == cellHLeft || code == cellVTop) && !given[x - 1][y - 1])
                tiles.push_back(*tileOfCode(code, x, y));
        }
    return tiles;
}

}  // namespace

void HintTutor::forget() {
    named_.reset();
    chainStep_ = -1;
    shown_ = Shown{};
    crossed_.clear();
    covering_.reset();
}

void HintTutor::findCovering(const BoardModel& givenOnly) {
    Completion solution = completeBoard(givenOnly);
    if (solution.solved())
        covering_ = std::move(solution.tiles);
    else
        covering_.reset();
}

HintTutor::Step HintTutor::next(const BoardModel& board, const CellFlags& given) {
    if (!covering_) return {Step::Kind::freeBoard};
    const std::vector<Tile> mine = playerTiles(board, given);
    for (const Tile& t : mine) {
        if (inCovering(*covering_, t)) continue;
        // Why it cannot stay, seen on the board with the player's tiles that
        // are right and this one: the others that are wrong are lifted.
        BoardModel alone = board;
        for (const Tile& other : mine)
            if (!inCovering(*covering_, other)) alone.liftTile(other.kind, other.x, other.y);
        alone.layTile(t.kind, t.x, t.y);
        const std::optional<DeadEnd> end = deadEndOf(alone);
        named_.reset();
        chainStep_ = -1;
        namedOn_ = board;
        shown_ = Shown{{t}, false, end ? end->cells : std::vector<Cell>{}};
        if (end) {
            if (end->reason == Reason::region)
                return say(StatusMessage{Status::wrongTileRegion, static_cast<std::int64_t>(end->cells.size())});
            return say(StatusMessage{Status::wrongTileDryCell});
        }
        return whyWrong(alone, t);
    }
    if (named_ && samePosition(namedOn_, board)) {
        const Deduction& named = *named_;
        if (looksAhead(named) && !chainLeft_ && chainStep_ <= static_cast<int>(named.chain.size())) {
            ++chainStep_;
            return showChainStep();
        }
        const Deduction done = named;
        named_.reset();
        chainStep_ = -1;
        shown_ = Shown{};
        if (done.lays) {
            Step laid{Step::Kind::lay, done.tile};
            laid.counts = false;
            return laid;
        }
        crossed_.push_back(done.tile);
        Step crossed = say(StatusMessage{Status::hintRuledOut});
        crossed.counts = false;
        return crossed;
    }
    Reasoning rules(board, crossed_);
    std::optional<Deduction> d = rules.next(Rule::twoAhead);
    if (!d) return {Step::Kind::freeBoard};
    named_ = std::move(d);
    namedOn_ = board;
    chainStep_ = -1;
    chainLeft_ = false;
    showNamed();
    return say(hintMessage(*named_));
}

HintTutor::Step HintTutor::whyWrong(BoardModel alone, const Tile& t) {
    // No dead end shows at once: the rules, followed on from the tile,
    // run into one (the tiles they lay outlined before it), or it is only
    // known to lie outside the one covering.
    alone.liftTile(t.kind, t.x, t.y);
    const Reasoning rules(alone, crossed_);
    const std::optional<Deduction> why = rules.whyRuledOut(t, Rule::twoAhead);
    if (!why) return say(StatusMessage{Status::wrongTile});
    // Of the tiles laid on the way, those A and B lay without it too
    // (the next hints') are left out: the outline shows what it forces.
    Reasoning without = rules;
    without.settle(Rule::region);
    const std::vector<Tile>& anyway = without.laid();
    shown_.outlined.clear();
    for (const Tile& f : why->chain)
        if (std::find(anyway.begin(), anyway.end(), f) == anyway.end()) shown_.outlined.push_back(f);
    shown_.outlined.push_back(t);
    shown_.marked = why->cells;
    const bool followed = why->rule != Rule::region;
    if (why->reason == Reason::region)
        return say(StatusMessage{followed ? Status::wrongTileChainRegion : Status::wrongTileRegion,
                                 static_cast<std::int64_t>(why->cells.size())});
    return say(StatusMessage{followed ? Status::wrongTileChainDryCell : Status::wrongTileDryCell});
}

void HintTutor::showNamed() {
    const Deduction& d = *named_;
    shown_ = Shown{};
    if (!d.lays) shown_.outlined.push_back(d.tile);
    shown_.marked = d.cells;
}

HintTutor::Step HintTutor::showChainStep() {
    const Deduction& d = *named_;
    const int n = static_cast<int>(d.chain.size());
    shown_ = Shown{};
    shown_.outlined.push_back(d.tile);
    const int laid = std::min(chainStep_, n);
    shown_.outlined.insert(shown_.outlined.end(), d.chain.begin(), d.chain.begin() + laid);
    if (chainStep_ == 0) return say(StatusMessage{Status::hintTryTile}, true);
    if (chainStep_ <= n) return say(StatusMessage{Status::hintForcedTile, chainStep_, n}, true);
    // The dead end: every tile of the chain is an earlier one now.
    shown_.lastIsEarlier = true;
    shown_.marked = d.cells;
    if (d.reason == Reason::region)
        return say(StatusMessage{Status::hintChainRegion, static_cast<std::int64_t>(d.cells.size())}, true);
    return say(StatusMessage{Status::hintChainDryCell}, true);
}

StatusMessage HintTutor::leaveChain() {
    if (!inChain()) return {};
    // The next hint rules the tile out, as after the chain's last step.
    chainLeft_ = true;
    showNamed();
    return hintMessage(*named_);
}

void HintTutor::draw(const BoardModel& board, BoardView& view) {
    if (!samePosition(namedOn_, board)) {
        shown_ = Shown{};
        named_.reset();
        chainStep_ = -1;
    }
    const std::size_t count = shown_.outlined.size();
    for (std::size_t i = 0; i < count; ++i) {
        const bool earlier = i + 1 < count || shown_.lastIsEarlier;
        forTileCells(shown_.outlined[i], [&](int x, int y, u8 code) {
            if (board.inBoard(x, y))
                view.hintAt(x, y) |= static_cast<u8>(hintTileOf(code) | (earlier ? hintTileEarlier : 0));
        });
    }
    for (const Cell& h : shown_.marked) view.hintAt(h.x, h.y) |= hintMarked;
    for (const Tile& t : crossed_) {
        bool open = true;
        forTileCells(t, [&](int x, int y, u8) { open = open && board.inBoard(x, y) && board.cell(x, y) == cellEmpty; });
        if (open) forTileCells(t, [&](int x, int y, u8 code) { view.crossedAt(x, y) |= crossedPart(code); });
    }
}

}  // namespace vullo
