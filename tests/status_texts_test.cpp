// The status line's words for every message in every language, the
// numbers and names they carry, and the move counter's rule.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "frontend/status_texts.h"
#include "frontend/text_table.h"

namespace vullo::test {
namespace {

using frontend::statusText;
using frontend::Wording;

constexpr Status lastStatus = Status::noPuzzleInPlay;

// A message of every status, with numbers that show up where they are used.
std::vector<StatusMessage> everyStatus() {
    std::vector<StatusMessage> all;
    for (int s = 0; s <= static_cast<int>(lastStatus); ++s)
        all.push_back({static_cast<Status>(s), 7, 33, PuzzleName{10, 2, 48213}});
    return all;
}

// Each status has words of its own in every language and either wording,
// with every place filled; only the empty message says nothing.
TEST(StatusTexts, EveryStatusHasItsOwnWordsInEveryLanguage) {
    const std::regex place("\\{[1-9]\\}");
    for (const frontend::Language* l : frontend::languages()) {
        for (const Wording w : {Wording::keys, Wording::touch}) {
            SCOPED_TRACE(std::string(l->tag) + (w == Wording::touch ? " touch" : " keys"));
            std::map<std::string, int> seen;
            for (const StatusMessage& m : everyStatus()) {
                const std::string text = statusText(m, {}, w, *l);
                if (m.id == Status::empty) {
                    EXPECT_EQ(text, "");
                    continue;
                }
                EXPECT_FALSE(text.empty()) << int(m.id);
                EXPECT_FALSE(std::regex_search(text, place)) << int(m.id) << ": " << text;
                const auto [first, fresh] = seen.emplace(text, int(m.id));
                EXPECT_TRUE(fresh) << int(m.id) << " says what " << first->second << " says: " << text;
            }
        }
    }
}

// The numbers and names a message carries, in the order its words put
// them, in every language.
TEST(StatusTexts, TheNumbersAndNamesOfAMessageInTheirPlaces) {
    const struct {
        StatusMessage message;
        std::vector<const char*> parts;
    } cases[] = {
        {{Status::moveCount, 1, 33}, {"1 / 33"}},
        {{Status::stepPause, 7}, {" 7 "}},
        {{Status::searching, 12}, {"12"}},
        {{Status::solved, 1'234'500}, {"(1234.5 msecs)"}},
        {{Status::puzzleCount, 3, 22, {10, 2, 48213, puzzleGeneratorFirst}}, {"3 / 22", "10-2-48213)"}},
        {{Status::puzzleCount, 0, 41, {13, 3, 999999}}, {"0 / 41", "13-3-999999/4)"}},
        {{Status::newPuzzleAtLevel, 2, 3, {8, 2, 5}}, {" 2", "8 \u00d7 8", " 3"}},
        {{Status::hintRegion, 4}, {" 4 "}},
        {{Status::puzzleSolved, 151'000}, {"2:31", ": N."}},
    };
    for (const frontend::Language* l : frontend::languages()) {
        for (const auto& c : cases) {
            const std::string text = statusText(c.message, {}, Wording::keys, *l);
            std::size_t at = 0;
            for (const char* part : c.parts) {
                at = text.find(part, at);
                ASSERT_NE(at, std::string::npos)
                    << l->tag << " " << int(c.message.id) << ": " << part << " in " << text;
            }
        }
    }
    // The Dutch words as the game has always shown them.
    EXPECT_EQ(statusText({Status::moveCount, 1, 33}), "zet 1 / 33");
    EXPECT_EQ(statusText({Status::solved, 1'234'500}), "oplossing gevonden (1234.5 msecs)");
    EXPECT_EQ(statusText({Status::newPuzzleAtLevel, 2, 3, {8, 2, 5}}),
              "nieuwe puzzel op niveau 2: 8 \u00d7 8 komt niet tot niveau 3");
}

TEST(StatusTexts, TouchWordingAsksForATapInsteadOfTheSpaceBar) {
    // The default number format, passed only because the wording comes after it in the parameter
    // list.
    const frontend::NumberFormat plain;
    EXPECT_EQ(statusText({Status::stepPause, 7}, plain, frontend::Wording::touch),
              "pauze zet 7 tik op het bord voor volgende zet");
    // Every other text is the keys' text.
    for (const StatusMessage m : {StatusMessage{Status::welcome}, StatusMessage{Status::searching, 12},
                                  StatusMessage{Status::solved, 1'234'500}, StatusMessage{Status::moveCount, 1, 33}}) {
        // The call without a wording gives the keyboard text, so this also pins that default.
        EXPECT_EQ(statusText(m, plain, frontend::Wording::touch), statusText(m)) << int(m.id);
    }
}

TEST(StatusTexts, MoveCounterRule) {
    // An empty board clears the line instead of showing 'zet 0 / 33'; a puzzle does show its 0.
    EXPECT_EQ(moveCountMessage(0, 33), StatusMessage{Status::empty});
    EXPECT_EQ(moveCountMessage(33, 33), StatusMessage{Status::congratulations});
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(moveCountMessage(32, 33), (StatusMessage{Status::moveCount, 32, 33}));
    // In a puzzle, the count starts at 0 and names the puzzle.
    const PuzzleName name{7, 1, 5};
    EXPECT_EQ(puzzleCountMessage(0, 5, name), (StatusMessage{Status::puzzleCount, 0, 5, name}));
    // A finished puzzle gives the same message as a finished free board, without its name.
    EXPECT_EQ(puzzleCountMessage(5, 5, name), StatusMessage{Status::congratulations});
}

TEST(StatusTexts, MillisecondsInOtherDigitsAndSeparators) {
    const frontend::NumberFormat arabic{"\xD9\xAB", U'\u0660'};  // U+066B, digits from U+0660
    // Each digit is the format's zero plus its value: 1,500 is 1.5, so U+0661, the separator, then
    // U+0665.
    EXPECT_EQ(frontend::millisecondsText(1'500, arabic), "\xD9\xA1\xD9\xAB\xD9\xA5");
    EXPECT_EQ(frontend::millisecondsText(-1'500), "-1.5");
    // The magnitude of INT64_MIN does not fit in a signed 64-bit integer, so plain negation before
    // formatting would overflow. All three decimals appear here because none is a trailing zero.
    EXPECT_EQ(frontend::millisecondsText(INT64_MIN), "-9223372036854775.808");
}

}  // namespace
}  // namespace vullo::test
