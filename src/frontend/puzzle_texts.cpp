#include "frontend/puzzle_texts.h"

#include "core/puzzle/daily_puzzle.h"
#include "core/puzzle/puzzle_name_read.h"

namespace vullo::frontend {
namespace {

std::string number(std::int64_t n) { return std::to_string(n); }

// Why a text names no puzzle. A negative total means the name did not say
// which size, level or generator it meant.
std::string nameProblem(const StatusMessage& m, const Language& l) {
    const auto problem = static_cast<PuzzleNameProblem>(m.value);
    const std::string n = number(m.total);
    const bool unsaid = m.total < 0;
    const auto refused = [&l](std::string why) { return fill(text(l, "puzzle.refused"), {why}); };
    switch (problem) {
        case PuzzleNameProblem::none:
        case PuzzleNameProblem::notAName: return std::string(text(l, "puzzle.notAName"));
        case PuzzleNameProblem::noSuchSize:
            return refused(unsaid ? std::string(text(l, "puzzle.noSuchSizeAny"))
                                  : fill(text(l, "puzzle.noSuchSize"), {n}));
        case PuzzleNameProblem::noSuchLevel:
            return refused(unsaid ? std::string(text(l, "puzzle.noSuchLevelAny"))
                                  : fill(text(l, "puzzle.noSuchLevel"), {n}));
        case PuzzleNameProblem::levelNotReached:
            return refused(fill(text(l, "puzzle.levelNotReached"), {n, number(m.puzzle.level)}));
        case PuzzleNameProblem::unknownGenerator:
            return refused(unsaid ? std::string(text(l, "puzzle.unknownGeneratorAny"))
                                  : fill(text(l, "puzzle.unknownGenerator"), {n}));
        case PuzzleNameProblem::noSuchDate: return refused(std::string(text(l, "puzzle.noSuchDate")));
    }
    return std::string(text(l, "puzzle.notAName"));
}

}  // namespace

std::string minutesSecondsText(std::int64_t ms) {
    const std::int64_t seconds = ms < 0 ? 0 : ms / 1000;
    const std::int64_t s = seconds % 60;
    return number(seconds / 60) + ":" + (s < 10 ? "0" : "") + number(s);
}

std::optional<std::string> puzzleStatusText(const StatusMessage& m, Wording wording, const Language& l) {
    switch (m.id) {
        case Status::puzzleCount:
            return fill(text(l, "status.puzzleCount"), {number(m.value), number(m.total), puzzleNameToShare(m.puzzle)});
        case Status::puzzleOpened:
            return fill(text(l, dailyDayOf(m.puzzle) ? "status.puzzleOpenedDaily" : "status.puzzleOpened"),
                        {puzzleNameToShare(m.puzzle)});
        case Status::puzzleSolved:
            return fill(text(l, wording == Wording::touch ? "status.puzzleSolvedTouch" : "status.puzzleSolved"),
                        {minutesSecondsText(m.value)});
        case Status::badPuzzleName: return nameProblem(m, l);
        case Status::nameCopied: return fill(text(l, "status.nameCopied"), {puzzleNameToShare(m.puzzle)});
        case Status::noPuzzleInPlay: return std::string(text(l, "status.noPuzzleInPlay"));
        default: return std::nullopt;
    }
}

}  // namespace vullo::frontend
