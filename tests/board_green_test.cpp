// The green tile when the board changes size under it.
#include <gtest/gtest.h>

#include "core/board/board.h"

namespace vullo::test {
namespace {

// The size selector picks the new size before it removes the green tile.
TEST(GreenTile, RemovedAfterTheBoardShrankBelowIt) {
    BoardModel b;
    b.selectSize(-1);  // 8 x 8
    b.clearTiles();
    b.removeGreen();
    b.setGreen(8, 8);
    b.selectSize(-1);  // 7 x 7: (8, 8) is off the board now
    b.removeGreen();
    EXPECT_FALSE(b.greenPlaced);
    b.selectSize(1);  // back to 8 x 8
    b.clearTiles();
    EXPECT_EQ(b.cell(8, 8), cellEmpty);
}

}  // namespace
}  // namespace vullo::test
