#include "frontend/calendar.h"

#include <chrono>

#include "core/puzzle/daily_puzzle.h"

namespace vullo::frontend {

std::int64_t systemUtcSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t todayBy(const UtcClock& clock) { return utcDayOf(clock ? clock() : systemUtcSeconds()); }

}  // namespace vullo::frontend
