// The status line's texts, from the language's table (text_table.h), and
// the one place they are formatted, numbers included. Dutch (with the
// window's few English words) unless a language is given. Plain C++
// without Qt: the window, the browser page and the command-line solver
// speak the same words.
#pragma once

#include <cstdint>
#include <string>

#include "core/game/status_message.h"
#include "frontend/text_table.h"

namespace vullo::frontend {

// How the milliseconds of a solve are written in the user's locale.
struct NumberFormat {
    std::string decimalPoint = ".";  // UTF-8
    char32_t zeroDigit = U'0';       // the locale's digits run from here
};

// Milliseconds with at least one integer digit and at most three decimals,
// trailing zeros and a dangling decimal separator dropped, no grouping:
// 1234500 us -> "1234.5" (".") or "1234,5" (",").
std::string millisecondsText(std::int64_t microseconds, const NumberFormat& format = {});

// Whose input the texts name: the window's keys, or a finger on a touch
// screen, which has no space bar.
enum class Wording { keys, touch };

// The status line's text for a message, UTF-8. With touch wording the
// step pause asks for a tap on the board instead of the space bar; every
// other text is the same.
std::string statusText(const StatusMessage& message, const NumberFormat& format = {}, Wording wording = Wording::keys,
                       const Language& language = defaultLanguage());

}  // namespace vullo::frontend
