/*
 * Keeps the record of solved puzzles, as a list of recent solves plus folded figures for the older
 * ones. New solves enter through add() and other records through merge(); both fold the oldest
 * days once the list grows too long and then recompute the shown figures with refigure(). The day
 * foldedThrough_ is the border: solves up to it live only in the folded figures, later ones only
 * in the list, so nothing is counted twice. text() writes the folded part and the list, and the
 * reader accepts them only in the order and limits the other methods rely on.
 */
#include "core/puzzle/play_record.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "core/board/board.h"
#include "core/board/decimal_text.h"
#include "core/puzzle/daily_puzzle.h"
#include "core/board/quoted_text.h"
#include "core/puzzle/puzzle.h"
#include "core/puzzle/puzzle_name_read.h"

namespace vullo {

namespace {

// The day comes first, so a list in this order has its oldest solves in front, where foldOldest()
// takes them.
auto keyOf(const SolveEntry& s) { return std::tuple(s.day, s.name.dim, s.name.level, s.name.seed, s.name.generator); }
bool sameSolve(const SolveEntry& a, const SolveEntry& b) { return keyOf(a) == keyOf(b); }
bool solveBefore(const SolveEntry& a, const SolveEntry& b) { return keyOf(a) < keyOf(b); }

bool sizeBefore(const SizeRecord& a, const SizeRecord& b) { return a.dim != b.dim ? a.dim < b.dim : a.level < b.level; }

// Counts one solve in the figures of its size and level.
void countIn(std::vector<SizeRecord>& sizes, const SolveEntry& s) {
    const std::int64_t ms = std::clamp<std::int64_t>(s.ms, 0, PlayRecord::totalMsCap);
    // A new entry starts with this solve's time as its best, so the minimum taken below also holds
    // for the first solve.
    const SizeRecord fresh{s.name.dim, s.name.level, 0, ms, 0, 0};
    auto at = std::lower_bound(sizes.begin(), sizes.end(), fresh, sizeBefore);
    if (at == sizes.end() || at->dim != fresh.dim || at->level != fresh.level) at = sizes.insert(at, fresh);
    // The time is added only while the count still rises, so total and count keep describing the
    // same solves. The best time and the hints go on beyond that.
    if (at->solved < PlayRecord::countCap) {
        ++at->solved;
        at->totalMs = std::min(at->totalMs + ms, PlayRecord::totalMsCap);
    }
    at->bestMs = std::min(at->bestMs, ms);
    // Added in 64 bits, so that the sum is cut at the cap and cannot wrap around first.
    at->hints =
        static_cast<std::uint32_t>(std::min<std::int64_t>(std::int64_t{at->hints} + s.hints, PlayRecord::countCap));
}

void insertDay(std::vector<std::int64_t>& days, std::int64_t day) {
    const auto place = std::lower_bound(days.begin(), days.end(), day);
    // The days form a sorted set: one that is there already is left alone, as the binary searches
    // and run counts need.
    if (place == days.end() || *place != day) days.insert(place, day);
}

// The longest run of consecutive days among days (in order).
int longestRun(const std::vector<std::int64_t>& days) {
    int longest = 0, run = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        // Days 3, 4, 5 and 9 give runs of 1, 2, 3 and 1, so the longest is 3.
        run = i > 0 && days[i - 1] + 1 == days[i] ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// The run of consecutive days among days (in order) through day, one of them.
int runThrough(const std::vector<std::int64_t>& days, std::int64_t day) {
    // Walks outward from day in both directions, so a day that fills a gap joins the runs on
    // either side: adding 5 to 3, 4 and 6 gives 4.
    int run = 1;
    for (std::int64_t d = day - 1; std::binary_search(days.begin(), days.end(), d); --d) ++run;
    for (std::int64_t d = day + 1; std::binary_search(days.begin(), days.end(), d); ++d) ++run;
    return run;
}

// The day a solve extends a streak on, if it does.
std::optional<std::int64_t> streakDayOf(const SolveEntry& s) {
    return s.dailyOnItsDay ? dailyDayOf(s.name) : std::nullopt;
}

std::uint64_t solvedCount(const std::vector<SizeRecord>& sizes) {
    std::uint64_t n = 0;
    for (const SizeRecord& s : sizes) n += s.solved;
    return n;
}

}  // namespace

PuzzleSolved stampedOn(PuzzleSolved solved, std::int64_t today) {
    // A solve that already has its day keeps it, so stamping it again on a later day changes
    // nothing.
    if (solved.day) return solved;
    solved.day = today;
    // A name that is no daily yields no day, which never equals today. An older daily solved today
    // gets today's date but does not count for the streak.
    solved.dailyOnItsDay = dailyDayOf(solved.name) == today;
    return solved;
}

void PlayRecord::add(const PuzzleSolved& s) {
    // A solve without a day, or with one outside the calendar, is dropped: dateText() and
    // readDate() could not carry it through the file.
    if (!s.day || *s.day < dailyFirstDay || *s.day > dailyLastDay) return;
    // Times and hints are brought into the ranges the reader accepts, and the daily mark survives
    // only on a name that is a daily, which the reader checks as well.
    const SolveEntry entry{*s.day, s.name, std::clamp<std::int64_t>(s.ms, 0, totalMsCap),
                           static_cast<std::uint32_t>(std::clamp<std::int64_t>(s.hints, 0, countCap)),
                           s.dailyOnItsDay && dailyDayOf(s.name).has_value()};
    // A puzzle is solved once: a name kept already keeps its first solve,
    // however the puzzle came back (undo and redo after a restart, its
    // name opened again), so that no time of a second go replaces it.
    if (std::any_of(solves_.begin(), solves_.end(), [&](const SolveEntry& kept) { return kept.name == entry.name; }))
        return;
    // The list may hold only days after foldedThrough_. An entry at or before it would be refused
    // when the record is read back.
    if (entry.day <= foldedThrough_) {
        // Its day's solves are counted in the figures kept apart only.
        foldIn(entry);
    } else {
        const auto at = std::lower_bound(solves_.begin(), solves_.end(), entry, solveBefore);
        if (at != solves_.end() && sameSolve(*at, entry)) {
            if (std::tie(entry.ms, entry.hints) < std::tie(at->ms, at->hints)) *at = entry;
            at->dailyOnItsDay = at->dailyOnItsDay || entry.dailyOnItsDay;
        } else {
            solves_.insert(at, entry);
        }
        foldOldest();
    }
    refigure();
}

void PlayRecord::merge(const PlayRecord& other) {
    // Whoever folded further holds the figures of every solve up to there
    // (each writer merges before it writes, so it folded what the other
    // one kept of those days).
    if (other.foldedThrough_ > foldedThrough_ ||
        (other.foldedThrough_ == foldedThrough_ && solvedCount(other.foldedSizes_) > solvedCount(foldedSizes_))) {
        foldedThrough_ = other.foldedThrough_;
        foldedSizes_ = other.foldedSizes_;
    }
    foldedLongest_ = std::max(foldedLongest_, other.foldedLongest_);
    // Days, unlike counts, can be united without harm, because a day in both sets is still one
    // day.
    for (const std::int64_t d : other.foldedDays_) insertDay(foldedDays_, d);
    std::vector<SolveEntry> mine;
    // The list is emptied and rebuilt, since foldedThrough_ may just have moved past some of this
    // record's own solves.
    mine.swap(solves_);
    const std::vector<SolveEntry>* sides[] = {&mine, &other.solves_};
    for (const std::vector<SolveEntry>* side : sides) {
        for (const SolveEntry& s : *side) {
            // Solves up to the border are not listed again: they are taken as counted in the
            // folded figures, and only their streak day is still noted.
            if (s.day > foldedThrough_) {
                const auto at = std::lower_bound(solves_.begin(), solves_.end(), s, solveBefore);
                if (at == solves_.end() || !sameSolve(*at, s)) {
                    solves_.insert(at, s);
                } else {
                    // Worked out before the better solve replaces the entry, because that
                    // assignment overwrites the mark. The result has the quicker solve, with fewer
                    // hints breaking a tie, and the mark if either had it.
                    const bool onItsDay = at->dailyOnItsDay || s.dailyOnItsDay;
                    if (std::tie(s.ms, s.hints) < std::tie(at->ms, at->hints)) *at = s;
                    at->dailyOnItsDay = onItsDay;
                }
            } else if (const auto day = streakDayOf(s)) {
                // Counted already where it was folded; a day of a set is
                // never counted twice, so it is kept whatever that side kept.
                insertDay(foldedDays_, *day);
            }
        }
    }
    // Measured on the united days before the oldest are cut off: two sides may together close a
    // gap that neither record had closed.
    foldedLongest_ = std::max(foldedLongest_, longestRun(foldedDays_));
    if (foldedDays_.size() > dailyDaysKept)
        foldedDays_.erase(foldedDays_.begin(), foldedDays_.end() - static_cast<std::ptrdiff_t>(dailyDaysKept));
    // Two lists that each fit may be too long together.
    foldOldest();
    refigure();
}

void PlayRecord::foldOldest() {
    while (solves_.size() > solvesKept) {
        // A day is folded as a whole, even if dropping one solve would be enough. Otherwise
        // foldedThrough_ could not say which of that day's solves are counted. With three solves
        // on the oldest day and one too many in the list, all three go.
        const std::int64_t day = solves_.front().day;
        const auto end =
            std::find_if(solves_.begin(), solves_.end(), [day](const SolveEntry& s) { return s.day != day; });
        for (auto it = solves_.begin(); it != end; ++it) foldIn(*it);
        solves_.erase(solves_.begin(), end);
        foldedThrough_ = day;
    }
}

void PlayRecord::foldIn(const SolveEntry& s) {
    countIn(foldedSizes_, s);
    const auto day = streakDayOf(s);
    if (!day) return;
    // The order matters: the run is measured with the new day in place and before the oldest day
    // is dropped, which may be part of that run.
    insertDay(foldedDays_, *day);
    // The longest streak outlives the days dropped.
    foldedLongest_ = std::max(foldedLongest_, runThrough(foldedDays_, *day));
    // One day was added at most, so dropping one restores the limit.
    if (foldedDays_.size() > dailyDaysKept) foldedDays_.erase(foldedDays_.begin());
}

void PlayRecord::refigure() {
    // Everything shown is computed anew from the folded figures and the list, so sizes_, days_ and
    // longest_ hold nothing of their own and need not be saved.
    sizes_ = foldedSizes_;
    days_ = foldedDays_;
    for (const SolveEntry& s : solves_) {
        countIn(sizes_, s);
        if (const auto day = streakDayOf(s)) insertDay(days_, *day);
    }
    // The run is taken over folded and listed days together, so a streak that crosses the border
    // is counted in full.
    longest_ = std::max(foldedLongest_, longestRun(days_));
}

const SizeRecord* PlayRecord::of(int dim, int level) const {
    // The pointer leads into sizes_, which refigure() rewrites, so it must not be kept across
    // add() or merge(). A size and level never solved give null.
    for (const SizeRecord& r : sizes_)
        if (r.dim == dim && r.level == level) return &r;
    return nullptr;
}

int PlayRecord::currentStreak(std::int64_t today) const {
    // The run of consecutive days that ends on day, among the days kept.
    const auto runEndingOn = [this](std::int64_t day) {
        auto it = std::lower_bound(days_.begin(), days_.end(), day);
        if (it == days_.end() || *it != day) return 0;
        int run = 1;
        for (; it != days_.begin() && *(it - 1) == *it - 1; --it) ++run;
        return run;
    };
    // A streak is not lost while today's puzzle is still open: with days 10, 11 and 12 kept, today
    // 13 still gives 3, today 14 gives 0.
    if (const int run = runEndingOn(today)) return run;
    return runEndingOn(today - 1);
}

std::string PlayRecord::text() const {
    std::string out = std::string(playRecordFormat) + " " + std::to_string(playRecordVersion) + "\n";
    // This line comes before the figures and solves because the reader checks each solve's day
    // against it.
    out += "folded-through " + (foldedThrough_ == noneFolded ? std::string("-") : dateText(foldedThrough_)) + "\n";
    for (const SizeRecord& r : foldedSizes_)
        out += "puzzles " + std::to_string(r.dim) + " " + std::to_string(r.level) + " " + std::to_string(r.solved) +
               " " + std::to_string(r.bestMs) + " " + std::to_string(r.totalMs) + " " + std::to_string(r.hints) + "\n";
    out += "daily-longest " + std::to_string(foldedLongest_) + "\n";
    // Written even without days, since the reader requires the line.
    out += "daily";
    for (const std::int64_t d : foldedDays_) out += " " + dateText(d);
    out += "\n";
    for (const SolveEntry& s : solves_)
        out += "solve " + dateText(s.day) + " " + puzzleNameText(s.name) + " " + std::to_string(s.ms) + " " +
               std::to_string(s.hints) + (s.dailyOnItsDay ? " daily\n" : " -\n");
    out += "end\n";
    return out;
}

// ---- Reading ------------------------------------------------------------

namespace {

std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        const std::size_t space = line.find(' ', i);
        const std::size_t end = space == std::string_view::npos ? line.size() : space;
        fields.push_back(line.substr(i, end - i));
        // Each blank ends a field, so two in a row leave an empty field between them. Doubled or
        // trailing blanks thus change the number of fields and are not passed over.
        i = end + 1;
        if (space != std::string_view::npos && i == line.size()) fields.emplace_back();  // a trailing blank
    }
    return fields;
}

}  // namespace

struct PlayRecordReader {
    // Fills the record's members directly, without add(), so the order and limits that the other
    // methods count on are checked here line by line. The first problem ends the reading, and no
    // partial record is returned.
    static ReadPlayRecord read(std::string_view text) {
        // Skips a UTF-8 byte order mark, which some editors put in front.
        if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
        std::vector<std::string_view> lines;
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t end = std::min(text.find_first_of("\r\n", i), text.size());
            lines.push_back(text.substr(i, end - i));
            // A CR LF pair counts as one line end, a lone CR or LF as one too. A line end at the
            // very end of the text adds no empty line.
            i = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
        }
        const auto refused = [](std::size_t line, const std::string& why) {
            return ReadPlayRecord{std::nullopt, "line " + std::to_string(line + 1) + ": " + why};
        };
        if (lines.empty()) return ReadPlayRecord{std::nullopt, "the record is empty"};
        const std::vector<std::string_view> head = fieldsOf(lines[0]);
        if (head.size() != 2 || head[0] != playRecordFormat) return refused(0, "not a Vullo record");
        // Version 1 kept the figures only: they are read as folded ones.
        const bool first = head[1] == "1";
        if (!first && head[1] != std::to_string(playRecordVersion))
            return refused(0, "version " + quotedText(head[1]) +
                                  " of the record is not known; this Vullo reads versions 1 and " +
                                  std::to_string(playRecordVersion));
        PlayRecord r;
        bool seenFolded = false, seenLongest = false, seenDaily = false, ended = false;
        for (std::size_t n = 1; n < lines.size(); ++n) {
            if (ended) {
                // Empty lines after "end" are let through, anything else is refused. The end line
                // itself shows that the file was not cut short.
                if (!lines[n].empty()) return refused(n, "text after \"end\"");
                continue;
            }
            const std::vector<std::string_view> f = fieldsOf(lines[n]);
            if (f.empty()) return refused(n, "an empty line");
            if (f[0] == "end" && f.size() == 1) {
                ended = true;
            } else if (f[0] == "folded-through" && !first) {
                if (seenFolded || !r.solves_.empty() || !r.foldedSizes_.empty())
                    return refused(n, "\"folded-through\" once, before the figures and solves");
                seenFolded = true;
                if (f.size() == 2 && f[1] == "-") continue;
                const auto day = f.size() == 2 ? readDate(f[1]) : std::nullopt;
                if (!day) return refused(n, "expected \"folded-through <YYYY-MM-DD or ->\"");
                r.foldedThrough_ = *day;
            } else if (f[0] == "puzzles") {
                if (f.size() != 7)
                    return refused(n, "expected \"puzzles <size> <level> <solved> <best ms> <total ms> <hints>\"");
                const auto dim = decimalIn(f[1], 0, maxDim);
                const auto level = decimalIn(f[2], puzzleLevelMin, puzzleLevelMax);
                const auto solved = decimalIn(f[3], 1, PlayRecord::countCap);
                const auto best = decimalIn(f[4], 0, PlayRecord::totalMsCap);
                const auto total = decimalIn(f[5], 0, PlayRecord::totalMsCap);
                const auto hints = decimalIn(f[6], 0, PlayRecord::countCap);
                if (!dim || !isBoardSize(static_cast<long long>(*dim)) || !level || !solved || !best || !total ||
                    !hints)
                    return refused(n, "a size, level, count or time out of range");
                // At least one solve is counted here, so the total includes the best time.
                if (*best > *total) return refused(n, "the best time is longer than all times together");
                SizeRecord s{static_cast<std::uint8_t>(*dim),     static_cast<std::uint8_t>(*level),
                             static_cast<std::uint32_t>(*solved), static_cast<std::int64_t>(*best),
                             static_cast<std::int64_t>(*total),   static_cast<std::uint32_t>(*hints)};
                // Strict order is required, not just wanted: countIn() finds its entry by binary
                // search and expects one per size and level.
                if (!r.foldedSizes_.empty() && !sizeBefore(r.foldedSizes_.back(), s))
                    return refused(n, "the sizes and levels are not in order, or one comes twice");
                r.foldedSizes_.push_back(s);
            } else if (f[0] == "daily-longest") {
                // The upper limit is 2,932,897, the number of days in the calendar, which fits an
                // int.
                const auto longest = f.size() == 2 ? decimalIn(f[1], 0, dailyLastDay + 1) : std::nullopt;
                if (!longest || seenLongest) return refused(n, "expected one \"daily-longest <days>\"");
                r.foldedLongest_ = static_cast<int>(*longest);
                seenLongest = true;
            } else if (f[0] == "daily") {
                if (seenDaily) return refused(n, "a second \"daily\" line");
                seenDaily = true;
                // The first field is the word "daily" itself and is not counted.
                if (f.size() - 1 > PlayRecord::dailyDaysKept) return refused(n, "more days than a record keeps");
                for (std::size_t i = 1; i < f.size(); ++i) {
                    const auto day = readDate(f[i]);
                    if (!day) return refused(n, quotedText(f[i]) + " is not a date YYYY-MM-DD");
                    if (!r.foldedDays_.empty() && r.foldedDays_.back() >= *day)
                        return refused(n, "the days are not in order");
                    r.foldedDays_.push_back(*day);
                }
            } else if (f[0] == "solve" && !first) {
                if (!seenFolded) return refused(n, "a solve before \"folded-through\"");
                if (const std::string why = readSolve(f, r); !why.empty()) return refused(n, why);
            } else {
                return refused(n, "unknown line " + quotedText(f[0]));
            }
        }
        if (!ended) return ReadPlayRecord{std::nullopt, "the record ends before its \"end\""};
        if (!seenLongest || !seenDaily)
            return ReadPlayRecord{std::nullopt, "no \"daily-longest\" or no \"daily\" line"};
        if (!first && !seenFolded) return ReadPlayRecord{std::nullopt, "no \"folded-through\" line"};
        // foldIn() and merge() never leave the longest streak below a run among the kept days, so
        // a smaller number marks a damaged record.
        if (longestRun(r.foldedDays_) > r.foldedLongest_)
            return ReadPlayRecord{std::nullopt, "the longest streak is shorter than the days kept"};
        // The file holds only the folded figures and the list; the figures shown are derived from
        // them here.
        r.refigure();
        return ReadPlayRecord{std::move(r), {}};
    }

    // Reads a "solve" line's fields into the record; why not, or nothing.
    static std::string readSolve(const std::vector<std::string_view>& f, PlayRecord& r) {
        if (f.size() != 6) return "expected \"solve <YYYY-MM-DD> <name> <ms> <hints> <daily or ->\"";
        // One solve is added at a time, so testing for equality is enough to hold the limit.
        if (r.solves_.size() == PlayRecord::solvesKept) return "more solves than a record keeps";
        const auto day = readDate(f[1]);
        if (!day) return "\"" + std::string(f[1]) + "\" is not a date YYYY-MM-DD";
        if (*day <= r.foldedThrough_) return "a solve of a day already folded";
        const PuzzleNameRead name = readPuzzleName(f[2]);
        // The name must come back letter for letter when written out again, so that one puzzle has
        // a single spelling in a record.
        if (!name.name || puzzleNameText(*name.name) != f[2]) return "\"" + std::string(f[2]) + "\" is not a puzzle";
        const auto ms = decimalIn(f[3], 0, PlayRecord::totalMsCap);
        const auto hints = decimalIn(f[4], 0, PlayRecord::countCap);
        if (!ms || !hints) return "a time or count out of range";
        if (f[5] != "daily" && f[5] != "-") return "expected \"daily\" or \"-\" at the end";
        const SolveEntry s{*day, *name.name, static_cast<std::int64_t>(*ms), static_cast<std::uint32_t>(*hints),
                           f[5] == "daily"};
        if (s.dailyOnItsDay && !dailyDayOf(s.name)) return "a solve called the day's puzzle that is no daily";
        // The list must rise strictly by day and then name, as the binary searches in add() and
        // merge() and the folding from the front expect.
        if (!r.solves_.empty() && !solveBefore(r.solves_.back(), s))
            return "the solves are not in order, or one comes twice";
        r.solves_.push_back(s);
        return {};
    }
};

ReadPlayRecord readPlayRecord(std::string_view text) { return PlayRecordReader::read(text); }

}  // namespace vullo
