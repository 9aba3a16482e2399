#include "core/puzzle/play_record.h"

#include <algorithm>
#include <vector>

#include "core/board/board.h"
#include "core/puzzle/daily_puzzle.h"
#include "core/board/decimal_text.h"
#include "core/board/quoted_text.h"
#include "core/puzzle/puzzle.h"

namespace vullo {

void PlayRecord::add(const PuzzleSolved& s) {
    const std::int64_t ms = std::clamp<std::int64_t>(s.ms, 0, totalMsCap);
    auto at = std::find_if(sizes_.begin(), sizes_.end(),
                           [&](const SizeRecord& r) { return r.dim == s.name.dim && r.level == s.name.level; });
    if (at == sizes_.end()) {
        SizeRecord fresh{s.name.dim, s.name.level, 0, ms, 0, 0};
        at = sizes_.insert(std::upper_bound(sizes_.begin(), sizes_.end(), fresh,
                                            [](const SizeRecord& a, const SizeRecord& b) {
                                                return a.dim != b.dim ? a.dim < b.dim : a.level < b.level;
                                            }),
                           fresh);
    }
    if (at->solved < countCap) {
        ++at->solved;
        at->totalMs = std::min(at->totalMs + ms, totalMsCap);
    }
    at->bestMs = std::min(at->bestMs, ms);
    at->hints =
        static_cast<std::uint32_t>(std::min<std::int64_t>(std::int64_t{at->hints} + std::max(s.hints, 0), countCap));

    const auto day = dailyDayOf(s.name);
    if (!day) return;
    const auto place = std::lower_bound(days_.begin(), days_.end(), *day);
    if (place != days_.end() && *place == *day) return;
    days_.insert(place, *day);
    if (days_.size() > dailyDaysKept) days_.erase(days_.begin());
    // The run through the new day reaches as far as the days after it.
    std::int64_t end = *day;
    while (std::binary_search(days_.begin(), days_.end(), end + 1)) ++end;
    longest_ = std::max(longest_, runEndingOn(end));
}

const SizeRecord* PlayRecord::of(int dim, int level) const {
    for (const SizeRecord& r : sizes_)
        if (r.dim == dim && r.level == level) return &r;
    return nullptr;
}

int PlayRecord::runEndingOn(std::int64_t day) const {
    int run = 0;
    auto it = std::lower_bound(days_.begin(), days_.end(), day);
    if (it == days_.end() || *it != day) return 0;
    while (true) {
        ++run;
        if (it == days_.begin() || *(it - 1) != *it - 1) return run;
        --it;
    }
}

int PlayRecord::currentStreak(std::int64_t today) const {
    if (const int run = runEndingOn(today)) return run;
    return runEndingOn(today - 1);
}

std::string PlayRecord::text() const {
    std::string out = std::string(playRecordFormat) + " " + std::to_string(playRecordVersion) + "\n";
    for (const SizeRecord& r : sizes_)
        out += "puzzles " + std::to_string(r.dim) + " " + std::to_string(r.level) + " " + std::to_string(r.solved) +
               " " + std::to_string(r.bestMs) + " " + std::to_string(r.totalMs) + " " + std::to_string(r.hints) + "\n";
    out += "daily-longest " + std::to_string(longest_) + "\n";
    out += "daily";
    for (const std::int64_t d : days_) out += " " + dateText(d);
    out += "\nend\n";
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
        i = end + 1;
        if (space != std::string_view::npos && i == line.size()) fields.emplace_back();  // a trailing blank
    }
    return fields;
}

}  // namespace

struct PlayRecordReader {
    static ReadPlayRecord read(std::string_view text) {
        if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
        std::vector<std::string_view> lines;
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t end = std::min(text.find_first_of("\r\n", i), text.size());
            lines.push_back(text.substr(i, end - i));
            i = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
        }
        const auto refused = [](std::size_t line, const std::string& why) {
            return ReadPlayRecord{std::nullopt, "line " + std::to_string(line + 1) + ": " + why};
        };
        if (lines.empty()) return ReadPlayRecord{std::nullopt, "the record is empty"};
        const std::vector<std::string_view> head = fieldsOf(lines[0]);
        if (head.size() != 2 || head[0] != playRecordFormat) return refused(0, "not a Vullo record");
        if (head[1] != std::to_string(playRecordVersion))
            return refused(0, "version " + quotedText(head[1]) +
                                  " of the record is not known; this Vullo reads version " +
                                  std::to_string(playRecordVersion));
        PlayRecord r;
        bool seenLongest = false, seenDaily = false, ended = false;
        for (std::size_t n = 1; n < lines.size(); ++n) {
            if (ended) {
                if (!lines[n].empty()) return refused(n, "text after \"end\"");
                continue;
            }
            const std::vector<std::string_view> f = fieldsOf(lines[n]);
            if (f.empty()) return refused(n, "an empty line");
            if (f[0] == "end" && f.size() == 1) {
                ended = true;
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
                if (*best > *total) return refused(n, "the best time is longer than all times together");
                SizeRecord s{static_cast<std::uint8_t>(*dim),     static_cast<std::uint8_t>(*level),
                             static_cast<std::uint32_t>(*solved), static_cast<std::int64_t>(*best),
                             static_cast<std::int64_t>(*total),   static_cast<std::uint32_t>(*hints)};
                if (!r.sizes_.empty()) {
                    const SizeRecord& last = r.sizes_.back();
                    if (last.dim > s.dim || (last.dim == s.dim && last.level >= s.level))
                        return refused(n, "the sizes and levels are not in order, or one comes twice");
                }
                r.sizes_.push_back(s);
            } else if (f[0] == "daily-longest") {
                const auto longest = f.size() == 2 ? decimalIn(f[1], 0, dailyLastDay + 1) : std::nullopt;
                if (!longest || seenLongest) return refused(n, "expected one \"daily-longest <days>\"");
                r.longest_ = static_cast<int>(*longest);
                seenLongest = true;
            } else if (f[0] == "daily") {
                if (seenDaily) return refused(n, "a second \"daily\" line");
                seenDaily = true;
                if (f.size() - 1 > PlayRecord::dailyDaysKept) return refused(n, "more days than a record keeps");
                for (std::size_t i = 1; i < f.size(); ++i) {
                    const auto day = readDate(f[i]);
                    if (!day) return refused(n, quotedText(f[i]) + " is not a date YYYY-MM-DD");
                    if (!r.days_.empty() && r.days_.back() >= *day) return refused(n, "the days are not in order");
                    r.days_.push_back(*day);
                }
            } else {
                return refused(n, "unknown line " + quotedText(f[0]));
            }
        }
        if (!ended) return ReadPlayRecord{std::nullopt, "the record ends before its \"end\""};
        if (!seenLongest || !seenDaily)
            return ReadPlayRecord{std::nullopt, "no \"daily-longest\" or no \"daily\" line"};
        for (const std::int64_t d : r.days_)
            if (r.runEndingOn(d) > r.longest_)
                return ReadPlayRecord{std::nullopt, "the longest streak is shorter than the days kept"};
        return ReadPlayRecord{std::move(r), {}};
    }
};

ReadPlayRecord readPlayRecord(std::string_view text) { return PlayRecordReader::read(text); }

}  // namespace vullo
