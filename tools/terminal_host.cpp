/*
 * Connects a running search to Ctrl+C and to a progress line on standard error. tickCount() stores
 * the clock reading that report() passes to the line's throttle, so it has to run first. A failed
 * write clears showProgress_, which silences both from then on.
 */
#include "terminal_host.h"

#include <unistd.h>

#include <cerrno>

#include "interrupt_flag.h"
#include "frontend/status_texts.h"

namespace vullo {

TerminalHost::~TerminalHost() {
    if (lineUsed_) writeProgress(ProgressLine::erase());
}

bool TerminalHost::stopRequested() { return interruptRequested(); }

std::uint32_t TerminalHost::tickCount() {
    if (!showProgress_) return 0;
    lastReading_ = ProgressLine::Clock::now();
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(lastReading_.time_since_epoch()).count());
}

void TerminalHost::report(const SearchReport& report) {
    const StatusMessage message = statusOf(report);
    // After Ctrl+C the search stops at this report; nothing more to show.
    if (!showProgress_ || interruptRequested()) return;
    // Most reports repeat the message on the line: no need to word it again.
    if (message == shownMessage_) return;
    // shownMessage_ changes only when there are bytes to write, so a text held back by the
    // throttle is tried again at the next report.
    if (const auto bytes = line_.update(lastReading_, frontend::statusText(message))) {
        shownMessage_ = message;
        writeProgress(*bytes);
    }
}

void TerminalHost::writeProgress(std::string_view bytes) {
    std::string_view rest = bytes;
    while (!rest.empty() && showProgress_) {
        const ssize_t written = ::write(STDERR_FILENO, rest.data(), rest.size());
        if (written > 0) {
            lineUsed_ = true;
            rest.remove_prefix(static_cast<std::size_t>(written));
        } else if (written < 0 && errno == EINTR && !interruptRequested()) {
            continue;
        } else {
            // Stays true after Ctrl+C, so the destructor can still try to erase the line.
            showProgress_ = written < 0 && errno == EINTR;
            return;
        }
    }
}

}  // namespace vullo
