// Test support: runs a search on a fresh board with a host that records
// everything the search shows it and that flips the stop and step-mode
// flags from inside its event handling, as the window does.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/board.h"
#include "core/search.h"
#include "core/search_host.h"
#include "ui/status_texts.h"

namespace vullo::testing {

using Cells = decltype(BoardModel::board);
using Green = std::optional<std::pair<int, int>>;

// What the host does at its callbacks; counts start at 1, 0 means never.
struct HostScript {
    int stopAtReport = 0;       // stop requested inside the nth progress report
    int stepOnAtReport = 0;     // step mode ticked inside the nth progress report
    int stepOffAtPause = 0;     // step mode unticked while waiting at the nth pause
    int stopAtPause = 0;        // stop requested while waiting at the nth pause
    bool stepAtStart = false;   // step mode ticked before the search starts
    int lookEvery = 1;          // looks at the board at every nth progress report only (0: never)
};

// One thing the search showed: a redraw with the board at that moment, a
// status text, a round of event processing or a wait for the step key.
struct HostEvent {
    char kind;  // 'R' redraw, 'r' redraw not looked at (no board), 'S' status, 'E' events, 'W' wait
    std::string text;
    Cells board{};
    friend bool operator==(const HostEvent&, const HostEvent&) = default;
};

class ScriptedHost : public SearchHost {
public:
    ScriptedHost(const BoardModel& board, HostScript script)
        : board_(board), script_(script), step_(script.stepAtStart) {}

    bool stepMode() override {
        ++stepModeReads_;
        return step_;
    }
    bool stopRequested() override { return stop_; }
    bool looksAtBoard() override {
        const int report = reports + 1;
        looking_ = script_.lookEvery != 0 && report % script_.lookEvery == 0;
        return looking_;
    }
    void setStatus(const StatusMessage& message) override { events.push_back({'S', ui::statusText(message), {}}); }
    // Step pauses are always looked at.
    void redrawAll() override {
        if (looking_)
            events.push_back({'R', {}, board_.board});
        else
            events.push_back({'r', {}, {}});
        looking_ = true;
    }
    void processEvents() override {
        events.push_back({'E', {}, {}});
        ++reports;
        if (reports == script_.stopAtReport) stop_ = true;
        if (reports == script_.stepOnAtReport) step_ = true;
        reportPasses.push_back(stepModeReads_);
    }
    void waitForStep() override {
        events.push_back({'W', {}, {}});
        ++pauses;
        if (pauses == script_.stepOffAtPause) step_ = false;
        if (pauses == script_.stopAtPause) stop_ = true;
    }
    std::uint32_t tickCount() override { return 0; }

    std::vector<HostEvent> events;
    int reports = 0;
    int pauses = 0;
    // The plain loop reads the step-mode box once per pass, so for it this
    // is the pass number of each progress report.
    std::vector<std::uint64_t> reportPasses;

private:
    const BoardModel& board_;
    HostScript script_;
    bool step_ = false;
    bool stop_ = false;
    bool looking_ = true;
    std::uint64_t stepModeReads_ = 0;
};

struct RunRecord {
    int dim = 0;
    SearchResult result = resultNoSolution;
    std::uint64_t tilesLaid = 0;
    Cells finalBoard{};
    std::vector<HostEvent> events;
    std::vector<std::uint64_t> reportPasses;
};

// A board of side dim with the tiles cleared and the green tile at green
// (none when empty), as the solve command leaves it.
BoardModel freshBoard(int dim, const Green& green);

using SearchFn = std::function<SearchOutcome(BoardModel&, SearchHost&)>;
RunRecord record(int dim, const Green& green, const HostScript& script, const SearchFn& search);

// Nonfatal expectations that two runs showed and left exactly the same;
// a differing event is reported with both boards as text.
void expectSameRun(const RunRecord& expected, const RunRecord& actual);

std::string positionName(int dim, const Green& green);

}  // namespace vullo::testing
