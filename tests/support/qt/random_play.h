// Plays a seed of random events on a fresh window, checking every rule
// after every event; on a failure, finds the shortest run of events that
// still breaks the same rule and prints it with the seed.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <random>
#include <sstream>

#include "play_generator.h"
#include "window_player.h"

namespace vullo::test {

using Events = std::vector<PlayEvent>;

struct Run {
    Events events;
    PlayFault fault;
    PlayCoverage coverage;
};

// Plays a seed on one window: every board size in an order of the seed's,
// `perSize` events on each, then undoes and redoes the whole run, up to the
// first fault.
inline Run playSeed(std::uint64_t seed, int perSize) {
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
    if (!player.fault().found()) playAll({PlayEvent{PlayEvent::undoRedoAll}});
    run.fault = player.fault();
    run.coverage = player.coverage();
    return run;
}

inline PlayFault replay(const Events& events) { return WindowPlayer().play(events); }

// Whether a run of events still fails; may cut the events after the failure.
using StillFails = std::function<bool(Events&)>;

// Removes events (runs of them, then single ones, then what searches do at
// their report points) for as long as they still fail. Stops early at the
// deadline with what it has.
inline Events shrink(Events events, const StillFails& stillFails, std::chrono::steady_clock::time_point deadline) {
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
        for (std::size_t g = events[i].during.size(); g-- > 0 && i < events.size();) {
            Events candidate = events;
            candidate[i].during.erase(candidate[i].during.begin() + static_cast<std::ptrdiff_t>(g));
            if (stillFails(candidate)) {
                events = std::move(candidate);
                continue;
            }
            for (std::size_t k = events[i].during[g].size(); k-- > 0 && i < events.size();) {
                candidate = events;
                auto& group = candidate[i].during[g];
                group.erase(group.begin() + static_cast<std::ptrdiff_t>(k));
                if (stillFails(candidate)) events = std::move(candidate);
            }
        }
        if (i >= events.size()) break;
        Events candidate = events;
        candidate[i].pauses = 0;
        if (stillFails(candidate)) events = std::move(candidate);
    }
    return events;
}

inline std::string report(std::uint64_t seed, const Run& run) {
    std::ostringstream out;
    const PlayFault& f = run.fault;
    out << "seed " << seed << ": rule '" << f.rule << "' broken after event " << f.index + 1
        << " of the run: " << f.message << "\n";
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
        out << "shortest run found (" << prefix.size() << " events, on a fresh window), then: " << last.message << "\n";
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) out << "  " << i + 1 << ". " << describe(prefix[i]) << "\n";
    return out.str();
}

inline void expectSeedPlaysClean(std::uint64_t seed, int perSize) {
    const Run run = playSeed(seed, perSize);
    if (run.fault.found()) return ADD_FAILURE() << report(seed, run);
    const PlayCoverage& c = run.coverage;
    std::cout << "seed " << seed << ": " << run.events.size() << " events; by hand " << c.tilesLaidByHand
              << " tiles laid by mouse and " << c.tilesLaidByKey << " by key, " << c.tilesLaidByHint << " by hint, "
              << c.tilesLifted << " lifted, " << c.greenMoves << " green moves, " << c.undos << " undone and "
              << c.redos << " redone; " << c.fullBoards << " events on a full board; " << c.eventsWithDiscs
              << " with discs, " << c.eventsWithDiscsAndGreen << " of them with the green tile; " << c.searches
              << " searches with " << c.reportVisits << " report points and " << c.stepPauses
              << " step pauses visited\n";
    // The play got everywhere it is meant to go.
    EXPECT_GE(run.events.size(), static_cast<std::size_t>(7 * perSize));
    for (int i = 1; i <= 7; ++i) EXPECT_GE(c.eventsOnSize[dimTable[i]], perSize / 4) << "size " << int{dimTable[i]};
    EXPECT_GT(c.tilesLaidByHand, 0);
    EXPECT_GT(c.tilesLaidByKey, 0);
    EXPECT_GT(c.tilesLaidByHint, 0);
    EXPECT_GT(c.eventsWithDiscsAndGreen, 0);
    EXPECT_GT(c.eventsWithDiscs, c.eventsWithDiscsAndGreen);
    EXPECT_GT(c.undos, 0);
    EXPECT_GT(c.redos, 0);
    EXPECT_GT(c.tilesLifted, 0);
    EXPECT_GT(c.greenMoves, 0);
    EXPECT_GT(c.reportVisits, 0);
    EXPECT_GT(c.stepPauses, 0);
}

}  // namespace vullo::test
