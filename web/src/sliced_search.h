// The exact search of the core, run in slices for a page that has one
// thread: each slice returns to the page's event loop when its time is up,
// when the search pauses in step mode, or when it ends. The search itself
// is the core's, resumed from its kept SearchState, so the result, the
// final board and the tile count are those of one uninterrupted run.
//
// A slice ends, and a stop or a change of step mode takes effect, where the
// search next reads the host: the fast search reads it only after its
// report points (every progressInterval passes, every pass in step mode),
// the plain loop reads stop at every pass. A slice always gets at least one
// pass.
#pragma once

#include <cstdint>
#include <functional>

#include "core/board.h"
#include "core/search.h"
#include "core/status_message.h"
#include "core/subtree_table.h"

namespace vullo::web {

class SlicedSearch {
public:
    enum class Engine { fast, plain };
    enum class State { running, waitingForStep, finished };
    // Milliseconds from an arbitrary origin, fractions allowed.
    using Clock = std::function<double()>;

    // Preconditions as for vullo::search(): no tiles on the board. The board
    // and the table must outlive the search, and nothing else may change the
    // board meanwhile. The fast engine remembers subtrees in the table, which
    // may serve any number of searches one after the other.
    SlicedSearch(BoardModel& board, Engine engine, Clock clock, SubtreeTable& table);

    // Runs until budgetMs have passed (checked at report points), a step
    // pause or the end. stepMode is the step-mode box as the page reads it
    // now; it holds for the whole slice. Does nothing unless running.
    State runSlice(double budgetMs, bool stepMode);

    // The space bar during a step pause: the next slice goes on from it.
    void stepPressed();
    // Stop: the search ends at its next report point; in a step pause,
    // after the next space bar, as in the window.
    void requestStop() { stopAsked_ = true; }

    State state() const { return state_; }
    bool waitingForStep() const { return state_ == State::waitingForStep; }
    SearchResult result() const { return result_; }
    std::uint64_t tilesLaid() const { return searchState_.tilesLaid; }
    // The last progress or step-pause message, with whether it changed
    // since the last call.
    const StatusMessage& status() const { return status_; }
    bool takeStatusChanged();
    // Slices run so far.
    int slices() const { return slices_; }

private:
    class Host;
    friend class Host;

    BoardModel& board_;
    Engine engine_;
    Clock clock_;
    SubtreeTable& table_;
    SearchState searchState_;
    State state_ = State::running;
    SearchResult result_ = resultAborted;
    StatusMessage status_{};
    bool statusChanged_ = false;
    bool stopAsked_ = false;
    // Questions of the search per reading of the clock (see Host).
    int readingStride_ = 1;
    int slices_ = 0;
};

}  // namespace vullo::web
