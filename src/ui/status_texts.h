// The one table of the status line's texts, in Dutch (with the window's few
// English words). Plain C++ without Qt, so that the command-line solver
// speaks the same words as the window.
#pragma once

#include <cstdint>
#include <string>

#include "core/status_message.h"

namespace vullo::ui {

// How the milliseconds of a solve are written in the user's locale.
struct NumberFormat {
    std::string decimalPoint = ".";  // UTF-8
    char32_t zeroDigit = U'0';       // the locale's digits run from here
};

// Milliseconds with at least one integer digit and at most three decimals,
// trailing zeros and a dangling decimal separator dropped, no grouping:
// 1234500 us -> "1234.5" (".") or "1234,5" (",").
std::string millisecondsText(std::int64_t microseconds, const NumberFormat& format = {});

// The status line's text for a message, UTF-8.
std::string statusText(const StatusMessage& message, const NumberFormat& format = {});

}  // namespace vullo::ui
