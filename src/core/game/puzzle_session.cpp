#include "core/game/puzzle_session.h"

#include <algorithm>
#include <utility>

namespace vullo {

void PuzzleSession::take(const std::optional<PuzzleInPlay>& puzzle) {
    name_ = puzzle ? std::optional(puzzle->name) : std::nullopt;
    given_ = puzzle ? puzzle->given : CellFlags{};
}

std::optional<PuzzleInPlay> PuzzleSession::kept() const {
    if (!name_) return std::nullopt;
    return PuzzleInPlay{*name_, given_};
}

BoardModel PuzzleSession::givenTilesOnly(const BoardModel& board) const {
    BoardModel given = board;
    for (int y = 1; y <= given.dim; ++y)
        for (int x = 1; x <= given.dim; ++x)
            if (tileOfCode(given.cell(x, y), x, y) && !given_[x - 1][y - 1]) given.cell(x, y) = cellEmpty;
    return given;
}

int PuzzleSession::givenTilesOn(const BoardModel& board) const {
    if (!name_) return 0;
    int tiles = 0;
    for (int y = 1; y <= board.dim; ++y)
        for (int x = 1; x <= board.dim; ++x) {
            const u8 code = board.cell(x, y);
            tiles += given_[x - 1][y - 1] && (code == cellHLeft || code == cellVTop);
        }
    return tiles;
}

bool PuzzleSession::setShown(bool shown) {
    const bool running = timer_.running();
    shown_ = shown;
    follow();
    return running && !timer_.running();
}

void PuzzleSession::follow() {
    std::optional<PuzzleInPlay> now = kept();
    if (now != followed_) {
        leave();
        takeUp(now);
        followed_ = std::move(now);
    }
    SearchClock* clock = clock_;
    timer_.run(shown_ && name_ && !solvedMs_, [clock] { return clock->milliseconds(); });
}

void PuzzleSession::leave() {
    if (!followed_) return;
    SearchClock* clock = clock_;
    const auto ms = static_cast<std::int64_t>(timer_.elapsedMs([clock] { return clock->milliseconds(); }));
    const PuzzleProgress progress{solvedMs_.value_or(ms), hints_, solvedMs_.has_value(), solutionShown_};
    std::erase_if(left_, [&](const Left& l) { return l.name == followed_->name; });
    if (left_.size() == leftKept) left_.erase(left_.begin());
    left_.push_back(Left{followed_->name, progress});
}

void PuzzleSession::takeUp(const std::optional<PuzzleInPlay>& puzzle) {
    PuzzleProgress progress;
    if (puzzle) {
        const auto l = std::find_if(left_.begin(), left_.end(), [&](const Left& k) { return k.name == puzzle->name; });
        if (l != left_.end()) progress = l->progress;
    }
    timer_.restart(static_cast<double>(progress.ms));
    hints_ = progress.hints;
    solvedMs_ = progress.solved ? std::optional(progress.ms) : std::nullopt;
    solutionShown_ = progress.shown;
}

PuzzleProgress PuzzleSession::progress() const {
    if (!name_) return {};
    return PuzzleProgress{timeMs(), hints_, solvedMs_.has_value(), solutionShown_};
}

void PuzzleSession::resume(const PuzzleProgress& progress) {
    left_.clear();
    followed_ = kept();
    timer_.restart(static_cast<double>(std::max<std::int64_t>(progress.ms, 0)));
    hints_ = progress.hints;
    solvedMs_ = progress.solved ? std::optional(progress.ms) : std::nullopt;
    solutionShown_ = progress.shown;
    follow();
}

std::int64_t PuzzleSession::timeMs() const {
    if (!name_) return 0;
    if (solvedMs_) return *solvedMs_;
    SearchClock* clock = clock_;
    return static_cast<std::int64_t>(timer_.elapsedMs([clock] { return clock->milliseconds(); }));
}

std::optional<PuzzleSolved> PuzzleSession::finishOn(const BoardModel& board) {
    if (!name_ || solvedMs_ || solutionShown_ || board.tilesPlaced != board.tilesNeeded || kept() != followed_)
        return std::nullopt;
    solvedMs_ = timeMs();
    follow();
    return PuzzleSolved{*name_, *solvedMs_, hints_, std::nullopt, false};
}

}  // namespace vullo
