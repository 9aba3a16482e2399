// Plays recorded events on a fresh window and checks the window's rules
// after every one of them, and at every report point of a search. Undoing
// every step must bring back the fresh window's board, and redoing them
// all the board that was undone.
//
// A search is driven from the event loop it runs in: before solve is
// clicked, a queued call is posted that runs between the search's slices
// and posts itself again until the search has ended. It visits the search
// where the window shows it to the user: at its first progress report
// (the window's first slice ends there) and at every step pause. There it
// does that visit's events, then either goes on (space bar, up to the
// event's number of pauses) or presses stop. A search without step mode is
// always stopped at its first report, so what a replay does never depends
// on the clock.
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <string>
#include <vector>

#include "form_driver.h"
#include "hang_watchdog.h"
#include "play_events.h"
#include "window_rules.h"

namespace vullo::test {

struct PlayFault {
    std::size_t index = 0;  // of the event after which it showed
    std::string rule;       // board, counter, picture, cursor, history, search, hang
    std::string message;
    bool found() const { return !rule.empty(); }
};

// What a play got to do, to see that it explores.
struct PlayCoverage {
    int tilesLaidByHand = 0;
    int tilesLaidByKey = 0;
    int tilesLaidByHint = 0;
    int eventsWithDiscs = 0;  // of which on a board with the green tile (M)
    int eventsWithDiscsAndGreen = 0;
    int tilesLifted = 0;
    int undos = 0;  // undo keys that changed the board
    int redos = 0;
    int greenMoves = 0;
    int searches = 0;
    int reportVisits = 0;  // report points of searches without step mode
    int stepPauses = 0;
    int fullBoards = 0;  // events after which no cell was empty
    std::array<int, maxDim + 1> eventsOnSize{};
};

class WindowPlayer {
public:
    // A window sized and placed as at start-up, shown (offscreen).
    WindowPlayer()
        : d_(form_),
          fresh_(form_.picture().scale()),
          // Only a search left running lets it fire; it ends the search.
          watchdog_(form_, [this] { fail("hang", "the window did not come back within a minute"); }),
          start_(form_.game().board()) {
        form_.setPageOpener([](const QUrl&) { return true; });
        form_.show();
    }

    TForm1& form() { return form_; }
    const PlayFault& fault() const { return fault_; }
    const PlayCoverage& coverage() const { return coverage_; }

    // Plays the events in order and stops at the first fault.
    PlayFault play(const std::vector<PlayEvent>& events) {
        for (std::size_t i = 0; i < events.size() && !fault_.found(); ++i) playOne(events[i], i);
        return fault_;
    }

    // Plays one event and checks the rules afterwards; false on a fault.
    bool playOne(const PlayEvent& e, std::size_t index) {
        index_ = index;
        const BoardModel before = form_.game().board();
        watchdog_.arm(60000);
        act(e);
        QCoreApplication::processEvents();
        watchdog_.disarm();
        if (!fault_.found()) checkIdle();
        count(e, before);
        return !fault_.found();
    }

private:
    class SearchScript;

    void fail(const std::string& rule, const std::string& message) {
        if (fault_.found()) return;
        fault_ = {index_, rule, message};
    }

    void count(const PlayEvent& e, const BoardModel& before) {
        const BoardModel& now = form_.game().board();
        ++coverage_.eventsOnSize[now.dim];
        if (e.kind == PlayEvent::solve) ++coverage_.searches;
        if (e.kind == PlayEvent::keyPress) {
            const bool changed = !samePosition(now, before);
            if (now.tilesOnBoard() > before.tilesOnBoard()) {
                if (e.key == Qt::Key_H)
                    ++coverage_.tilesLaidByHint;
                else if (e.modifiers == Qt::ShiftModifier)
                    ++coverage_.tilesLaidByKey;
            }
            if (changed && e.key == Qt::Key_Z && e.modifiers == Qt::ControlModifier) ++coverage_.undos;
            const bool redoKey = (e.key == Qt::Key_Y && e.modifiers == Qt::ControlModifier) ||
                                 (e.key == Qt::Key_Z && e.modifiers == (Qt::ControlModifier | Qt::ShiftModifier));
            if (changed && redoKey) ++coverage_.redos;
        }
        if (e.kind == PlayEvent::move || e.kind == PlayEvent::press || e.kind == PlayEvent::doubleClick) {
            if (now.tilesOnBoard() > before.tilesOnBoard()) ++coverage_.tilesLaidByHand;
            const bool sameGreen =
                now.greenPlaced == before.greenPlaced && now.greenX == before.greenX && now.greenY == before.greenY;
            if (now.tilesOnBoard() < before.tilesOnBoard() && sameGreen) ++coverage_.tilesLifted;
            if (before.greenPlaced && now.greenPlaced && (now.greenX != before.greenX || now.greenY != before.greenY))
                ++coverage_.greenMoves;
        }
        u8 x = 1, y = 1;
        if (!now.findEmpty(x, y)) ++coverage_.fullBoards;
        if (countCells(form_.game().discs()) > 0) {
            ++coverage_.eventsWithDiscs;
            if (now.greenPlaced) ++coverage_.eventsWithDiscsAndGreen;
        }
    }

    void checkIdle() {
        const Game& game = form_.game();
        const BoardModel& board = game.board();
        if (game.searching()) return fail("search", "a search still runs after the event");
        if (auto m = boardFault(board); !m.empty()) return fail("board", m);
        if (auto m = counterFault(board); !m.empty()) return fail("counter", m);
        const BoardModel* recorded = game.history().lastDone();
        if (!samePosition(board, recorded ? *recorded : start_))
            return fail("history", "the board is not the one after the last step in the history");
        if (auto m = pictureFault(form_, fresh_); !m.empty()) return fail("picture", m);
        if (d_.PaintBox1->width() != form_.picture().side() || d_.PaintBox1->height() != form_.picture().side())
            return fail("picture", "the board surface does not have the picture's size");
        if (d_.dimlabel->text() != QString("%1 * %1").arg(board.dim))
            return fail("picture", "the size selector reads " + d_.dimlabel->text().toStdString());
        const KeyCursor& k = game.cursor();
        const QPoint shown = d_.PaintBox1->cursorCell();
        if (k.visible != !shown.isNull() || (k.visible && shown != QPoint(k.x, k.y)))
            return fail("cursor", "the surface does not show the game's cursor");
        if (!board.inBoard(k.x, k.y)) return fail("cursor", "the cursor is off the board");
    }

    // Undoes every step done, redoes them all, then redoes the steps that
    // were undone before, checking the rules after every key.
    void undoRedoAll() {
        const BoardModel end = form_.game().board();
        const std::size_t steps = form_.game().history().stepsDone();
        for (std::size_t i = 0; i < steps && !fault_.found(); ++i) {
            d_.key(Qt::Key_Z, Qt::ControlModifier);
            checkIdle();
        }
        if (fault_.found()) return;
        if (form_.game().history().canUndo()) return fail("history", "steps are left to undo after undoing them all");
        if (form_.game().board() != start_) return fail("history", "undoing every step does not give the start board");
        const auto redo = [this](std::size_t n) {
            for (std::size_t i = 0; i < n && !fault_.found(); ++i) {
                d_.key(Qt::Key_Y, Qt::ControlModifier);
                checkIdle();
            }
        };
        const std::size_t all = form_.game().history().steps();
        redo(steps);
        if (fault_.found()) return;
        if (form_.game().board() != end)
            return fail("history", "redoing the steps undone does not give the board before the undoing");
        redo(all - steps);
        if (!fault_.found() && form_.game().history().canRedo())
            fail("history", "steps are left to redo after redoing them all");
    }

    void act(const PlayEvent& e) {
        switch (e.kind) {
            case PlayEvent::move:
                d_.sendMouse(d_.PaintBox1, QEvent::MouseMove, {e.x, e.y}, Qt::NoButton, e.held);
                break;
            case PlayEvent::press:
                d_.sendMouse(d_.PaintBox1, QEvent::MouseButtonPress, {e.x, e.y}, e.button, e.held);
                break;
            case PlayEvent::release:
                d_.sendMouse(d_.PaintBox1, QEvent::MouseButtonRelease, {e.x, e.y}, e.button, e.held);
                break;
            case PlayEvent::doubleClick:
                d_.sendMouse(d_.PaintBox1, QEvent::MouseButtonDblClick, {e.x, e.y}, e.button, e.held);
                break;
            case PlayEvent::formMove: d_.sendMouse(&form_, QEvent::MouseMove, {e.x, e.y}, Qt::NoButton, e.held); break;
            case PlayEvent::dimClick: d_.clickDim(e.button); break;
            case PlayEvent::clear: d_.click(d_.clearBtn); break;
            case PlayEvent::solve: solve(e); break;
            case PlayEvent::stop: d_.click(d_.stopBtn); break;
            case PlayEvent::stepBox: d_.click(d_.CheckBox1); break;
            case PlayEvent::space: QTest::keyClick(&form_, Qt::Key_Space); break;
            case PlayEvent::keyPress: d_.key(Qt::Key(e.key), e.modifiers); break;
            case PlayEvent::undoRedoAll: undoRedoAll(); break;
        }
    }

    // Runs between the slices of a search until it has ended, and visits
    // it at its first report and its step pauses (see the top).
    class SearchScript {
    public:
        SearchScript(WindowPlayer& p, const PlayEvent& solveEvent) : p_(p), e_(solveEvent) {}
        void post() {
            ++pending_;
            QMetaObject::invokeMethod(
                qApp, [this] { run(); }, Qt::QueuedConnection);
        }
        int pending() const { return pending_; }

    private:
        void run() {
            --pending_;
            TForm1& f = p_.form_;
            FormDriver& d = p_.d_;
            if (!f.game().searching()) return;
            const bool inPause = d.inStepPause();
            // Before its first slice, and between slices that end at no
            // pause, the search is not shown to the user yet or any more.
            const bool atFirstReport = !inPause && !reportVisited_ && d.status().startsWith("searching");
            if (!inPause && !atFirstReport) return post();
            if (auto m = boardFault(f.game().board()); !m.empty()) return abandon("board", "during the search: " + m);
            const BoardModel before = f.game().board();
            if (visit_ < e_.during.size())
                for (const PlayEvent& x : e_.during[visit_]) p_.act(x);
            ++visit_;
            if (f.game().board() != before)
                return abandon("search", "events at a report point changed the board under the search");
            if (!f.game().searching())
                return abandon("search", "events at a report point ended the search while it runs");
            if (inPause) {
                ++p_.coverage_.stepPauses;
                ++pauses_;
                if (pauses_ > e_.pauses || !d.CheckBox1->isChecked()) d.click(d.stopBtn);
                if (d.inStepPause()) QTest::keyClick(&f, Qt::Key_Space);
            } else {
                ++p_.coverage_.reportVisits;
                reportVisited_ = true;
                d.click(d.stopBtn);
            }
            post();
        }

        // Records the fault and ends the search at its next pass, whatever
        // state the window is in now: stop, and the space bar in a pause.
        void abandon(const std::string& rule, const std::string& message) {
            p_.fail(rule, message);
            FormDriver& d = p_.d_;
            d.stopBtn->click();
            if (d.inStepPause()) QTest::keyClick(&p_.form_, Qt::Key_Space);
            post();
        }

        WindowPlayer& p_;
        const PlayEvent& e_;
        std::size_t visit_ = 0;
        int pauses_ = 0;
        int pending_ = 0;
        bool reportVisited_ = false;
    };

    void solve(const PlayEvent& e) {
        if (form_.game().searching()) {
            // A click inside a running search: it must be ignored.
            d_.click(d_.solveBtn);
            return;
        }
        SearchScript script(*this, e);
        script.post();
        d_.click(d_.solveBtn);
        // The search runs in slices from here; the script's last call finds
        // it over and ends.
        while (script.pending() > 0) QCoreApplication::processEvents();
    }

    TForm1 form_;
    FormDriver d_;
    FreshPicture fresh_;
    HangWatchdog watchdog_;
    const BoardModel start_;
    PlayFault fault_;
    PlayCoverage coverage_;
    std::size_t index_ = 0;
};

}  // namespace vullo::test
