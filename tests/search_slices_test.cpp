// A search in slices: the game runs one slice per call for about its
// budget on the search clock, however many progress reports fall in it,
// and a stop between slices ends the search where the last slice left it
// (on a test clock); the window paints the board after every slice and
// handles its events between slices, shows each progress text once, and a
// step pause shows the exact board of the search.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <optional>
#include <ostream>
#include <vector>

#include "core/search/solver.h"
#include "support/game_inputs.h"
#include "support/qt/window_fixture.h"
#include "support/test_search_clock.h"

namespace vullo::test {
namespace {

// The progress reports the program's search makes on a board.
int progressReports(BoardModel board) {
    struct Count : SilentHost {
        int reports = 0;
        void report(const SearchReport&) override { ++reports; }
    } host;
    board.clearTiles();
    forgetSearches();
    search(board, host);
    return host.reports;
}

constexpr double budget = 16;

struct Pace {
    const char* name;
    int dim;              // a board without the green tile
    double msPerReading;  // what passes between two readings of the clock
};

void PrintTo(const Pace& p, std::ostream* os) { *os << p.name; }

class SliceLength : public ::testing::TestWithParam<Pace> {};

// However densely the reports come, a slice runs its whole budget, so the
// front-end paints at most once per budget; and it returns at the first
// reading past it, so the front-end handles its events in time. Every
// progress text the game gives differs from the last one, and its seconds
// are the clock's since the search began.
TEST_P(SliceLength, EverySliceRunsItsBudgetAndNoLonger) {
    const Pace p = GetParam();
    TestSearchClock clock(p.msPerReading);
    Game game(clock);
    setUpBoard(game, p.dim, 0, 0);
    forgetSearches();
    const double start = clock.now;
    game.apply(Command::of(Action::solve));
    int slices = 0;
    std::optional<StatusMessage> last;
    while (game.searching()) {
        const double before = clock.now;
        const GameChanges c = game.runSearch(budget, false);
        const double after = clock.now;
        ++slices;
        ASSERT_LT(slices, 100'000) << "the search does not end";
        if (game.searching()) {
            EXPECT_GE(after - before, budget) << "slice " << slices;
            EXPECT_LE(after - before, budget + 3 * p.msPerReading) << "slice " << slices;
        }
        if (!c.status || !game.searching()) continue;
        ASSERT_EQ(c.status->id, Status::searching) << "slice " << slices;
        EXPECT_NE(c.status, last) << "slice " << slices;
        const auto seconds = [&](double ms) {
            return elapsedSeconds(static_cast<std::uint32_t>(ms - std::floor(start)));
        };
        EXPECT_GE(c.status->value, seconds(before)) << "slice " << slices;
        EXPECT_LE(c.status->value, seconds(after)) << "slice " << slices;
        last = c.status;
    }
    // At most one slice, and so one paint, per budget of the clock's time.
    EXPECT_LE(slices, (clock.now - start) / budget + 1);
    EXPECT_EQ(game.board().tilesOnBoard(), game.board().tilesPlaced);
    // Slow reports, each past the budget: every one ends its slice, and
    // the last slice goes from the last report to the end.
    if (p.msPerReading > budget) {
        EXPECT_EQ(slices, progressReports(game.board()) + 1);
        EXPECT_GE(last.value_or(StatusMessage{}).value, 2) << "the clock ran for seconds";
    }
}

INSTANTIATE_TEST_SUITE_P(Paces, SliceLength,
                         ::testing::Values(Pace{"flood", 13, 0.001}, Pace{"dense", 13, 0.1}, Pace{"steady", 13, 1},
                                           Pace{"slow", 11, 50}),
                         [](const ::testing::TestParamInfo<Pace>& p) { return std::string(p.param.name); });

TEST(SearchSlices, AStopBetweenSlicesEndsTheSearchWhereTheLastSliceLeftIt) {
    TestSearchClock clock(1);
    Game game(clock);
    setUpBoard(game, 13, 0, 0);
    game.apply(Command::of(Action::solve));
    game.runSearch(budget, false);
    ASSERT_TRUE(game.searching());
    const BoardModel shown = game.board();
    ASSERT_GT(shown.tilesOnBoard(), 0);
    EXPECT_FALSE(game.apply(Command::of(Action::stop)).ignored);
    const double before = clock.now;
    const GameChanges c = game.runSearch(budget, false);
    // Seen at once: no budget spent, no pass further.
    EXPECT_LT(clock.now - before, budget);
    EXPECT_FALSE(game.searching());
    EXPECT_EQ(c.status, StatusMessage{Status::aborted});
    EXPECT_EQ(game.board().board, shown.board);
    EXPECT_EQ(game.board().tilesPlaced, shown.tilesOnBoard());
}

// The window's side: a search on the real window with the real clock.
using ui::BoardPicture;

const QRegularExpression searchingText(R"(^searching \d+ secs\.$)");

class WindowSlices : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        QObject::connect(&form, &TForm1::statusShown, [this](const QString& s) { statuses << s; });
        // No green tile: the longest search, several slices long.
        d.setUpBoard(13, 0, 0);
        statuses.clear();
    }
    // The board picture is a fresh redraw of the search's board, and the
    // surface shows the picture.
    std::string shownExactly() {
        if (auto m = pictureFault(); !m.empty()) return m;
        if (d.board() != form.picture().workImage()) return "the surface does not show the picture";
        return {};
    }
    QStringList statuses;
};

TEST_F(WindowSlices, EventsBetweenSlicesSeeTheSearchsBoardPainted) {
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // From the first report on; the search has shown a board then.
        if (!form.game().searching() || statuses.indexOf(searchingText) < 0) return;
        ++ticks;
        EXPECT_EQ(shownExactly(), "") << "tick " << ticks;
        EXPECT_GT(form.game().board().tilesOnBoard(), 0);
    });
    ticker.start(0);
    ASSERT_TRUE(solveInEventLoop(form));
    EXPECT_GE(ticks, 1);
    EXPECT_EQ(d.status(), "geen oplossing");
    EXPECT_EQ(shownExactly(), "");
}

TEST_F(WindowSlices, EachProgressTextIsShownOnceInARow) {
    ASSERT_TRUE(solveInEventLoop(form));
    ASSERT_GE(statuses.size(), 2);
    EXPECT_EQ(statuses.front(), "searching 0 secs.");
    EXPECT_EQ(statuses.back(), "geen oplossing");
    for (qsizetype i = 0; i + 1 < statuses.size(); ++i) {
        EXPECT_TRUE(searchingText.match(statuses[i]).hasMatch()) << statuses[i].toStdString();
        EXPECT_NE(statuses[i], statuses[i + 1]);
    }
}

// Step mode ticked right after a progress report: the search pauses at its
// next pass, and every pause shows the search's exact board; unticked in
// a pause, the space bar lets the search run on to its end.
TEST_F(WindowSlices, StepPausesShowTheExactBoardAndFollowTheBox) {
    OnStatus stepOn(form, "searching", [&] { d.click(d.CheckBox1); });
    std::vector<int> depths;
    PauseScript script(form, [&](int n, int) {
        const int tiles = form.game().board().tilesOnBoard();
        depths.push_back(tiles);
        EXPECT_EQ(shownExactly(), "") << "pause " << n;
        EXPECT_EQ(d.status(), QString("pauze zet %1 <spatie> voor volgende zet").arg(tiles)) << "pause " << n;
        if (n == 5) d.click(d.CheckBox1);
        d.pressSpace();
        return true;
    });
    ASSERT_TRUE(solveInEventLoop(form));
    ASSERT_TRUE(stepOn.done());
    EXPECT_EQ(script.pauses(), 5);
    EXPECT_FALSE(d.CheckBox1->isChecked());
    EXPECT_EQ(d.status(), "geen oplossing");
    ASSERT_EQ(depths.size(), 5u);
    for (int tiles : depths) EXPECT_GT(tiles, 0);
}

}  // namespace
}  // namespace vullo::test
