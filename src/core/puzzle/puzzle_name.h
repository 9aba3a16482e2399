// What names a puzzle (core/puzzle/puzzle.h): its size, level and seed, enough to
// make it again, and the name as a player passes it on.
#pragma once

#include <cstdint>
#include <string>

namespace vullo {

// The generators a name can be made by: the first one, which left a share
// of the tiles to lay; the one that grades by the reasoning needed and
// keeps the first puzzle of the level asked; the one that keeps the
// deepest of several such puzzles; and the current one, which keeps the
// deepest too, but gives consecutive seeds of the small sizes boards that
// differ up to rotation and reflection, makes 10 x 10 at level 3, and
// tries on until the expert puzzle is deep enough (puzzle.h).
inline constexpr std::uint8_t puzzleGeneratorFirst = 1;
inline constexpr std::uint8_t puzzleGeneratorGraded = 2;
inline constexpr std::uint8_t puzzleGeneratorDeepest = 3;
inline constexpr std::uint8_t puzzleGeneratorDistinct = 4;
inline constexpr std::uint8_t puzzleGeneratorCurrent = puzzleGeneratorDistinct;

struct PuzzleName {
    std::uint8_t dim = 10;
    std::uint8_t level = 2;
    std::uint64_t seed = 0;
    // The generator that makes it: the same size, level and seed make
    // another board under another generator.
    std::uint8_t generator = puzzleGeneratorCurrent;
    friend bool operator==(const PuzzleName&, const PuzzleName&) = default;
};

// "10-2-48213/4": size, level, seed and the generator; the first
// generator's names as they were, "10-2-48213".
inline std::string puzzleNameText(const PuzzleName& name) {
    std::string text = std::to_string(name.dim) + "-" + std::to_string(name.level) + "-" + std::to_string(name.seed);
    if (name.generator != puzzleGeneratorFirst) text += "/" + std::to_string(name.generator);
    return text;
}

}  // namespace vullo
