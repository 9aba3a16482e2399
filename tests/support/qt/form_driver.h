// Drives a TForm1 the way a user does: real mouse and key events sent to
// its controls (found by their names, form_controls.h), and an event loop
// with a watchdog for the searches, which run in slices from the event
// loop and end some time after the click on solve.
#pragma once

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <memory>

#include "cell_pixels.h"
#include "form_controls.h"
#include "hang_watchdog.h"
#include "frontend/puzzle_bar.h"
#include "ui/Unit1.h"
#include "ui/event_label.h"
#include "ui/paint_box.h"

namespace vullo::test {

class FormDriver : public FormControls {
public:
    explicit FormDriver(TForm1& form) : FormControls(form), f(form) {}

    void sendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent ev(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &ev);
    }
    void move(QPoint pos, Qt::MouseButtons held = Qt::NoButton) {
        sendMouse(PaintBox1, QEvent::MouseMove, pos, Qt::NoButton, held);
    }
    void press(QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
        sendMouse(PaintBox1, QEvent::MouseButtonPress, pos, button, button);
    }
    void release(QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
        sendMouse(PaintBox1, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
    }
    // Points at a cell, presses, drags to another position and lets go.
    void drag(QPoint from, QPoint to) {
        move(from);
        press(from);
        move(to, Qt::LeftButton);
        release(to);
    }
    void dragCells(int x0, int y0, int x1, int y1) { drag(cellCentre(x0, y0), cellCentre(x1, y1)); }
    // A press and release on a cell with the pointer arriving first.
    void clickCell(int x, int y) {
        move(cellCentre(x, y));
        press(cellCentre(x, y));
        release(cellCentre(x, y));
    }

    void clickDim(Qt::MouseButton button) {
        const QPoint p(10, 10);
        sendMouse(dimlabel, QEvent::MouseButtonPress, p, button, button);
        sendMouse(dimlabel, QEvent::MouseButtonRelease, p, button, Qt::NoButton);
    }
    // Steps the size selector to `dim`; the board is then empty, without
    // the green tile.
    void selectDim(int dim) {
        clickDim(Qt::MiddleButton);
        for (int i = 0; i < 7 && f.game().board().dim > dim; ++i) clickDim(Qt::LeftButton);
        for (int i = 0; i < 7 && f.game().board().dim < dim; ++i) clickDim(Qt::RightButton);
    }
    // A dim x dim board holding only the green tile at (gx, gy), or no
    // green tile when gx is 0.
    void setUpBoard(int dim, int gx, int gy) {
        selectDim(dim);
        if (gx > 0) clickCell(gx, gy);
    }

    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void pressSpace(QWidget* target = nullptr) { QTest::keyClick(target ? target : &f, Qt::Key_Space); }
    // A key as the user types it: to the control that has the focus, or
    // to the window.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != &f) target = &f;
        QTest::keyClick(target, k, modifiers);
    }
    // Shift+Tab once for each control of the puzzle bar, which ends the
    // Tab order: from no focus, the next Shift+Tab reaches the board.
    void shiftTabPastTheBar() {
        for (std::size_t i = 0; i < frontend::barControls.size(); ++i) key(Qt::Key_Tab, Qt::ShiftModifier);
    }
    // Whether a key typed to the window gets past the window's own keys to
    // the window's widget itself: false when the window used it up.
    bool keyPassesThrough(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return keyReaches(&f, k, modifiers);
    }
    // A key as the user types it (key()), and whether it got past the
    // window's own keys to the control it was typed to.
    bool keyReachesFocus(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != &f) target = &f;
        return keyReaches(target, k, modifiers);
    }

    QImage board() const { return PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QRgb boardPixel(int x, int y) const { return board().pixel(x, y); }
    // Some pixel of the shown board has the colour.
    bool boardHasColour(QRgb colour) const {
        const QImage img = board();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == colour) return true;
        return false;
    }
    // The colour of an empty cell's interior.
    QRgb emptyCellColour() const { return f.picture().gridImage().pixel(cellCentre(1, 1)); }
    QRgb cellColour(int x, int y) const {
        const QPoint c = cellCentre(x, y);
        return boardPixel(c.x(), c.y());
    }
    QString status() const { return msgtext->text(); }
    bool inStepPause() const { return f.game().searchPhase() == Game::SearchPhase::waitingForStep; }

    TForm1& f;

private:
    // The window previews every key (an application-wide filter, which
    // comes before the target's own filters).
    bool keyReaches(QWidget* target, Qt::Key k, Qt::KeyboardModifiers modifiers) {
        KeySeen seen(k);
        target->installEventFilter(&seen);
        QTest::keyPress(target, k, modifiers);
        target->removeEventFilter(&seen);
        QTest::keyRelease(target, k, modifiers);
        return seen.pressed;
    }
    // Sees the press of one key (not of the modifiers typed before it).
    struct KeySeen : QObject {
        explicit KeySeen(Qt::Key k) : key(k) {}
        Qt::Key key;
        bool pressed = false;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == key) pressed = true;
            return false;
        }
    };
};

// Runs `start` inside an event loop and returns once it has returned and
// no search runs: a search it started (a click on solve) runs in slices
// from this loop until the window says it has ended. A watchdog ends a
// search that hangs and reports false, so a hang fails the test instead of
// blocking it.
inline bool runInEventLoop(TForm1& form, const std::function<void()>& start, int watchdogMs = 30000) {
    QEventLoop loop;
    HangWatchdog watchdog(form, [&loop] { loop.quit(); });
    watchdog.arm(watchdogMs);
    QObject::connect(&form, &TForm1::searchEnded, &loop, &QEventLoop::quit);
    QTimer::singleShot(0, &loop, [&] {
        start();
        if (!form.game().searching()) loop.quit();
    });
    loop.exec();
    QObject::disconnect(&form, &TForm1::searchEnded, &loop, nullptr);
    return !watchdog.fired();
}

// Clicks solve and runs the event loop until the search has ended.
inline bool solveInEventLoop(TForm1& form, int watchdogMs = 30000) {
    return runInEventLoop(
        form, [&form] { QTest::mouseClick(control<QPushButton>(form, "solveBtn"), Qt::LeftButton); }, watchdogMs);
}

// Does `act` once, as an event of its own right after the one that showed
// it, when the status line first shows a text that starts with `prefix`:
// "searching" is the first progress report of a search.
class OnStatus {
public:
    OnStatus(TForm1& form, QString prefix, std::function<void()> act) : act_(std::move(act)) {
        connection_ = QObject::connect(&form, &TForm1::statusShown, &form,
                                       [this, &form, prefix = std::move(prefix)](const QString& text) {
                                           if (done_ || !text.startsWith(prefix)) return;
                                           done_ = true;
                                           QTimer::singleShot(0, &form, act_);
                                       });
    }
    ~OnStatus() { QObject::disconnect(connection_); }
    OnStatus(const OnStatus&) = delete;
    OnStatus& operator=(const OnStatus&) = delete;

    bool done() const { return done_; }

private:
    std::function<void()> act_;
    QMetaObject::Connection connection_;
    bool done_ = false;
};

// Calls `onPause` on a timer while the search waits in a step pause, with
// the number of the pause (from 1) and how often it has been called during
// this pause (from 1). onPause returns true when it pressed the space bar.
class PauseScript {
public:
    using Step = std::function<bool(int pause, int call)>;

    PauseScript(TForm1& form, Step step) : form_(form), step_(std::move(step)) {
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
    }
    int pauses() const { return pause_ - 1 + (call_ > 0 ? 1 : 0); }

private:
    void tick() {
        if (form_.game().searchPhase() != Game::SearchPhase::waitingForStep) return;
        if (step_(pause_, ++call_)) {
            ++pause_;
            call_ = 0;
        }
    }

    TForm1& form_;
    Step step_;
    QTimer timer_;
    int pause_ = 1;
    int call_ = 0;
};

}  // namespace vullo::test
