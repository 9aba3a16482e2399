// A board size and a puzzle level as a test parameter, and every pair of
// them, for tests that run over all the puzzles the game can make.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/board/board.h"
#include "core/puzzle/puzzle.h"

namespace vullo::test {

struct SizeAndLevel {
    int dim;
    int level;
    std::string name() const { return "dim" + std::to_string(dim) + "_level" + std::to_string(level); }
};

inline void PrintTo(const SizeAndLevel& p, std::ostream* os) { *os << p.name(); }

inline std::vector<SizeAndLevel> everySizeAndLevel() {
    std::vector<SizeAndLevel> out;
    for (int i = dimIndexMin; i <= dimIndexMax; ++i)
        for (int level = puzzleLevelMin; level <= puzzleLevelMax; ++level) out.push_back({dimTable[i], level});
    return out;
}

}  // namespace vullo::test
