// A search clock for tests: every reading moves it on by a fixed step, so
// that a slice's length counts the readings and a search's time is known,
// whatever the machine does.
#pragma once

#include "core/search_clock.h"

namespace vullo::test {

class SteppingClock final : public SearchClock {
public:
    // msPerReading: how far the millisecond clock moves at each reading;
    // the stopwatch moves on by usPerReading microseconds at each of its own.
    explicit SteppingClock(double msPerReading = 1, std::uint64_t usPerReading = 1000)
        : msStep_(msPerReading), usStep_(usPerReading) {}

    double milliseconds() override { return ms_ += msStep_; }
    std::uint64_t stopwatch() override { return us_ += usStep_; }
    std::int64_t microsecondsBetween(std::uint64_t start, std::uint64_t end) override {
        return static_cast<std::int64_t>(end - start);
    }

private:
    double msStep_;
    std::uint64_t usStep_;
    double ms_ = 0;
    std::uint64_t us_ = 0;
};

}  // namespace vullo::test
