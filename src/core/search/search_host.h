// What a running search needs from the program around it. The game's
// search run (search_run.h, which the window and the page drive in slices)
// implements it with its step-mode box, stop request and deadline;
// vullo-solve and the tests implement it with plain data. The search never
// asks the host to draw: a front-end draws the board once the search has
// returned, when the board shows the search's exact pass.
#pragma once

#include <cstdint>

namespace vullo {

// What a search reports while it runs: a pause in step mode at a depth, or
// the seconds it has run at full speed. The game words it for the status
// line (statusOf in core/game/status_message.h).
enum class SearchReportKind : std::uint8_t { stepPause, searching };

struct SearchReport {
    SearchReportKind kind = SearchReportKind::searching;
    std::int64_t value = 0;
    friend bool operator==(const SearchReport&, const SearchReport&) = default;
};

class SearchHost {
public:
    virtual ~SearchHost() = default;

    // Read at the top of every pass.
    virtual bool stepMode() = 0;
    virtual bool stopRequested() = 0;

    // A step pause or a progress report.
    // During a progress report the board may still show an earlier pass of
    // the same search; it shows the current pass at every step pause and
    // when the search returns. The host may switch step mode or ask to stop
    // here; the search reads both after the report.
    virtual void report(const SearchReport& report) = 0;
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
    void report(const SearchReport&) override {}
    void waitForStep() override {}
    std::uint32_t tickCount() override { return 0; }
};

}  // namespace vullo
