// The status line's texts in the user's locale, as Qt strings.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

#include "ui/status_texts.h"

namespace vullo::ui {

// The locale's decimal separator and digits.
NumberFormat numberFormat(const QLocale& locale);

// The running time of a solve: milliseconds as millisecondsText() writes
// them in the locale, then " msecs": 1234500 us -> "1234.5 msecs" (C),
// "1234,5 msecs" (Dutch).
QString msecsText(std::int64_t microseconds, const QLocale& locale);

// The status line's text for a message, with the locale's milliseconds.
QString statusString(const StatusMessage& message, const QLocale& locale = QLocale());

}  // namespace vullo::ui
