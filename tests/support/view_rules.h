// What the game's view must show, worked out on its own from the board,
// the given tiles of a puzzle, the press, the discs due and the cursor, and what changed on the view
// between two inputs in the terms a player sees: marks, tiles, discs, the
// cursor, the size.
#pragma once

#include <optional>
#include <sstream>
#include <string>

#include "core/game/board_view.h"
#include "core/game/game.h"
#include "support/disc_rules.h"

namespace vullo::test {

// The view a game must show now.
inline BoardView expectedView(const Game& g) {
    const BoardModel& b = g.board();
    const CellFlags discs = discsDue(g);
    BoardView v;
    v.dim = b.dim;
    for (int y = 1; y <= b.dim; ++y)
        for (int x = 1; x <= b.dim; ++x)
            v.at(x, y) = static_cast<u8>(b.cell(x, y) | (discs[x - 1][y - 1] ? lookDisc : 0) |
                                         (g.fixedCells()[x - 1][y - 1] ? lookFixed : 0));
    const auto mark = [&](int x, int y, u8 bit) {
        if (b.inBoard(x, y)) v.at(x, y) |= bit;
    };
    const Candidate& m = g.press().marks;
    if (m.set != 0) {
        mark(m.x, m.y, lookMarkOwn);
        for (const Direction& d : directions)
            if (m.set & d.bit)
                for (int i = 1; i <= 2; ++i) mark(m.x + i * d.dx, m.y + i * d.dy, lookMarkCovered);
    }
    if (g.cursor().visible) mark(g.cursor().x, g.cursor().y, lookCursor);
    return v;
}

// The first cell where the game's view differs from what it must show, as
// text; empty when they agree.
inline std::string viewFault(const Game& g) {
    const BoardView want = expectedView(g);
    const BoardView& got = g.view();
    std::ostringstream out;
    if (got.dim != want.dim) {
        out << "the view is " << int{got.dim} << " wide, the board " << int{want.dim};
        return out.str();
    }
    for (int y = 1; y <= got.dim; ++y) {
        for (int x = 1; x <= got.dim; ++x) {
            if (got.at(x, y) != want.at(x, y)) {
                out << "cell (" << x << ", " << y << ") shows " << int{got.at(x, y)} << ", not " << int{want.at(x, y)};
                return out.str();
            }
        }
    }
    if (got.cells != want.cells) return "the view holds bytes past the board";
    // The hint's marks (its rules are the game's tests'): on the board
    // only, and a crossed-out tile over empty cells only.
    for (std::size_t i = 0; i < got.hints.size(); ++i) {
        const int x = static_cast<int>(i) % got.dim + 1;
        const int y = static_cast<int>(i) / got.dim + 1;
        if (got.hints[i] != 0 && static_cast<int>(i) >= got.dim * got.dim) return "a hint mark past the board";
        if (got.crossed[i] != 0 && static_cast<int>(i) >= got.dim * got.dim) return "a crossed tile past the board";
        if (got.crossed[i] != 0 && y <= got.dim && g.board().cell(x, y) != cellEmpty)
            return "a crossed-out tile over a laid one";
    }
    return {};
}

// The candidate whose marks a view shows, if any.
inline std::optional<Candidate> marksShown(const BoardView& v) {
    for (int y = 1; y <= v.dim; ++y) {
        for (int x = 1; x <= v.dim; ++x) {
            if (!(v.at(x, y) & lookMarkOwn)) continue;
            Candidate c{0, static_cast<u8>(x), static_cast<u8>(y)};
            for (const Direction& d : directions) {
                const int x2 = x + 2 * d.dx;
                const int y2 = y + 2 * d.dy;
                if (x2 < 1 || y2 < 1 || x2 > v.dim || y2 > v.dim) continue;
                if ((v.at(x + d.dx, y + d.dy) & lookMarkCovered) && (v.at(x2, y2) & lookMarkCovered)) c.set |= d.bit;
            }
            return c;
        }
    }
    return std::nullopt;
}

// What changed between two views.
struct ViewChanges {
    bool resized = false;
    // Cells whose look changed, the cursor left out; every cell on a resize.
    CellFlags cells{};
    int cellCount = 0;
    // The marks shown before that went or moved, and those shown now that
    // were not.
    std::optional<Candidate> erasedMarks;
    std::optional<Candidate> drawnMarks;
    // A tile that is new, or gone, when exactly one is.
    std::optional<Tile> laid;
    std::optional<Tile> lifted;
    int tilesLaid = 0;
    int tilesLifted = 0;
    CellFlags discsDrawn{};
    CellFlags discsErased{};
    bool cursorChanged = false;

    bool any() const { return resized || cellCount > 0 || cursorChanged; }
};

inline ViewChanges viewChanges(const BoardView& before, const BoardView& after) {
    ViewChanges c;
    c.resized = before.dim != after.dim;
    const auto look = [](const BoardView& v, int x, int y) -> u8 {
        return x <= v.dim && y <= v.dim ? v.at(x, y) : u8{0};
    };
    const auto anchorTile = [](u8 cellLook, int x, int y) -> std::optional<Tile> {
        const u8 code = cellLook & lookContent;
        if (code != cellHLeft && code != cellVTop) return std::nullopt;
        return tileOfCode(code, x, y);
    };
    for (int y = 1; y <= maxDim; ++y) {
        for (int x = 1; x <= maxDim; ++x) {
            const u8 a = look(before, x, y);
            const u8 b = look(after, x, y);
            if (c.resized || (a & ~lookCursor) != (b & ~lookCursor)) {
                if (x <= after.dim && y <= after.dim) {
                    c.cells[x - 1][y - 1] = true;
                    ++c.cellCount;
                }
            }
            if ((a ^ b) & lookCursor) c.cursorChanged = true;
            if (!c.resized) {
                if ((b & lookDisc) && !(a & lookDisc)) c.discsDrawn[x - 1][y - 1] = true;
                if ((a & lookDisc) && !(b & lookDisc)) c.discsErased[x - 1][y - 1] = true;
            }
            const auto was = anchorTile(a, x, y);
            const auto is = anchorTile(b, x, y);
            if (was != is) {
                if (is) {
                    c.laid = ++c.tilesLaid == 1 ? is : std::nullopt;
                }
                if (was) {
                    c.lifted = ++c.tilesLifted == 1 ? was : std::nullopt;
                }
            }
        }
    }
    if (c.resized) c.discsDrawn = {};
    const auto marksBefore = marksShown(before);
    const auto marksAfter = marksShown(after);
    if (marksBefore != marksAfter) {
        c.erasedMarks = marksBefore;
        c.drawnMarks = marksAfter;
    }
    return c;
}

// Plays one command on a game and tells what its view changed, with the
// game's own answer.
struct Played {
    GameChanges answer;
    ViewChanges view;
};

inline Played playOn(Game& g, const Command& command) {
    const BoardView before = g.view();
    Played p;
    p.answer = g.apply(command);
    p.view = viewChanges(before, g.view());
    return p;
}

}  // namespace vullo::test
