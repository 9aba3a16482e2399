// Puzzles on the real window: N and Shift+N set one out with its given
// tiles drawn darker, a given tile stays under a press, Delete, clear and
// undo, the hint leads to the congratulation, shows its tile as a tile, its
// chain and a wrong tile's reason, and solve keeps the given tiles. Inputs are sent as a user makes them; the status
// line and the surface's pixels are checked.
#include <gtest/gtest.h>

#include <QPushButton>
#include <algorithm>
#include <optional>

#include "core/board/board_text.h"
#include "core/covering/covering_count.h"
#include "core/puzzle/puzzle.h"
#include "support/hand_play_boards.h"
#include "support/qt/window_fixture.h"
#include "support/qt/window_rules.h"
#include "ui/board_picture.h"

namespace vullo::test {
namespace {

using ui::BoardPicture;

class PuzzleWindowTest : public WindowFixture {
protected:
    // Sets out a puzzle with the key; the puzzle the window shows.
    Puzzle startPuzzle(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        d.key(Qt::Key_N, modifiers);
        // A slow machine (or a sanitized build) may make it in slices.
        for (int waited = 0; waited < 30000 && form.game().searching(); waited += 10) QTest::qWait(10);
        EXPECT_TRUE(form.game().puzzle());
        if (!form.game().puzzle()) return {};
        return makePuzzle(*form.game().puzzle());
    }
    // The body of the tile on a cell, on the surface (beside its middle,
    // clear of the frame).
    QRgb bodyOn(int x, int y) const { return d.cellColour(x, y); }
    // The player lays a tile with the mouse: a press on its anchor and a
    // drag along it.
    void lay(const Tile& t) { d.dragCells(t.x, t.y, t.kind == kindH ? t.x + 1 : t.x, t.kind == kindH ? t.y : t.y + 1); }
    // The cursor keys that take the cursor from (1, 1) to (x, y).
    void cursorTo(int x, int y) {
        d.key(Qt::Key_Right);  // shows it on (1, 1)
        for (int i = 1; i < x; ++i) d.key(Qt::Key_Right);
        for (int i = 1; i < y; ++i) d.key(Qt::Key_Down);
    }
    // Every given tile is still on the board and drawn as given.
    std::string givenTilesFault(const Puzzle& p) {
        for (const Tile& t : tilesOn(p.board)) {
            if (form.game().board().tileAt(t.x, t.y) != std::optional<Tile>(t))
                return "the given tile at (" + std::to_string(t.x) + ", " + std::to_string(t.y) + ") is gone:\n" +
                       boardToText(form.game().board());
            if (bodyOn(t.x, t.y) != BoardPicture::fixedTileBody)
                return "the given tile at (" + std::to_string(t.x) + ", " + std::to_string(t.y) +
                       ") is not drawn as given";
        }
        return pictureFault();
    }
};

TEST_F(PuzzleWindowTest, NSetsOutAPuzzleOfTheSizeInPlayWithItsGivenTilesDarker) {
    d.key(Qt::Key_PageUp);  // 8 x 8
    const Puzzle p = startPuzzle();
    EXPECT_EQ(d.status(), "nieuwe puzzel");
    EXPECT_EQ(p.name.dim, 8);
    EXPECT_EQ(p.name.level, 2);
    EXPECT_EQ(boardToText(form.game().board()), boardToText(p.board));
    EXPECT_EQ(countCoverings(form.game().board()), 1u);
    EXPECT_EQ(givenTilesFault(p), "");

    // The player's tiles keep the body they always had.
    const Tile mine = p.toLay.front();
    lay(mine);
    EXPECT_EQ(bodyOn(mine.x, mine.y), BoardPicture::tileBody);
    EXPECT_NE(BoardPicture::tileBody, BoardPicture::fixedTileBody);
    EXPECT_EQ(d.status(), QString::fromStdString("zet 1 / " + std::to_string(p.toLay.size()) + " (puzzel " +
                                                 puzzleNameText(p.name) + ")"));
    EXPECT_EQ(givenTilesFault(p), "");
}

// Shift+N asks for level 3: 10 x 10 reaches it, 8 x 8 makes its highest,
// level 2, and says so.
TEST_F(PuzzleWindowTest, ShiftNSetsOutTheHighestLevelTheSizeReaches) {
    const Puzzle ten = startPuzzle(Qt::ShiftModifier);
    EXPECT_EQ(d.status(), "nieuwe puzzel");
    EXPECT_EQ(ten.name.dim, 10);
    EXPECT_EQ(ten.name.level, 3);
    EXPECT_EQ(givenTilesFault(ten), "");

    d.key(Qt::Key_PageUp);  // 8 x 8
    const Puzzle eight = startPuzzle(Qt::ShiftModifier);
    EXPECT_EQ(d.status(), QString::fromUtf8("nieuwe puzzel op niveau 2: 8 \u00d7 8 komt niet tot niveau 3"));
    EXPECT_EQ(eight.name.dim, 8);
    EXPECT_EQ(eight.name.level, 2);
    EXPECT_EQ(givenTilesFault(eight), "");
}

TEST_F(PuzzleWindowTest, AGivenTileStaysUnderAPressDeleteClearAndUndo) {
    const Puzzle p = startPuzzle();
    const Tile given = tilesOn(p.board).front();

    d.clickCell(given.x, given.y);
    d.dragCells(given.x, given.y, given.x + 1, given.y + 1);
    EXPECT_EQ(givenTilesFault(p), "") << "a press";

    cursorTo(given.x, given.y);
    d.key(Qt::Key_Delete);
    d.key(Qt::Key_Backspace);
    EXPECT_EQ(givenTilesFault(p), "") << "Delete";

    lay(p.toLay[0]);
    lay(p.toLay[1]);
    QTest::mouseClick(d.clearBtn, Qt::LeftButton);
    EXPECT_EQ(boardToText(form.game().board()), boardToText(p.board)) << "clear lifts the player's tiles";
    EXPECT_EQ(givenTilesFault(p), "") << "clear";

    lay(p.toLay[0]);
    for (int i = 0; i < 4; ++i) d.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(boardToText(form.game().board()), boardToText(p.board));
    EXPECT_EQ(givenTilesFault(p), "") << "undo";

    // A clear with none of the player's tiles ends the puzzle, as clear
    // empties any board.
    QTest::mouseClick(d.clearBtn, Qt::LeftButton);
    EXPECT_FALSE(form.game().puzzle());
    EXPECT_EQ(form.game().board().tilesOnBoard(), 0);
    EXPECT_FALSE(d.boardHasColour(BoardPicture::fixedTileBody));
    EXPECT_EQ(pictureFault(), "");
}

// Each first H marks and names, and lays nothing; the next lays.
TEST_F(PuzzleWindowTest, HintsNameThenLayToTheCongratulation) {
    const Puzzle p = startPuzzle();
    for (int i = 0; i < 300 && !d.status().startsWith("Gefeliciteerd"); ++i) {
        const int tiles = form.game().board().tilesOnBoard();
        d.key(Qt::Key_H);
        ASSERT_TRUE(d.status().startsWith("hint: ")) << d.status().toStdString();
        EXPECT_EQ(form.game().board().tilesOnBoard(), tiles);
        d.key(Qt::Key_H);
    }
    // The hint's last tile finishes the puzzle, for the record.
    EXPECT_TRUE(d.status().startsWith("Gefeliciteerd ! Opgelost in")) << d.status().toStdString();
    EXPECT_EQ(form.game().board().tilesOnBoard(), form.game().board().tilesNeeded);
    EXPECT_EQ(givenTilesFault(p), "");
}

// The tile a hint outlines, as the view shows it: its anchor and kind, the
// earlier tiles of a chain aside.
std::optional<Tile> outlinedTile(const BoardView& v) {
    for (int y = 1; y <= v.dim; ++y)
        for (int x = 1; x <= v.dim; ++x) {
            const u8 h = v.hintAt(x, y);
            if (h & hintTileEarlier) continue;
            if (hintTilePart(h) == cellHLeft) return Tile{kindH, static_cast<u8>(x), static_cast<u8>(y)};
            if (hintTilePart(h) == cellVTop) return Tile{kindV, static_cast<u8>(x), static_cast<u8>(y)};
        }
    return std::nullopt;
}

// A hint's tile is one outline round its three cells: its side runs over
// the grid lines between them and stops at the grid line past its end.
// A look-ahead's chain steps on with H, Escape leaves it, and the tile
// crossed out leaves its cells empty to the eye, a line along its middle.
TEST_F(PuzzleWindowTest, AHintsTileIsOneOutlineItsChainStepsAndItsCrossLeavesTheCellsEmpty) {
    d.selectDim(11);
    startPuzzle(Qt::ShiftModifier);
    bool outlined = false, stepped = false, crossed = false;
    for (int i = 0; i < 300 && !(outlined && stepped && crossed); ++i) {
        d.key(Qt::Key_H);
        const std::optional<Tile> t = outlinedTile(form.game().view());
        if (t) {
            outlined = true;
            const bool across = t->kind == kindH;
            const QImage img = d.board();
            // The outline's outer side, one pixel inside the cells, on the grid lines.
            const auto sidePixel = [&](int cell) {
                const QPoint tl = cellTopLeft(across ? t->x + cell : t->x, across ? t->y : t->y + cell);
                return across ? img.pixel(tl.x() - 1, tl.y() + 1) : img.pixel(tl.x() + 1, tl.y() - 1);
            };
            EXPECT_EQ(sidePixel(1), BoardPicture::hintMark) << "between its first two cells";
            EXPECT_EQ(sidePixel(2), BoardPicture::hintMark) << "between its last two cells";
            if ((across ? t->x : t->y) + 3 <= form.game().board().dim) {
                EXPECT_NE(sidePixel(3), BoardPicture::hintMark) << "past its end";
            }
        }
        if (d.status() == "hint: probeer deze tegel eens") {
            stepped = true;
            d.key(Qt::Key_H);
            EXPECT_TRUE(d.status().startsWith("hint: dan moet") || d.status().startsWith("hint: en dan"))
                << d.status().toStdString();
            EXPECT_TRUE(form.game().tutor().inChain());
            d.key(Qt::Key_Escape);
            EXPECT_FALSE(form.game().tutor().inChain());
            EXPECT_TRUE(d.status().startsWith("hint: een tegel hier loopt")) << d.status().toStdString();
            d.key(Qt::Key_H);
            ASSERT_EQ(d.status(), "hint: deze tegel valt af");
            const BoardView& v = form.game().view();
            const QImage img = d.board();
            for (int y = 1; y <= v.dim; ++y)
                for (int x = 1; x <= v.dim; ++x) {
                    if (!(v.crossedAt(x, y) & crossedPart(cellHMiddle))) continue;
                    crossed = true;
                    const QPoint tl = cellTopLeft(x, y);
                    EXPECT_EQ(img.pixel(tl.x() + 14, tl.y() + 14), BoardPicture::hintCross);
                    EXPECT_EQ(img.pixel(tl.x() + 14, tl.y() + 4), d.emptyCellColour()) << "the cell stays empty";
                    EXPECT_EQ(img.pixel(tl.x() + 4, tl.y() + 24), d.emptyCellColour()) << "the cell stays empty";
                }
        }
    }
    EXPECT_TRUE(outlined);
    EXPECT_TRUE(stepped);
    // What the hints left, repainted cell by cell, is the view drawn afresh.
    BoardPicture fresh(form.picture().scale(), QColor(d.emptyCellColour()));
    fresh.paint(form.game().view());
    EXPECT_TRUE(fresh.workImage() == form.picture().workImage());
}

// A wrong tile's hint marks the cell it leaves without a tile.
TEST_F(PuzzleWindowTest, AWrongTilesHintMarksTheCellItLeavesWithoutATile) {
    const Puzzle p = startPuzzle();
    const BoardModel& board = form.game().board();
    for (int y = 1; y <= board.dim; ++y)
        for (int x = 1; x + 2 <= board.dim; ++x) {
            const Tile t{kindH, static_cast<u8>(x), static_cast<u8>(y)};
            if (board.cell(x, y) || board.cell(x + 1, y) || board.cell(x + 2, y)) continue;
            if (std::find(p.toLay.begin(), p.toLay.end(), t) != p.toLay.end()) continue;
            lay(t);
            d.key(Qt::Key_H);
            if (d.status() != "deze tegel hoort er niet bij: de blauwe stip krijgt dan geen tegel meer") {
                d.key(Qt::Key_Z, Qt::ControlModifier);
                continue;
            }
            int marks = 0;
            const BoardView& v = form.game().view();
            for (int cy = 1; cy <= v.dim; ++cy)
                for (int cx = 1; cx <= v.dim; ++cx)
                    if (v.hintAt(cx, cy) & hintMarked) {
                        ++marks;
                        EXPECT_EQ(d.cellColour(cx, cy), BoardPicture::hintMark);
                    }
            EXPECT_EQ(marks, 1);
            EXPECT_EQ(outlinedTile(v), std::optional<Tile>(t));
            return;
        }
    FAIL() << "no wrong tile leaves a cell without a tile";
}

TEST_F(PuzzleWindowTest, SolveKeepsTheGivenTiles) {
    const Puzzle p = startPuzzle(Qt::ShiftModifier);
    lay(p.toLay.back());
    // The first press asks; the second shows the solution.
    QTest::mouseClick(control<QPushButton>(form, "solveBtn"), Qt::LeftButton);
    EXPECT_EQ(d.status(), "nog eens oplossen toont de oplossing (de puzzel telt dan niet mee)");
    EXPECT_FALSE(form.game().searching());
    ASSERT_TRUE(solveInEventLoop(form));
    EXPECT_TRUE(d.status().startsWith("oplossing gevonden")) << d.status().toStdString();
    BoardModel solved = p.board;
    for (const Tile& t : p.toLay) solved.layTile(t.kind, t.x, t.y);
    EXPECT_EQ(boardToText(form.game().board()), boardToText(solved));
    EXPECT_EQ(givenTilesFault(p), "");
}

// 13 x 13 at level 3 takes longer than the first slice for most seeds: the
// window says it is making one, takes no other key meanwhile, and makes it
// in slices from its event loop; Escape gives one up.
class SlowPuzzleWindowTest : public PuzzleWindowTest {
protected:
    // Shift+N until a puzzle is not made at once; whether one was not.
    bool askSlowPuzzle() {
        d.selectDim(13);
        for (int i = 0; i < 20; ++i) {
            d.key(Qt::Key_N, Qt::ShiftModifier);
            if (form.game().searching()) return true;
        }
        return false;
    }
};

TEST_F(SlowPuzzleWindowTest, APuzzleSlowToMakeIsMadeInSlicesFromTheEventLoop) {
    ASSERT_TRUE(askSlowPuzzle()) << "every puzzle was made within its first slice";
    EXPECT_EQ(d.status(), "puzzel maken...");
    const std::string before = boardToText(form.game().board());
    const std::optional<PuzzleName> puzzleBefore = form.game().puzzle();
    d.key(Qt::Key_H);
    d.key(Qt::Key_N);
    EXPECT_EQ(boardToText(form.game().board()), before) << "no key acts while it is being made";
    EXPECT_EQ(d.status(), "puzzel maken...");
    QTRY_VERIFY_WITH_TIMEOUT(!form.game().searching(), 30000);
    ASSERT_TRUE(form.game().puzzle());
    EXPECT_NE(form.game().puzzle(), puzzleBefore);
    EXPECT_EQ(form.game().puzzle()->level, 3);
    EXPECT_EQ(d.status(), "nieuwe puzzel");
    const Puzzle p = makePuzzle(*form.game().puzzle());
    EXPECT_EQ(boardToText(form.game().board()), boardToText(p.board));
    EXPECT_EQ(givenTilesFault(p), "");
    // Keys act again.
    d.key(Qt::Key_H);
    EXPECT_TRUE(d.status().startsWith("hint: ")) << d.status().toStdString();
}

TEST_F(SlowPuzzleWindowTest, EscapeGivesUpAPuzzleBeingMade) {
    ASSERT_TRUE(askSlowPuzzle()) << "every puzzle was made within its first slice";
    const std::string before = boardToText(form.game().board());
    const std::optional<PuzzleName> puzzleBefore = form.game().puzzle();
    d.key(Qt::Key_Escape);
    EXPECT_FALSE(form.game().searching());
    EXPECT_NE(d.status(), "puzzel maken...");
    QTest::qWait(50);
    EXPECT_EQ(boardToText(form.game().board()), before);
    EXPECT_EQ(form.game().puzzle(), puzzleBefore);
    EXPECT_EQ(pictureFault(), "");
}

}  // namespace
}  // namespace vullo::test
