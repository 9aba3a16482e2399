// The help pages' pictures of the rules (tools/rule_scenes.h) show what
// the game's hint shows: the views they are drawn from are the game's own
// after each H of one deduction.
#include <gtest/gtest.h>

#include "core/game/game.h"
#include "core/game/key_table.h"
#include "core/puzzle/reasoning.h"
#include "rule_scenes.h"
#include "support/test_search_clock.h"

namespace vullo::test {
namespace {

TEST(RuleScenes, AreTheViewsTheGamesHintShows) {
    TestSearchClock clock;
    Game g{clock};
    g.seedPuzzles(25);
    g.apply(Command::size(+1));  // 11 x 11
    g.apply(*commandForKey("Shift+N"));
    ASSERT_TRUE(g.puzzle());
    bool laid = false;
    bool crossed = false;
    // The hints of one deduction after another up to the first tile crossed out, which stays drawn crossed
    // after it, where a picture shows one hint alone.
    for (int pairs = 0; pairs < 200 && !crossed && !HasFailure(); ++pairs) {
        Reasoning rules(g.board());
        const auto d = rules.next(Rule::twoAhead);
        ASSERT_TRUE(d.has_value());
        const HintViews want = hintViews(g.board(), g.fixedCells());
        g.apply(Command::of(Action::hint));
        EXPECT_EQ(g.view(), want.named);
        for (const BoardView& step : want.chain) {
            g.apply(Command::of(Action::hint));
            EXPECT_EQ(g.view(), step);
        }
        g.apply(Command::of(Action::hint));
        EXPECT_EQ(g.view(), want.applied);
        (d->lays ? laid : crossed) = true;
    }
    EXPECT_TRUE(laid);
    EXPECT_TRUE(crossed);
}

}  // namespace
}  // namespace vullo::test
