/*
 * Turns text into a puzzle's name and a name into text to share. Reading strips a link's start and
 * the blanks, tries the date form, then splits size, level, seed and generator at the dashes and
 * the slash. The parts are checked in an order where later checks rely on earlier ones, and the
 * first failure is the reason given.
 */
#include "core/puzzle/puzzle_name_read.h"

#include "core/board/board.h"
#include "core/puzzle/daily_puzzle.h"
#include "core/board/decimal_text.h"
#include "core/puzzle/puzzle.h"

namespace vullo {
namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

PuzzleNameRead refused(PuzzleNameProblem problem, std::int64_t detail = 0, std::int64_t top = 0) {
    return PuzzleNameRead{std::nullopt, problem, detail, top};
}

// A number of the name; a value too large for its place reads as
// out of range.
Decimal part(std::string_view text) { return readDecimal(text); }

}  // namespace

PuzzleNameRead readPuzzleName(std::string_view text) {
    constexpr std::string_view key = "puzzel=";
    if (const std::size_t k = text.find(key); k != std::string_view::npos) text = text.substr(k + key.size());
    text = trimmed(text);
    // No numbered name is lost to this test: dashes at 4 and 7 would mean a size of four digits.
    // "10-2-48213" is ten characters long too, but has a 2 at index 7.
    if (text.size() == 10 && text[4] == '-' && text[7] == '-' && text.find('/') == std::string_view::npos) {
        const auto day = readDate(text);
        if (!day) return refused(PuzzleNameProblem::noSuchDate);
        return PuzzleNameRead{dailyPuzzle(*day)};
    }
    const std::size_t a = text.find('-');
    // Without a first dash b stays npos too, so one test covers both.
    const std::size_t b = a == std::string_view::npos ? a : text.find('-', a + 1);
    if (b == std::string_view::npos) return refused(PuzzleNameProblem::notAName);
    const std::size_t slash = text.find('/', b + 1);
    const Decimal dim = part(text.substr(0, a));
    const Decimal level = part(text.substr(a + 1, b - a - 1));
    // In "10-2-48213/2" a is 2, b is 4 and slash is 10, so the seed is the 5 characters from index
    // 5. Without a slash the count is npos, which takes the rest.
    const Decimal seed = part(text.substr(b + 1, slash == std::string_view::npos ? slash : slash - b - 1));
    const Decimal generator = slash == std::string_view::npos ? Decimal{DecimalKind::number, puzzleGeneratorFirst}
                                                              : part(text.substr(slash + 1));
    for (const Decimal* d : {&dim, &level, &seed, &generator})
        if (d->kind == DecimalKind::notANumber || d->kind == DecimalKind::leadingZero)
            return refused(PuzzleNameProblem::notAName);
    // A number too large for 64 bits is no size, level or generator either.
    if (seed.kind != DecimalKind::number) return refused(PuzzleNameProblem::notAName);
    // The -1 for a million or more fails each range check below, and is then the detail reported.
    const auto clampedValue = [](const Decimal& d) {
        return d.kind == DecimalKind::number && d.value < 1'000'000 ? static_cast<std::int64_t>(d.value) : -1;
    };
    // The generator comes first because the highest level of a size depends on it: "10-3-5/3" is
    // refused with top 2, "10-3-5/4" is not.
    const std::int64_t g = clampedValue(generator);
    if (g < puzzleGeneratorFirst || g > puzzleGeneratorCurrent) return refused(PuzzleNameProblem::unknownGenerator, g);
    const std::int64_t n = clampedValue(dim);
    if (n < 0 || n > 255 || !isBoardSize(static_cast<int>(n))) return refused(PuzzleNameProblem::noSuchSize, n);
    const std::int64_t l = clampedValue(level);
    if (l < puzzleLevelMin || l > puzzleLevelMax) return refused(PuzzleNameProblem::noSuchLevel, l);
    if (g != puzzleGeneratorFirst) {
        const int top = puzzleLevelReached(static_cast<int>(n), puzzleLevelMax, static_cast<int>(g));
        if (l > top) return refused(PuzzleNameProblem::levelNotReached, n, top);
    }
    // The casts lose nothing after the checks above; the seed keeps all 64 bits, as expert seeds
    // start at 2^63.
    return PuzzleNameRead{PuzzleName{static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(l), seed.value,
                                     static_cast<std::uint8_t>(g)}};
}

std::string puzzleNameToShare(const PuzzleName& name) {
    if (const auto day = dailyDayOf(name)) return dateText(*day);
    return puzzleNameText(name);
}

}  // namespace vullo
