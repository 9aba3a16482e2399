// The status line's words for every message, and the move counter's rule.
#include <gtest/gtest.h>

#include "frontend/status_texts.h"

namespace vullo::test {
namespace {

using frontend::statusText;

TEST(StatusTexts, EveryMessageHasItsWords) {
    const std::vector<std::pair<StatusMessage, const char*>> table = {
        {{Status::empty}, ""},
        {{Status::welcome}, "welkom bij de Vullo"},
        {{Status::sizeChosen}, "plaats groene tegel"},
        {{Status::ok}, "OK"},
        {{Status::moveCount, 1, 33}, "zet 1 / 33"},
        {{Status::congratulations}, "Gefeliciteerd ! Oplossing gevonden."},
        {{Status::placeGreen}, "zet groene tegel"},
        {{Status::stepPause, 7}, "pauze zet 7 <spatie> voor volgende zet"},
        {{Status::searching, 12}, "searching 12 secs."},
        {{Status::noSolution}, "geen oplossing"},
        {{Status::solved, 1'234'500}, "oplossing gevonden (1234.5 msecs)"},
        {{Status::aborted}, "zoekproces afgebroken"},
        {{Status::noCoveringWithTiles}, "geen oplossing met deze tegels"},
        {{Status::noCoveringGreenHere}, "geen oplossing met groene tegel hier"},
        {{Status::cannotOpenPage}, "kan pagina niet openen"},
        {{Status::newPuzzle}, "nieuwe puzzel"},
        {{Status::puzzleCount, 3, 22, {10, 2, 48213, puzzleGeneratorFirst}}, "zet 3 / 22 (puzzel 10-2-48213)"},
        {{Status::puzzleCount, 0, 41, {13, 3, 999999}}, "zet 0 / 41 (puzzel 13-3-999999/3)"},
        {{Status::newPuzzleAtLevel, 2, 3, {8, 2, 5}}, "nieuwe puzzel op niveau 2: 8 \u00d7 8 komt niet tot niveau 3"},
        {{Status::hintOneWay}, "hint: hier past maar \u00e9\u00e9n tegel"},
        {{Status::hintRegion, 4}, "hint: een tegel hier sluit een gebied van 4 cellen af"},
        {{Status::hintDryCell}, "hint: een tegel hier laat een cel zonder tegel"},
        {{Status::hintDeadEnd}, "hint: een tegel hier loopt vast"},
        {{Status::hintRuledOut}, "hint: deze tegel valt af"},
        {{Status::wrongTile}, "deze tegel hoort er niet bij"},
    };
    for (const auto& [message, text] : table) EXPECT_EQ(statusText(message), text) << int(message.id);
}

TEST(StatusTexts, TouchWordingAsksForATapInsteadOfTheSpaceBar) {
    const frontend::NumberFormat plain;
    EXPECT_EQ(statusText({Status::stepPause, 7}, plain, frontend::Wording::touch),
              "pauze zet 7 tik op het bord voor volgende zet");
    // Every other text is the keys' text.
    for (const StatusMessage m : {StatusMessage{Status::welcome}, StatusMessage{Status::searching, 12},
                                  StatusMessage{Status::solved, 1'234'500}, StatusMessage{Status::moveCount, 1, 33}}) {
        EXPECT_EQ(statusText(m, plain, frontend::Wording::touch), statusText(m)) << int(m.id);
    }
}

TEST(StatusTexts, MoveCounterRule) {
    EXPECT_EQ(moveCountMessage(0, 33), StatusMessage{Status::empty});
    EXPECT_EQ(moveCountMessage(33, 33), StatusMessage{Status::congratulations});
    EXPECT_EQ(moveCountMessage(32, 33), (StatusMessage{Status::moveCount, 32, 33}));
    // In a puzzle, the count starts at 0 and names the puzzle.
    const PuzzleName name{7, 1, 5};
    EXPECT_EQ(puzzleCountMessage(0, 5, name), (StatusMessage{Status::puzzleCount, 0, 5, name}));
    EXPECT_EQ(puzzleCountMessage(5, 5, name), StatusMessage{Status::congratulations});
}

TEST(StatusTexts, MillisecondsInOtherDigitsAndSeparators) {
    const frontend::NumberFormat arabic{"\xD9\xAB", U'\u0660'};  // U+066B, digits from U+0660
    EXPECT_EQ(frontend::millisecondsText(1'500, arabic), "\xD9\xA1\xD9\xAB\xD9\xA5");
    EXPECT_EQ(frontend::millisecondsText(-1'500), "-1.5");
    EXPECT_EQ(frontend::millisecondsText(INT64_MIN), "-9223372036854775.808");
}

}  // namespace
}  // namespace vullo::test
