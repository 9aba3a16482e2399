// The player's record of finished puzzles: for each size and level the
// puzzles solved, the best and the average time and the hints asked; for
// the puzzle of the day (daily_puzzle.h) the days solved, from which the
// current and the longest streak of days follow.
//
// It is kept as text next to the saved game, versioned and bounded: at most
// one line per size and level, the last dailyDaysKept days of dailies (the
// longest streak is kept apart, so it outlives them; a streak counts the
// days kept), counts and times
// that stop growing at their caps. Reading is all or nothing: a text
// malformed in any line, of another version, cut short or with numbers
// that cannot go together is refused whole, with the reason.
//
//   vullo-record 1
//   puzzles 10 2 3 61000 200000 4   size, level, solved, best ms, total ms, hints
//   daily-longest 3                 the longest streak of dailies
//   daily 2026-12-14 2026-12-16     the days whose daily was solved, oldest first
//   end
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/puzzle/puzzle_name.h"

namespace vullo {

// A puzzle the player has just finished: its name, the time it ran
// (milliseconds) and the hints asked while it ran.
struct PuzzleSolved {
    PuzzleName name;
    std::int64_t ms = 0;
    int hints = 0;
    friend bool operator==(const PuzzleSolved&, const PuzzleSolved&) = default;
};

inline constexpr std::string_view playRecordFormat = "vullo-record";
inline constexpr int playRecordVersion = 1;

struct SizeRecord {
    std::uint8_t dim = 0;
    std::uint8_t level = 0;
    std::uint32_t solved = 0;
    std::int64_t bestMs = 0;
    std::int64_t totalMs = 0;
    std::uint32_t hints = 0;
    std::int64_t averageMs() const { return solved ? totalMs / solved : 0; }
    friend bool operator==(const SizeRecord&, const SizeRecord&) = default;
};

class PlayRecord {
public:
    static constexpr std::size_t dailyDaysKept = 3660;  // ten years
    static constexpr std::uint32_t countCap = 1'000'000'000;
    static constexpr std::int64_t totalMsCap = std::int64_t{1} << 52;

    // Adds a finished puzzle; a daily also counts for its day.
    void add(const PuzzleSolved& solved);

    // By size, then level.
    const std::vector<SizeRecord>& sizes() const { return sizes_; }
    const SizeRecord* of(int dim, int level) const;
    // The days whose daily was solved, oldest first.
    const std::vector<std::int64_t>& dailyDays() const { return days_; }
    // The streak that ends today, or yesterday when today's daily is not
    // solved yet; 0 when neither is.
    int currentStreak(std::int64_t today) const;
    int longestStreak() const { return longest_; }
    bool empty() const { return sizes_.empty() && days_.empty(); }

    std::string text() const;
    friend bool operator==(const PlayRecord&, const PlayRecord&) = default;

private:
    friend struct PlayRecordReader;
    // The run of consecutive days that ends on day, among the days kept.
    int runEndingOn(std::int64_t day) const;

    std::vector<SizeRecord> sizes_;
    std::vector<std::int64_t> days_;
    int longest_ = 0;
};

struct ReadPlayRecord {
    std::optional<PlayRecord> record;
    std::string reason;  // why the text was refused, when record is empty
};

ReadPlayRecord readPlayRecord(std::string_view text);

}  // namespace vullo
