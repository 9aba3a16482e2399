/*
 * Turns clock seconds into a day, reading the clock anew on each call.
 */
#include "frontend/calendar.h"

#include "core/puzzle/daily_puzzle.h"

namespace vullo::frontend {

std::int64_t systemUtcSeconds() { return clockSecondsNow(); }

// Calling an empty std::function throws, so it is tested first.
std::int64_t todayBy(const UtcClock& clock) { return dayOfClock(clock ? clock() : systemUtcSeconds()); }

}  // namespace vullo::frontend
