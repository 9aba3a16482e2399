// The fake search host of the tests and benchmarks. It keeps what a search
// shows it (every status text, every step pause with the board) and follows
// a script that ticks and unticks step mode and asks for a stop from inside
// its callbacks, as a player does between two slices of the search.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/board/board.h"
#include "core/game/status_message.h"
#include "core/search/search_host.h"
#include "frontend/status_texts.h"

namespace vullo::test {

// What the host does at its callbacks; counts start at 1, 0 means never.
struct HostScript {
    int stopAtReport = 0;         // stop requested inside the nth progress report
    int stepOnAtReport = 0;       // step mode ticked inside the nth progress report
    int stepOffAtPause = 0;       // step mode unticked while waiting at the nth pause
    int stopAtPause = 0;          // stop requested while waiting at the nth pause
    bool stepAtStart = false;     // step mode ticked before the search starts
    bool stopAtStart = false;     // stop requested before the search starts
    std::uint32_t firstTick = 0;  // the clock's first reading, in milliseconds
    std::uint32_t tickStep = 0;   // what the clock moves on between two readings
    bool keepEvents = true;       // false: counts reports and pauses only, for long runs
};

// One thing the search showed: a status text, or a wait for the step key
// with the board at that moment.
struct HostEvent {
    char kind;  // 'S' status, 'W' wait
    std::string text;
    BoardModel::Array board{};
    friend bool operator==(const HostEvent&, const HostEvent&) = default;
};

class ScriptedHost : public SearchHost {
public:
    ScriptedHost(const BoardModel& board, const HostScript& script = {})
        : board_(board),
          script_(script),
          step_(script.stepAtStart),
          stop_(script.stopAtStart),
          tick_(script.firstTick) {}

    bool stepMode() override {
        ++stepModeReads_;
        return step_;
    }
    bool stopRequested() override { return stop_; }
    void report(const SearchReport& report) override {
        const StatusMessage message = statusOf(report);
        if (script_.keepEvents) keep({'S', frontend::statusText(message), {}});
        if (message.id != Status::searching) return;
        ++reports;
        if (reports == script_.stopAtReport) stop_ = true;
        if (reports == script_.stepOnAtReport) step_ = true;
        if (script_.keepEvents) reportPasses.push_back(stepModeReads_);
    }
    void waitForStep() override {
        keep({'W', {}, board_.board});
        ++pauses;
        if (pauses == script_.stepOffAtPause) step_ = false;
        if (pauses == script_.stopAtPause) stop_ = true;
    }
    std::uint32_t tickCount() override {
        const std::uint32_t now = tick_;
        tick_ += script_.tickStep;
        return now;
    }

    // The kinds of the events in order, one letter each: "SWSW...".
    std::string kinds() const {
        std::string out;
        for (const HostEvent& e : events) out += e.kind;
        return out;
    }
    // The status texts in order.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const HostEvent& e : events)
            if (e.kind == 'S') out.push_back(e.text);
        return out;
    }
    // The boards at the step pauses, in order.
    std::vector<BoardModel::Array> boardsShown() const {
        std::vector<BoardModel::Array> out;
        for (const HostEvent& e : events)
            if (e.kind == 'W') out.push_back(e.board);
        return out;
    }

    std::vector<HostEvent> events;
    int reports = 0;
    int pauses = 0;
    // The plain loop reads the step-mode box once per pass, so for it this
    // is the pass number of each progress report.
    std::vector<std::uint64_t> reportPasses;

private:
    void keep(HostEvent e) {
        if (script_.keepEvents) events.push_back(std::move(e));
    }

    const BoardModel& board_;
    HostScript script_;
    bool step_ = false;
    bool stop_ = false;
    std::uint32_t tick_ = 0;
    std::uint64_t stepModeReads_ = 0;
};

}  // namespace vullo::test
