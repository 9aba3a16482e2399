// A search clock for the tests: its milliseconds are what the test set
// them to, moved on by a fixed step at every reading, as if that much time
// passed between two readings; its stopwatch reads the same time in
// microseconds. With it a search's slices end at readings the test knows.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/search/search_clock.h"

namespace vullo::test {

class TestSearchClock final : public SearchClock {
public:
    explicit TestSearchClock(double msStep = 0, double startMs = 3'600'000) : now(startMs), msPerReading(msStep) {}

    double milliseconds() override {
        const double reading = now;
        now += msPerReading;
        ++readings;
        return reading;
    }
    std::uint64_t stopwatch() override { return static_cast<std::uint64_t>(std::llround(now * 1000)); }
    std::int64_t microsecondsBetween(std::uint64_t start, std::uint64_t end) override {
        return static_cast<std::int64_t>(end - start);
    }

    double now;
    double msPerReading;
    int readings = 0;
};

// A clock that stands still, for games whose texts are compared: a
// puzzle's time then runs no further between two readings, however slowly
// the test runs (under the sanitizers, say).
inline SearchClock& standingClock() {
    static TestSearchClock clock;
    return clock;
}

}  // namespace vullo::test
