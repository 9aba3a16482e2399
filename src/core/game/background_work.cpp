/*
 * Runs one long job at a time, a search or the making of a puzzle, in slices. Beginning a job puts
 * it in work_, the caller then calls runSlice() repeatedly, and the slice that ends the job hands
 * over its result and empties work_.
 */
#include "core/game/background_work.h"

#include <utility>

#include "core/search/solver.h"

namespace vullo {

BackgroundWork::Phase BackgroundWork::phase() const {
    if (std::holds_alternative<PuzzleMaker>(work_)) return Phase::running;
    const SearchRun* run = std::get_if<SearchRun>(&work_);
    if (!run) return Phase::idle;
    return run->waitingForStep() ? Phase::waitingForStep : Phase::running;
}

void BackgroundWork::beginSearch(const BoardModel& before) {
    before_ = before;
    SearchClock* clock = clock_;
    work_.emplace<SearchRun>(
        engine_, [clock] { return clock->milliseconds(); }, programSearchTable());
    searchStart_ = clock_->stopwatch();
}

std::optional<Puzzle> BackgroundWork::beginMaking(const PuzzleName& name, PuzzleAsked asked, const BoardModel& now,
                                                  double firstSliceMs) {
    PuzzleMaker& maker = work_.emplace<PuzzleMaker>(name);
    SearchClock* clock = clock_;
    // The first slice runs at once. A puzzle finished within it is returned directly, and before_
    // and asked_ are set only when the making goes on.
    if (maker.advance(firstSliceMs, [clock] { return clock->milliseconds(); })) {
        // Moved out first, because emptying work_ destroys the maker.
        Puzzle made = std::move(maker).puzzle();
        work_ = std::monostate{};
        return made;
    }
    before_ = now;
    asked_ = asked;
    return std::nullopt;
}

BackgroundWork::Slice BackgroundWork::runSlice(BoardModel& board, double budgetMs, bool stepMode) {
    Slice slice;
    if (PuzzleMaker* maker = std::get_if<PuzzleMaker>(&work_)) {
        slice.ran = true;
        SearchClock* clock = clock_;
        if (maker->advance(budgetMs, [clock] { return clock->milliseconds(); })) {
            slice.made = std::move(*maker).puzzle();
            slice.asked = asked_;
            work_ = std::monostate{};
        }
        return slice;
    }
    SearchRun* run = std::get_if<SearchRun>(&work_);
    // A search waiting for a step is still held in work_, but slice.ran stays false.
    if (!run || run->waitingForStep()) return slice;
    slice.ran = true;
    run->runSlice(board, budgetMs, stepMode);
    if (run->takeStatusChanged()) slice.status = run->status();
    if (run->state() == SearchRun::State::finished) {
        // Replaces a status taken just above, and reads the result before work_ is emptied.
        slice.status = searchEnd(run->result());
        slice.searchedFrom = before_;
        work_ = std::monostate{};
    }
    return slice;
}

StatusMessage BackgroundWork::searchEnd(SearchResult result) {
    const std::int64_t us = clock_->microsecondsBetween(searchStart_, clock_->stopwatch());
    switch (result) {
        case resultSolved: return StatusMessage{Status::solved, us};
        case resultAborted: return StatusMessage{Status::aborted};
        default: return StatusMessage{Status::noSolution};
    }
}

// Making is dropped at once, which returns true. A search is only asked to stop and stays in work_
// until a later runSlice() finds it finished, so false does not mean that nothing was running.
bool BackgroundWork::stop() {
    if (std::holds_alternative<PuzzleMaker>(work_)) {
        work_ = std::monostate{};
        return true;
    }
    if (SearchRun* run = std::get_if<SearchRun>(&work_)) run->requestStop();
    return false;
}

void BackgroundWork::stepPressed() {
    if (SearchRun* run = std::get_if<SearchRun>(&work_)) run->stepPressed();
}

}  // namespace vullo
