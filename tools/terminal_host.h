// The search host of vullo-solve: it never pauses and never looks at the
// board, stops the search after Ctrl+C, and shows the progress text on
// standard error when that is a terminal.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "core/game/status_message.h"
#include "core/search/search_host.h"
#include "progress_line.h"

namespace vullo {

class TerminalHost : public SearchHost {
public:
    // The shortest time between two progress texts written.
    static constexpr auto progressInterval = std::chrono::milliseconds(250);

    explicit TerminalHost(bool showProgress) : showProgress_(showProgress) {}
    // Erases the progress line, if one was written.
    ~TerminalHost() override;
    TerminalHost(const TerminalHost&) = delete;
    TerminalHost& operator=(const TerminalHost&) = delete;

    bool stepMode() override { return false; }
    bool stopRequested() override;
    // Shown through a ProgressLine: the first text at once, then at most
    // one per interval, and only when it differs from the one on the line.
    void report(const SearchReport& report) override;
    void waitForStep() override {}
    // The clock is only read while progress is shown. The search reads the
    // tick count just before each progress report, and that reading also
    // serves the report's throttle.
    std::uint32_t tickCount() override;

private:
    // Writes to standard error, giving up after Ctrl+C (the terminal may
    // have stopped its output) or an error; a failed write ends the
    // progress display.
    void writeProgress(std::string_view bytes);

    bool showProgress_;
    bool lineUsed_ = false;
    ProgressLine line_{progressInterval};
    ProgressLine::Clock::time_point lastReading_{};
    std::optional<StatusMessage> shownMessage_;
};

}  // namespace vullo
