/*
 * Words the statuses that concern puzzles, and hands back nullopt for the others so that the
 * caller can look elsewhere. The meaning of a message's value and total depends on its id: value
 * is a count for puzzleCount, milliseconds for puzzleSolved and a PuzzleNameProblem for
 * badPuzzleName. A refused name is worded in two steps, first the reason with its numbers, then
 * the sentence around it.
 */
#include "frontend/puzzle_texts.h"

#include "core/puzzle/daily_puzzle.h"
#include "core/puzzle/puzzle_name_read.h"
#include "frontend/key_texts.h"

namespace vullo::frontend {
namespace {

std::string number(std::int64_t n) { return std::to_string(n); }

// Why a text names no puzzle. A negative total means the name did not say
// which size, level or generator it meant.
std::string nameProblem(const StatusMessage& m, const Language& l) {
    const auto problem = static_cast<PuzzleNameProblem>(m.value);
    const std::string n = number(m.total);
    const bool unsaid = m.total < 0;
    // Sets a finished reason into the common refusal sentence; a text that is no name at all does
    // not pass through here.
    const auto refused = [&l](std::string why) { return fill(text(l, TextId::puzzleRefused), {why}); };
    switch (problem) {
        case PuzzleNameProblem::none:
        case PuzzleNameProblem::notAName: return std::string(text(l, TextId::puzzleNotAName));
        case PuzzleNameProblem::noSuchSize:
            return refused(unsaid ? std::string(text(l, TextId::puzzleNoSuchSizeAny))
                                  : fill(text(l, TextId::puzzleNoSuchSize), {n}));
        case PuzzleNameProblem::noSuchLevel:
            return refused(unsaid ? std::string(text(l, TextId::puzzleNoSuchLevelAny))
                                  : fill(text(l, TextId::puzzleNoSuchLevel), {n}));
        case PuzzleNameProblem::levelNotReached:
            return refused(fill(text(l, TextId::puzzleLevelNotReached), {n, number(m.puzzle.level)}));
        case PuzzleNameProblem::unknownGenerator:
            return refused(unsaid ? std::string(text(l, TextId::puzzleUnknownGeneratorAny))
                                  : fill(text(l, TextId::puzzleUnknownGenerator), {n}));
        case PuzzleNameProblem::noSuchDate: return refused(std::string(text(l, TextId::puzzleNoSuchDate)));
    }
    // Reached when the cast above yields a number that matches no enumerator.
    return std::string(text(l, TextId::puzzleNotAName));
}

}  // namespace

std::string minutesSecondsText(std::int64_t ms) {
    // Negative times count as zero and part seconds are dropped: 151999 ms gives 151 seconds,
    // hence "2:31".
    const std::int64_t seconds = ms < 0 ? 0 : ms / 1000;
    const std::int64_t s = seconds % 60;
    // Minutes are not carried into hours, so 3600000 ms reads "60:00".
    return number(seconds / 60) + ":" + (s < 10 ? "0" : "") + number(s);
}

std::optional<std::string> puzzleStatusText(const StatusMessage& m, Wording wording, const Language& l) {
    switch (m.id) {
        case Status::puzzleCount:
            return fill(text(l, TextId::statusPuzzleCount),
                        {number(m.value), number(m.total), puzzleNameToShare(m.puzzle)});
        case Status::puzzleOpened:
            // dailyDayOf yields a day only for a puzzle of the day, and that chooses the wording.
            return fill(text(l, dailyDayOf(m.puzzle) ? TextId::statusPuzzleOpenedDaily : TextId::statusPuzzleOpened),
                        {puzzleNameToShare(m.puzzle)});
        // TableKey is checked while building, so rebinding N in the key table stops the build here
        // instead of leaving a wrong key in the text.
        case Status::puzzleSolved: {
            // The key for the next puzzle; a touch screen names its button instead.
            constexpr TableKey next("N", Command::puzzle(2));
            return fill(
                text(l, wording == Wording::touch ? TextId::statusPuzzleSolvedTouch : TextId::statusPuzzleSolved),
                {minutesSecondsText(m.value), keyLabel(next)});
        }
        case Status::badPuzzleName: return nameProblem(m, l);
        case Status::nameCopied: return fill(text(l, TextId::statusNameCopied), {puzzleNameToShare(m.puzzle)});
        case Status::noPuzzleInPlay: return std::string(text(l, TextId::statusNoPuzzleInPlay));
        // Nullopt means that the status is not handled here, which differs from an empty text.
        default: return std::nullopt;
    }
}

}  // namespace vullo::frontend
