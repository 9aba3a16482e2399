// Random play: thousands of presses, moves and releases with any button on,
// on the edge of and far off the board, the size selector with every
// button, clear, short searches with events at their report points, stop,
// step mode and the space bar, on every board size. The window's rules are
// checked after every event (see support/qt/window_rules.h). A failure prints its
// seed and the shortest run of events found that still breaks the same rule.
//
// VULLO_PLAY_SEED=<n> (and optionally VULLO_PLAY_EVENTS=<events per board
// size>) plays one more seed in the test ChosenSeed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/param_names.h"
#include "support/qt/random_play.h"
#include "frontend/board_geometry.h"

namespace vullo::test {
namespace {

// Events per board size for the fixed seeds; the sanitizer build runs the
// same number, slower.
constexpr int eventsPerSize = 1500;

class RandomPlay : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomPlay, KeepsTheBoardCounterAndPictureRight) { expectSeedPlaysClean(GetParam(), eventsPerSize); }

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Values(1u, 20261215u, 7777777u, 424242u), NumberedParam{"seed"});

TEST(RandomPlayChosen, ChosenSeed) {
    const char* seed = std::getenv("VULLO_PLAY_SEED");
    if (!seed) GTEST_SKIP() << "set VULLO_PLAY_SEED to play another seed";
    const char* events = std::getenv("VULLO_PLAY_EVENTS");
    expectSeedPlaysClean(std::strtoull(seed, nullptr, 10), events ? std::atoi(events) : eventsPerSize);
}

// The shrinker: three tiles laid by hand among moves that do nothing come
// back as the press, drag and release events that lay them; the moves that
// point at each cell before its press go too, as a press draws its cell's
// marks itself.
TEST(RandomPlayShrink, KeepsOnlyTheEventsThatMatter) {
    Events events;
    const auto add = [&](PlayEvent::Kind k, QPoint p, Qt::MouseButton b, Qt::MouseButtons held) {
        events.push_back({k, p.x(), p.y(), b, held});
    };
    for (int row = 1; row <= 3; ++row) {
        for (int i = 0; i < 4; ++i) add(PlayEvent::move, cellCentre(8, 7 + i), Qt::NoButton, Qt::NoButton);
        add(PlayEvent::move, cellCentre(1, row), Qt::NoButton, Qt::NoButton);
        add(PlayEvent::press, cellCentre(1, row), Qt::LeftButton, Qt::LeftButton);
        add(PlayEvent::move, cellCentre(3, row), Qt::NoButton, Qt::LeftButton);
        add(PlayEvent::release, cellCentre(3, row), Qt::LeftButton, Qt::NoButton);
    }
    // Stands in for a broken rule: the board holds three tiles.
    const auto threeTiles = [](Events& e) {
        WindowPlayer w;
        for (std::size_t i = 0; i < e.size(); ++i) {
            w.playOne(e[i], i);
            if (w.form().game().board().tilesOnBoard() == 3) {
                e.resize(i + 1);
                return true;
            }
        }
        return false;
    };
    Events all = events;
    ASSERT_TRUE(threeTiles(all));
    const Events shortest = shrink(events, threeTiles, std::chrono::steady_clock::now() + std::chrono::minutes(1));
    // Press and drag for each tile, and a release between tiles.
    EXPECT_EQ(shortest.size(), 8u);
    for (const PlayEvent& e : shortest) EXPECT_LE(frontend::pixelToCell(e.y), 3) << describe(e);
    Events again = shortest;
    EXPECT_TRUE(threeTiles(again));
}

}  // namespace
}  // namespace vullo::test
