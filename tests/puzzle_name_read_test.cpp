// Puzzle names as players pass them on: every name the game can make reads
// back as itself, and every text that names no puzzle is refused with its
// reason.
#include <gtest/gtest.h>

#include <string>

#include "core/puzzle/daily_puzzle.h"
#include "core/puzzle/puzzle.h"
#include "core/puzzle/puzzle_name_read.h"
#include "support/size_and_level.h"

namespace vullo::test {
namespace {

// Checks readPuzzleName from both sides. Names go out through puzzleNameToShare and must come back
// equal, and for a sample of them makePuzzle must then give the same board. Spaces, line ends or a
// link around a name must not change what is read. A refused text leaves the name empty and gives
// a problem with up to two numbers, which the last test compares row by row.
TEST(PuzzleNameRead, everyNameOfEverySizeLevelAndGeneratorReadsBackAsItself) {
    // The seeds take in both ends of the 64-bit range. UINT64_MAX is 18446744073709551615; one
    // more is refused as no name in the table of malformed texts.
    const std::uint64_t seeds[] = {0, 1, 7, 48213, 999'999, 1'000'000, 4'000'000'000'000'000'000u, UINT64_MAX};
    for (const SizeAndLevel& p : everySizeAndLevel())
        for (const std::uint64_t seed : seeds)
            for (const std::uint8_t generator :
                 {puzzleGeneratorFirst, puzzleGeneratorGraded, puzzleGeneratorDeepest, puzzleGeneratorDistinct}) {
                // The graded generators make no name with a level its size
                // does not reach.
                if (generator != puzzleGeneratorFirst && puzzleLevelReached(p.dim, p.level, generator) != p.level)
                    continue;
                const PuzzleName name{static_cast<std::uint8_t>(p.dim), static_cast<std::uint8_t>(p.level), seed,
                                      generator};
                const std::string text = puzzleNameToShare(name);
                const PuzzleNameRead read = readPuzzleName(text);
                // ASSERT rather than EXPECT, since the next lines dereference the name.
                ASSERT_TRUE(read.name) << text;
                EXPECT_EQ(*read.name, name) << text;
                EXPECT_EQ(puzzleNameToShare(*read.name), text);
            }
}

TEST(PuzzleNameRead, namesMadeByTheGameOpenThePuzzleTheyName) {
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        const Puzzle made = makePuzzle({10, 2, seed * 24593 + 11});
        // Shares the name the puzzle carries, not the one asked for, because makePuzzle may
        // correct a name.
        const PuzzleNameRead read = readPuzzleName(puzzleNameToShare(made.name));
        ASSERT_TRUE(read.name);
        EXPECT_EQ(makePuzzle(*read.name).board, made.board);
    }
}

TEST(PuzzleNameRead, theFormsAroundANameArePassedOver) {
    const PuzzleName name{10, 2, 48213, puzzleGeneratorGraded};
    for (const char* text : {"10-2-48213/2", " 10-2-48213/2\n", "\t10-2-48213/2\r\n",
                             "https://example.org/vullo/#puzzel=10-2-48213/2", "#puzzel=10-2-48213/2"}) {
        const PuzzleNameRead read = readPuzzleName(text);
        ASSERT_TRUE(read.name) << text;
        EXPECT_EQ(*read.name, name) << text;
    }
    // Without a suffix a name belongs to the first generator, not to the current one that
    // PuzzleName takes by default, so the generator is spelled out here.
    EXPECT_EQ(readPuzzleName("10-2-48213").name, (PuzzleName{10, 2, 48213, puzzleGeneratorFirst}));
    EXPECT_EQ(readPuzzleName("2026-12-16").name, dailyPuzzle(*readDate("2026-12-16")));
}

struct Malformed {
    const char* text;
    PuzzleNameProblem problem;
    // The number that was refused: a size, level or generator, or -1 when it is too large, as with
    // 99999999999. For levelNotReached it is the size.
    std::int64_t detail = 0;
    // The highest level the size reaches, for levelNotReached only: 10-3-7/2 gives detail 10 and
    // top 2. Rows that leave these two out still check that they are 0.
    std::int64_t top = 0;
};

TEST(PuzzleNameRead, textsThatNameNoPuzzleAreRefusedWithTheirReason) {
    using P = PuzzleNameProblem;
    const Malformed cases[] = {
        {"", P::notAName},
        {"hallo", P::notAName},
        {"10-2", P::notAName},
        {"10--48213/2", P::notAName},
        {"10-2-/2", P::notAName},
        {"10-2-48213/", P::notAName},
        {"+10-2-48213/2", P::notAName},
        {"10-2-048213/2", P::notAName},
        {"10-2-4821x/2", P::notAName},
        {"10 -2-48213/2", P::notAName},
        {"10-2-48213/2/2", P::notAName},
        {"10-2-18446744073709551616/2", P::notAName},
        {"9-2-48213/2", P::noSuchSize, 9},
        {"0-1-5", P::noSuchSize, 0},
        {"14-2-48213/2", P::noSuchSize, 14},
        {"99999999999-2-5/2", P::noSuchSize, -1},
        {"10-0-48213/2", P::noSuchLevel, 0},
        {"10-4-48213", P::noSuchLevel, 4},
        {"4-2-7/2", P::levelNotReached, 4, 1},
        {"10-3-7/2", P::levelNotReached, 10, 2},
        {"10-3-7/3", P::levelNotReached, 10, 2},
        {"8-3-7/4", P::levelNotReached, 8, 2},
        {"10-2-48213/5", P::unknownGenerator, 5},
        {"10-2-48213/0", P::unknownGenerator, 0},
        {"10-2-48213/99999999", P::unknownGenerator, -1},
        {"2026-02-30", P::noSuchDate},
        {"2026-13-01", P::noSuchDate},
        {"1969-12-31", P::noSuchDate},
        {"2026-00-10", P::noSuchDate},
        {"2026-1a-10", P::noSuchDate},
    };
    for (const Malformed& m : cases) {
        const PuzzleNameRead read = readPuzzleName(m.text);
        // EXPECT lets the remaining rows run after one fails.
        EXPECT_FALSE(read.name) << m.text;
        EXPECT_EQ(read.problem, m.problem) << m.text;
        EXPECT_EQ(read.detail, m.detail) << m.text;
        EXPECT_EQ(read.top, m.top) << m.text;
    }
}

}  // namespace
}  // namespace vullo::test
