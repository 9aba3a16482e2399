#include "core/game/game_journal.h"

#include <algorithm>
#include <vector>

#include "core/board/decimal_text.h"

namespace vullo {

namespace {

std::uint64_t fnv1a(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3;
    }
    return hash;
}

std::string hex16(std::uint64_t value) {
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4) out[static_cast<std::size_t>(i)] = "0123456789abcdef"[value & 0xF];
    return out;
}

// The text line by line, each without its "\n" (and a "\r" before it).
// A last line without its "\n" is torn: next() does not give it.
class LineReader {
public:
    explicit LineReader(std::string_view text) : rest_(text) {}
    bool next(std::string_view& line) {
        const std::size_t end = rest_.find('\n');
        if (end == std::string_view::npos) return false;
        line = rest_.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        rest_.remove_prefix(end + 1);
        return true;
    }
    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

// The field after the key and its space: "history 5 2" gives "5 2".
std::string_view afterKey(std::string_view line) {
    const std::size_t space = line.find(' ');
    return space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
}
std::string_view keyOf(std::string_view line) { return line.substr(0, line.find(' ')); }

// The numbers of a line's fields after its key, exactly `count` of them,
// each at most max.
bool numbersOf(std::string_view line, std::uint64_t* out, std::size_t count, std::uint64_t max) {
    std::string_view rest = afterKey(line);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t space = rest.find(' ');
        if ((space == std::string_view::npos) != (i + 1 == count)) return false;
        const auto value = decimalIn(rest.substr(0, space), 0, max);
        if (!value) return false;
        out[i] = *value;
        rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
    }
    return true;
}

constexpr std::uint64_t stepsMax = MoveHistory::maxSteps;

// A history as lines of text: each step's line, and after the number of
// the line of a step that switches games, the rest of that line.
struct StepLines {
    std::vector<std::string_view> steps;
    std::vector<std::string_view> games;  // one a step, empty for most
    std::size_t undone = 0;

    void dropLast(std::size_t n) {
        steps.resize(steps.size() - n);
        games.resize(steps.size());
    }
};

enum class EntryRead { whole, torn, malformed };

// Skips a board's rows after its "board <rows>" line: torn when the text
// ends before them.
EntryRead skipBoard(std::string_view line, LineReader& lines) {
    std::uint64_t rows = 0;
    if (!numbersOf(line, &rows, 1, maxDim)) return EntryRead::malformed;
    std::string_view row;
    for (std::uint64_t i = 0; i < rows; ++i)
        if (!lines.next(row)) return EntryRead::torn;
    return EntryRead::whole;
}

// Reads "game <number> <rest>" lines, numbered among `steps` steps.
using GameLine = std::pair<std::size_t, std::string_view>;
bool readGameLine(std::string_view line, std::size_t steps, std::vector<GameLine>& games) {
    if (keyOf(line) != "game") return false;
    const std::string_view fields = afterKey(line);
    const std::size_t space = fields.find(' ');
    const auto number = decimalIn(fields.substr(0, space), 1, steps);
    if (!number || space == std::string_view::npos) return false;
    games.emplace_back(static_cast<std::size_t>(*number - 1), fields.substr(space + 1));
    return true;
}

// The history of a saved game's text, which the game has taken whole.
std::optional<StepLines> snapshotSteps(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    LineReader lines(text);
    StepLines list;
    std::vector<GameLine> games;
    std::size_t gamesCount = 0;
    bool history = false;
    for (std::string_view line; lines.next(line);) {
        const std::string_view key = keyOf(line);
        if (line == "end") break;
        if (key == "board") {
            if (skipBoard(line, lines) != EntryRead::whole) return std::nullopt;
        } else if (key == "history") {
            std::uint64_t n[2];
            if (!numbersOf(line, n, 2, stepsMax) || n[1] > n[0]) return std::nullopt;
            list.undone = static_cast<std::size_t>(n[0] - n[1]);
            for (std::uint64_t i = 0; i < n[0]; ++i) {
                if (!lines.next(line)) return std::nullopt;
                list.steps.push_back(line);
            }
            history = true;
        } else if (key == "games") {
            std::uint64_t n = 0;
            if (!numbersOf(line, &n, 1, stepsMax)) return std::nullopt;
            gamesCount = static_cast<std::size_t>(n);
            for (std::uint64_t i = 0; i < n; ++i)
                if (!lines.next(line) || !readGameLine(line, stepsMax, games)) return std::nullopt;
        }
    }
    if (!history) return std::nullopt;
    list.games.assign(list.steps.size(), {});
    for (const auto& [step, rest] : games) {
        if (step >= list.steps.size()) return std::nullopt;
        list.games[step] = rest;
    }
    if (games.size() != gamesCount) return std::nullopt;
    return list;
}

// One entry of the journal as read: what it changes in the history, and
// the other sections' lines.
struct Entry {
    std::size_t dropped = 0;
    std::vector<std::string_view> steps;
    std::vector<GameLine> games;
    std::size_t undone = 0;
    std::string_view head;   // the sections' lines, each with its "\n"
    std::size_t offset = 0;  // where it begins in the journal
};

// Reads an entry; torn when the text ends before its "end".
EntryRead readEntry(LineReader& lines, Entry& e) {
    std::string_view line;
    if (!lines.next(line)) return EntryRead::torn;
    std::uint64_t n[3];
    if (keyOf(line) != "change" || !numbersOf(line, n, 3, stepsMax) || n[2] > stepsMax) return EntryRead::malformed;
    e.dropped = static_cast<std::size_t>(n[0]);
    e.undone = static_cast<std::size_t>(n[2]);
    for (std::uint64_t i = 0; i < n[1]; ++i) {
        if (!lines.next(line)) return EntryRead::torn;
        if (keyOf(line) != "step") return EntryRead::malformed;
        e.steps.push_back(line);
    }
    // The game lines come first, then the sections up to "end".
    const char* headStart = nullptr;
    const char* headEnd = nullptr;
    while (true) {
        const char* at = lines.rest().data();
        if (!lines.next(line)) return EntryRead::torn;
        if (line == "end") break;
        if (keyOf(line) == "game") {
            if (headStart || !readGameLine(line, e.steps.size(), e.games)) return EntryRead::malformed;
            continue;
        }
        if (!headStart) headStart = at;
        if (keyOf(line) == "board")
            if (const EntryRead rows = skipBoard(line, lines); rows != EntryRead::whole) return rows;
        headEnd = lines.rest().data();
    }
    if (!headStart) return EntryRead::malformed;
    e.head = std::string_view(headStart, static_cast<std::size_t>(headEnd - headStart));
    return EntryRead::whole;
}

// The history after an entry; false when it does not fit the one before.
bool applyEntry(StepLines& list, const Entry& e) {
    if (e.dropped > list.steps.size()) return false;
    list.dropLast(e.dropped);
    const std::size_t first = list.steps.size();
    list.steps.insert(list.steps.end(), e.steps.begin(), e.steps.end());
    list.games.resize(list.steps.size());
    for (const auto& [step, rest] : e.games) list.games[first + step] = rest;
    if (e.undone > list.steps.size() || list.steps.size() > stepsMax) return false;
    list.undone = e.undone;
    return true;
}

// The saved game's text of a history and the sections of an entry.
std::string stateText(const StepLines& list, std::string_view head) {
    std::string out = std::string(gameStateFormat) + " " + std::to_string(gameStateVersion) + "\n";
    out += head;
    out +=
        "history " + std::to_string(list.steps.size()) + " " + std::to_string(list.steps.size() - list.undone) + "\n";
    std::size_t games = 0;
    for (std::size_t i = 0; i < list.steps.size(); ++i) {
        out.append(list.steps[i]).push_back('\n');
        games += !list.games[i].empty();
    }
    if (games > 0) {
        out += "games " + std::to_string(games) + "\n";
        for (std::size_t i = 0; i < list.steps.size(); ++i)
            if (!list.games[i].empty()) out.append("game " + std::to_string(i + 1) + " ").append(list.games[i]) += '\n';
    }
    out += "end\n";
    return out;
}

}  // namespace

std::string journalHeader(std::string_view snapshot) {
    return std::string(journalFormat) + " " + std::to_string(journalVersion) + " " + hex16(fnv1a(snapshot)) + "\n";
}

std::string writeStateChange(const BoardModel& board, const KeyCursor& cursor, bool discsOn, const MoveHistory& history,
                             std::size_t fromStep, std::uint64_t replaced, const std::optional<PuzzleInPlay>& puzzle,
                             std::string_view language) {
    const std::size_t steps = history.steps();
    std::string out = "change " + std::to_string(replaced) + " " + std::to_string(steps - fromStep) + " " +
                      std::to_string(steps - history.stepsDone()) + "\n";
    std::string games;
    for (std::size_t i = fromStep; i < steps; ++i) {
        const StepChange step = history.step(i);
        appendStepLine(out, step);
        if (step.switchesGame) appendGameLine(games, i - fromStep + 1, step);
    }
    out += games;
    appendStateHead(out, board, cursor, discsOn, puzzle, language);
    out += "end\n";
    return out;
}

JournalReplay replayJournal(Game& game, std::string_view snapshot, std::string_view journal) {
    JournalReplay replay;
    LineReader lines(journal);
    std::string_view header;
    if (!lines.next(header)) {
        // Nothing, or a first line torn as it was written: no entry yet.
        replay.torn = !journal.empty();
        return replay;
    }
    const std::string wanted = journalHeader(snapshot);
    if (std::string(header) + "\n" != wanted) {
        if (header.starts_with(std::string(journalFormat) + " " + std::to_string(journalVersion) + " ") &&
            header.size() == wanted.size() - 1) {
            replay.stale = true;
        } else {
            replay.refused = std::string(journal);
            replay.reason = "its first line is not \"" + wanted.substr(0, wanted.size() - 1) + "\"";
        }
        return replay;
    }
    std::optional<StepLines> base = snapshotSteps(snapshot);
    if (!base) {
        replay.refused = std::string(journal.substr(header.size() + 1));
        replay.reason = "the saved game beside it cannot be followed";
        return replay;
    }
    // Every entry that reads and fits the history before it.
    std::vector<Entry> entries;
    StepLines list = *base;
    std::size_t refusedAt = journal.size();
    while (!lines.rest().empty()) {
        Entry e;
        e.offset = journal.size() - lines.rest().size();
        const EntryRead read = readEntry(lines, e);
        if (read == EntryRead::torn) {
            replay.torn = true;
            break;
        }
        if (read != EntryRead::whole || !applyEntry(list, e)) {
            refusedAt = e.offset;
            replay.reason = "entry " + std::to_string(entries.size() + 1) + " does not follow on the game before it";
            break;
        }
        entries.push_back(std::move(e));
    }
    // The most entries whose game the saved game's reader takes.
    const auto textAfter = [&](std::size_t count) {
        StepLines steps = *base;
        for (std::size_t i = 0; i < count; ++i) applyEntry(steps, entries[i]);
        return stateText(steps, entries[count - 1].head);
    };
    std::size_t taken = entries.size();
    std::string text = taken > 0 ? stateText(list, entries.back().head) : std::string();
    if (taken > 0 && readGameState(text).state == std::nullopt) {
        // Entries [0, low) are taken, [high, ...) are not.
        std::size_t low = 0;
        std::size_t high = taken;
        while (high - low > 1) {
            const std::size_t middle = low + (high - low) / 2;
            if (readGameState(textAfter(middle)).state)
                low = middle;
            else
                high = middle;
        }
        const ReadGameState refused = readGameState(textAfter(high));
        replay.reason = "entry " + std::to_string(high) + " is refused: " + refused.reason;
        refusedAt = entries[high - 1].offset;
        taken = low;
        text = low > 0 ? textAfter(low) : std::string();
    }
    if (taken > 0 && game.readStateText(text)) taken = 0;
    replay.taken = taken;
    if (refusedAt < journal.size()) replay.refused = std::string(journal.substr(refusedAt));
    return replay;
}

GameJournal::Write GameJournal::next(const Game& game, bool snapshot) {
    const MoveHistory& history = game.history();
    const std::uint64_t dropped = history.dropped();
    const std::uint64_t end = dropped + history.steps();
    const std::uint64_t done = dropped + history.stepsDone();
    if (!snapshot && kept_ && kept_->lineage == history.lineage() && kept_->entries < bounds_.entries &&
        kept_->bytes < bounds_.bytes) {
        const Mark& k = *kept_;
        // The steps from the first one stored since the last keep, or
        // from the end of the kept ones if that comes first.
        const std::uint64_t from = std::min<std::uint64_t>(dropped + history.firstStepAfter(k.serial), k.listEnd);
        if (from >= k.listStart && from >= dropped && done >= k.listStart && end - from <= bounds_.stepsPerEntry) {
            Write w{Write::Kind::append,
                    game.stateChangeText(static_cast<std::size_t>(from - dropped), k.listEnd - from),
                    {}};
            pending_ = Mark{k.lineage, history.lastSerial(), k.listStart, end, k.entries + 1, k.bytes + w.text.size()};
            return w;
        }
    }
    Write w{Write::Kind::snapshot, game.stateText(), {}};
    w.journal = journalHeader(w.text);
    const SavedSteps saved = savedSteps(history);
    pending_ =
        Mark{history.lineage(), history.lastSerial(), dropped + saved.first, dropped + saved.last, 0, w.journal.size()};
    return w;
}

void GameJournal::written() {
    if (pending_) kept_ = pending_;
    pending_.reset();
}

}  // namespace vullo
