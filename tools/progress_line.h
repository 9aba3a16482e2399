// The progress text of vullo-solve on a terminal: one line, rewritten in
// place. The search reports hundreds of thousands of times a second, mostly
// with the same text; the line is written the first time and then only
// when the text has changed and the interval has passed since the last
// write.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "frontend/report_throttle.h"

namespace vullo {

class ProgressLine {
public:
    using Clock = frontend::ReportThrottle::Clock;

    explicit ProgressLine(Clock::duration interval) : throttle_(interval) {}

    // The bytes that show text at time now, or nothing when the line stays
    // as it is.
    std::optional<std::string> update(Clock::time_point now, const std::string& text) {
        if (text == shown_ || !throttle_.letThrough(now)) return std::nullopt;
        shown_ = text;
        return "\r" + text + "\033[K";
    }

    // The bytes that clear the line and put the cursor at its start. A
    // constant: erasing the line allocates nothing, also when memory ran out.
    static constexpr std::string_view erase() { return "\r\033[K"; }

private:
    frontend::ReportThrottle throttle_;
    std::string shown_;
};

}  // namespace vullo
