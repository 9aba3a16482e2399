// Where every front-end's today comes from: the puzzle of the day, the
// record's streaks and vullo-solve's --daily all read the day here, so a
// test that sets the clock sets it for all of them.
#pragma once

#include <cstdint>
#include <functional>

namespace vullo::frontend {

// Seconds since 1970-01-01 00:00 UTC.
using UtcClock = std::function<std::int64_t()>;

// The system's clock, in those seconds.
std::int64_t systemUtcSeconds();

// The UTC day (core/puzzle/daily_puzzle.h) the clock says it is; the
// system's clock when none is given.
std::int64_t todayBy(const UtcClock& clock = {});

}  // namespace vullo::frontend
