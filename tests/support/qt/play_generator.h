// Makes up what a restless user does to the window, from a seed: the mouse,
// the keys (undo and redo, hints and the discs' switch among them) and the
// commands. It looks at the
// live window only to aim (at the green tile, at tiles, along the
// directions a tile fits in, with the cursor's keys to a cell); the events
// themselves are plain data, so a replay on a fresh window does exactly the
// same.
#pragma once

#include <climits>
#include <cstdint>
#include <vector>

#include "cell_pixels.h"
#include "core/search/coverable_cells.h"
#include "play_events.h"
#include "support/random_picks.h"
#include "ui/Unit1.h"
#include "frontend/board_geometry.h"

namespace vullo::test {

class PlayGenerator {
public:
    explicit PlayGenerator(std::uint64_t seed) : picks_(seed) {}

    // Brings the window to a dim x dim board, with the green tile on a
    // random cell or, now and then, without it. `f` shows the window as it
    // is before these events.
    std::vector<PlayEvent> boardOfSize(const TForm1& f, int dim) {
        std::vector<PlayEvent> out;
        held_ = Qt::NoButton;
        out.push_back(dimClick(Qt::MiddleButton));
        int index = f.game().board().dimIndex;
        while (dimTable[index] > dim) {
            out.push_back(dimClick(Qt::LeftButton));
            --index;
        }
        while (dimTable[index] < dim) {
            out.push_back(dimClick(Qt::RightButton));
            ++index;
        }
        dim_ = dim;
        if (below(8) != 0) {
            // Often where the discs say a covering exists, as a player
            // who follows them would.
            const QPoint c = chance(50) ? discCell() : cellPoint(1 + below(dim), 1 + below(dim));
            out.push_back(mouse(PlayEvent::press, c, Qt::LeftButton));
            out.push_back(mouse(PlayEvent::release, c, Qt::LeftButton));
        }
        return out;
    }

    // The next event, aimed with the window's current state.
    PlayEvent next(const TForm1& f) {
        dim_ = f.game().board().dim;
        if (!planned_.empty()) {
            PlayEvent e = planned_.front();
            planned_.erase(planned_.begin());
            return e;
        }
        if (below(3000) == 0) return PlayEvent{PlayEvent::undoRedoAll};
        if (chance(8)) {
            if (held_ == Qt::NoButton && chance(15) && planKeyLay(f)) return next(f);
            if (chance(10)) {
                planHistoryWalk();
                return next(f);
            }
            if (chance(5)) {
                planHints();
                return next(f);
            }
            return keys(f);
        }
        const int roll = below(1000);
        // After a tile is laid the hand mostly lets go; the green tile it
        // drags for a while.
        if (held_ != Qt::NoButton &&
            ((f.game().press().laidThisPress && roll < 500) || (f.game().press().draggingGreen && roll < 150)))
            return release();
        if (held_ == Qt::NoButton && roll >= 900 && roll < 915) {
            planDoubleClick(f);
            return next(f);
        }
        if (held_ == Qt::NoButton && roll >= 915 && planLay(f)) return next(f);
        if (roll < 450) return move(f);
        if (roll < 580) return press(f);
        if (roll < (held_ != Qt::NoButton ? 740 : 620)) return release();
        if (roll < 760) return formMove();
        if (roll < 785) return dimClickAt(f);
        if (roll < 800) return PlayEvent{PlayEvent::clear};
        if (roll < 820) return solve(f);
        if (roll < 835) return PlayEvent{PlayEvent::stop};
        if (roll < 855) return PlayEvent{PlayEvent::stepBox};
        if (roll < 885) return PlayEvent{PlayEvent::space};
        if (roll < 900) return move(f);
        return move(f);
    }

private:
    int below(int n) { return picks_.below(n); }
    bool chance(int percent) { return picks_.chance(percent); }

    static QPoint cellPoint(int x, int y) { return cellCentre(x, y); }

    Qt::MouseButton anyButton() {
        const int r = below(20);
        return r < 13 ? Qt::LeftButton : r < 16 ? Qt::RightButton : r < 19 ? Qt::MiddleButton : Qt::BackButton;
    }

    // A pixel position along one axis: mostly on the board, often on its
    // edges and grid lines, sometimes far off in either direction.
    int coordinate() {
        constexpr int pitch = frontend::cellPitch;
        const int side = frontend::boardSide(dim_);
        switch (below(10)) {
            case 0:
            case 1:
            case 2:
            case 3: {
                const int cell = 1 + below(dim_);
                return frontend::cellToPixel(cell) + below(pitch - 1);
            }
            case 4: return below(side);
            case 5: {
                const int edges[] = {
                    0, 1, pitch - 1, pitch, dim_ * pitch - 1, dim_ * pitch, side, below(dim_ + 1) * pitch};
                return edges[below(8)];
            }
            case 6: {
                const int negative[] = {-1,           -2,         -pitch / 2,   -(pitch - 1), -pitch,
                                        -(pitch + 1), -2 * pitch, -below(2000), -40000,       INT_MIN / 2};
                return negative[below(10)];
            }
            case 7: return side + below(3 * pitch);
            case 8: {
                const int far[] = {1000, 32767, 32768, 40000, 65536 + 15, 1000000, INT_MAX / 2};
                return far[below(7)];
            }
            default: return dim_ * pitch - 2 + below(5);
        }
    }
    QPoint anywhere() { return {coordinate(), coordinate()}; }

    PlayEvent mouse(PlayEvent::Kind kind, QPoint p, Qt::MouseButton b = Qt::NoButton) {
        if (kind == PlayEvent::press || kind == PlayEvent::doubleClick) held_ |= b;
        if (kind == PlayEvent::release) held_ &= ~Qt::MouseButtons(b);
        PlayEvent e{kind, p.x(), p.y(), b, held_};
        return e;
    }

    PlayEvent move(const TForm1& f) {
        // While a press waits for a drag, often go along one of its directions.
        if (f.game().press().pressMode == pressOnEmptyCell && f.game().press().marks.set != 0 && chance(70)) {
            const int dist = chance(85) ? 1 + below(3) : 1 + below(3 * dim_);
            // Mostly a direction the marks show, now and then any other.
            const Direction* d = anyDirection();
            while (chance(85) && !(f.game().press().marks.set & d->bit)) d = anyDirection();
            return mouse(PlayEvent::move,
                         cellPoint(f.game().press().marks.x + dist * d->dx, f.game().press().marks.y + dist * d->dy));
        }
        if (f.game().press().draggingGreen && chance(50))
            return mouse(PlayEvent::move, cellPoint(1 + below(dim_), 1 + below(dim_)));
        return mouse(PlayEvent::move, chance(60) ? cellPoint(1 + below(dim_), 1 + below(dim_)) : anywhere());
    }

    const Direction* anyDirection() { return &directions[static_cast<std::size_t>(below(4))]; }

    // A random cell where a tile fits, and a random direction it fits in
    // from there; false when none fits anywhere.
    bool pickFit(const TForm1& f, Candidate& fit, const Direction*& d) {
        std::vector<Candidate> fits;
        for (int x = 1; x <= f.game().board().dim; ++x)
            for (int y = 1; y <= f.game().board().dim; ++y)
                if (const Candidate c = f.game().board().candidateSet(x, y); c.set != 0) fits.push_back(c);
        if (fits.empty()) return false;
        fit = picks_.oneOf(fits);
        do d = anyDirection();
        while (!(fit.set & d->bit));
        return true;
    }

    // Plans the gesture that lays a tile where one fits: point at the cell,
    // press, drag along the row or column, let go. False if none fits.
    bool planLay(const TForm1& f) {
        Candidate c;
        const Direction* d = nullptr;
        if (!pickFit(f, c, d)) return false;
        const int dist = 1 + below(4);
        const QPoint to = cellPoint(c.x + dist * d->dx, c.y + dist * d->dy);
        planned_.push_back(mouse(PlayEvent::move, cellPoint(c.x, c.y)));
        planned_.push_back(mouse(PlayEvent::press, cellPoint(c.x, c.y), Qt::LeftButton));
        planned_.push_back(mouse(PlayEvent::move, to));
        planned_.push_back(mouse(PlayEvent::release, to, Qt::LeftButton));
        return true;
    }

    static Qt::Key arrowKey(int bit) {
        return bit == dirRight  ? Qt::Key_Right
               : bit == dirUp   ? Qt::Key_Up
               : bit == dirLeft ? Qt::Key_Left
                                : Qt::Key_Down;
    }

    // Plans the keys that lay a tile where one fits: the arrows that bring
    // the cursor there, then Shift and the arrow. False if none fits.
    bool planKeyLay(const TForm1& f) {
        Candidate c;
        const Direction* d = nullptr;
        if (!pickFit(f, c, d)) return false;
        const KeyCursor& k = f.game().cursor();
        // The first arrow only shows the cursor.
        if (!k.visible) planned_.push_back(keyEvent(Qt::Key_Up));
        for (int x = k.x; x != c.x; x += x < c.x ? 1 : -1)
            planned_.push_back(keyEvent(x < c.x ? Qt::Key_Right : Qt::Key_Left));
        for (int y = k.y; y != c.y; y += y < c.y ? 1 : -1)
            planned_.push_back(keyEvent(y < c.y ? Qt::Key_Down : Qt::Key_Up));
        planned_.push_back(keyEvent(arrowKey(d->bit), Qt::ShiftModifier));
        return true;
    }

    // The middle of a random cell where a lone green tile can be covered.
    QPoint discCell() {
        const CellFlags coverable = coverableGreenCells(dim_);
        std::vector<QPoint> cells;
        for (int x = 1; x <= dim_; ++x)
            for (int y = 1; y <= dim_; ++y)
                if (coverable[x - 1][y - 1]) cells.push_back(cellPoint(x, y));
        return picks_.oneOf(cells);
    }

    // Plans a few hints in a row; half the time on a fresh start: clear
    // twice, then the green tile on a cell the discs mark.
    void planHints() {
        if (held_ == Qt::NoButton && chance(50)) {
            planned_.push_back(PlayEvent{PlayEvent::clear});
            planned_.push_back(PlayEvent{PlayEvent::clear});
            const QPoint c = discCell();
            planned_.push_back(mouse(PlayEvent::press, c, Qt::LeftButton));
            planned_.push_back(mouse(PlayEvent::release, c, Qt::LeftButton));
        }
        for (int n = 1 + below(8); n > 0; --n) planned_.push_back(keyEvent(Qt::Key_H));
    }

    // Plans a walk back and forth through the history: a few undos, then
    // a few redos.
    void planHistoryWalk() {
        for (int n = 1 + below(5); n > 0; --n) planned_.push_back(keyEvent(Qt::Key_Z, Qt::ControlModifier));
        for (int n = below(6); n > 0; --n)
            planned_.push_back(chance(50) ? keyEvent(Qt::Key_Y, Qt::ControlModifier)
                                          : keyEvent(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier));
    }

    // A key: mostly the game's own, now and then one it has no use for.
    PlayEvent keys(const TForm1&) {
        const Qt::Key arrow = arrowKey(anyDirection()->bit);
        const int r = below(108);
        if (r < 25) return keyEvent(arrow);
        if (r < 40) return keyEvent(arrow, Qt::ShiftModifier);
        if (r < 48) return keyEvent(chance(50) ? Qt::Key_Delete : Qt::Key_Backspace);
        if (r < 53) return keyEvent(Qt::Key_G, chance(80) ? Qt::NoModifier : Qt::ShiftModifier);
        if (r < 56) {
            const Qt::Key sizes[] = {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Minus, Qt::Key_Plus};
            return keyEvent(sizes[below(4)], chance(70) ? Qt::NoModifier : Qt::KeypadModifier);
        }
        if (r < 72) return keyEvent(Qt::Key_Z, Qt::ControlModifier);
        if (r < 78) return keyEvent(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        if (r < 84) return keyEvent(Qt::Key_Y, Qt::ControlModifier);
        if (r < 86) return keyEvent(Qt::Key_Escape);
        if (r < 88) return keyEvent(Qt::Key_F1);
        if (r < 90) return keyEvent(Qt::Key_Tab);
        if (r >= 100) {
            const Qt::KeyboardModifiers mods = chance(80) ? Qt::NoModifier : Qt::ShiftModifier;
            return keyEvent(r < 105 ? Qt::Key_H : Qt::Key_M, mods);
        }
        const Qt::Key others[] = {Qt::Key_A, Qt::Key_Insert, Qt::Key_Home, Qt::Key_Z, Qt::Key_Right,
                                  Qt::Key_G, Qt::Key_Y,      Qt::Key_H,    Qt::Key_M};
        const Qt::KeyboardModifiers mods[] = {Qt::NoModifier, Qt::AltModifier, Qt::ControlModifier, Qt::MetaModifier,
                                              Qt::ControlModifier | Qt::AltModifier};
        return keyEvent(others[below(9)], mods[below(5)]);
    }

    // A double click where the pointer is aimed: press, release, the
    // double-click press, release.
    void planDoubleClick(const TForm1& f) {
        const PlayEvent aim = press(f);
        held_ = Qt::NoButton;
        const QPoint p(aim.x, aim.y);
        planned_.push_back(mouse(PlayEvent::press, p, aim.button));
        planned_.push_back(mouse(PlayEvent::release, p, aim.button));
        planned_.push_back(mouse(PlayEvent::doubleClick, p, aim.button));
        planned_.push_back(mouse(PlayEvent::release, p, aim.button));
    }

    // A random cell whose code lies in lo..hi; false when there is none.
    bool findCell(const TForm1& f, int lo, int hi, int& x, int& y) {
        std::vector<QPoint> cells;
        for (int cx = 1; cx <= f.game().board().dim; ++cx)
            for (int cy = 1; cy <= f.game().board().dim; ++cy)
                if (f.game().board().cell(cx, cy) >= lo && f.game().board().cell(cx, cy) <= hi)
                    cells.emplace_back(cx, cy);
        if (cells.empty()) return false;
        const QPoint c = picks_.oneOf(cells);
        x = c.x();
        y = c.y();
        return true;
    }

    PlayEvent press(const TForm1& f) {
        const Qt::MouseButton b = anyButton();
        int x = 0, y = 0;
        const int r = below(100);
        // Mostly where the pointer rests, its marks drawn: a drag may follow.
        if (r < 35 && f.game().press().marks.set != 0)
            return mouse(PlayEvent::press, cellPoint(f.game().press().marks.x, f.game().press().marks.y), b);
        if (r < 50 && findCell(f, cellEmpty, cellEmpty, x, y)) return mouse(PlayEvent::press, cellPoint(x, y), b);
        if (r < 65 && findCell(f, cellHLeft, cellVBottom, x, y)) return mouse(PlayEvent::press, cellPoint(x, y), b);
        if (r < 70 && f.game().board().greenPlaced)
            return mouse(PlayEvent::press, cellPoint(f.game().board().greenX, f.game().board().greenY), b);
        return mouse(PlayEvent::press, anywhere(), b);
    }

    PlayEvent release() {
        Qt::MouseButton b = anyButton();
        // Mostly a button that is down; sometimes one that is not.
        for (Qt::MouseButton h : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton})
            if ((held_ & h) && chance(80)) b = h;
        return mouse(PlayEvent::release, chance(70) ? cellPoint(1 + below(dim_), 1 + below(dim_)) : anywhere(), b);
    }

    // The window's own surface, off the board and off the controls.
    PlayEvent formMove() {
        const QPoint spots[] = {{120, 300}, {560, 100}, {300, 460}, {140, 40}, {591, 513}, {0, 0}};
        PlayEvent e{PlayEvent::formMove};
        const QPoint p = spots[below(6)];
        e.x = p.x();
        e.y = p.y();
        e.held = held_;
        return e;
    }

    PlayEvent dimClick(Qt::MouseButton b) {
        PlayEvent e{PlayEvent::dimClick};
        e.button = b;
        return e;
    }
    PlayEvent dimClickAt(const TForm1&) {
        const int r = below(10);
        return dimClick(r < 4 ? Qt::LeftButton : r < 8 ? Qt::RightButton : r < 9 ? Qt::MiddleButton : Qt::BackButton);
    }

    // An event a user may make while the search runs.
    PlayEvent intrusion(const TForm1& f) {
        switch (below(14)) {
            case 12:
            case 13: return keys(f);
            case 0: return PlayEvent{PlayEvent::clear};
            case 1: return dimClickAt(f);
            case 2: return PlayEvent{PlayEvent::solve};
            case 3: return PlayEvent{PlayEvent::stop};
            case 4: return PlayEvent{PlayEvent::stepBox};
            case 5: return PlayEvent{PlayEvent::space};
            case 6: return formMove();
            case 7:
            case 8: {
                return mouse(PlayEvent::press, chance(50) ? cellPoint(1 + below(dim_), 1 + below(dim_)) : anywhere(),
                             anyButton());
            }
            case 9: return mouse(PlayEvent::release, anywhere(), anyButton());
            default: return mouse(PlayEvent::move, anywhere());
        }
    }

    PlayEvent solve(const TForm1& f) {
        PlayEvent e{PlayEvent::solve};
        // Buttons pressed during the search stay out of the play's own.
        const Qt::MouseButtons heldBefore = held_;
        const int visits = 1 + below(4);
        for (int v = 0; v < visits; ++v) {
            std::vector<PlayEvent> group;
            for (int n = below(3); n > 0; --n) group.push_back(intrusion(f));
            e.during.push_back(std::move(group));
        }
        held_ = heldBefore;
        e.pauses = chance(80) ? below(6) : below(60);
        return e;
    }

    RandomPicks picks_;
    int dim_ = 10;
    Qt::MouseButtons held_ = Qt::NoButton;
    std::vector<PlayEvent> planned_;
};

}  // namespace vullo::test
