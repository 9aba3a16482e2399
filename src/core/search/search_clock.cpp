/*
 * Serves both clock readings from one steady clock, as fractional milliseconds and as whole
 * nanoseconds whose difference is rounded to microseconds.
 */
#include "core/search/search_clock.h"

#include <chrono>

namespace vullo {
namespace {

class SteadySearchClock final : public SearchClock {
public:
    using Clock = std::chrono::steady_clock;
    double milliseconds() override {
        return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
    }
    std::uint64_t stopwatch() override {
        return static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count());
    }
    std::int64_t microsecondsBetween(std::uint64_t start, std::uint64_t end) override {
        // Nanoseconds to microseconds, halves to the even neighbour.
        const auto ns = static_cast<std::int64_t>(end - start);
        std::int64_t us = ns / 1000;
        const std::int64_t rest = ns % 1000;
        // An odd quotient moves away from zero on a tie: 2500 ns stays 2, 3500 ns becomes 4. The
        // next line mirrors this for a negative rest, when end precedes start.
        if (rest > 500 || (rest == 500 && (us & 1))) ++us;
        if (rest < -500 || (rest == -500 && (us & 1))) --us;
        return us;
    }
};

}  // namespace

SearchClock& steadySearchClock() {
    static SteadySearchClock clock;
    return clock;
}

}  // namespace vullo
