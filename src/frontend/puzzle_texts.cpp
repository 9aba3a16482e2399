#include "frontend/puzzle_texts.h"

#include "core/daily_puzzle.h"
#include "core/puzzle_name_read.h"

namespace vullo::frontend {
namespace {

std::string number(std::int64_t n) { return std::to_string(n); }

std::string nameProblem(const StatusMessage& m, bool nl) {
    const auto problem = static_cast<PuzzleNameProblem>(m.value);
    const std::string n = number(m.total);
    const std::string prefix = nl ? "geen puzzel: " : "no puzzle: ";
    switch (problem) {
        case PuzzleNameProblem::none:
        case PuzzleNameProblem::notAName:
            return nl ? "geen puzzelnaam (zoals 10-2-48213/2 of 2026-12-16)"
                      : "not a puzzle name (such as 10-2-48213/2 or 2026-12-16)";
        case PuzzleNameProblem::noSuchSize:
            if (m.total < 0) return prefix + (nl ? "die maat bestaat niet" : "no board has that size");
            return prefix + (nl ? "geen bord van " + n + " \u00d7 " + n : "no board is " + n + " \u00d7 " + n);
        case PuzzleNameProblem::noSuchLevel:
            if (m.total < 0) return prefix + (nl ? "dat niveau bestaat niet" : "no such level");
            return prefix +
                   (nl ? "niveau " + n + " bestaat niet (1, 2 of 3)" : "level " + n + " does not exist (1, 2 or 3)");
        case PuzzleNameProblem::levelNotReached:
            return prefix + n + " \u00d7 " + n +
                   (nl ? " komt tot niveau " + number(m.puzzle.level) : " reaches level " + number(m.puzzle.level));
        case PuzzleNameProblem::unknownGenerator:
            if (m.total < 0) return prefix + (nl ? "onbekende generator" : "unknown generator");
            return prefix +
                   (nl ? "generator " + n + " kent deze Vullo niet" : "this Vullo does not know generator " + n);
        case PuzzleNameProblem::noSuchDate: return prefix + (nl ? "die datum bestaat niet" : "no such date");
    }
    return prefix;
}

}  // namespace

std::string minutesSecondsText(std::int64_t ms) {
    const std::int64_t seconds = ms < 0 ? 0 : ms / 1000;
    const std::int64_t s = seconds % 60;
    return number(seconds / 60) + ":" + (s < 10 ? "0" : "") + number(s);
}

std::optional<std::string> puzzleStatusText(const StatusMessage& m, Wording wording, Language language) {
    const bool nl = language == Language::dutch;
    switch (m.id) {
        case Status::puzzleCount:
            return (nl ? "zet " : "move ") + number(m.value) + " / " + number(m.total) +
                   (nl ? " (puzzel " : " (puzzle ") + puzzleNameToShare(m.puzzle) + ")";
        case Status::puzzleOpened:
            if (dailyDayOf(m.puzzle))
                return (nl ? "puzzel van de dag " : "puzzle of the day ") + puzzleNameToShare(m.puzzle);
            return (nl ? "puzzel " : "puzzle ") + puzzleNameToShare(m.puzzle);
        case Status::puzzleSolved: {
            const std::string next = wording == Wording::touch
                                         ? (nl ? " Volgende: knop puzzel." : " Next: the puzzle button.")
                                         : (nl ? " Volgende: N." : " Next: N.");
            return (nl ? "Gefeliciteerd ! Opgelost in " : "Congratulations ! Solved in ") +
                   minutesSecondsText(m.value) + "." + next;
        }
        case Status::badPuzzleName: return nameProblem(m, nl);
        case Status::nameCopied: return (nl ? "gekopieerd: " : "copied: ") + puzzleNameToShare(m.puzzle);
        case Status::noPuzzleInPlay: return nl ? "geen puzzel in het spel" : "no puzzle in play";
        default: return std::nullopt;
    }
}

}  // namespace vullo::frontend
