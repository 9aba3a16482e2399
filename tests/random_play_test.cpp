// Random play: thousands of presses, moves and releases with any button on,
// on the edge of and far off the board, the size selector with every
// button, clear, short searches with events at their report points, stop,
// step mode and the space bar, on every board size. The window's rules are
// checked after every event (see board_invariants.h). A failure prints its
// seed and the shortest run of events found that still breaks the same rule.
//
// VULLO_PLAY_SEED=<n> (and optionally VULLO_PLAY_EVENTS=<events per board
// size>) plays one more seed in the test ChosenSeed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <sstream>

#include "play_generator.h"
#include "window_player.h"

namespace vullo::test {
namespace {

using Events = std::vector<PlayEvent>;

struct Run {
    Events events;
    PlayFault fault;
    PlayCoverage coverage;
};

// Plays a seed on one window: every board size in an order of the seed's,
// `perSize` events on each, up to the first fault.
Run playSeed(std::uint64_t seed, int perSize) {
    Run run;
    WindowPlayer player;
    PlayGenerator gen(seed);
    const auto playAll = [&](Events events) {
        for (PlayEvent& e : events) {
            run.events.push_back(std::move(e));
            if (!player.playOne(run.events.back(), run.events.size() - 1)) return false;
        }
        return true;
    };
    std::vector<int> sizes(dimTable.begin() + 1, dimTable.end());
    std::mt19937_64 order(seed ^ 0x9e3779b97f4a7c15ull);
    std::shuffle(sizes.begin(), sizes.end(), order);
    for (int dim : sizes) {
        bool ok = playAll(gen.boardOfSize(player.form(), dim));
        for (int i = 0; i < perSize && ok; ++i) ok = playAll({gen.next(player.form())});
        if (!ok) break;
    }
    run.fault = player.fault();
    run.coverage = player.coverage();
    return run;
}

PlayFault replay(const Events& events) { return WindowPlayer().play(events); }

// Whether a run of events still fails; may cut the events after the failure.
using StillFails = std::function<bool(Events&)>;

// Removes events (runs of them, then single ones, then what searches do at
// their report points) for as long as they still fail. Stops early at the
// deadline with what it has.
Events shrink(Events events, const StillFails& stillFails, std::chrono::steady_clock::time_point deadline) {
    const auto late = [&] { return std::chrono::steady_clock::now() > deadline; };
    for (std::size_t chunk = std::max<std::size_t>(events.size() / 2, 1);; chunk /= 2) {
        bool removed = true;
        while (removed && !late()) {
            removed = false;
            for (std::size_t start = 0; start < events.size() && events.size() > 1 && !late();) {
                Events candidate = events;
                const auto first = candidate.begin() + static_cast<std::ptrdiff_t>(start);
                candidate.erase(first, first + static_cast<std::ptrdiff_t>(std::min(chunk, events.size() - start)));
                if (stillFails(candidate)) {
                    events = std::move(candidate);
                    removed = true;
                } else {
                    start += chunk;
                }
            }
            // Only the finest pass repeats until nothing more goes.
            if (chunk > 1) break;
        }
        if (chunk <= 1 || late()) break;
    }
    for (std::size_t i = 0; i < events.size() && !late(); ++i) {
        if (events[i].kind != PlayEvent::solve) continue;
        for (std::size_t g = events[i].during.size(); g-- > 0;) {
            Events candidate = events;
            candidate[i].during.erase(candidate[i].during.begin() + static_cast<std::ptrdiff_t>(g));
            if (stillFails(candidate)) events = std::move(candidate);
        }
        Events candidate = events;
        candidate[i].pauses = 0;
        if (stillFails(candidate)) events = std::move(candidate);
    }
    return events;
}

std::string report(std::uint64_t seed, const Run& run) {
    std::ostringstream out;
    const PlayFault& f = run.fault;
    out << "seed " << seed << ": rule '" << f.rule << "' broken after event " << f.index + 1 << " of the run: "
        << f.message << "\n";
    Events prefix(run.events.begin(), run.events.begin() + static_cast<std::ptrdiff_t>(f.index + 1));
    const PlayFault again = replay(prefix);
    if (again.rule != f.rule) {
        out << "a fresh window does not repeat it (it gives '" << again.rule << "'); the last events were:\n";
        prefix.erase(prefix.begin(), prefix.end() - std::min<std::ptrdiff_t>(40, std::ssize(prefix)));
    } else {
        const auto sameRule = [&](Events& candidate) {
            const PlayFault g = replay(candidate);
            if (g.rule != f.rule) return false;
            candidate.resize(g.index + 1);
            return true;
        };
        prefix = shrink(prefix, sameRule, std::chrono::steady_clock::now() + std::chrono::minutes(3));
        const PlayFault last = replay(prefix);
        out << "shortest run found (" << prefix.size() << " events, on a fresh window), then: " << last.message
            << "\n";
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) out << "  " << i + 1 << ". " << describe(prefix[i]) << "\n";
    return out.str();
}

void expectSeedPlaysClean(std::uint64_t seed, int perSize) {
    const Run run = playSeed(seed, perSize);
    if (run.fault.found()) return ADD_FAILURE() << report(seed, run);
    const PlayCoverage& c = run.coverage;
    std::cout << "seed " << seed << ": " << run.events.size() << " events; by hand " << c.tilesLaidByHand
              << " tiles laid, " << c.tilesLifted << " lifted, " << c.greenMoves << " green moves; " << c.fullBoards
              << " events on a full board; " << c.searches << " searches with " << c.reportVisits
              << " report points and " << c.stepPauses << " step pauses visited\n";
    // The play got everywhere it is meant to go.
    EXPECT_GE(run.events.size(), static_cast<std::size_t>(7 * perSize));
    for (int i = 1; i <= 7; ++i) EXPECT_GE(c.eventsOnSize[dimTable[i]], perSize / 4) << "size " << int{dimTable[i]};
    EXPECT_GT(c.tilesLaidByHand, 0);
    EXPECT_GT(c.tilesLifted, 0);
    EXPECT_GT(c.greenMoves, 0);
    EXPECT_GT(c.reportVisits, 0);
    EXPECT_GT(c.stepPauses, 0);
}

// Events per board size for the fixed seeds; the sanitizer build runs the
// same number, slower.
constexpr int eventsPerSize = 1500;

class RandomPlay : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomPlay, KeepsTheBoardCounterAndPictureRight) { expectSeedPlaysClean(GetParam(), eventsPerSize); }

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Values(1u, 20261215u, 7777777u, 424242u),
                         [](const ::testing::TestParamInfo<std::uint64_t>& p) {
                             return "seed" + std::to_string(p.param);
                         });

TEST(RandomPlayChosen, ChosenSeed) {
    const char* seed = std::getenv("VULLO_PLAY_SEED");
    if (!seed) GTEST_SKIP() << "set VULLO_PLAY_SEED to play another seed";
    const char* events = std::getenv("VULLO_PLAY_EVENTS");
    expectSeedPlaysClean(std::strtoull(seed, nullptr, 10), events ? std::atoi(events) : eventsPerSize);
}

// The shrinker: three tiles laid by hand among moves that do nothing come
// back as the press, drag and release events that lay them.
TEST(RandomPlayShrink, KeepsOnlyTheEventsThatMatter) {
    const auto cell = [](int x, int y) { return QPoint((x - 1) * 30 + 15, (y - 1) * 30 + 15); };
    Events events;
    const auto add = [&](PlayEvent::Kind k, QPoint p, Qt::MouseButton b, Qt::MouseButtons held) {
        events.push_back({k, p.x(), p.y(), b, held});
    };
    for (int row = 1; row <= 3; ++row) {
        for (int i = 0; i < 4; ++i) add(PlayEvent::move, cell(8, 7 + i), Qt::NoButton, Qt::NoButton);
        add(PlayEvent::move, cell(1, row), Qt::NoButton, Qt::NoButton);
        add(PlayEvent::press, cell(1, row), Qt::LeftButton, Qt::LeftButton);
        add(PlayEvent::move, cell(3, row), Qt::NoButton, Qt::LeftButton);
        add(PlayEvent::release, cell(3, row), Qt::LeftButton, Qt::NoButton);
    }
    // Stands in for a broken rule: the board holds three tiles.
    const auto threeTiles = [](Events& e) {
        WindowPlayer w;
        for (std::size_t i = 0; i < e.size(); ++i) {
            w.playOne(e[i], i);
            if (w.form().model.tilesOnBoard() == 3) {
                e.resize(i + 1);
                return true;
            }
        }
        return false;
    };
    Events all = events;
    ASSERT_TRUE(threeTiles(all));
    const Events shortest = shrink(events, threeTiles, std::chrono::steady_clock::now() + std::chrono::minutes(1));
    // Hover, press and drag for each tile, and a release between tiles.
    EXPECT_EQ(shortest.size(), 11u);
    for (const PlayEvent& e : shortest) EXPECT_LT(e.y, 3 * 30) << describe(e);
    Events again = shortest;
    EXPECT_TRUE(threeTiles(again));
}

}  // namespace
}  // namespace vullo::test
