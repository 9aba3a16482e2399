// A puzzle played on the real window by the tests: waiting while one is
// made, and laying the rest of the one in play with the mouse.
#pragma once

#include <QTest>

#include "ui/Unit1.h"
#include "core/puzzle/puzzle.h"
#include "support/qt/form_driver.h"

namespace vullo::test {

inline void waitWhileMaking(const TForm1& form) {
    for (int waited = 0; waited < 30000 && form.game().searching(); waited += 10) QTest::qWait(10);
}

// The player lays the rest of the puzzle in play with the mouse.
inline void layRest(FormDriver& d, const TForm1& form) {
    for (const Tile& t : makePuzzle(*form.game().puzzle()).toLay)
        if (form.game().board().cell(t.x, t.y) == cellEmpty)
            d.dragCells(t.x, t.y, t.kind == kindH ? t.x + 1 : t.x, t.kind == kindH ? t.y : t.y + 1);
}

}  // namespace vullo::test
