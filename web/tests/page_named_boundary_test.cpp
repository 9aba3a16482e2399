// The page's side of puzzles by name and the record: their answer bits
// come apart from the others, and the day and stats controls reach the
// commands of D and S.
#include <gtest/gtest.h>

#include <string>

#include "core/game/key_table.h"
#include "page_boundary.h"

namespace vullo::web {
namespace {

TEST(PageNamedBoundary, TheNamedBitsComeApartAndTheControlsGiveTheKeysCommands) {
    const std::string json = boundaryJson();
    EXPECT_NE(json.find("\"named\":{\"copyName\":1024,\"pasteName\":2048,\"record\":4096,\"recordChanged\":8192}"),
              std::string::npos)
        << json;
    for (const auto& [name, key] : {std::pair{"daily", "D"}, std::pair{"record", "S"}}) {
        int number = -1;
        for (std::size_t i = 0; i < pageCommands.size(); ++i)
            if (pageCommands[i].name == name) number = static_cast<int>(i);
        ASSERT_GE(number, 0) << name;
        EXPECT_EQ(pageCommand(number), commandForKey(key)) << name;
    }
}

}  // namespace
}  // namespace vullo::web
