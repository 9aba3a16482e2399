// Random play on a screen with device pixel ratio 2, where the board images
// hold two device pixels per logical pixel: every rectangle that is copied,
// erased or redrawn must still cover exactly its logical area.
#include <gtest/gtest.h>

#include "support/qt/random_play.h"

namespace vullo::test {
namespace {

TEST(RandomPlayHiDpi, KeepsTheBoardCounterAndPictureRight) {
    ASSERT_EQ(WindowPlayer().form().picture().scale(), 2);
    expectSeedPlaysClean(31337, 500);
}

}  // namespace
}  // namespace vullo::test
