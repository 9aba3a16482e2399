// Drives a TForm1 the way a user does: real mouse and key events sent to
// its controls, and an event loop with a watchdog for commands that run a
// search.
#pragma once

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <memory>

#include "cell_pixels.h"
#include "hang_watchdog.h"
#include "ui/Unit1.h"
#include "ui/event_label.h"
#include "ui/paint_box.h"

namespace vullo::test {

class FormDriver {
public:
    explicit FormDriver(TForm1& form) : f(form) {}

    void sendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                   Qt::MouseButtons held) {
        QMouseEvent ev(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &ev);
    }
    void move(QPoint pos, Qt::MouseButtons held = Qt::NoButton) {
        sendMouse(f.PaintBox1, QEvent::MouseMove, pos, Qt::NoButton, held);
    }
    void press(QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
        sendMouse(f.PaintBox1, QEvent::MouseButtonPress, pos, button, button);
    }
    void release(QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
        sendMouse(f.PaintBox1, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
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
        sendMouse(f.dimlabel, QEvent::MouseButtonPress, p, button, button);
        sendMouse(f.dimlabel, QEvent::MouseButtonRelease, p, button, Qt::NoButton);
    }
    // Steps the size selector to `dim`; the board is then empty, without
    // the green tile.
    void selectDim(int dim) {
        clickDim(Qt::MiddleButton);
        for (int i = 0; i < 7 && f.model.dim > dim; ++i) clickDim(Qt::LeftButton);
        for (int i = 0; i < 7 && f.model.dim < dim; ++i) clickDim(Qt::RightButton);
    }
    // A dim x dim board holding only the green tile at (gx, gy), or no
    // green tile when gx is 0.
    void setUpBoard(int dim, int gx, int gy) {
        selectDim(dim);
        if (gx > 0) clickCell(gx, gy);
    }

    void pressSpace(QWidget* target = nullptr) { QTest::keyClick(target ? target : &f, Qt::Key_Space); }
    // A key as the user types it: to the control that has the focus, or
    // to the window.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != &f) target = &f;
        QTest::keyClick(target, k, modifiers);
    }

    QImage board() const { return f.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32); }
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
    QRgb emptyCellColour() const { return f.picture.gridBmp.pixel(cellCentre(1, 1)); }
    QRgb cellColour(int x, int y) const {
        const QPoint c = cellCentre(x, y);
        return boardPixel(c.x(), c.y());
    }
    QString status() const { return f.msgtext->text(); }

    TForm1& f;
};

// Runs `start` inside an event loop and returns when it returns. A watchdog
// ends a search that hangs and reports false, so a hang fails the test
// instead of blocking it.
inline bool runInEventLoop(TForm1& form, const std::function<void()>& start, int watchdogMs = 30000) {
    QEventLoop loop;
    HangWatchdog watchdog(form, [&loop] { loop.quit(); });
    watchdog.arm(watchdogMs);
    QTimer::singleShot(0, &loop, [&] {
        start();
        loop.quit();
    });
    loop.exec();
    return !watchdog.fired();
}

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
        if (!form_.stepWait) return;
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
