#include "frontend/cell_texts.h"

#include "core/game/board_view.h"

namespace vullo::frontend {

std::string cellContentText(u8 look, const Language& l) {
    const bool given = look & lookFixed;
    switch (look & lookContent) {
        case cellEmpty: return std::string(text(l, (look & lookDisc) ? "cell.emptyDisc" : "cell.empty"));
        case cellHLeft:
        case cellHMiddle:
        case cellHRight: return std::string(text(l, given ? "cell.givenLying" : "cell.lying"));
        case cellVTop:
        case cellVMiddle:
        case cellVBottom: return std::string(text(l, given ? "cell.givenStanding" : "cell.standing"));
        default: return std::string(text(l, "cell.green"));
    }
}

std::string columnText(int x, const Language& l) { return fill(text(l, "cell.column"), {std::to_string(x)}); }

std::string rowText(int y, const Language& l) { return fill(text(l, "cell.row"), {std::to_string(y)}); }

std::string cellText(u8 look, int x, int y, const Language& l) {
    return cellContentText(look, l) + ", " + columnText(x, l) + ", " + rowText(y, l);
}

std::string cellPartText(u8 look, const Language& l) {
    switch (look & lookContent) {
        case cellHLeft: return std::string(text(l, "part.lyingLeft"));
        case cellHMiddle: return std::string(text(l, "part.lyingMiddle"));
        case cellHRight: return std::string(text(l, "part.lyingRight"));
        case cellVTop: return std::string(text(l, "part.standingTop"));
        case cellVMiddle: return std::string(text(l, "part.standingMiddle"));
        case cellVBottom: return std::string(text(l, "part.standingBottom"));
        default: return {};
    }
}

std::string fitsText(u8 directions, const Language& l) {
    std::string ways;
    for (const auto& [bit, key] : {std::pair{dirLeft, "direction.left"}, std::pair{dirRight, "direction.right"},
                                   std::pair{dirUp, "direction.up"}, std::pair{dirDown, "direction.down"}}) {
        if (!(directions & bit)) continue;
        if (!ways.empty()) ways += ", ";
        ways += text(l, key);
    }
    return ways.empty() ? std::string(text(l, "cursor.fitsNone")) : fill(text(l, "cursor.fits"), {ways});
}

std::string cellDescriptionText(u8 look, bool cursorHere, u8 directions, const Language& l) {
    std::string said = cellPartText(look, l);
    if (cursorHere) said += (said.empty() ? "" : "; ") + fitsText(directions, l);
    return said;
}

std::string rowCellsText(const BoardView& view, int y, const Language& l) {
    std::string said;
    for (int x = 1; x <= view.dim; ++x) said += (x == 1 ? "" : "; ") + cellContentText(view.at(x, y), l);
    return said;
}

std::string unchangedText(Unchanged why, const Language& l) {
    switch (why) {
        case Unchanged::noRoom: return std::string(text(l, "unchanged.noRoom"));
        case Unchanged::nothingThere: return std::string(text(l, "unchanged.nothingThere"));
        case Unchanged::no: break;
    }
    return {};
}

namespace {

// The cells that pass, as "kolom 4, rij 2; kolom 5, rij 2" under the
// text of the key; empty when none does.
template <typename Wanted>
std::string cellsText(const BoardView& view, std::string_view key, const Language& l, Wanted wanted) {
    std::string cells;
    for (int y = 1; y <= view.dim; ++y)
        for (int x = 1; x <= view.dim; ++x)
            if (wanted(x, y)) cells += (cells.empty() ? "" : "; ") + columnText(x, l) + ", " + rowText(y, l);
    return cells.empty() ? cells : fill(text(l, key), {cells});
}

}  // namespace

std::string markedCellsText(const BoardView& view, const Language& l) {
    return cellsText(view, "cell.marked", l, [&view](int x, int y) { return view.hintAt(x, y) & hintMarked; });
}

std::string laidCellsText(const Tile& tile, const Language& l) {
    std::string cells;
    forTileCells(tile, [&](int x, int y, u8) {
        cells += (cells.empty() ? "" : "; ") + columnText(x, l) + ", " + rowText(y, l);
    });
    return fill(text(l, "cell.laid"), {cells});
}

}  // namespace vullo::frontend
