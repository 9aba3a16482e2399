// Short runs of events that random play once found breaking a rule of the
// window, kept as they were shrunk. Each must now play clean on a fresh
// window, every rule checked after every event.
#include <gtest/gtest.h>

#include "support/param_names.h"
#include "support/qt/window_player.h"

namespace vullo::test {
namespace {

struct Regression {
    const char* name;
    std::vector<PlayEvent> events;
};

void PrintTo(const Regression& r, std::ostream* os) { *os << r.name; }

constexpr Qt::MouseButton L = Qt::LeftButton;
constexpr Qt::MouseButton R = Qt::RightButton;

PlayEvent dim(Qt::MouseButton b) { return {PlayEvent::dimClick, 0, 0, b}; }

const Regression regressions[] = {
    // The green tile dragged to row 5 of a 5 x 5 board, then the board made
    // 4 x 4 and 5 x 5 again: the green code stayed behind on (2, 5) while
    // the window had no green tile.
    {"greenLeftBehindBySmallerBoard",
     {dim(L),
      dim(L),
      dim(L),
      {PlayEvent::press, 45, 105, L, L},
      {PlayEvent::press, 45, 105, L, L},
      {PlayEvent::move, 45, 135, Qt::NoButton, L},
      dim(L),
      dim(R)}},
};

class PlayRegression : public ::testing::TestWithParam<Regression> {};

TEST_P(PlayRegression, PlaysClean) {
    WindowPlayer player;
    const PlayFault f = player.play(GetParam().events);
    EXPECT_FALSE(f.found()) << "after event " << f.index + 1 << " (" << describe(GetParam().events[f.index])
                            << "), rule '" << f.rule << "': " << f.message;
}

INSTANTIATE_TEST_SUITE_P(Found, PlayRegression, ::testing::ValuesIn(regressions), NamedParam());

}  // namespace
}  // namespace vullo::test
