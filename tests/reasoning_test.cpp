// The reasoning solver: its rules on hand-made boards, one per rule, and
// the grades it gives, checked against the rules written out plainly
// (support/plain_rules.h) on many small boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/board/board_text.h"
#include "core/search/coverable_cells.h"
#include "core/covering/covering_count.h"
#include "core/puzzle/puzzle.h"
#include "core/board/puzzle_random.h"
#include "core/covering/random_covering.h"
#include "core/puzzle/reasoning.h"
#include "support/board_pictures.h"
#include "support/hand_play_boards.h"
#include "support/plain_rules.h"
#include "support/random_green.h"

namespace vullo::test {
namespace {

std::string cellsText(const std::vector<Cell>& cells) {
    std::string out;
    for (const Cell& c : cells) out += "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
    return out;
}

// One board per rule, with the deduction found first.
TEST(Reasoning, FindsEachRulesDeductionOnAHandMadeBoard) {
    const struct {
        const char* what;
        const char* picture;
        Rule rule;
        bool lays;
        Tile tile;
        Reason reason;
        const char* cells;
    } cases[] = {
        // (4, 2) has one way left: down the last column.
        {"A", "G<->\n<->.\n<->.\n<->.\n", Rule::oneWay, true, {kindV, 4, 2}, Reason::oneWay, "(4,2)"},
        // Every cell has two ways or more; a tile down from (2, 2) takes
        // both ways of (2, 5), which the tiles around it block otherwise.
        {"B",
         "G<-><->\n.......\n...<->.\n...<->.\n^..<->.\n|......\nv<-><->\n",
         Rule::region,
         false,
         {kindV, 2, 2},
         Reason::dryCell,
         "(2,5)"},
        // Region sizes of both wrong kinds: a tile across from (3, 5) leaves
        // the 8 cells up right (3k + 2, named: the first in reading order)
        // and the 7 down left (3k + 1).
        {"B, 3k + 2 first",
         "^<-><->\n|^^^<->\nv|||...\nGvvv...\n^......\n|...<->\nv...<->\n",
         Rule::region,
         false,
         {kindH, 3, 5},
         Reason::region,
         "(5,3)(6,3)(7,3)(5,4)(6,4)(7,4)(6,5)(7,5)"},
        // A tile down from (5, 2) cuts its region in three, of 11, 20 and
        // 23 cells: each 3k + 2, none 3k + 1.
        {"B, three parts of 3k + 2",
         "...<->....\n..........\n..........\n<->G.^^...\n^<->.||...\n|<->.vv<->\nv^^^......\n^|||......\n|vvv......"
         "\nv<-><->...\n",
         Rule::region,
         false,
         {kindV, 5, 2},
         Reason::region,
         "(1,1)(2,1)(3,1)(1,2)(2,2)(3,2)(4,2)(1,3)(2,3)(3,3)(4,3)"},
        // Nothing is forced and no tile leaves a dead end at once; but a tile
        // right from (2, 1) forces four more and leaves (1, 4) without a way.
        {"C", ".....\n.....\n..G..\n.....\n.....\n", Rule::lookAhead, false, {kindH, 2, 1}, Reason::dryCell, "(1,4)"},
        // The help pages' pictures (tools/rule_scenes.cpp). (3, 1), between
        // a tile and the green tile, has one way left.
        {"A, help", "...^.\n...|.\n..Gv.\n.....\n.....\n", Rule::oneWay, true, {kindH, 1, 1}, Reason::oneWay, "(3,1)"},
        // A tile across from (4, 3) takes the last way of (6, 4).
        {"B, help",
         "....<->\n.......\n.......\n..<->..\n.......\n...<->.\nG......\n",
         Rule::region,
         false,
         {kindH, 4, 3},
         Reason::dryCell,
         "(6,4)"},
        // After a tile across from (3, 5), A lays one down from (2, 5), and
        // (3, 7) has no way left.
        {"C, help",
         ".......\n.......\n.......\n.<->...\n.......\n.......\n...G...\n",
         Rule::lookAhead,
         false,
         {kindH, 3, 5},
         Reason::dryCell,
         "(3,7)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reasoning r(pictured(c.picture));
        const auto d = r.next(Rule::lookAhead);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->rule, c.rule);
        EXPECT_EQ(d->lays, c.lays);
        EXPECT_EQ(d->tile, c.tile);
        EXPECT_EQ(d->reason, c.reason);
        EXPECT_EQ(cellsText(d->cells), c.cells);
        EXPECT_EQ(d->chain.empty(), c.rule != Rule::lookAhead);
        // The easier rules alone find nothing on the harder boards.
        if (c.rule != Rule::oneWay) {
            Reasoning easier(pictured(c.picture));
            EXPECT_FALSE(easier.next(static_cast<Rule>(static_cast<int>(c.rule) - 1)).has_value());
        }
    }
}

TEST(Reasoning, GradesAsThePlainRulesDo) {
    // Random boards of the small sizes: a covering with some of its tiles
    // taken away, unique or not.
    int graded[gradeBeyondRules + 1] = {};
    for (int dim : {4, 5, 7}) {
        const CellFlags green = coverableGreenCells(dim);
        PuzzleRandom random(static_cast<std::uint64_t>(dim));
        for (int n = 0; n < 120 && !HasFailure(); ++n) {
            BoardModel b = emptyBoardOfSize(static_cast<u8>(dim));
            setRandomCoverableGreen(b, green, random);
            const auto tiles = *randomCovering(b, random);
            const std::uint64_t keep = 2 + random.below(4);  // one in keep stays
            for (const Tile& t : tiles)
                if (random.below(keep) == 0) b.layTile(t.kind, t.x, t.y);
            // Every other board also gets a tile that may be in no covering.
            if (n % 2 == 1) {
                const int x = 1 + static_cast<int>(random.below(static_cast<std::uint64_t>(dim - 2)));
                const int y = 1 + static_cast<int>(random.below(static_cast<std::uint64_t>(dim)));
                if (b.cell(x, y) == cellEmpty && b.fitsH(x, y)) b.layTile(kindH, x, y);
            }
            const int grade = gradeOf(b);
            ++graded[grade];
            EXPECT_EQ(grade, plainGrade(b)) << boardToText(b);
            if (grade >= 1 && grade <= gradeTop) {
                EXPECT_EQ(coveringsUpToTwo(b), Coverings::one) << boardToText(b);
            }
        }
    }
    // Dead ends, boards A finishes and boards beyond the rules; the
    // generated puzzles below bring the grades 2 and 3.
    for (int g : {0, 1, gradeBeyondRules}) EXPECT_GT(graded[g], 0) << g;
}

TEST(Reasoning, GradesGeneratedPuzzlesAsThePlainRulesDo) {
    // Sizes 8 and 11 reach the levels 2 and 3.
    for (const int dim : {7, 8, 11})
        for (int level = 1; level <= 3; ++level)
            for (std::uint64_t seed = 0; seed < (dim == 11 ? 1u : 4u); ++seed) {
                const Puzzle p = makePuzzle({static_cast<u8>(dim), static_cast<u8>(level), seed});
                EXPECT_EQ(gradeOf(p.board), plainGrade(p.board)) << boardToText(p.board);
            }
}

TEST(Reasoning, ExplainsEveryStepUntilTheBoardIsCovered) {
    const Puzzle p = makePuzzle({11, 3, 0});
    const std::vector<Deduction> steps = explainBoard(p.board);
    BoardModel b = p.board;
    bool lookedAhead = false;
    for (const Deduction& d : steps) {
        ASSERT_FALSE(d.cells.empty());
        if (d.lays) {
            EXPECT_EQ(d.rule, Rule::oneWay);
            // The cell with one way is one of the tile's.
            const PlainRules plain{b, {}};
            EXPECT_TRUE(plain.covers(d.tile, d.cells[0].x, d.cells[0].y));
            EXPECT_TRUE(b.layTile(d.tile.kind, d.tile.x, d.tile.y));
        }
        if (d.rule == Rule::lookAhead) {
            lookedAhead = true;
            EXPECT_FALSE(d.chain.empty());
        }
    }
    EXPECT_TRUE(lookedAhead);
    // The tiles laid are the puzzle's covering.
    std::vector<Tile> laid;
    for (const Deduction& d : steps)
        if (d.lays) laid.push_back(d.tile);
    EXPECT_EQ(laid.size(), p.toLay.size());
    for (const Tile& t : p.toLay) EXPECT_NE(std::find(laid.begin(), laid.end(), t), laid.end());
}

// Asked why a tile goes, the rules say what they say when they rule it out
// in turn, and nothing for a tile of the covering; the state stays.
TEST(Reasoning, SaysWhyATileIsRuledOutAsItsDeductionDoes) {
    const Puzzle p = makePuzzle({11, 3, 0});
    Reasoning r(p.board);
    bool asked[3] = {false, false, false};
    while (!r.covered()) {
        for (const Tile& t : p.toLay) EXPECT_FALSE(r.whyRuledOut(t, Rule::twoAhead).has_value());
        Reasoning before = r;
        const std::optional<Deduction> d = r.next(Rule::lookAhead);
        ASSERT_TRUE(d.has_value());
        if (d->lays) continue;
        const int rule = static_cast<int>(d->rule) - 1;
        asked[rule] = true;
        const std::optional<Deduction> why = before.whyRuledOut(d->tile, d->rule);
        ASSERT_TRUE(why.has_value());
        EXPECT_EQ(why->rule, d->rule);
        EXPECT_EQ(why->reason, d->reason);
        EXPECT_EQ(why->cells, d->cells);
        EXPECT_EQ(why->chain, d->chain);
        // Below the rule that finds it, nothing.
        EXPECT_FALSE(before.whyRuledOut(d->tile, static_cast<Rule>(static_cast<int>(d->rule) - 1)).has_value());
        // Asking changed nothing: the same deduction comes next.
        EXPECT_EQ(before.next(Rule::lookAhead)->tile, d->tile);
    }
    EXPECT_TRUE(asked[0] && asked[1]);
}

TEST(Reasoning, KeepsTheTilesAlreadyRuledOut) {
    // With the C deduction of the 5 x 5 board given, the next one differs.
    const BoardModel b = pictured(".....\n.....\n..G..\n.....\n.....\n");
    Reasoning fresh(b);
    const auto first = fresh.next(Rule::lookAhead);
    ASSERT_TRUE(first.has_value());
    Reasoning told(b, {first->tile});
    const auto next = told.next(Rule::lookAhead);
    ASSERT_TRUE(next.has_value());
    EXPECT_NE(next->tile, first->tile);
}

// What the rules make of a board: settled with A and B (C only adds
// tries of the same state; on open boards of 13 x 13 it takes long), whether
// that covers it or ends in a dead end, and the tiles laid on the way.
std::string settledText(Reasoning r) {
    std::string out = r.deadEnd() ? "dead end at once; " : "";
    r.settle(Rule::region);
    out += r.covered() ? "covered" : r.deadEnd() ? "dead end" : "stuck";
    for (const Tile& t : r.laid())
        out += " " + std::string(1, t.kind) + std::to_string(t.x) + "," + std::to_string(t.y);
    return out;
}

// A start kept while tiles are lifted one by one, in random order, reasons
// as the board read anew after each lift: on boards as a player leaves
// them, with tiles in no covering, cells run dry and dead ends among them.
TEST(ReasoningStart, LiftsTilesAsTheBoardReadAnew) {
    std::mt19937_64 rng(30);
    for (const int dim : {5, 7, 10, 13})
        for (int n = 0; n < 25 && !HasFailure(); ++n) {
            HandPlay play;
            play.moves = std::uniform_int_distribution<int>(0, tilesNeededFor(static_cast<u8>(dim)))(rng);
            BoardModel b = handPlayBoard(dim, play, rng);
            std::vector<Tile> tiles;
            for (int y = 1; y <= dim; ++y)
                for (int x = 1; x <= dim; ++x)
                    if (const u8 code = b.cell(x, y); code == cellHLeft || code == cellVTop)
                        tiles.push_back(*tileOfCode(code, x, y));
            std::shuffle(tiles.begin(), tiles.end(), rng);
            ReasoningStart start(b);
            EXPECT_EQ(settledText(Reasoning(start)), settledText(Reasoning(b))) << boardToText(b);
            for (const Tile& t : tiles) {
                b.liftTile(t.kind, t.x, t.y);
                start.lift(t);
                EXPECT_EQ(settledText(Reasoning(start)), settledText(Reasoning(b))) << boardToText(b);
            }
        }
}

}  // namespace
}  // namespace vullo::test
