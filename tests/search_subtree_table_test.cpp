// The table of remembered subtrees on its own: counts come back whole up
// to the limit, a full bucket gives up its entry with the smallest total,
// and nothing is remembered that cannot be given back exactly.
#include <gtest/gtest.h>

#include "core/search/subtree_table.h"

namespace vullo::test {
namespace {

// The hardest board lays 171,072,081,059 tiles: counts pass 2^32.
TEST(SubtreeTable, CountsComeBackWholeUpToTheLimit) {
    SubtreeTable table(std::size_t{1} << 16, 0);
    const std::uint64_t limit = SubtreeTable::countLimit;
    const SubtreeCounts cases[] = {
        {4, 0},
        {0xFFFF'FFFF, 1},
        {0x1'0000'0000, 0xFFFF'FFFF},
        {171'072'081'059, 123'456'789'012},
        {limit - 1, limit - 2},
    };
    std::uint64_t key = 0x1234'5678;
    for (const SubtreeCounts& c : cases) {
        ++key;
        table.store(key, c);
        SubtreeCounts found{unknownCount, unknownCount};
        ASSERT_TRUE(table.find(key, found)) << c.total;
        EXPECT_EQ(found.total, c.total);
        EXPECT_EQ(found.first, c.first);
    }
    // Past the limit the count could not come back whole: not kept.
    table.store(++key, {limit, 0});
    SubtreeCounts found{};
    EXPECT_FALSE(table.find(key, found));
}

TEST(SubtreeTable, AFullBucketGivesUpItsSmallestTotal) {
    SubtreeTable one(0, 0);  // a single bucket
    one.store(1, {50, 1});
    one.store(2, {10, 2});
    one.store(3, {30, 3});
    one.store(1, {60, 4});  // the same key is updated in place
    one.store(4, {20, 5});  // the bucket is full: key 2 goes
    SubtreeCounts found{};
    EXPECT_FALSE(one.find(2, found));
    for (const auto& [key, total, first] : {std::tuple{1, 60, 4}, {3, 30, 3}, {4, 20, 5}}) {
        ASSERT_TRUE(one.find(key, found)) << key;
        EXPECT_EQ(found.total, std::uint64_t(total));
        EXPECT_EQ(found.first, std::uint64_t(first));
    }
    one.clear();
    EXPECT_FALSE(one.find(1, found));
}

}  // namespace
}  // namespace vullo::test
