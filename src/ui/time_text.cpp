/*
 * Joins the Qt-free texts to Qt: the locale's separator and zero digit go in as a NumberFormat,
 * and the UTF-8 result comes back as a QString.
 */
#include "ui/time_text.h"

namespace vullo::ui {

NumberFormat numberFormat(const QLocale& locale) {
    NumberFormat f;
    f.decimalPoint = locale.decimalPoint().toStdString();
    const QString zero = locale.zeroDigit();
    // toUcs4() keeps a zero digit beyond U+FFFF whole.
    if (!zero.isEmpty()) f.zeroDigit = zero.toUcs4().value(0, U'0');
    return f;
}

QString msecsText(std::int64_t microseconds, const QLocale& locale) {
    return QString::fromStdString(millisecondsText(microseconds, numberFormat(locale))) + QStringLiteral(" msecs");
}

QString statusString(const StatusMessage& message, const QLocale& locale) {
    return QString::fromStdString(statusText(message, numberFormat(locale)));
}

}  // namespace vullo::ui
