// What a running search needs from the program around it. The window
// implements this with its check box, flags, status line and event pump;
// the command-line solver and the tests implement it with plain data.
#pragma once

#include <cstdint>

#include "core/status_message.h"

namespace vullo {

class SearchHost {
public:
    virtual ~SearchHost() = default;

    // Read at the top of every pass.
    virtual bool stepMode() = 0;
    virtual bool stopRequested() = 0;

    // Asked once before every progress report, ahead of its other calls
    // (never before step pauses): whether anything will look at the board
    // model during this report. After a "no" the board may still show an
    // earlier pass of the same search during the report; it shows the
    // current pass at every report answered "yes", at every step pause and
    // when the search returns.
    virtual bool looksAtBoard() { return true; }

    // A step pause or a progress report (Status::stepPause, Status::searching).
    virtual void setStatus(const StatusMessage& message) = 0;
    // Rebuild the whole board picture from the board model.
    virtual void redrawAll() = 0;
    // Handle the pending user-interface events once and return.
    virtual void processEvents() = 0;
    // Block until the step key is pressed or the program is closing.
    virtual void waitForStep() = 0;
    // Milliseconds from an arbitrary origin; wraps around like any 32-bit tick.
    virtual std::uint32_t tickCount() = 0;
};

// A host that shows nothing, never pauses and never asks to stop.
class SilentHost : public SearchHost {
public:
    bool stepMode() override { return false; }
    bool stopRequested() override { return false; }
    bool looksAtBoard() override { return false; }
    void setStatus(const StatusMessage&) override {}
    void redrawAll() override {}
    void processEvents() override {}
    void waitForStep() override {}
    std::uint32_t tickCount() override { return 0; }
};

}  // namespace vullo
