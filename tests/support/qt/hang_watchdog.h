// Turns a search that hangs into a failure instead of a test that never
// ends: armed, it waits on a timer; if it fires, it clicks stop and, in a
// step pause, presses the space bar, as a user would to end the search,
// does what its owner asked for (end an event loop, say) and remembers
// that it fired.
#pragma once

#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

#include "form_controls.h"
#include "ui/Unit1.h"

namespace vullo::test {

class HangWatchdog {
public:
    explicit HangWatchdog(TForm1& form, std::function<void()> then = {}) : form_(form), then_(std::move(then)) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            fired_ = true;
            control<QPushButton>(form_, "stopBtn")->click();
            if (form_.game().searchPhase() == Game::SearchPhase::waitingForStep) QTest::keyClick(&form_, Qt::Key_Space);
            if (then_) then_();
        });
    }

    void arm(int ms) { timer_.start(ms); }
    void disarm() { timer_.stop(); }
    bool fired() const { return fired_; }

private:
    TForm1& form_;
    std::function<void()> then_;
    QTimer timer_;
    bool fired_ = false;
};

}  // namespace vullo::test
