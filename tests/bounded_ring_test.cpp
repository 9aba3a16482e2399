// The ring under the undo history: random pushes and pops at both ends,
// through growth while its values wrap around the end of its memory,
// against std::deque; and at its largest capacity it says no.
#include <gtest/gtest.h>

#include <deque>

#include "core/history/bounded_ring.h"
#include "support/random_picks.h"

namespace vullo::test {
namespace {

TEST(BoundedRing, KeepsItsValuesInOrderThroughGrowthAndWrapping) {
    for (const std::size_t max : {std::size_t{64}, std::size_t{100}, std::size_t{1000}}) {
        RandomPicks picks(max);
        BoundedRing<int> ring(max);
        std::deque<int> want;
        int next = 0;
        for (int i = 0; i < 20000; ++i) {
            const int op = picks.below(10);
            if (op < 6) {
                const auto n = static_cast<std::size_t>(1 + picks.below(5));
                if (!ring.makeRoom(n)) {
                    ASSERT_GT(want.size() + n, max) << "room refused below the largest capacity";
                    continue;
                }
                for (std::size_t k = 0; k < n; ++k) {
                    ring.pushBack(next);
                    want.push_back(next++);
                }
            } else if (!want.empty()) {
                const int most = static_cast<int>(std::min<std::size_t>(want.size(), 4));
                const auto n = static_cast<std::size_t>(1 + picks.below(most));
                if (op < 9) {
                    ring.popFront(n);
                    want.erase(want.begin(), want.begin() + static_cast<long>(n));
                } else {
                    ring.popBack(n);
                    want.erase(want.end() - static_cast<long>(n), want.end());
                }
            }
            ASSERT_EQ(ring.size(), want.size());
            ASSERT_LE(ring.capacity(), max);
            for (std::size_t k = 0; k < want.size(); ++k) ASSERT_EQ(ring[k], want[k]) << "value " << k << ", op " << i;
        }
        // A copy holds the same values.
        const BoundedRing<int> copy = ring;
        ASSERT_EQ(copy.size(), want.size());
        for (std::size_t k = 0; k < want.size(); ++k) EXPECT_EQ(copy[k], want[k]);
    }
}

TEST(BoundedRing, AtItsLargestCapacityMakesNoMoreRoom) {
    BoundedRing<int> ring(100);
    ASSERT_TRUE(ring.makeRoom(100));
    for (int i = 0; i < 100; ++i) ring.pushBack(i);
    EXPECT_FALSE(ring.makeRoom(1));
    EXPECT_EQ(ring.capacity(), 100u);
    ring.popFront();
    EXPECT_TRUE(ring.makeRoom(1));
}

}  // namespace
}  // namespace vullo::test
