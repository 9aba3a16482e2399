/*
 * Turns cell view bytes, direction bits and tile positions into phrases from the language's table,
 * joined for speech. A view byte is read through masks: lookContent selects the phrase, while
 * lookFixed and lookDisc only vary its wording. The content, column and row texts are the pieces
 * from which the longer texts of a cell, a row or a list of cells are joined, with commas inside a
 * cell and semicolons between cells. No state is kept between calls.
 */
#include "frontend/cell_texts.h"

#include "core/game/board_view.h"

namespace vullo::frontend {

std::string cellContentText(u8 look, const Language& l) {
    const bool given = look & lookFixed;
    switch (look & lookContent) {
        case cellEmpty: return std::string(text(l, (look & lookDisc) ? TextId::cellEmptyDisc : TextId::cellEmpty));
        case cellHLeft:
        case cellHMiddle:
        case cellHRight: return std::string(text(l, given ? TextId::cellGivenLying : TextId::cellLying));
        case cellVTop:
        case cellVMiddle:
        case cellVBottom: return std::string(text(l, given ? TextId::cellGivenStanding : TextId::cellStanding));
        // Every content value without a case above is spoken as the green tile, so a new value
        // needs its own case here.
        default: return std::string(text(l, TextId::cellGreen));
    }
}

std::string columnText(int x, const Language& l) { return fill(text(l, TextId::cellColumn), {std::to_string(x)}); }

std::string rowText(int y, const Language& l) { return fill(text(l, TextId::cellRow), {std::to_string(y)}); }

std::string cellText(u8 look, int x, int y, const Language& l) {
    return cellContentText(look, l) + ", " + columnText(x, l) + ", " + rowText(y, l);
}

std::string cellPartText(u8 look, const Language& l) {
    switch (look & lookContent) {
        case cellHLeft: return std::string(text(l, TextId::partLyingLeft));
        case cellHMiddle: return std::string(text(l, TextId::partLyingMiddle));
        case cellHRight: return std::string(text(l, TextId::partLyingRight));
        case cellVTop: return std::string(text(l, TextId::partStandingTop));
        case cellVMiddle: return std::string(text(l, TextId::partStandingMiddle));
        case cellVBottom: return std::string(text(l, TextId::partStandingBottom));
        // cellDescriptionText tests for this empty result to leave out its separator.
        default: return {};
    }
}

std::string fitsText(u8 directions, const Language& l) {
    std::string ways;
    // The order of this list is the order spoken: dirDown and dirRight set together give right
    // first, then down.
    for (const auto& [bit, id] :
         {std::pair{dirLeft, TextId::directionLeft}, std::pair{dirRight, TextId::directionRight},
          std::pair{dirUp, TextId::directionUp}, std::pair{dirDown, TextId::directionDown}}) {
        if (!(directions & bit)) continue;
        if (!ways.empty()) ways += ", ";
        ways += text(l, id);
    }
    return ways.empty() ? std::string(text(l, TextId::cursorFitsNone)) : fill(text(l, TextId::cursorFits), {ways});
}

std::string cellDescriptionText(u8 look, bool cursorHere, u8 directions, const Language& l) {
    std::string said = cellPartText(look, l);
    // The directions count only on the cursor's cell. Where no part comes first, as on an empty
    // cell, the text starts with them and has no "; ".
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
        case Unchanged::noRoom: return std::string(text(l, TextId::unchangedNoRoom));
        case Unchanged::nothingThere: return std::string(text(l, TextId::unchangedNothingThere));
        // There is no default case, so a compiler can warn of an enumerator left without a text;
        // this one leaves the switch for the empty string.
        case Unchanged::no: break;
    }
    return {};
}

namespace {

// The cells that pass, as "kolom 4, rij 2; kolom 5, rij 2" under the
// text of the id; empty when none does.
template <typename Wanted>
std::string cellsText(const BoardView& view, TextId id, const Language& l, Wanted wanted) {
    std::string cells;
    for (int y = 1; y <= view.dim; ++y)
        for (int x = 1; x <= view.dim; ++x)
            if (wanted(x, y)) cells += (cells.empty() ? "" : "; ") + columnText(x, l) + ", " + rowText(y, l);
    // Without this test the heading would be spoken with nothing after it.
    return cells.empty() ? cells : fill(text(l, id), {cells});
}

}  // namespace

std::string markedCellsText(const BoardView& view, const Language& l) {
    return cellsText(view, TextId::cellMarked, l, [&view](int x, int y) { return view.hintAt(x, y) & hintMarked; });
}

std::string laidCellsText(const Tile& tile, const Language& l) {
    std::string cells;
    // The cells are spoken in the order forTileCells visits them; the third argument plays no
    // part.
    forTileCells(tile, [&](int x, int y, u8) {
        cells += (cells.empty() ? "" : "; ") + columnText(x, l) + ", " + rowText(y, l);
    });
    return fill(text(l, TextId::cellLaid), {cells});
}

}  // namespace vullo::frontend
