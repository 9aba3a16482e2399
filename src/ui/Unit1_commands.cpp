// Form1: the clear, solve and stop commands, the step-mode box, and the
// slices of a running search.
#include <QCheckBox>
#include <QTimer>

#include "ui/Unit1.h"

using namespace vullo;

void TForm1::clearBtnClick() {
    leaveFocusAfterClick();
    play(Command::of(Action::clear));
}

void TForm1::solveBtnClick() {
    leaveFocusAfterClick();
    // The first slice ends at the search's first report point: the board
    // under search and its progress show, and events are handled, as soon
    // as the search is under way; then one slice per screen refresh.
    if (play(Command::of(Action::solve)).taken) scheduleSearchSlice(0);
}

void TForm1::stopBtnClick() {
    leaveFocusAfterClick();
    play(Command::of(Action::stop));
}

// The game reads the box at every slice.
void TForm1::CheckBox1Click() { leaveFocusAfterClick(); }

void TForm1::scheduleSearchSlice(double budgetMs) {
    if (sliceScheduled_) return;
    sliceScheduled_ = true;
    sliceBudgetMs_ = budgetMs;
    QTimer::singleShot(0, this, &TForm1::runSearchSlice);
}

void TForm1::runSearchSlice() {
    sliceScheduled_ = false;
    if (game().searchPhase() != Game::SearchPhase::running) return;
    showGame(session_.runSearch(sliceBudgetMs_, CheckBox1->isChecked()));
    keepGame();
    switch (game().searchPhase()) {
        case Game::SearchPhase::running: scheduleSearchSlice(); break;
        case Game::SearchPhase::waitingForStep: break;  // the space bar goes on
        case Game::SearchPhase::idle:
            // A control that took the focus (Tab) during the search would
            // take the next space bar as a click.
            makeNoControlActive();
            emit searchEnded();
            break;
    }
}
