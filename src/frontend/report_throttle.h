// Lets through the first of a run of reports and then at most one per
// interval of steady-clock time. The fast search reports hundreds of
// thousands of times a second; redrawing and pumping events for each would
// cost more than the search itself, while the screen shows at most one
// frame per refresh.
#pragma once

#include <chrono>

namespace vullo::frontend {

class ReportThrottle {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration defaultInterval = std::chrono::milliseconds(16);

    explicit ReportThrottle(Clock::duration interval = defaultInterval) : interval_(interval) {}

    // True for the first call and whenever at least the interval has passed
    // since the last call that returned true.
    bool letThrough(Clock::time_point now) {
        if (started_ && now - last_ < interval_) return false;
        started_ = true;
        last_ = now;
        return true;
    }

private:
    Clock::duration interval_;
    Clock::time_point last_{};
    bool started_ = false;
};

}  // namespace vullo::frontend
