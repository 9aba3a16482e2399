/*
 * Passes a search's calls on to the form. looksAtBoard() asks the throttle once per report,
 * redrawAll() uses that answer to draw or to note a redraw owed, and processEvents() pumps only
 * when the answer was yes. The clock reading taken at the report's start serves tickCount() until
 * something is drawn, handled or waited for.
 */
#include "ui/window_search_host.h"

#include <QCheckBox>
#include <QCoreApplication>

#include "ui/Unit1.h"

namespace vullo::ui {

WindowSearchHost::WindowSearchHost(TForm1& form, ReportThrottle throttle, NowFn now)
    : form_(form), throttle_(throttle), now_(std::move(now)) {}

bool WindowSearchHost::stepMode() { return form_.CheckBox1->isChecked(); }

bool WindowSearchHost::stopRequested() { return form_.stopRequested; }

void WindowSearchHost::setStatus(const StatusMessage& message) {
    if (message == shown_) return;
    shown_ = message;
    form_.setStatus(message);
}

void WindowSearchHost::redrawNow() {
    form_.picture.redrawAll(form_.model);
    redrawOwed_ = false;
    reportStartCurrent_ = false;
    ++redraws_;
}

bool WindowSearchHost::looksAtBoard() {
    reportStart_ = now_();
    reportStartCurrent_ = true;
    refreshing_ = throttle_.letThrough(reportStart_);
    settled_ = true;
    return refreshing_;
}

void WindowSearchHost::redrawAll() {
    // A step pause's redraw comes without the question.
    if (!settled_) refreshing_ = throttle_.letThrough(now_());
    // The answer counts for one redraw; the next one without a looksAtBoard() asks the throttle
    // afresh.
    settled_ = false;
    if (refreshing_)
        redrawNow();
    else
        redrawOwed_ = true;
}

void WindowSearchHost::processEvents() {
    if (refreshing_) {
        QCoreApplication::processEvents();
        reportStartCurrent_ = false;
        ++pumps_;
    }
    refreshing_ = false;
}

void WindowSearchHost::waitForStep() {
    if (redrawOwed_) redrawNow();
    refreshing_ = false;
    reportStartCurrent_ = false;
    form_.waitForStep();
}

std::uint32_t WindowSearchHost::tickCount() {
    const auto t = reportStartCurrent_ ? reportStart_ : now_();
    reportStartCurrent_ = false;
    // The cast keeps the low 32 bits, so the count wraps after about 49.7 days.
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count());
}

}  // namespace vullo::ui
