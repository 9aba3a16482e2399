// The player's record of finished puzzles: every puzzle solved, once, with
// the UTC day it was solved, its time and its hints; from them, for each
// size and level, the puzzles solved, the best and the average time and the
// hints asked, and for the puzzle of the day (daily_puzzle.h) the current
// and the longest streak of days.
//
// A streak counts the days whose daily was solved on its own UTC day; an
// earlier day's daily solved later is kept as a solve, but extends no
// streak.
//
// Two records merge (the window and a second writer, two tabs of the page):
// the union of their solves, a solve being the same when its name and its
// day are, so that a writer that merges with what is kept before it writes
// loses no one's solve and counts none twice.
//
// The record is bounded: it keeps the last solvesKept solves one by one;
// the oldest days' solves beyond that are folded into figures kept apart
// (totals per size and level, the days of the streaks, the longest streak),
// so the figures outlive the solves dropped. The day up to which solves
// are folded is kept too: a solve of that day or before it is counted in
// the figures kept apart only, and a merge takes the side that folded the
// furthest for the days up to there.
//
// It is kept as text next to the saved game, versioned. Reading is all or
// nothing: a text malformed in any line, of another version, cut short or
// with numbers that cannot go together is refused whole, with the reason.
// A version 1 record (totals and days only) is read whole: its totals,
// days and longest streak become the figures kept apart.
//
//   vullo-record 2
//   folded-through 2026-11-30         solves of this day and before: folded ("-": none)
//   puzzles 10 2 3 61000 200000 4     folded: size, level, solved, best ms, total ms, hints
//   daily-longest 3                   the longest streak among the folded days
//   daily 2026-11-28 2026-11-29       the folded days whose daily was solved on its day
//   solve 2026-12-16 10-2-48213/2 61000 0 -
//   solve 2026-12-16 11-3-4000000000000020438/2 95000 1 daily
//   end                                day, name, ms, hints, "daily" when it
//                                      was the day's puzzle solved on its day
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/puzzle/puzzle_name.h"

namespace vullo {

// A puzzle the player has just finished: its name, the time it ran
// (milliseconds), the hints asked while it ran, the UTC day (daily_puzzle.h)
// it was solved on, and whether it was the day's puzzle solved on its own
// day, which is what a streak counts. A solve without a day is stamped with
// one by stampedOn() before it is added.
struct PuzzleSolved {
    PuzzleName name;
    std::int64_t ms = 0;
    int hints = 0;
    std::optional<std::int64_t> day;
    bool dailyOnItsDay = false;
    friend bool operator==(const PuzzleSolved&, const PuzzleSolved&) = default;
};

// The solve with a day: as it is when it has one; else solved today, and
// the day's puzzle on its day when its name is today's daily.
PuzzleSolved stampedOn(PuzzleSolved solved, std::int64_t today);

inline constexpr std::string_view playRecordFormat = "vullo-record";
inline constexpr int playRecordVersion = 2;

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

// One solve as the record keeps it.
struct SolveEntry {
    std::int64_t day = 0;
    PuzzleName name;
    std::int64_t ms = 0;
    std::uint32_t hints = 0;
    bool dailyOnItsDay = false;
    friend bool operator==(const SolveEntry&, const SolveEntry&) = default;
};

class PlayRecord {
public:
    static constexpr std::size_t solvesKept = 5000;
    static constexpr std::size_t dailyDaysKept = 3660;  // ten years
    static constexpr std::uint32_t countCap = 1'000'000'000;
    static constexpr std::int64_t totalMsCap = std::int64_t{1} << 52;
    // No solve folded yet.
    static constexpr std::int64_t noneFolded = -1;

    // Adds a finished puzzle, with its day (see stampedOn()); a puzzle kept
    // already keeps its first solve, whatever a later go took. A solve
    // without a day is not added.
    void add(const PuzzleSolved& solved);
    // Takes in the other record's solves and figures (see above).
    void merge(const PlayRecord& other);

    // The figures: by size, then level.
    const std::vector<SizeRecord>& sizes() const { return sizes_; }
    const SizeRecord* of(int dim, int level) const;
    // The days whose daily was solved on its day, oldest first.
    const std::vector<std::int64_t>& dailyDays() const { return days_; }
    // The streak that ends today, or yesterday when today's daily is not
    // solved yet; 0 when neither is.
    int currentStreak(std::int64_t today) const;
    int longestStreak() const { return longest_; }
    bool empty() const { return sizes_.empty() && days_.empty(); }

    // The solves kept one by one, by day, then name; all after foldedThrough().
    const std::vector<SolveEntry>& solves() const { return solves_; }
    std::int64_t foldedThrough() const { return foldedThrough_; }

    std::string text() const;
    friend bool operator==(const PlayRecord&, const PlayRecord&) = default;

private:
    friend struct PlayRecordReader;
    // Folds the oldest days' solves into the figures kept apart until at
    // most solvesKept are left.
    void foldOldest();
    void foldIn(const SolveEntry& solve);
    // The figures from what is kept apart and the solves.
    void refigure();

    // Kept: the solves, and the figures of those folded.
    std::vector<SolveEntry> solves_;
    std::int64_t foldedThrough_ = noneFolded;
    std::vector<SizeRecord> foldedSizes_;
    std::vector<std::int64_t> foldedDays_;
    int foldedLongest_ = 0;
    // What follows from them.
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
