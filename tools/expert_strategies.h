// The searches of vullo-expert-search for boards that need rule D, and
// the log they share: the counts, the hardest puzzle met, every grade-4
// board found (printed as found) and the progress lines.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "expert_moves.h"

namespace vullo {

struct ExpertSearchOptions {
    int dim = 13;
    double seconds = 60;
    std::uint64_t seed = 1;
    int width = 4;  // the beam's width
    double progressSeconds = 30;
    bool expertStarts = false;  // start (b) and (c) from expert puzzles
    // (d) goes through every covering when the size has no more than this
    // (up to its turns and mirrors), else through random ones.
    std::uint64_t everyCoveringsUpTo = 100'000;
    // (d) through all coverings: this process takes the coverings whose
    // number in the order is `part` modulo `parts`.
    int part = 0;
    int parts = 1;
};

class ExpertLog {
public:
    ExpertLog(const ExpertSearchOptions& options, std::ostream& out);

    // measure(), counted, the hardest kept, a grade-4 board printed the
    // first time it is met; a progress line when one is due.
    std::optional<Hardness> measure(const CoveringPuzzle& puzzle);
    void countTry() { ++tries_; }
    // A progress line when one is due.
    void tick();
    bool timeUp() const;
    // The summary: counts, time, and the hardest puzzle with its board.
    void summary(const std::string& strategy) const;

    long long tries() const { return tries_; }
    long long evaluated() const { return evaluated_; }
    std::size_t found() const { return found_.size(); }

private:
    double elapsed() const;
    void printPuzzle(const Hardness& h, const CoveringPuzzle& p) const;

    ExpertSearchOptions options_;
    std::ostream& out_;
    std::chrono::steady_clock::time_point start_;
    double nextProgress_;
    long long tries_ = 0;
    long long evaluated_ = 0;
    long long oneCovering_ = 0;   // boards with one covering
    long long beyondC_ = 0;       // of those, boards A to C do not finish
    long long twoAheadLaid_ = 0;  // of those, boards where D laid tiles
    std::optional<Hardness> best_;
    CoveringPuzzle bestPuzzle_;
    std::set<std::string> found_;  // the grade-4 boards by their givens
};

// (a) From a random covering with every tile given, tiles lifted one at a
// time keeping the `width` hardest boards A to D still finish, until none
// can go; again from a new covering until the time is up.
void searchByBeam(const ExpertSearchOptions& options, ExpertLog& log);

// (b) From a deep level-3 puzzle, swaps (a tile given back, one or two
// lifted) kept while the puzzle stays one A to D finish and its hardness
// holds or rises, a worse one now and then (annealing); a new start after
// many moves with no gain.
void searchBySwaps(const ExpertSearchOptions& options, ExpertLog& log);

// (c) From a deep level-3 puzzle, its given tiles lifted further with D,
// as the beam does; again from the next start until the time is up.
void searchByLifts(const ExpertSearchOptions& options, ExpertLog& log);

// What (d) went through.
struct ExhaustiveCounts {
    std::uint64_t coveringsOfSize = 0;  // up to turns and mirrors
    bool allCoverings = false;          // in order, else at random
    std::uint64_t coveringsDone = 0;    // each with every puzzle of it
    std::uint64_t boards = 0;
    std::uint64_t oneCovering = 0;
    std::uint64_t beyondC = 0;  // of those, A to C do not finish
};

// (d) Every board with one covering of each covering (all of the size's,
// or random ones when it has too many), graded up to C; one A to C do not
// finish is graded with D by the log. Reasoning being monotone, a board
// needs D only if one of these does.
void searchEveryPuzzle(const ExpertSearchOptions& options, ExpertLog& log, ExhaustiveCounts& counts);

// (e) Boards with one covering that no tile more can leave: a random
// covering's tiles lifted in random order, each while one covering stays.
// A board that needs D holds one of them (reasoning being monotone, and
// one covering kept with more tiles), so they are the boards to grade.
void searchByMinimal(const ExpertSearchOptions& options, ExpertLog& log);

// A deep level-3 puzzle of the size to start from: the deepest generator's
// (its expert puzzle when asked) where the size reaches level 3, else the
// deepest of rounds 1 to 3 of random lifts over many coverings (the
// hardest, of a lower grade, when none reaches 3).
CoveringPuzzle deepStart(const ExpertSearchOptions& options, std::uint64_t seed, ExpertLog& log);

}  // namespace vullo
