// Dates as names of the puzzle of the day and in the record, and clock
// readings turned into days.
#include <cstring>

#include "core/puzzle/daily_puzzle.h"
#include "fuzz_checks.h"

using namespace vullo;

namespace {

// The first eight bytes as a clock reading in seconds, any value at all.
void checkClock(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return;
    std::int64_t seconds = 0;
    std::memcpy(&seconds, data, sizeof seconds);
    const std::int64_t day = dayOfClock(seconds);
    fuzz::require(day >= dailyFirstDay && day <= dailyLastDay, "a clock's day lies in the calendar");
    if (clockInCalendar(seconds))
        fuzz::require(day == utcDayOf(seconds), "a clock's day in the calendar is the day it reads");
    else
        fuzz::require(day == (seconds < 0 ? dailyFirstDay : dailyLastDay), "a clock off the calendar keeps to its end");
    fuzz::require(readDate(dateText(day)) == day, "a clock's day reads back from its date");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkClock(data, size);
    const std::string_view text = fuzz::textOf(data, size);
    const auto day = readDate(text);
    if (!day) return 0;
    fuzz::require(*day >= dailyFirstDay && *day <= dailyLastDay, "a date read lies in the calendar");
    fuzz::require(dateText(*day) == text, "a date read writes back as the same text", text);
    fuzz::require(dailyDayOf(dailyPuzzle(*day)) == day, "a day's daily is that day's");
    return 0;
}
