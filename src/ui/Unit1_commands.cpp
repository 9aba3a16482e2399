// Form1: the clear, solve and stop commands, step mode and the space bar.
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
    pressMode = 0;
    picture.resetWork();
    hintSet = 0;  // Reset work wiped the marks.
    bool changed = false;
    for (int x = 1; x <= model.dim; ++x) {
        for (int y = 1; y <= model.dim; ++y) {
            u8& code = model.cell(x, y);
            if (code != cellEmpty && code != cellGreen) {
                code = cellEmpty;
                changed = true;
            }
        }
    }
    if (changed) {
        model.putGreenBack();
        if (model.greenPlaced) picture.drawGreen(model.greenX, model.greenY);
    } else {
        model.removeGreen();
    }
    picture.showBoard();
    setStatus(model.greenPlaced ? StatusMessage{Status::empty} : StatusMessage{Status::placeGreen});
    model.resetTileCount();
    laidThisPress = false;
}

void TForm1::solveBtnClick() {
    makeNoControlActive();
    if (busy) return;
    model.clearTiles();
    stopRequested = false;
    stepWait = false;
    busy = true;

    WindowSearchHost host(*this);
    const std::uint64_t c0 = timer_unit::readCycles();
    const SearchResult result = vullo::search(model, host).result;
    const std::uint64_t c1 = timer_unit::readCycles();
    const std::int64_t us = timer_unit::cyclesToMicroseconds(static_cast<std::int64_t>(c1 - c0));

    StatusMessage outcome{Status::noSolution};
    if (result == resultSolved) outcome = {Status::solved, us};
    if (result == resultAborted) outcome = {Status::aborted};
    picture.redrawAll(model);
    // The redraw wiped any marks; the counter follows the board the search left.
    hintSet = 0;
    model.tilesPlaced = static_cast<u8>(model.tilesOnBoard());
    setStatus(outcome);
    busy = false;
}

void TForm1::stopBtnClick() {
    makeNoControlActive();
    stopRequested = true;
}

void TForm1::CheckBox1Click() { makeNoControlActive(); }

bool TForm1::FormKeyDown(int key) {
    if (!busy || key != Qt::Key_Space) return false;
    stepWait = false;
    return true;
}

void TForm1::waitForStep() {
    stepWait = true;
    // Sleeps in the event dispatcher until something arrives.
    while (stepWait) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
