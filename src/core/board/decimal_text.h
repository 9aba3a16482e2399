// Decimal numbers as Vullo reads them wherever it reads one: in a saved
// game and on vullo-solve's command line. A number is one or more ASCII
// digits with no sign, space or leading zero ("0" itself is a number), so
// each value has one text. A minus sign before such digits reads as a
// number out of range (below every range asked for), so that a message
// can say "out of range" rather than "not a number".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vullo {

enum class DecimalKind { notANumber, leadingZero, outOfRange, number };

struct Decimal {
    DecimalKind kind = DecimalKind::notANumber;
    std::uint64_t value = 0;  // for a number
};

// A number above max, or one with a minus sign, is outOfRange.
Decimal readDecimal(std::string_view text, std::uint64_t max = UINT64_MAX);

// The value of a number in [min, max]; nothing for any other text.
std::optional<std::uint64_t> decimalIn(std::string_view text, std::uint64_t min, std::uint64_t max);

}  // namespace vullo
