#include "core/game/hint_tutor.h"

#include <algorithm>
#include <utility>

#include "core/search/complete.h"

namespace vullo {
namespace {

StatusMessage hintMessage(const Deduction& d) {
    if (d.rule == Rule::oneWay) return {Status::hintOneWay};
    if (d.reason == Reason::region) return {Status::hintRegion, static_cast<std::int64_t>(d.cells.size())};
    return {d.rule == Rule::lookAhead ? Status::hintDeadEnd : Status::hintDryCell};
}

void addTileCells(std::vector<Cell>& cells, const Tile& t) {
    forTileCells(t, [&](int x, int y, u8) { cells.push_back(Cell{static_cast<u8>(x), static_cast<u8>(y)}); });
}

HintTutor::Step say(StatusMessage status) { return {HintTutor::Step::Kind::say, Tile{}, status}; }

}  // namespace

void HintTutor::forget() {
    named_.reset();
    marked_.clear();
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
    marked_.clear();
    for (int y = 1; y <= board.dim; ++y)
        for (int x = 1; x <= board.dim; ++x) {
            const u8 code = board.cell(x, y);
            if ((code != cellHLeft && code != cellVTop) || given[x - 1][y - 1]) continue;
            const Tile t = *tileOfCode(code, x, y);
            if (std::find(covering_->begin(), covering_->end(), t) != covering_->end()) continue;
            addTileCells(marked_, t);
            named_.reset();
            namedOn_ = board;
            return say(StatusMessage{Status::wrongTile});
        }
    if (named_ && samePosition(namedOn_, board)) {
        const Deduction named = *named_;
        named_.reset();
        if (named.lays) return {Step::Kind::lay, named.tile};
        crossed_.push_back(named.tile);
        return say(StatusMessage{Status::hintRuledOut});
    }
    Reasoning rules(board, crossed_);
    std::optional<Deduction> d = rules.next(Rule::lookAhead);
    if (!d) return {Step::Kind::freeBoard};
    if (!d->lays) addTileCells(marked_, d->tile);
    marked_.insert(marked_.end(), d->cells.begin(), d->cells.end());
    const StatusMessage status = hintMessage(*d);
    named_ = std::move(d);
    namedOn_ = board;
    return say(status);
}

void HintTutor::draw(const BoardModel& board, BoardView& view) {
    if (!marked_.empty() && !samePosition(namedOn_, board)) {
        marked_.clear();
        named_.reset();
    }
    for (const Cell& h : marked_) view.hintAt(h.x, h.y) |= hintMarked;
    for (const Tile& t : crossed_) {
        bool open = true;
        forTileCells(t, [&](int x, int y, u8) { open = open && board.inBoard(x, y) && board.cell(x, y) == cellEmpty; });
        if (open) forTileCells(t, [&](int x, int y, u8) { view.hintAt(x, y) |= hintCrossed; });
    }
}

}  // namespace vullo
