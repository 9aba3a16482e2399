// Play by hand on the real window: press, move and release events on the
// board surface, in pixels, and the pointer leaving it, as the commands
// they give the game (what a command does to the board is the game's, in
// game_test.cpp); the status line as the game's answer; and the marks and
// tiles as the surface shows them, to the pixel.
#include <gtest/gtest.h>

#include <vector>

#include "support/param_names.h"
#include "support/qt/command_log.h"
#include "support/qt/window_fixture.h"
#include "ui/board_picture.h"

namespace vullo::test {
namespace {

using ui::BoardPicture;

// One thing the pointer does, in the board surface's pixels.
struct Pointer {
    enum Kind { move, press, release, leave, overWindow };
    Kind kind;
    QPoint at;  // over the window for overWindow
    Qt::MouseButtons held = Qt::NoButton;
};

Pointer MoveTo(QPoint p, Qt::MouseButtons held = Qt::NoButton) { return {Pointer::move, p, held}; }
Pointer PressAt(QPoint p) { return {Pointer::press, p}; }
Pointer ReleaseAt(QPoint p) { return {Pointer::release, p}; }
Pointer Leave() { return {Pointer::leave, {}}; }
Pointer OverWindow(QPoint p) { return {Pointer::overWindow, p}; }
// Points at a cell, presses, drags to another position and lets go.
std::vector<Pointer> Drag(QPoint from, QPoint to) {
    return {MoveTo(from), PressAt(from), MoveTo(to, Qt::LeftButton), ReleaseAt(to)};
}

constexpr Command move(int x, int y) { return Command::at(Action::move, x, y); }
constexpr Command press(int x, int y) { return Command::at(Action::press, x, y); }
constexpr Command release = Command::of(Action::release);

class MousePlayTest : public WindowFixture {
protected:
    QRgb background() const { return d.emptyCellColour(); }
    // The board image has no pixel of the colour.
    bool noPixel(QRgb colour) const { return !d.boardHasColour(colour); }
    void send(const Pointer& p) {
        switch (p.kind) {
            case Pointer::move: d.move(p.at, p.held); break;
            case Pointer::press: d.press(p.at); break;
            case Pointer::release: d.release(p.at); break;
            case Pointer::leave: {
                QEvent leave(QEvent::Leave);
                QApplication::sendEvent(d.PaintBox1, &leave);
                break;
            }
            case Pointer::overWindow: d.sendMouse(&form, QEvent::MouseMove, p.at, Qt::NoButton, Qt::NoButton); break;
        }
    }
    // Every cell outside the square in play is still empty.
    bool outsideUntouched() const {
        for (int x = 1; x <= maxDim; ++x)
            for (int y = 1; y <= maxDim; ++y)
                if (!form.game().board().inBoard(x, y) && form.game().board().cell(x, y) != cellEmpty) return false;
        return true;
    }
};

struct PointerRow {
    const char* name;
    std::vector<Pointer> events;  // on the start-up board, 10 x 10
    std::vector<Command> commands;
};

void PrintTo(const PointerRow& r, std::ostream* os) { *os << r.name; }

// Pixel 29 is in cell 1, pixel 30 (a grid line) in cell 2, pixel 0 in cell 1.
const PointerRow pointerRows[] = {
    {"aMoveNamesTheCellUnderThePointer", {MoveTo(cellCentre(8, 8))}, {move(8, 8)}},
    {"aGridLineBelongsToTheCellRightOfIt", {PressAt({30, 29})}, {press(2, 1)}},
    {"aGridLineBelongsToTheCellBelowIt", {PressAt({29, 30})}, {press(1, 2)}},
    {"theTopLeftPixelIsInTheFirstCell", {PressAt({0, 0})}, {press(1, 1)}},
    {"theLastPixelRowIsInTheLastRow", {PressAt({60, 299})}, {press(3, 10)}},
    {"theOuterLineIsPastTheLastCell",
     {PressAt({300, 15}), ReleaseAt({300, 15}), PressAt({15, 300})},
     {press(11, 1), release, press(1, 11)}},
    {"aPressLeftOfOrAboveTheBoardIsOffIt",
     {PressAt({-40, 15}), ReleaseAt({-40, 15}), PressAt({15, -40})},
     {press(0, 1), release, press(1, 0)}},
    {"aMoveLeftOfOrAboveTheBoardCountsAsTheFirstColumnOrRow",
     {MoveTo({-40, 45}), MoveTo({45, -40})},
     {move(1, 2), move(2, 1)}},
    {"aMoveFarOffStaysInTheSixteenBitRange", {MoveTo({40000, 100000})}, {move(1093, 1093)}},
    {"aDragIsAMoveAPressAMoveAndARelease",
     Drag(cellCentre(1, 1), cellCentre(5, 1)),
     {move(1, 1), press(1, 1), move(5, 1), release}},
    {"everyMoveWithTheButtonDownIsGiven",
     {PressAt(cellCentre(7, 7)), MoveTo(cellCentre(10, 7), Qt::LeftButton), MoveTo(cellCentre(7, 10), Qt::LeftButton),
      ReleaseAt(cellCentre(7, 10))},
     {press(7, 7), move(10, 7), move(7, 10), release}},
    {"aPressNeedsNoMoveBeforeIt", {PressAt(cellCentre(4, 1))}, {press(4, 1)}},
    {"aReleaseOffTheBoardIsARelease", {PressAt(cellCentre(1, 1)), ReleaseAt({-500, 900})}, {press(1, 1), release}},
    {"leavingTheSurfaceIsLeavingTheBoard",
     {MoveTo(cellCentre(1, 1)), Leave()},
     {move(1, 1), Command::of(Action::leaveBoard)}},
    {"thePointerOverTheWindowBesideTheBoard",
     {MoveTo(cellCentre(1, 1)), OverWindow({120, 300})},
     {move(1, 1), Command::of(Action::overWindow)}},
};

class PointerTable : public MousePlayTest, public ::testing::WithParamInterface<PointerRow> {};

// And the surface shows the board the game has then, tiles and green
// tile redrawn as a fresh picture would draw them.
TEST_P(PointerTable, GivesItsCommandsAndTheSurfaceShowsTheBoard) {
    CommandLog log(form);
    for (const Pointer& p : GetParam().events) send(p);
    EXPECT_EQ(log.take(), GetParam().commands);
    EXPECT_EQ(pictureFault(), "");
    if (form.game().press().marks.set == 0) {
        EXPECT_EQ(d.board(), form.picture().workImage());
    }
}

INSTANTIATE_TEST_SUITE_P(Pixels, PointerTable, ::testing::ValuesIn(pointerRows), NamedParam());

// The status line shows what the game answers, and keeps its text when
// the game says nothing.
TEST_F(MousePlayTest, TheStatusLineShowsTheGamesAnswer) {
    struct Step {
        std::vector<Pointer> events;
        const char* status;
    };
    const Step steps[] = {
        {{MoveTo(cellCentre(1, 1)), Leave()}, "welkom bij de Vullo"},
        {Drag(cellCentre(1, 1), cellCentre(3, 1)), "zet 1 / 33"},
        {Drag(cellCentre(4, 6), cellCentre(4, 1)), "zet 2 / 33"},
        {Drag(cellCentre(9, 9), cellCentre(8, 8)), "zet 2 / 33"},  // a diagonal lays nothing
        {{MoveTo(cellCentre(2, 1)), PressAt(cellCentre(2, 1)), ReleaseAt(cellCentre(2, 1))}, "zet 1 / 33"},
        {{MoveTo(cellCentre(4, 4)), PressAt(cellCentre(4, 4)), ReleaseAt(cellCentre(4, 4))}, ""},
        {Drag(cellCentre(5, 5), cellCentre(6, 5)), "OK"},
    };
    for (const Step& s : steps) {
        for (const Pointer& p : s.events) send(p);
        EXPECT_EQ(d.status(), s.status);
    }
}

TEST_F(MousePlayTest, HoverMarksTheCellAndWhereATileCouldGo) {
    d.move(cellCentre(1, 1));
    EXPECT_EQ(d.cellColour(1, 1), BoardPicture::markOwnCell);
    for (auto [x, y] : {std::pair{2, 1}, {3, 1}, {1, 2}, {1, 3}})
        EXPECT_EQ(d.cellColour(x, y), BoardPicture::markCovered) << x << "," << y;
    EXPECT_EQ(d.cellColour(4, 1), background());
    EXPECT_EQ(d.cellColour(2, 2), background());
    // Moving on to another cell takes the old marks away.
    d.move(cellCentre(8, 8));
    EXPECT_EQ(d.cellColour(1, 1), background());
    EXPECT_EQ(d.cellColour(8, 8), BoardPicture::markOwnCell);
    EXPECT_EQ(d.cellColour(6, 8), BoardPicture::markCovered);
    EXPECT_EQ(d.cellColour(8, 6), BoardPicture::markCovered);
    // A drag lays its tile in the place of the marks.
    d.dragCells(1, 1, 5, 1);
    EXPECT_EQ(d.cellColour(2, 1), BoardPicture::tileBody);
    EXPECT_EQ(d.cellColour(1, 2), background());
    EXPECT_TRUE(noPixel(BoardPicture::markOwnCell));
}

// Exact pixels of what the surface shows, at one device pixel per pixel.
TEST_F(MousePlayTest, GrabbedFourByFourBoardHasExactPixels) {
    d.setUpBoard(4, 4, 4);
    QImage img = d.board();
    ASSERT_EQ(img.size(), QSize(121, 121));
    const QRgb black = qRgb(0, 0, 0);
    for (int off = 0; off <= 120; off += 30) {
        for (int i = 0; i <= 120; ++i) {
            ASSERT_EQ(img.pixel(off, i), black) << off << "," << i;
            ASSERT_EQ(img.pixel(i, off), black) << i << "," << off;
        }
    }
    EXPECT_EQ(img.pixel(1, 1), background());
    EXPECT_EQ(img.pixel(29, 29), background());

    d.move(cellCentre(1, 1));
    img = d.board();
    EXPECT_EQ(img.pixel(15, 15), BoardPicture::markOwnCell);
    EXPECT_EQ(img.pixel(75, 15), BoardPicture::markCovered);
    EXPECT_EQ(img.pixel(15, 75), BoardPicture::markCovered);

    d.dragCells(1, 1, 3, 1);
    img = d.board();
    for (int x = 2; x <= 88; ++x) EXPECT_NE(img.pixel(x, 15), background()) << x;
    EXPECT_EQ(img.pixel(1, 15), background());
    EXPECT_EQ(img.pixel(89, 15), background());
    EXPECT_EQ(img.pixel(0, 15), black);
    EXPECT_EQ(img.pixel(90, 15), black);
    EXPECT_EQ(img.pixel(2, 15), black);
    EXPECT_EQ(img.pixel(45, 15), BoardPicture::tileBody);
    // The down marks were erased with the grid lines between their cells.
    EXPECT_EQ(img.pixel(15, 45), background());
    EXPECT_EQ(img.pixel(15, 60), black);
    EXPECT_EQ(img.pixel(15, 75), background());
}

TEST_F(MousePlayTest, APressThatLaysNothingLeavesNoMarksAfterRelease) {
    const QPoint p = cellCentre(1, 1);
    d.move(p);
    d.press(p);
    d.release(p);
    EXPECT_TRUE(noPixel(BoardPicture::markOwnCell));
    EXPECT_TRUE(noPixel(BoardPicture::markCovered));
    // Moving within the same cell shows them again.
    d.move(p + QPoint(3, 3));
    EXPECT_EQ(d.cellColour(1, 1), BoardPicture::markOwnCell);
}

// A press with no move since the last release shows its cell's marks.
TEST_F(MousePlayTest, APressRightAfterAReleaseShowsTheMarksOfItsCell) {
    d.dragCells(1, 1, 4, 1);
    d.press(cellCentre(4, 1));
    EXPECT_EQ(d.cellColour(4, 1), BoardPicture::markOwnCell);
    d.move(cellCentre(4, 3), Qt::LeftButton);
    d.release(cellCentre(4, 3));
    EXPECT_EQ(d.cellColour(4, 2), BoardPicture::tileBody);
    EXPECT_TRUE(noPixel(BoardPicture::markOwnCell));
}

// The pointer may leave the board in one step, for far outside the window
// or straight onto a control: the board surface then only gets a leave.
// Or it moves on over the window.
TEST_F(MousePlayTest, LeavingTheBoardErasesTheMarksFromTheSurface) {
    for (const Pointer away : {Leave(), OverWindow({120, 300})}) {
        d.move(cellCentre(1, 1));
        ASSERT_EQ(d.cellColour(1, 1), BoardPicture::markOwnCell);
        send(away);
        EXPECT_TRUE(noPixel(BoardPicture::markOwnCell)) << away.kind;
        EXPECT_TRUE(noPixel(BoardPicture::markCovered)) << away.kind;
        EXPECT_EQ(pictureFault(), "") << away.kind;
        // Coming back shows them again.
        d.move(cellCentre(1, 1));
        EXPECT_EQ(d.cellColour(1, 1), BoardPicture::markOwnCell) << away.kind;
    }
}

class OuterEdgeTest : public MousePlayTest, public ::testing::WithParamInterface<int> {};

// The outer grid line (dim * 30) and positions left of / above the board,
// on every size: the cells they name, and that the window never reaches a
// cell off the board through them.
TEST_P(OuterEdgeTest, NeverReachesACellOffTheBoard) {
    const int dim = GetParam();
    const int edge = dim * 30;
    d.selectDim(dim);
    ASSERT_EQ(form.game().board().dim, dim);
    ASSERT_EQ(d.PaintBox1->width(), edge + 1);
    CommandLog log(form);

    // Without the green tile, a press on the outer line or far left lies
    // off the board.
    struct Case {
        QPoint pixel;
        Command press;
    };
    for (const Case c :
         {Case{{edge, 15}, press(dim + 1, 1)}, Case{{15, edge}, press(1, dim + 1)},
          Case{{edge, edge}, press(dim + 1, dim + 1)}, Case{{-40, 15}, press(0, 1)}, Case{{15, -40}, press(1, 0)}}) {
        d.move(c.pixel);
        d.press(c.pixel);
        d.release(c.pixel);
        EXPECT_EQ(log.take().at(1), c.press) << c.pixel.x() << "," << c.pixel.y();
        EXPECT_FALSE(form.game().board().greenPlaced) << c.pixel.x() << "," << c.pixel.y();
    }
    d.clickCell(1, 1);
    ASSERT_TRUE(form.game().board().greenPlaced);

    // Hovering on the outer line shows no marks.
    for (int i = 1; i <= dim; ++i) {
        d.move(QPoint(edge, cellCentre(1, i).y()));
        d.move(QPoint(cellCentre(i, 1).x(), edge));
    }
    EXPECT_TRUE(noPixel(BoardPicture::markOwnCell));

    // Drags that end beyond the board, and the green tile dragged past
    // either edge: the cells given are past the edge, the board keeps to
    // its square.
    log.take();
    d.drag(cellCentre(dim - 2, dim), QPoint(edge + 50, cellCentre(1, dim).y()));
    d.drag(cellCentre(1, 4), QPoint(15, -500));
    d.drag(cellCentre(1, 1), QPoint(edge, edge));
    d.drag(cellCentre(dim, dim), QPoint(edge + 1000, -1000));
    d.drag(cellCentre(dim, 1), QPoint(-1000, 40000));
    EXPECT_EQ(log.take(), (std::vector{move(dim - 2, dim),
                                       press(dim - 2, dim),
                                       move(dim + 2, dim),
                                       release,
                                       move(1, 4),
                                       press(1, 4),
                                       move(1, 1),
                                       release,
                                       move(1, 1),
                                       press(1, 1),
                                       move(dim + 1, dim + 1),
                                       release,
                                       move(dim, dim),
                                       press(dim, dim),
                                       move(dim + 34, 1),
                                       release,
                                       move(dim, 1),
                                       press(dim, 1),
                                       move(1, 1093),
                                       release}));
    EXPECT_EQ(form.game().board().greenX, 1);
    EXPECT_EQ(form.game().board().greenY, dim);
    EXPECT_TRUE(outsideUntouched());
    EXPECT_EQ(pictureFault(), "");
}

INSTANTIATE_TEST_SUITE_P(EverySize, OuterEdgeTest, ::testing::Values(4, 5, 7, 8, 10, 11, 13), NumberedParam{"dim"});

}  // namespace
}  // namespace vullo::test
