#include "frontend/cell_texts.h"

#include "core/board_view.h"

namespace vullo::frontend {

std::string cellContentText(u8 look) {
    switch (look & lookContent) {
        case cellEmpty: return (look & lookDisc) ? "leeg, groene stip" : "leeg";
        case cellHLeft:
        case cellHMiddle:
        case cellHRight: return (look & lookFixed) ? "gegeven liggende tegel" : "liggende tegel";
        case cellVTop:
        case cellVMiddle:
        case cellVBottom: return (look & lookFixed) ? "gegeven staande tegel" : "staande tegel";
        default: return "groene tegel";
    }
}

std::string columnText(int x) { return "kolom " + std::to_string(x); }

std::string rowText(int y) { return "rij " + std::to_string(y); }

std::string cellText(u8 look, int x, int y) { return cellContentText(look) + ", " + columnText(x) + ", " + rowText(y); }

std::string markedCellsText(const BoardView& view) {
    std::string text;
    for (int y = 1; y <= view.dim; ++y)
        for (int x = 1; x <= view.dim; ++x)
            if (view.hintAt(x, y) & hintMarked)
                text += (text.empty() ? "gemarkeerd: " : "; ") + columnText(x) + ", " + rowText(y);
    return text;
}

}  // namespace vullo::frontend
