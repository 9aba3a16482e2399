// The window's side of a running search: the step-mode box, the stop flag,
// the status line, the board picture and the event pump.
//
// Progress reports arrive at their exact passes, but the redraw and the
// event pump behind them run together, for the first report and then at
// most once per screen refresh. Whether a report will be redrawn is settled when the
// search asks whether the board is looked at, so the search only needs to
// show its board at the reports that are drawn. A redraw skipped just
// before a step-mode pause is made up before the pause, so pauses always
// show the current board. The status line is only touched when its text
// changes.
//
// The tick count is the milliseconds of the same clock the throttle reads.
// A report that draws nothing and handles no events takes its tick from the
// reading the throttle made at its start: at hundreds of thousands of
// reports a second, a second clock reading per report would cost as much
// as the search between them.
#pragma once

#include <functional>

#include "core/search_host.h"
#include "ui/report_throttle.h"

class TForm1;

namespace vullo::ui {

class WindowSearchHost final : public SearchHost {
public:
    using NowFn = std::function<ReportThrottle::Clock::time_point()>;

    explicit WindowSearchHost(TForm1& form, ReportThrottle throttle = ReportThrottle(),
                              NowFn now = &ReportThrottle::Clock::now);

    bool stepMode() override;
    bool stopRequested() override;
    bool looksAtBoard() override;
    void setStatus(const StatusMessage& message) override;
    void redrawAll() override;
    void processEvents() override;
    void waitForStep() override;
    std::uint32_t tickCount() override;

    // How often the board was redrawn and events were handled.
    int redraws() const { return redraws_; }
    int pumps() const { return pumps_; }

private:
    void redrawNow();

    TForm1& form_;
    ReportThrottle throttle_;
    NowFn now_;
    StatusMessage shown_{Status::empty, -1};  // matches no message the search sends
    bool refreshing_ = false;   // this report's redraw went through
    bool settled_ = false;      // refreshing_ was decided by looksAtBoard()
    // The throttle's reading at the start of this report, while nothing
    // has been drawn or handled since.
    ReportThrottle::Clock::time_point reportStart_{};
    bool reportStartCurrent_ = false;
    bool redrawOwed_ = false;   // the last redraw was skipped
    int redraws_ = 0;
    int pumps_ = 0;
};

}  // namespace vullo::ui
