// The clocks of the window's searches: the processor's cycle counter,
// calibrated when the program starts, times a whole search; the steady
// clock measures the slices and the seconds of the progress reports.
#pragma once

#include "core/search/search_clock.h"
#include "timing/timer_unit.h"

namespace vullo::ui {

class WindowClock final : public SearchClock {
public:
    double milliseconds() override { return steadySearchClock().milliseconds(); }
    std::uint64_t stopwatch() override { return timer_unit::readCycles(); }
    std::int64_t microsecondsBetween(std::uint64_t start, std::uint64_t end) override {
        return timer_unit::cyclesToMicroseconds(static_cast<std::int64_t>(end - start));
    }
};

}  // namespace vullo::ui
