// The running time of a search as the status line shows it.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

namespace vullo::ui {

// Milliseconds with at least one integer digit and at most three decimals,
// trailing zeros and a dangling decimal separator dropped, no grouping, in
// the locale's digits and decimal separator: 1234500 us -> "1234.5" (C),
// "1234,5" (Dutch). Then " msecs".
QString msecsText(std::int64_t microseconds, const QLocale& locale);

}  // namespace vullo::ui
