// The user's locale as the status texts need it: its decimal separator and
// digits, for the milliseconds of a solve.
#pragma once

#include <QLocale>
#include <QString>

#include "frontend/status_texts.h"

namespace vullo::ui {

// The locale's decimal separator and digits.
frontend::NumberFormat numberFormat(const QLocale& locale);

// The status line's text for a message (frontend/status_texts.h), with the
// locale's numbers.
QString statusString(const StatusMessage& message, const QLocale& locale = QLocale(),
                     const frontend::Language& language = frontend::defaultLanguage());

}  // namespace vullo::ui
