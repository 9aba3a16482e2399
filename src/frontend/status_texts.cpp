/*
 * Turns a StatusMessage into the words of the status line. statusText() first offers the message
 * to puzzleStatusText(); what that leaves goes through a switch that picks a text id and fills its
 * places with the message's numbers. Counts are written by number() in ASCII digits, while a solve
 * time goes through millisecondsText() and takes the locale's decimal mark and digits. Nothing is
 * kept between calls.
 */
#include "frontend/status_texts.h"

#include "frontend/puzzle_texts.h"

namespace vullo::frontend {
namespace {

// The first byte tells the length, and each byte after it carries six bits under the mark 0x80.
// U+0663 is below 0x800: 0x663 >> 6 is 0x19, giving 0xD9, and the low six bits 0x23 give 0xA3.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// ASCII digits in the locale's digits; other characters as they are.
std::string localDigits(const std::string& ascii, char32_t zero) {
    if (zero == U'0') return ascii;
    std::string out;
    for (char ch : ascii) {
        if (ch >= '0' && ch <= '9')
            appendUtf8(out, zero + static_cast<char32_t>(ch - '0'));
        else
            out += ch;
    }
    return out;
}

std::string number(std::int64_t n) { return std::to_string(n); }

}  // namespace

std::string millisecondsText(std::int64_t microseconds, const NumberFormat& format) {
    // Whole microseconds, so the three decimals are exact; the magnitude is
    // taken as unsigned so that even the most negative value has one.
    const bool negative = microseconds < 0;
    // Subtracting from an unsigned zero wraps by rule, where negating the most negative signed
    // value would overflow.
    const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(microseconds)
                                             : static_cast<std::uint64_t>(microseconds);
    std::string whole = std::to_string(magnitude / 1000);
    // Adding 1000 keeps the leading zeros once the first digit is cut off: 1050 us leaves 50, 1050
    // becomes "050", then "05", and the text is "1.05". Without it 50 would read as ".5".
    std::string decimals = std::to_string(magnitude % 1000 + 1000).substr(1);
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
    // The sign comes from the input, not from the whole part, so -500 us still reads "-0.5".
    std::string text = negative ? "-" : "";
    text += localDigits(whole, format.zeroDigit);
    if (!decimals.empty()) text += format.decimalPoint + localDigits(decimals, format.zeroDigit);
    return text;
}

std::string statusText(const StatusMessage& m, const NumberFormat& format, Wording wording, const Language& l) {
    // Must come before the switch: the named puzzles' messages get no words there and would end as
    // an empty text.
    if (auto named = puzzleStatusText(m, wording, l)) return *named;
    const auto say = [&l](TextId id) { return std::string(text(l, id)); };
    // The arguments are views of strings that number() makes on the spot. They live to the end of
    // the return statement, by which time fill() has copied them; a list kept for later would
    // dangle.
    const auto with = [&l](TextId id, std::initializer_list<std::string_view> args) { return fill(text(l, id), args); };
    // Without a default a compiler that checks enum switches can point out a Status that has no
    // case yet.
    switch (m.id) {
        case Status::empty: return "";
        case Status::welcome: return say(TextId::statusWelcome);
        case Status::sizeChosen: return say(TextId::statusSizeChosen);
        case Status::ok: return say(TextId::statusOk);
        // The order here is the numbering of the places: value fills "{1}" and total "{2}", in
        // each language alike.
        case Status::moveCount: return with(TextId::statusMoveCount, {number(m.value), number(m.total)});
        case Status::congratulations: return say(TextId::statusCongratulations);
        case Status::placeGreen: return say(TextId::statusPlaceGreen);
        case Status::stepPause:
            return with(wording == Wording::touch ? TextId::statusStepPauseTouch : TextId::statusStepPause,
                        {number(m.value)});
        case Status::searching: return with(TextId::statusSearching, {number(m.value)});
        case Status::noSolution: return say(TextId::statusNoSolution);
        // Here value is in microseconds, not a count: 1234500 reads "1234.5" in the default
        // format.
        case Status::solved: return with(TextId::statusSolved, {millisecondsText(m.value, format)});
        case Status::aborted: return say(TextId::statusAborted);
        case Status::noCoveringWithTiles: return say(TextId::statusNoCoveringWithTiles);
        case Status::noCoveringGreenHere: return say(TextId::statusNoCoveringGreenHere);
        case Status::cannotOpenPage: return say(TextId::statusCannotOpenPage);
        case Status::newPuzzle: return say(TextId::statusNewPuzzle);
        case Status::puzzleCount: break;  // puzzle_texts.h
        case Status::newPuzzleAtLevel:
            // The size of the puzzle takes "{2}", so total moves to "{3}" in this text.
            return with(TextId::statusNewPuzzleAtLevel, {number(m.value), number(m.puzzle.dim), number(m.total)});
        case Status::hintOneWay: return say(TextId::statusHintOneWay);
        case Status::hintRegion: return with(TextId::statusHintRegion, {number(m.value)});
        case Status::hintDryCell: return say(TextId::statusHintDryCell);
        case Status::hintDeadEnd: return say(TextId::statusHintDeadEnd);
        case Status::hintTwoAhead: return say(TextId::statusHintTwoAhead);
        case Status::hintTryTile: return say(TextId::statusHintTryTile);
        case Status::hintForcedTile: return with(TextId::statusHintForcedTile, {number(m.value), number(m.total)});
        case Status::hintChainDryCell: return say(TextId::statusHintChainDryCell);
        case Status::hintChainRegion: return with(TextId::statusHintChainRegion, {number(m.value)});
        case Status::hintRuledOut: return say(TextId::statusHintRuledOut);
        case Status::wrongTile: return say(TextId::statusWrongTile);
        case Status::wrongTileDryCell: return say(TextId::statusWrongTileDryCell);
        case Status::wrongTileRegion: return with(TextId::statusWrongTileRegion, {number(m.value)});
        case Status::wrongTileChainDryCell: return say(TextId::statusWrongTileChainDryCell);
        case Status::wrongTileChainRegion: return with(TextId::statusWrongTileChainRegion, {number(m.value)});
        case Status::makingPuzzle: return say(TextId::statusMakingPuzzle);
        case Status::solveAsked: return say(TextId::statusSolveAsked);
        case Status::stepRefused: return say(TextId::statusStepRefused);
        // The named puzzles' texts (puzzle_texts.h).
        case Status::puzzleOpened:
        case Status::puzzleSolved:
        case Status::badPuzzleName:
        case Status::nameCopied:
        case Status::noPuzzleInPlay: break;
    }
    return "";
}

}  // namespace vullo::frontend
