// The words a screen reader says for a cell and the size selector, which
// the window and the page share: what lies on a cell and where, whatever
// is drawn over it.
#include <gtest/gtest.h>

#include "core/game/board_view.h"
#include "frontend/cell_texts.h"
#include "frontend/control_texts.h"
#include "support/param_names.h"

namespace vullo::test {
namespace {

struct CellCase {
    const char* name;
    u8 look;
    int x, y;
    const char* text;
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class CellText : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellText, SaysWhatLiesThereAndWhere) {
    const CellCase& c = GetParam();
    EXPECT_EQ(frontend::cellText(c.look, c.x, c.y), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, CellText,
    ::testing::Values(
        CellCase{"empty", cellEmpty, 1, 1, "leeg, kolom 1, rij 1"},
        CellCase{"greenTile", cellGreen, 5, 5, "groene tegel, kolom 5, rij 5"},
        CellCase{"everyPartOfALyingTile", cellHMiddle, 13, 2, "liggende tegel, kolom 13, rij 2"},
        CellCase{"lyingTilesEnd", cellHRight, 3, 1, "liggende tegel, kolom 3, rij 1"},
        CellCase{"standingTilesTop", cellVTop, 2, 11, "staande tegel, kolom 2, rij 11"},
        CellCase{"standingTilesBottom", cellVBottom, 2, 13, "staande tegel, kolom 2, rij 13"},
        CellCase{"aPuzzlesGivenLyingTile", cellHLeft | lookFixed, 1, 1, "gegeven liggende tegel, kolom 1, rij 1"},
        CellCase{"aPuzzlesGivenStandingTile", cellVMiddle | lookFixed, 6, 2, "gegeven staande tegel, kolom 6, rij 2"},
        CellCase{"whereTheGreenTileMayGo", cellEmpty | lookDisc, 4, 4, "leeg, groene stip, kolom 4, rij 4"},
        // Marks and the cursor are drawn over a cell; they are not on it.
        CellCase{"marksAndCursorUnsaid", cellEmpty | lookMarkOwn | lookCursor, 7, 3, "leeg, kolom 7, rij 3"},
        CellCase{"coveredMarkUnsaid", cellGreen | lookMarkCovered, 1, 2, "groene tegel, kolom 1, rij 2"}),
    NamedParam());

TEST(CellTexts, ColumnsAndRowsAreNamedAsInACellsName) {
    EXPECT_EQ(frontend::columnText(13), "kolom 13");
    EXPECT_EQ(frontend::rowText(1), "rij 1");
}

TEST(ControlTexts, TheSizeIsWrittenWithATimesSign) {
    EXPECT_EQ(frontend::sizeValueText(10), "10 \u00d7 10");
    EXPECT_EQ(frontend::sizeValueText(4), "4 \u00d7 4");
}

TEST(ControlTexts, EveryControlHasAHintAndAnUnknownOneNothing) {
    for (const frontend::ControlText& t : frontend::controlTexts) {
        EXPECT_FALSE(t.hint.empty()) << t.id;
        EXPECT_EQ(frontend::controlText(t.id).id, t.id);
    }
    EXPECT_TRUE(frontend::controlText("Label2").hint.empty());
    EXPECT_TRUE(frontend::controlText("").name.empty());
}

}  // namespace
}  // namespace vullo::test
