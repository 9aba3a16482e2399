// One run of the exact search, in slices, for a front-end whose one thread
// also handles the player's input: each slice returns to the caller's event
// loop when its time is up, when the search pauses in step mode, or when it
// ends. The search itself is the core's, resumed from its kept SearchState,
// so the result, the final board and the tile count are those of one
// uninterrupted run, however the run is cut.
//
// A slice ends, and a stop or a change of step mode takes effect, where the
// search next reads its host: the fast search reads it only after its
// report points (every progressInterval passes, every pass in step mode),
// the plain loop reads stop at every pass. A slice always gets at least one
// pass. When a slice returns, the board shows the search's exact pass.
#pragma once

#include <cstdint>
#include <functional>

#include "core/board/board.h"
#include "core/search/search.h"
#include "core/game/status_message.h"
namespace vullo {

class SubtreeTable;  // core/search/subtree_table.h

class SearchRun {
public:
    // The fast search, or the plain loop: the same search without its
    // shortcuts, slow enough on a large board to watch.
    enum class Engine { fast, plain };
    enum class State { running, waitingForStep, finished };
    // Milliseconds from an arbitrary origin, fractions allowed.
    using Clock = std::function<double()>;

    // The board the run will search must hold no tiles (the green tile may
    // be placed), or only tiles it is to keep (a puzzle's given tiles): the
    // search is then as exact, without remembering subtrees. The table must outlive the run; the fast engine remembers
    // subtrees in it, and it may serve any number of runs one after the
    // other.
    SearchRun(Engine engine, Clock clock, SubtreeTable& table);

    // Runs on `board` until budgetMs have passed (checked at report points),
    // a step pause or the end. The board must be the one the run started
    // on, changed by nothing else since. stepMode is the step-mode switch as
    // the front-end reads it now; it holds for the whole slice. Does
    // nothing unless running.
    State runSlice(BoardModel& board, double budgetMs, bool stepMode);

    // The step key during a step pause: the next slice goes on from it.
    void stepPressed();
    // Stop: the search ends at its next report point; in a step pause,
    // after the next step key.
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

    Engine engine_;
    Clock clock_;
    SubtreeTable* table_;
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

}  // namespace vullo
