/*
 * Turns dates into day numbers and back, and day numbers into puzzle names and back. Text and
 * clock readings are both reduced to a day counted from 1970-01-01; the weekday of that day picks
 * the shape and the day itself gives the seed. Both reverse directions check themselves by
 * converting forward again and comparing, so a date or name that merely looks right is refused.
 */
#include "core/puzzle/daily_puzzle.h"

#include <algorithm>
#include <ctime>

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include "core/puzzle/puzzle.h"

namespace vullo {
namespace {

// Howard Hinnant's days-from-civil and its inverse.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so that the leap day comes last: January and February belong
    // to the year before.
    y -= m <= 2;
    // Division rounds toward zero, so a negative year is shifted first to round down.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // March counts as month 0: 1 April gives (153 * 1 + 2) / 5 + 1 - 1 = 31, the days of March.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 has era 4 and doe 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

Civil civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // Undoes the shift to March years: January and February go back to the next calendar year.
    return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

std::string padded(std::int64_t n, std::size_t width) {
    std::string s = std::to_string(n);
    return std::string(s.size() < width ? width - s.size() : 0, '0') + s;
}

}  // namespace

std::optional<std::int64_t> dayOfDate(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const std::int64_t n = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const Civil back = civilFromDays(n);
    // 31 April comes back as 1 May: no such date.
    if (back.year != year || back.month != static_cast<unsigned>(month) || back.day != static_cast<unsigned>(day))
        return std::nullopt;
    if (n < dailyFirstDay || n > dailyLastDay) return std::nullopt;
    return n;
}

std::string dateText(std::int64_t day) {
    const Civil c = civilFromDays(day);
    return padded(c.year, 4) + "-" + padded(c.month, 2) + "-" + padded(c.day, 2);
}

std::optional<std::int64_t> readDate(std::string_view text) {
    // The length is tested first, so the two indexes after it are within the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    int parts[3] = {0, 0, 0};
    const std::size_t starts[3] = {0, 5, 8};
    const std::size_t lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (std::size_t i = 0; i < lengths[p]; ++i) {
            const char ch = text[starts[p] + i];
            if (ch < '0' || ch > '9') return std::nullopt;
            parts[p] = parts[p] * 10 + (ch - '0');
        }
    return dayOfDate(parts[0], parts[1], parts[2]);
}

int weekdayOf(std::int64_t day) {
    // Day 0 was a Thursday (3 counting from Monday as 0).
    const std::int64_t w = (day + 3) % 7;
    // The remainder of a negative day can be negative: day -4 gives -1, which becomes 6, a Sunday.
    return static_cast<int>(w < 0 ? w + 7 : w);
}

std::int64_t utcDayOf(std::int64_t unixSeconds) {
    const std::int64_t day = unixSeconds / 86400;
    // Rounds down before 1970: second -1 divides to day 0 with remainder -1, so it belongs to day
    // -1.
    return unixSeconds % 86400 < 0 ? day - 1 : day;
}

std::int64_t dayOfClock(std::int64_t unixSeconds) {
    return std::clamp(utcDayOf(unixSeconds), dailyFirstDay, dailyLastDay);
}

bool clockInCalendar(std::int64_t unixSeconds) {
    const std::int64_t day = utcDayOf(unixSeconds);
    return day >= dailyFirstDay && day <= dailyLastDay;
}

std::int64_t clockSecondsNow() {
#ifdef __EMSCRIPTEN__
    // The browser's clock, in milliseconds: its time_t has 32 bits.
    return static_cast<std::int64_t>(emscripten_date_now() / 1000);
#else
    static_assert(sizeof(std::time_t) >= 8, "a time_t of 32 bits runs out in 2038");
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    return now.tv_sec;
#endif
}

PuzzleName dailyPuzzle(std::int64_t day) {
    const DailyShape shape = dailyShapes[static_cast<std::size_t>(weekdayOf(day))];
    const std::uint64_t seed = dailySeedBase + static_cast<std::uint64_t>(day);
    // Days before the change keep their generator, and std::min lowers the weekend's expert level
    // to the highest ordinary one.
    if (day < dailyDeepestFirstDay)
        return PuzzleName{shape.dim, std::min<std::uint8_t>(shape.level, puzzleLevelMax), seed, puzzleGeneratorGraded};
    // The expert puzzle's name (puzzle.h) is a level-3 one with its seed
    // among the expert seeds.
    if (shape.level == puzzleLevelExpert)
        return PuzzleName{shape.dim, puzzleLevelMax, puzzleExpertSeeds + seed, puzzleGeneratorDistinct};
    return PuzzleName{shape.dim, shape.level, seed, puzzleGeneratorDistinct};
}

std::optional<std::int64_t> dailyDayOf(const PuzzleName& name) {
    std::uint64_t seed = name.seed;
    if (name.generator == puzzleGeneratorDistinct && seed >= puzzleExpertSeeds) seed -= puzzleExpertSeeds;
    // Checked before the subtraction below, which is unsigned and would wrap for a smaller seed.
    if (seed < dailySeedBase || seed > dailySeedBase + static_cast<std::uint64_t>(dailyLastDay)) return std::nullopt;
    const auto day = static_cast<std::int64_t>(seed - dailySeedBase);
    // The seed alone does not make a daily: the size, level and generator must also be those of
    // that day.
    if (dailyPuzzle(day) != name) return std::nullopt;
    return day;
}

}  // namespace vullo
