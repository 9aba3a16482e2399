// The game's words in every language: a language found by its tag, the
// places of numbers filled, English where the player asks for it and no
// Dutch left in it, and the words a screen reader hears beside a cell's name
// (its tile's part, where a tile fits from the cursor, a key that changed
// nothing, the cells a hint marked or laid, a row as a whole). And the
// game's side of it: the key L, the language kept with the game's state,
// and what a cursor key that changed nothing reports.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/game/game.h"
#include "core/game/key_table.h"
#include "frontend/cell_texts.h"
#include "frontend/control_texts.h"
#include "frontend/status_texts.h"
#include "frontend/text_table.h"
#include "support/game_inputs.h"

namespace vullo::test {
namespace {

using frontend::Language;

// Both helpers return references to the language objects themselves, not copies, so the tests
// below can compare addresses.
const Language& dutch() { return frontend::defaultLanguage(); }
// The tag must exist: findLanguage gives null for one it does not know, and this dereferences the
// result.
const Language& english() { return *frontend::findLanguage("en"); }

// English leaves no Dutch: a text is the same in both only where it is no
// word of either (OK, a number's place) or one of the window's English
// words.
TEST(TextTables, EnglishLeavesNoTextDutch) {
    // An exact list, checked both ways: a text named here must be equal in both languages and one
    // not named here must differ. Translating one of these, or adding a text that reads the same
    // in both, means changing this list too.
    const std::set<frontend::TextId> sameByDesign = {
        frontend::TextId::statusOk,
        frontend::TextId::statusSearching,
        frontend::TextId::controlImage1Name,
        frontend::TextId::controlHelpBtnName,
        frontend::TextId::controlClearBtnName,
        frontend::TextId::controlSolveBtnName,
        frontend::TextId::controlCheckBox1Name,
        frontend::TextId::controlStopBtnName,
        frontend::TextId::controlMsgtextName,
        frontend::TextId::pageHint,
        frontend::TextId::pageHintName,
        frontend::TextId::pageStats,
        frontend::TextId::barHint,
        frontend::TextId::barHintName,
        frontend::TextId::barStats,
        frontend::TextId::recordHintsOne,
        frontend::TextId::recordHintsMany,
        frontend::TextId::puzzleHintsOne,
        frontend::TextId::puzzleHintsMany,
    };
    for (const frontend::TextId id : frontend::allTextIds()) {
        const std::string_view en = frontend::text(english(), id);
        const std::string_view nl = frontend::text(dutch(), id);
        if (sameByDesign.count(id))
            EXPECT_EQ(en, nl) << frontend::textName(id);
        else
            EXPECT_NE(en, nl) << frontend::textName(id) << " is still Dutch";
    }
}

TEST(TextTables, FillPutsTheArgumentsInTheirPlaces) {
    // Places count from 1 and may repeat, as {2} does in the second row. A place without an
    // argument, {0}, a name in braces and an unclosed brace all stay in the text as they are.
    const struct {
        const char* pattern;
        std::initializer_list<std::string_view> arguments;
        const char* filled;
    } cases[] = {
        {"zet {1} / {2}", {"3", "33"}, "zet 3 / 33"},
        {"{2} \u00d7 {2} of {1}", {"a", "13"}, "13 \u00d7 13 of a"},
        {"no places", {"x"}, "no places"},
        {"{3} has no argument", {"x"}, "{3} has no argument"},
        {"{0}, {x}, {1", {"x"}, "{0}, {x}, {1"},
        {"", {}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(frontend::fill(c.pattern, c.arguments), c.filled) << c.pattern;
}

TEST(TextTables, ALanguageIsFoundByItsTagAndLNextRoundTheList) {
    EXPECT_EQ(&frontend::languageOf(""), &dutch());
    EXPECT_EQ(&frontend::languageOf("nl"), &dutch());
    EXPECT_EQ(&frontend::languageOf("en"), &english());
    EXPECT_EQ(&frontend::languageOf("xx"), &dutch()) << "an unknown tag is the default";
    // Tags are matched by case, and findLanguage answers null where languageOf falls back to the
    // default.
    EXPECT_EQ(frontend::findLanguage("EN"), nullptr);
    EXPECT_EQ(&frontend::nextLanguage(dutch()), &english());
    EXPECT_EQ(&frontend::nextLanguage(english()), &dutch());
    // The default language is kept as an empty tag, and languageOf("") above turns that back into
    // Dutch, so the round trip holds without writing "nl".
    EXPECT_EQ(frontend::keptTag(dutch()), "") << "a Dutch game is kept as before there were languages";
    EXPECT_EQ(frontend::keptTag(english()), "en");
    ASSERT_GE(frontend::languages().size(), 2u);
    for (const Language* l : frontend::languages()) {
        EXPECT_FALSE(l->name.empty()) << l->tag;
        // Two languages with the same tag would fail here, since a lookup by that tag can give
        // only one of them.
        EXPECT_EQ(frontend::findLanguage(l->tag), l) << l->tag;
    }
}

TEST(EnglishTexts, TheStatusLineInEnglish) {
    const frontend::NumberFormat plain;
    // The wording defaults to the one for keys; the touch case below passes its own, and the same
    // step pause then speaks of tapping the board instead of the space bar.
    const auto en = [&](const StatusMessage& m, frontend::Wording w = frontend::Wording::keys) {
        return frontend::statusText(m, plain, w, english());
    };
    EXPECT_EQ(en({Status::welcome}), "welcome to Vullo");
    EXPECT_EQ(en({Status::moveCount, 3, 33}), "move 3 / 33");
    // The value is in thousandths of a millisecond: 1234500 / 1000 = 1234.5. The plain
    // NumberFormat puts no separator between the thousands.
    EXPECT_EQ(en({Status::solved, 1234500}), "solution found (1234.5 msecs)");
    EXPECT_EQ(en({Status::searching, 7}), "searching 7 secs.");
    EXPECT_EQ(en({Status::stepPause, 7}), "pause at move 7 <space> for the next move");
    EXPECT_EQ(en({Status::stepPause, 7}, frontend::Wording::touch), "pause at move 7 tap the board for the next move");
    EXPECT_EQ(en({Status::hintRegion, 4}), "hint: a tile here closes off a region of 4 cells");
    // The first number is the level reached, the second the one asked for, and the size comes from
    // the PuzzleName's first value: 2, 3 and 5 here.
    EXPECT_EQ(en({Status::newPuzzleAtLevel, 2, 3, PuzzleName{5, 3, 1}}),
              "new puzzle at level 2: 5 \u00d7 5 does not reach level 3");
    EXPECT_EQ(frontend::statusText({Status::welcome}), "welkom bij de Vullo") << "Dutch by default";
}

TEST(EnglishTexts, CellsAndControlsInEnglish) {
    EXPECT_EQ(frontend::cellText(cellGreen, 5, 5, english()), "green tile, column 5, row 5");
    // A look is a cell value with flags or-ed in: lookFixed adds the word "given" to the tile's
    // name. The numbers after it are the column, then the row.
    EXPECT_EQ(frontend::cellText(cellVTop | lookFixed, 1, 2, english()), "given vertical tile, column 1, row 2");
    EXPECT_EQ(frontend::cellText(cellEmpty | lookDisc, 4, 4, english()), "empty, green dot, column 4, row 4");
    EXPECT_EQ(frontend::controlText("PaintBox1", english()).name, "board");
    // Without a language argument the texts are Dutch, so both calls must agree.
    EXPECT_EQ(frontend::controlText("PaintBox1", dutch()).name, frontend::controlText("PaintBox1").name);
    EXPECT_EQ(frontend::controlText("Label2", english()).hint, "") << "no control of the table";
    EXPECT_EQ(frontend::text(english(), frontend::TextId::helpPage), "help-en.html");
}

struct PartCase {
    u8 look;
    const char* dutch;
    const char* english;
};

// Only the left or top cell names the whole tile; the others say just their part, so a reader
// moving along a tile does not hear its name three times. The fixed and cursor flags do not change
// the part.
TEST(CellDescriptions, ATilesCellSaysWhichPartItIs) {
    const PartCase cases[] = {
        {cellHLeft, "linkerdeel van een liggende tegel", "left part of a horizontal tile"},
        {cellHMiddle, "midden", "middle"},
        {cellHRight | lookFixed, "rechterdeel", "right part"},
        {cellVTop, "bovendeel van een staande tegel", "top part of a vertical tile"},
        {cellVMiddle | lookCursor, "midden", "middle"},
        {cellVBottom, "onderdeel", "bottom part"},
        {cellGreen, "", ""},
        {cellEmpty | lookDisc, "", ""},
    };
    for (const PartCase& c : cases) {
        // The cast prints the look as a number; a u8 would go to the stream as a character.
        EXPECT_EQ(frontend::cellPartText(c.look), c.dutch) << int(c.look);
        EXPECT_EQ(frontend::cellPartText(c.look, english()), c.english) << int(c.look);
    }
}

TEST(CellDescriptions, TheCursorsCellSaysWhereATileFits) {
    EXPECT_EQ(frontend::fitsText(dirRight | dirDown), "tegel past naar rechts, onder");
    // Directions are bits in one value, so the text's order is its own: left, right, up, down.
    // With no bit set it says that no tile fits.
    EXPECT_EQ(frontend::fitsText(dirLeft | dirUp | dirRight | dirDown, english()), "a tile fits left, right, up, down");
    EXPECT_EQ(frontend::fitsText(0), "hier past geen tegel");
    EXPECT_EQ(frontend::cellDescriptionText(cellEmpty, true, dirUp), "tegel past naar boven");
    // The part comes first, then the fit after a semicolon; the empty cell above has no part, so
    // it gets no semicolon either.
    EXPECT_EQ(frontend::cellDescriptionText(cellHLeft, true, 0),
              "linkerdeel van een liggende tegel; hier past geen tegel");
    EXPECT_EQ(frontend::cellDescriptionText(cellEmpty, false, dirUp), "") << "only the cursor's cell";
}

TEST(CellDescriptions, AKeyThatChangedNothingSaysWhy) {
    EXPECT_EQ(frontend::unchangedText(Unchanged::noRoom), "geen ruimte");
    EXPECT_EQ(frontend::unchangedText(Unchanged::nothingThere, english()), "no tile to lift");
    // Unchanged::no means that the key did change something, so there is nothing to explain.
    EXPECT_EQ(frontend::unchangedText(Unchanged::no), "");
}

TEST(CellDescriptions, ARowReadsAsAWholeAndAHintNamesItsCells) {
    Game g = gameOn(5, 3, 3);
    apply(g, Cursor(dirDown));  // shows the cursor on (1, 1)
    // This tile covers columns 1 to 3 of row 1, so the row's text names it once for each of its
    // cells, followed by the two empty ones.
    apply(g, Lay(dirRight));
    EXPECT_EQ(frontend::rowCellsText(g.view(), 1), "liggende tegel; liggende tegel; liggende tegel; leeg; leeg");
    EXPECT_EQ(frontend::rowCellsText(g.view(), 3, english()), "empty; empty; green tile; empty; empty");
    EXPECT_EQ(frontend::laidCellsText(Tile{kindH, 1, 1}), "gelegd: kolom 1, rij 1; kolom 2, rij 1; kolom 3, rij 1");
    // A tile is given by its top or left cell and covers three: from (4, 2) downwards that is rows
    // 2, 3 and 4.
    EXPECT_EQ(frontend::laidCellsText(Tile{kindV, 4, 2}, english()),
              "laid: column 4, row 2; column 4, row 3; column 4, row 4");
    EXPECT_EQ(frontend::markedCellsText(g.view(), english()), "") << "nothing marked";
    BoardView marked = g.view();
    // Cells are stored row by row from 0, so column 4, row 2 is at (2 - 1) * 5 + (4 - 1) = 8.
    marked.hints[static_cast<std::size_t>(1 * marked.dim + 3)] = hintMarked;  // cell (4, 2)
    EXPECT_EQ(frontend::markedCellsText(marked, english()), "marked: column 4, row 2");
}

TEST(GameLanguage, LIsTheFrontEndsAndActsEvenDuringASearch) {
    EXPECT_EQ(actionForKey("L"), KeyAction(FrontAction::switchLanguage));
    EXPECT_EQ(commandForKey("L"), std::nullopt) << "the game never sees it";
    EXPECT_TRUE(actsDuringSearch(FrontAction::switchLanguage));
}

TEST(GameLanguage, IsKeptWithTheStateAndADutchGameAsBefore) {
    Game g = gameOn(5, 3, 3);
    const std::string dutchText = g.stateText();
    // The default language writes no line at all, which keeps a Dutch game's text the same as one
    // from before there were languages.
    EXPECT_EQ(dutchText.find("language"), std::string::npos);
    // Taken before setLanguage, because the check is that the change of language alone raises it.
    const std::uint64_t revision = g.stateRevision();
    g.setLanguage("en");
    EXPECT_GT(g.stateRevision(), revision) << "a front-end keeps the game anew";
    const std::string englishText = g.stateText();
    // The line breaks on both sides make this match a whole line, not part of a longer one.
    EXPECT_NE(englishText.find("\nlanguage en\n"), std::string::npos) << englishText;

    Game back;
    // readStateText returns the reason for a refusal, so an empty result means the text was taken.
    EXPECT_FALSE(back.readStateText(englishText));
    EXPECT_EQ(back.language(), "en");
    EXPECT_FALSE(back.readStateText(dutchText)) << "a game kept before there were languages";
    // A text without a language line sets the language back to the default; the "en" read just
    // before must not stay behind.
    EXPECT_EQ(back.language(), "");

    const struct {
        const char* line;
        const char* reason;
    } bad[] = {
        {"language E", "expected \"language <tag>\""},
        {"language english-uk", "expected \"language <tag>\""},
        {"language e1", "expected \"language <tag>\""},
        {"language", "expected \"language <tag>\""},
        {"language en\nlanguage en", "a second \"language\" section"},
    };
    for (const auto& b : bad) {
        std::string text = englishText;
        // 11 is the length of "language en". The line break after it stays, so the last row puts
        // two language lines in the text.
        text.replace(text.find("language en"), 11, b.line);
        const auto refusal = back.readStateText(text);
        ASSERT_TRUE(refusal) << b.line;
        EXPECT_NE(refusal->find(b.reason), std::string::npos) << *refusal;
        // The empty tag dates from the Dutch text read above; each refused text also asks for
        // another language or none, and must leave no trace of it.
        EXPECT_EQ(back.language(), "") << "the game as it was";
    }
    g.setLanguage("E");
    EXPECT_EQ(g.language(), "en") << "a tag that cannot be kept is not taken";
    g.setLanguage("");
    EXPECT_EQ(g.stateText(), dutchText);
}

TEST(GameUnchanged, ACursorKeyThatChangesNothingSaysWhy) {
    Game g = gameOn(5, 3, 3);
    apply(g, Cursor(dirDown));  // the cursor on (1, 1)
    // From the corner a tile of three fits to the right over columns 1 to 3 and down over rows 1
    // to 3; the green tile on (3, 3) is in neither path.
    EXPECT_EQ(g.layableFromCursor(), dirRight | dirDown);
    EXPECT_EQ(apply(g, Lay(dirLeft)).unchanged, Unchanged::noRoom);
    // The order matters: this lift finds the cell empty, while the last one, after the tile is
    // laid, takes that tile away and reports a change.
    EXPECT_EQ(apply(g, Lift()).unchanged, Unchanged::nothingThere);
    EXPECT_EQ(apply(g, Lay(dirRight)).unchanged, Unchanged::no);
    EXPECT_EQ(g.layableFromCursor(), 0) << "a tile lies there now";
    EXPECT_EQ(apply(g, Lift()).unchanged, Unchanged::no);
}

}  // namespace
}  // namespace vullo::test
