// The rules a window must keep whatever the user does, as checks that name
// the first thing found wrong (an empty text: all is well): the board and
// counter rules of board_rules.h, and
//   picture: with no marks drawn, the working image is what a fresh
//            picture painted from the model looks like, with the green-cell
//            discs due on the board (disc_rules.h) on it, and a puzzle's
//            given tiles with their own body. The keyboard cursor is
//            painted over the surface, never into the image, so it does
//            not count.
#pragma once

#include <QApplication>
#include <QPalette>
#include <optional>
#include <sstream>
#include <string>

#include "core/board/board.h"
#include "core/game/board_view.h"
#include "support/board_rules.h"
#include "support/disc_rules.h"
#include "ui/Unit1.h"
#include "frontend/board_geometry.h"
#include "ui/board_picture.h"

namespace vullo::test {

// Paints a board from scratch, the way a window just created would: the
// model's cells, the discs and the given tiles ([x - 1][y - 1]) as a view.
class FreshPicture {
public:
    explicit FreshPicture(int scale) : scale_(scale) {}
    const QImage& of(const BoardModel& b, const CellFlags& discs = {}, const CellFlags& fixed = {}) {
        BoardView view;
        view.dim = b.dim;
        for (int x = 1; x <= b.dim; ++x)
            for (int y = 1; y <= b.dim; ++y)
                view.at(x, y) = static_cast<u8>((b.cell(x, y) & lookContent) | (discs[x - 1][y - 1] ? lookDisc : 0) |
                                                (fixed[x - 1][y - 1] ? lookFixed : 0));
        picture_.emplace(scale_, QApplication::palette().color(QPalette::Button));
        picture_->paint(view);
        return picture_->workImage();
    }

private:
    int scale_;
    std::optional<ui::BoardPicture> picture_;
};

// A fresh picture of the window's board with the discs due on it.
inline QImage freshPictureOf(const TForm1& f) {
    FreshPicture fresh(f.picture().scale());
    return fresh.of(f.game().board(), discsDue(f.game()), f.game().fixedCells());
}

inline std::string pictureFault(const TForm1& f, FreshPicture& fresh) {
    if (f.game().press().marks.set != 0) return {};
    const BoardModel& board = f.game().board();
    const QImage& want = fresh.of(board, discsDue(f.game()), f.game().fixedCells());
    const QImage& got = f.picture().workImage();
    if (got.size() != want.size()) {
        std::ostringstream out;
        out << "the picture is " << got.width() << " x " << got.height() << ", a " << int{board.dim} << " board needs "
            << want.width() << " x " << want.height();
        return out.str();
    }
    if (got == want) return {};
    for (int y = 0; y < got.height(); ++y) {
        for (int x = 0; x < got.width(); ++x) {
            if (got.pixel(x, y) != want.pixel(x, y)) {
                std::ostringstream out;
                const int scale = f.picture().scale();
                out << "the picture differs from a fresh one of the board at pixel (" << x << ", " << y << ") in cell ("
                    << frontend::pixelToCell(x / scale) << ", " << frontend::pixelToCell(y / scale) << "): " << std::hex
                    << got.pixel(x, y) << " instead of " << want.pixel(x, y);
                return out.str();
            }
        }
    }
    return {};
}

}  // namespace vullo::test
