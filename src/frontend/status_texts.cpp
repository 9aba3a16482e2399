#include "frontend/status_texts.h"

#include "frontend/puzzle_texts.h"

namespace vullo::frontend {
namespace {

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
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(microseconds) : static_cast<std::uint64_t>(microseconds);
    std::string whole = std::to_string(magnitude / 1000);
    std::string decimals = std::to_string(magnitude % 1000 + 1000).substr(1);
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
    std::string text = negative ? "-" : "";
    text += localDigits(whole, format.zeroDigit);
    if (!decimals.empty()) text += format.decimalPoint + localDigits(decimals, format.zeroDigit);
    return text;
}

std::string statusText(const StatusMessage& m, const NumberFormat& format, Wording wording) {
    if (auto named = puzzleStatusText(m, wording)) return *named;
    switch (m.id) {
        case Status::empty: return "";
        case Status::welcome: return "welkom bij de Vullo";
        case Status::sizeChosen: return "plaats groene tegel";
        case Status::ok: return "OK";
        case Status::moveCount: return "zet " + number(m.value) + " / " + number(m.total);
        case Status::congratulations: return "Gefeliciteerd ! Oplossing gevonden.";
        case Status::placeGreen: return "zet groene tegel";
        case Status::stepPause:
            return "pauze zet " + number(m.value) +
                   (wording == Wording::touch ? " tik op het bord voor volgende zet" : " <spatie> voor volgende zet");
        case Status::searching: return "searching " + number(m.value) + " secs.";
        case Status::noSolution: return "geen oplossing";
        case Status::solved: return "oplossing gevonden (" + millisecondsText(m.value, format) + " msecs)";
        case Status::aborted: return "zoekproces afgebroken";
        case Status::noCoveringWithTiles: return "geen oplossing met deze tegels";
        case Status::noCoveringGreenHere: return "geen oplossing met groene tegel hier";
        case Status::cannotOpenPage: return "kan pagina niet openen";
        case Status::newPuzzle: return "nieuwe puzzel";
        case Status::puzzleCount: break;  // puzzle_texts.h
        case Status::newPuzzleAtLevel:
            return "nieuwe puzzel op niveau " + number(m.value) + ": " + number(m.puzzle.dim) + " \u00d7 " +
                   number(m.puzzle.dim) + " komt niet tot niveau " + number(m.total);
        case Status::hintOneWay: return "hint: hier past maar \u00e9\u00e9n tegel";
        case Status::hintRegion: return "hint: een tegel hier sluit een gebied van " + number(m.value) + " cellen af";
        case Status::hintDryCell: return "hint: een tegel hier laat een cel zonder tegel";
        case Status::hintDeadEnd: return "hint: een tegel hier loopt vast";
        case Status::hintRuledOut: return "hint: deze tegel valt af";
        case Status::wrongTile: return "deze tegel hoort er niet bij";
        case Status::makingPuzzle: return "puzzel maken...";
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
