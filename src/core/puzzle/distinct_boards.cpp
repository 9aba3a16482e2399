/*
 * Sorts drawn puzzles into symmetry classes and picks the one that belongs to a seed. A caller
 * asks needsMore(), makes the puzzle that nextDraw() names and hands it to add(), until chosen()
 * can answer. The choice is replayed from the first draw each time, so extra draws made for
 * another seed of the block do not change it. One block's draws are kept for the process behind a
 * mutex, and callers work on their own copy.
 */
#include "core/puzzle/distinct_boards.h"

#include <mutex>
#include <optional>
#include <utility>

#include "core/puzzle/puzzle.h"

namespace vullo {

std::string symmetryClassOf(const BoardModel& board) {
    const int n = board.dim;
    std::string least;
    for (int turn = 0; turn < 8; ++turn) {
        std::string picture;
        picture.reserve(static_cast<std::size_t>(n * n));
        for (int y = 1; y <= n; ++y)
            for (int x = 1; x <= n; ++x) {
                // The bits of turn are independent: 1 mirrors left to right, 2 top to bottom, 4
                // swaps the axes. Their eight combinations are the symmetries of a square.
                int fromX = turn & 1 ? n + 1 - x : x;
                int fromY = turn & 2 ? n + 1 - y : y;
                if (turn & 4) std::swap(fromX, fromY);
                // A mirror along the diagonal (and so a quarter turn)
                // turns tiles across into tiles down.
                const u8 code = board.cell(fromX, fromY);
                const bool across = (code >= cellHLeft && code <= cellHRight) != ((turn & 4) != 0);
                picture += code == cellEmpty ? '.' : code == cellGreen ? 'G' : across ? 'h' : 'v';
            }
        if (least.empty() || picture < least) least = std::move(picture);
    }
    return least;
}

int sideOfClass(const std::string& symmetryClass) {
    // FNV-1a over the picture's bytes: fixed, unlike std::hash.
    std::uint32_t hash = 2166136261u;
    for (const char c : symmetryClass) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash % distinctSides);
}

DistinctDraws::DistinctDraws(std::uint8_t dim, std::uint8_t level, std::uint64_t block)
    : dim_(dim), level_(level), block_(block) {}

int DistinctDraws::classChosen(int j, int& draws) const {
    const int wanted = j + 1;
    const int side = static_cast<int>(block_ % distinctSides);
    std::vector<bool> seen(classes_.size(), false);
    int ofSide = 0;
    int found = 0;
    for (int d = 0; d < drawn(); ++d) {
        // Classes are numbered in draw order, so seen tells a first appearance from a repeat;
        // repeats still count as draws.
        const int c = classOfDraw_[static_cast<std::size_t>(d)];
        if (!seen[static_cast<std::size_t>(c)]) {
            seen[static_cast<std::size_t>(c)] = true;
            ++found;
            if (sides_[static_cast<std::size_t>(c)] == side && ++ofSide == wanted) {
                draws = d + 1;
                return c;
            }
        }
        // Seed 0 gives up after distinctDraws(1) = 220 draws, seed 24 after 700.
        if (d + 1 >= distinctDraws(wanted)) {
            // Too few classes of this side: round all those found. The
            // classes are numbered in the order first drawn.
            draws = d + 1;
            // With 3 classes found, j = 4 takes class 4 % 3 = 1.
            return (wanted - 1) % found;
        }
    }
    draws = drawn();
    return -1;
}

bool DistinctDraws::needsMore(int j) const {
    int draws = 0;
    return classChosen(j, draws) < 0;
}

PuzzleName DistinctDraws::nextDraw() const {
    // At most 700 draws are needed for a block, fewer than distinctStride, so neighbouring blocks
    // do not draw the same seeds.
    return PuzzleName{dim_, level_, block_ * distinctStride + static_cast<std::uint64_t>(drawn()),
                      puzzleGeneratorDeepest};
}

void DistinctDraws::add(const Puzzle& drawn) {
    std::string picture = symmetryClassOf(drawn.board);
    for (std::size_t c = 0; c < classes_.size(); ++c)
        if (classes_[c] == picture) {
            classOfDraw_.push_back(static_cast<int>(c));
            return;
        }
    classOfDraw_.push_back(static_cast<int>(classes_.size()));
    sides_.push_back(sideOfClass(picture));
    classes_.push_back(std::move(picture));
    // Only the first puzzle of a class is stored. classes_, sides_ and boards_ grow together and
    // share their index; copies of the draws share the board itself.
    boards_.push_back(std::make_shared<const Puzzle>(drawn));
}

const Puzzle& DistinctDraws::chosen(int j) const {
    int draws = 0;
    return *boards_[static_cast<std::size_t>(classChosen(j, draws))];
}

namespace {

std::mutex keptMutex;
std::optional<DistinctDraws>& kept() {
    static std::optional<DistinctDraws> draws;
    return draws;
}

}  // namespace

DistinctDraws distinctDrawsOf(std::uint8_t dim, std::uint8_t level, std::uint64_t block) {
    const std::lock_guard lock(keptMutex);
    if (kept() && kept()->sameBlock(dim, level, block)) return *kept();
    return DistinctDraws(dim, level, block);
}

void keepDistinctDraws(const DistinctDraws& draws) {
    const std::lock_guard lock(keptMutex);
    // For the same block the longer list stays, so a thread that drew less does not throw away
    // another's work.
    if (!kept() || !kept()->sameBlock(draws.dim(), draws.level(), draws.block()) || kept()->drawn() < draws.drawn())
        kept() = draws;
}

}  // namespace vullo
