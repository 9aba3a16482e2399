#include "core/game/search_run.h"

#include <cmath>

#include "core/search/fast_search.h"

namespace vullo {

namespace {
std::uint32_t ticksOf(double ms) { return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::floor(ms))); }
}  // namespace

// The search's view of the front-end during one slice. Asking it to stop is
// how a slice ends: at its deadline, at a step pause, or at the user's stop.
//
// The clock is read at every stride-th question only: the fast search makes
// its progress reports by the hundred thousand, mostly a few tens of
// nanoseconds apart, and a clock may cost more than that (a browser's
// does). The stride grows while readings come close together and shrinks
// when they do not, so that the deadline is seen within about a quarter of
// a millisecond of search; the progress text's seconds come from the last
// reading.
class SearchRun::Host final : public SearchHost {
public:
    Host(SearchRun& owner, double deadline, bool stepMode)
        : owner_(owner),
          deadline_(deadline),
          stepMode_(stepMode),
          lastReading_(owner.clock_()),
          readingBefore_(lastReading_) {}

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
        return deadlinePassed();
    }

    void report(const SearchReport& report) override {
        const StatusMessage message = statusOf(report);
        if (message == owner_.status_) return;
        owner_.status_ = message;
        owner_.statusChanged_ = true;
    }

    void waitForStep() override {
        // At entry the last slice has made this pass's report point already:
        // the pause it ended in (its space bar pressed), or a progress report
        // after which step mode was switched on, which then pauses at the
        // next pass, as the window does.
        if (entry_) return;
        pausedForStep_ = true;
    }

    std::uint32_t tickCount() override { return ticksOf(lastReading_); }

    bool pausedForStep() const { return pausedForStep_; }

private:
    static constexpr double closeReadingsMs = 0.125;
    static constexpr double farReadingsMs = 0.5;
    static constexpr int maxStride = 1024;

    // Once true, stays true: the search may ask again before it stops.
    bool deadlinePassed() {
        if (deadlineSeen_) return true;
        int& stride = owner_.readingStride_;
        if (++sinceReading_ < stride) return false;
        sinceReading_ = 0;
        readingBefore_ = lastReading_;
        lastReading_ = owner_.clock_();
        const double apart = lastReading_ - readingBefore_;
        if (apart < closeReadingsMs && stride < maxStride) stride *= 2;
        if (apart > farReadingsMs && stride > 1) stride /= 2;
        deadlineSeen_ = lastReading_ >= deadline_;
        return deadlineSeen_;
    }

    SearchRun& owner_;
    double deadline_;
    bool stepMode_;
    bool entry_ = true;
    bool pausedForStep_ = false;
    double lastReading_;
    double readingBefore_;
    int sinceReading_ = 0;
    bool deadlineSeen_ = false;
};

SearchRun::SearchRun(Engine engine, Clock clock, SubtreeTable& table)
    : engine_(engine), clock_(std::move(clock)), table_(&table) {
    searchState_.startTick = ticksOf(clock_());
}

SearchRun::State SearchRun::runSlice(BoardModel& board, double budgetMs, bool stepMode) {
    if (state_ != State::running) return state_;
    ++slices_;
    Host host(*this, clock_() + budgetMs, stepMode);
    const SearchResult r = engine_ == Engine::fast ? fastSearchFrom(board, host, searchState_, *table_)
                                                   : plainSearchFrom(board, host, searchState_);
    if (r == resultAborted && host.pausedForStep()) {
        state_ = State::waitingForStep;
    } else if (r != resultAborted || stopAsked_) {
        result_ = r;
        state_ = State::finished;
    }
    return state_;
}

void SearchRun::stepPressed() {
    if (state_ == State::waitingForStep) state_ = State::running;
}

bool SearchRun::takeStatusChanged() {
    const bool changed = statusChanged_;
    statusChanged_ = false;
    return changed;
}

}  // namespace vullo
