// The boards the current generator gives consecutive seeds of the small
// sizes, where the deepest generator's seeds often make the same board
// again (7 x 7 at level 2 gave 73 boards over seeds 0 to 99), turned or
// mirrored or as it was.
//
// The seeds go in blocks of distinctBlock. Block b draws the deepest
// generator's puzzles of the seeds b * distinctStride, b * distinctStride +
// 1, ... (counted modulo 2^64) and sorts them into symmetry classes (a
// board and its rotations and reflections); each class has one of
// distinctSides sides, from its picture. Seed j of block b takes the
// (j + 1)-th class, in the order first drawn, of the side b %
// distinctSides: the seeds of a block differ, and a run of 100 seeds
// touches at most distinctSides blocks side by side, which take classes
// of different sides, so any 100 consecutive seeds give boards that
// differ. (Few sides would not do: 7 x 7 at level 2 has only about 230
// classes, the common ones drawn early in every block; in blocks of 100 and
// two sides each side has about 115 and a block would draw nearly all.) A
// size and level with too few classes (4 x 4, 5 x 5) stops after
// distinctDraws(j + 1) draws and goes round all the classes it found, of
// any side.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/board/board.h"
#include "core/puzzle/puzzle_name.h"

namespace vullo {

struct Puzzle;

inline constexpr int distinctDimMax = 8;
inline constexpr std::uint64_t distinctBlock = 25;
inline constexpr int distinctSides = 5;
inline constexpr std::uint64_t distinctStride = 4096;
constexpr int distinctDraws(int wanted) { return 20 * wanted + 200; }

// The least of the board's eight pictures under rotation and reflection,
// one character a cell ('.', 'G', 'h' for a tile across, 'v' down): the
// same for two boards just when one is the other turned or mirrored.
std::string symmetryClassOf(const BoardModel& board);
// The side of a class: a fixed hash of its picture (the same on every
// machine), 0 to distinctSides - 1.
int sideOfClass(const std::string& symmetryClass);

// The draws of one block, as far as they have gone.
class DistinctDraws {
public:
    DistinctDraws(std::uint8_t dim, std::uint8_t level, std::uint64_t block);
    // Of the seed j of the block (0 to distinctBlock - 1): the name of the
    // next puzzle to draw, or none once the draws so far settle its board.
    bool needsMore(int j) const;
    PuzzleName nextDraw() const;
    // Adds the next draw's puzzle.
    void add(const Puzzle& drawn);
    // The board and tiles to lay of seed j; only once !needsMore(j).
    const Puzzle& chosen(int j) const;

    bool sameBlock(std::uint8_t dim, std::uint8_t level, std::uint64_t block) const {
        return dim == dim_ && level == level_ && block == block_;
    }
    int drawn() const { return static_cast<int>(classOfDraw_.size()); }
    std::uint8_t dim() const { return dim_; }
    std::uint8_t level() const { return level_; }
    std::uint64_t block() const { return block_; }

private:
    // How many draws settle seed j (at most drawn()), and the class
    // chosen then.
    int classChosen(int j, int& draws) const;
    std::uint8_t dim_;
    std::uint8_t level_;
    std::uint64_t block_;
    std::vector<std::string> classes_;
    std::vector<int> sides_;
    std::vector<std::shared_ptr<const Puzzle>> boards_;
    // Each draw's class, an index into classes_.
    std::vector<int> classOfDraw_;
};

// The draws of the block last made in this process, so that consecutive
// seeds do not draw again what the seed before drew (the boards come out
// the same either way): a copy, or a fresh start for another block.
DistinctDraws distinctDrawsOf(std::uint8_t dim, std::uint8_t level, std::uint64_t block);
void keepDistinctDraws(const DistinctDraws& draws);

}  // namespace vullo
