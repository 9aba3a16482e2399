#include <gtest/gtest.h>

#include "core/board.h"

namespace vullo {
namespace {

TEST(BoardModel, StartsAsTenByTenWithGreenAtFiveFive) {
    BoardModel b;
    EXPECT_EQ(b.dim, 10);
    EXPECT_EQ(b.dimIndex, 5);
    EXPECT_TRUE(b.greenPlaced);
    EXPECT_EQ(b.greenX, 5);
    EXPECT_EQ(b.greenY, 5);
}

}  // namespace
}  // namespace vullo
