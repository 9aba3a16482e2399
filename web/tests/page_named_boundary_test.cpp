// The page's side of puzzles by name and the record: the day and stats
// controls reach what D and S do.
#include <gtest/gtest.h>

#include <string>

#include "core/game/key_table.h"
#include "page_boundary.h"

namespace vullo::web {
namespace {

TEST(PageNamedBoundary, TheDayAndStatsControlsDoWhatTheirKeysDo) {
    for (const auto& [name, key] : {std::pair{"daily", "D"}, std::pair{"record", "S"}}) {
        int number = -1;
        for (std::size_t i = 0; i < pageCommands.size(); ++i)
            if (pageCommands[i].name == name) number = static_cast<int>(i);
        ASSERT_GE(number, 0) << name;
        EXPECT_EQ(pageCommand(number), actionForKey(key)) << name;
    }
}

}  // namespace
}  // namespace vullo::web
