// A search host for tests: records every call in order and can be scripted
// to switch step mode or ask for a stop at a given report.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/search_host.h"
#include "ui/status_texts.h"

namespace vullo::testing {

class RecordingHost : public SearchHost {
public:
    explicit RecordingHost(const BoardModel& board) : board_(board) {}

    struct Report {
        std::string status;
        BoardModel::Array board;  // the byte board when the status was set
    };

    // Called after every status change, with its index; may flip step
    // mode or request a stop, as a user would during event processing.
    std::function<void(RecordingHost&, std::size_t)> onStatus;

    bool step = false;
    bool stop = false;
    std::uint32_t tick = 0;
    std::uint32_t tickStep = 0;  // added to the tick at every reading
    std::vector<Report> reports;
    std::vector<std::string> calls;  // "status", "redraw", "events", "wait"

    bool stepMode() override { return step; }
    bool stopRequested() override { return stop; }
    void setStatus(const StatusMessage& message) override {
        calls.push_back("status");
        reports.push_back({ui::statusText(message), board_.board});
        if (onStatus) onStatus(*this, reports.size() - 1);
    }
    void redrawAll() override { calls.push_back("redraw"); }
    void processEvents() override { calls.push_back("events"); }
    void waitForStep() override { calls.push_back("wait"); }
    std::uint32_t tickCount() override {
        const std::uint32_t t = tick;
        tick += tickStep;
        return t;
    }

private:
    const BoardModel& board_;
};

// A board of the given dimension with the green tile at (x, y), or none
// when x is 0; counters reset.
inline BoardModel boardWithGreen(u8 dim, int x, int y) {
    BoardModel b = emptyBoardOfSize(dim);
    if (x != 0) b.setGreen(x, y);
    return b;
}

}  // namespace vullo::testing
