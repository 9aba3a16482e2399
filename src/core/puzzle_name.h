// What names a puzzle (core/puzzle.h): its size, level and seed, enough to
// make it again, and the name as a player passes it on.
#pragma once

#include <cstdint>
#include <string>

namespace vullo {

struct PuzzleName {
    std::uint8_t dim = 10;
    std::uint8_t level = 2;
    std::uint64_t seed = 0;
    friend bool operator==(const PuzzleName&, const PuzzleName&) = default;
};

// "10-2-48213": size, level, seed.
inline std::string puzzleNameText(const PuzzleName& name) {
    return std::to_string(name.dim) + "-" + std::to_string(name.level) + "-" + std::to_string(name.seed);
}

}  // namespace vullo
