// The clocks a search run reads: a steady millisecond clock for the length
// of its slices and the seconds of its progress reports, and a stopwatch
// for the time the whole search took. The front-end chooses them (the
// window times its searches with the processor's cycle counter).
#pragma once

#include <cstdint>

namespace vullo {

class SearchClock {
public:
    // Milliseconds from an arbitrary origin, fractions allowed.
    virtual double milliseconds() = 0;
    // A reading of the stopwatch, and the microseconds from one reading to
    // a later one.
    virtual std::uint64_t stopwatch() = 0;
    virtual std::int64_t microsecondsBetween(std::uint64_t start, std::uint64_t end) = 0;

protected:
    // A clock is lent to a game, never handed over: no one deletes it
    // through this interface.
    ~SearchClock() = default;
};

// Both from the standard library's steady clock.
SearchClock& steadySearchClock();

}  // namespace vullo
