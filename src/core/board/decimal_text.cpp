/*
 * Reads unsigned decimal text strictly, with a reason for each refusal; decimalIn() adds a lower
 * bound to readDecimal()'s verdict and drops the reason.
 */
#include "core/board/decimal_text.h"

#include <algorithm>
#include <charconv>

namespace vullo {

Decimal readDecimal(std::string_view text, std::uint64_t max) {
    const bool minus = text.starts_with('-');
    const std::string_view digits = minus ? text.substr(1) : text;
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {DecimalKind::notANumber};
    if (digits.size() > 1 && digits[0] == '0') return {DecimalKind::leadingZero};
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars reports an error for digits past 64 bits, so value is compared with max only
    // after that test. "-0" ends here too, while "-01" has already left as leadingZero.
    if (minus || error != std::errc{} || end != digits.data() + digits.size() || value > max)
        return {DecimalKind::outOfRange};
    return {DecimalKind::number, value};
}

std::optional<std::uint64_t> decimalIn(std::string_view text, std::uint64_t min, std::uint64_t max) {
    const Decimal d = readDecimal(text, max);
    if (d.kind != DecimalKind::number || d.value < min) return std::nullopt;
    return d.value;
}

}  // namespace vullo
