#include "sliced_search.h"

#include <cmath>

#include "core/fast_search.h"

namespace vullo::web {

// The search's view of the page during one slice. Asking it to stop is how
// a slice ends: at its deadline, at a step pause, or at the user's stop.
class SlicedSearch::Host final : public SearchHost {
public:
    Host(SlicedSearch& owner, double deadline, bool stepMode)
        : owner_(owner), deadline_(deadline), stepMode_(stepMode) {}

    bool stepMode() override { return stepMode_; }

    bool stopRequested() override {
        // The entry report point repeats the one the last slice ended at:
        // it must not end this slice too, or the search would never move.
        if (entry_) {
            entry_ = false;
            return owner_.stopAsked_;
        }
        if (pausedForStep_) return true;
        if (owner_.stopAsked_) return true;
        return owner_.clock_() >= deadline_;
    }

    // The page draws the board once the slice returns, when the search has
    // shown its exact pass; nothing looks at it in between.
    bool looksAtBoard() override { return false; }

    void setStatus(const StatusMessage& message) override {
        if (message == owner_.status_) return;
        owner_.status_ = message;
        owner_.statusChanged_ = true;
    }
    void redrawAll() override {}
    void processEvents() override {}

    void waitForStep() override {
        // At entry the last slice has made this pass's report point already:
        // the pause it ended in (its space bar pressed), or a progress report
        // after which step mode was switched on, which then pauses at the
        // next pass, as the window does.
        if (entry_) return;
        pausedForStep_ = true;
    }

    std::uint32_t tickCount() override {
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::floor(owner_.clock_())));
    }

    bool pausedForStep() const { return pausedForStep_; }

private:
    SlicedSearch& owner_;
    double deadline_;
    bool stepMode_;
    bool entry_ = true;
    bool pausedForStep_ = false;
};

SlicedSearch::SlicedSearch(BoardModel& board, Engine engine, Clock clock, SubtreeTable& table)
    : board_(board), engine_(engine), clock_(std::move(clock)), table_(table) {
    searchState_.startTick = static_cast<std::uint32_t>(static_cast<std::int64_t>(std::floor(clock_())));
}

SlicedSearch::State SlicedSearch::runSlice(double budgetMs, bool stepMode) {
    if (state_ != State::running) return state_;
    ++slices_;
    Host host(*this, clock_() + budgetMs, stepMode);
    const SearchResult r = engine_ == Engine::fast ? fastSearchFrom(board_, host, searchState_, table_)
                                                   : plainSearchFrom(board_, host, searchState_);
    if (r == resultAborted && host.pausedForStep()) {
        state_ = State::waitingForStep;
    } else if (r != resultAborted || stopAsked_) {
        result_ = r;
        state_ = State::finished;
    }
    return state_;
}

void SlicedSearch::stepPressed() {
    if (state_ == State::waitingForStep) state_ = State::running;
}

bool SlicedSearch::takeStatusChanged() {
    const bool changed = statusChanged_;
    statusChanged_ = false;
    return changed;
}

}  // namespace vullo::web
