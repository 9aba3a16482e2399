// Form1: the clear, solve and stop commands, step mode and the step wait.
#include <QCheckBox>
#include <QCoreApplication>

#include "core/solver.h"
#include "timing/timer_unit.h"
#include "ui/Unit1.h"
#include "ui/window_search_host.h"

using namespace vullo;
using namespace vullo::ui;

void TForm1::clearBtnClick() {
    makeNoControlActive();
    // The search owns the board, its move stack and the counters while it
    // runs; clearing under it would leave them disagreeing.
    if (busy) return;
    showChanges(game.clear());
}

void TForm1::solveBtnClick() {
    makeNoControlActive();
    if (busy) return;
    showChanges(game.beginSearch());
    stopRequested = false;
    stepWait = false;
    busy = true;

    WindowSearchHost host(*this);
    const std::uint64_t c0 = timer_unit::readCycles();
    const SearchResult result = vullo::search(model, host).result;
    const std::uint64_t c1 = timer_unit::readCycles();
    const std::int64_t us = timer_unit::cyclesToMicroseconds(static_cast<std::int64_t>(c1 - c0));

    showChanges(game.endSearch(result, us));
    busy = false;
    // A control that took the focus (Tab) during the search would take
    // the next space bar as a click.
    makeNoControlActive();
}

void TForm1::stopBtnClick() {
    makeNoControlActive();
    stopRequested = true;
}

void TForm1::CheckBox1Click() { makeNoControlActive(); }

void TForm1::waitForStep() {
    stepWait = true;
    // Sleeps in the event dispatcher until something arrives.
    while (stepWait) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
