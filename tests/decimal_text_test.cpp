/*
 * Runs readDecimal over a table of texts, comparing the kind reported and, for accepted numbers,
 * the value. It then narrows the range, through readDecimal's upper limit and through decimalIn's
 * lower and upper bounds.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/board/decimal_text.h"

namespace vullo::test {
namespace {

// One way to read a number, for the saved game and the command line alike.
TEST(DecimalText, ReadsDigitsWithoutSignOrLeadingZero) {
    // The form of the digits decides before the sign does: "-1" and "-0" are outOfRange, but "-05"
    // is still leadingZero and a lone "-" is notANumber.
    const struct {
        std::string text;
        DecimalKind kind;
        std::uint64_t value;
    } table[] = {
        {"0", DecimalKind::number, 0},
        {"7", DecimalKind::number, 7},
        {"48213", DecimalKind::number, 48213},
        {"18446744073709551615", DecimalKind::number, UINT64_MAX},
        {"18446744073709551616", DecimalKind::outOfRange, 0},
        {"99999999999999999999999", DecimalKind::outOfRange, 0},
        {"-1", DecimalKind::outOfRange, 0},
        {"-0", DecimalKind::outOfRange, 0},
        {"05", DecimalKind::leadingZero, 0},
        {"00", DecimalKind::leadingZero, 0},
        {"-05", DecimalKind::leadingZero, 0},
        {"", DecimalKind::notANumber, 0},
        {"-", DecimalKind::notANumber, 0},
        {"+5", DecimalKind::notANumber, 0},
        {" 5", DecimalKind::notANumber, 0},
        {"5 ", DecimalKind::notANumber, 0},
        {"5.0", DecimalKind::notANumber, 0},
        {"1e3", DecimalKind::notANumber, 0},
        {"0x10", DecimalKind::notANumber, 0},
        {"\xd9\xa5", DecimalKind::notANumber, 0},  // an Arabic-Indic five
    };
    for (const auto& c : table) {
        const Decimal d = readDecimal(c.text);
        EXPECT_EQ(d.kind, c.kind) << c.text;
        // The value is compared for accepted numbers only; the 0 in the other rows is a filler.
        if (c.kind == DecimalKind::number) {
            EXPECT_EQ(d.value, c.value) << c.text;
        }
    }
}

// Both bounds are inclusive: 13 passes and 14 does not. "013" is refused for its form, though its
// digits make 13.
TEST(DecimalText, KeepsToTheRangeAsked) {
    EXPECT_EQ(readDecimal("13", 13).kind, DecimalKind::number);
    EXPECT_EQ(readDecimal("14", 13).kind, DecimalKind::outOfRange);
    EXPECT_EQ(decimalIn("1", 1, 13), 1u);
    EXPECT_EQ(decimalIn("13", 1, 13), 13u);
    EXPECT_FALSE(decimalIn("0", 1, 13));
    EXPECT_FALSE(decimalIn("14", 1, 13));
    EXPECT_FALSE(decimalIn("013", 1, 13));
}

}  // namespace
}  // namespace vullo::test
