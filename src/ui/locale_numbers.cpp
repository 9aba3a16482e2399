/*
 * Takes the number signs from a QLocale and passes them on to the frontend's status texts.
 */
#include "ui/locale_numbers.h"

namespace vullo::ui {

frontend::NumberFormat numberFormat(const QLocale& locale) {
    frontend::NumberFormat f;
    f.decimalPoint = locale.decimalPoint().toStdString();
    const QString zero = locale.zeroDigit();
    // Qt gives the digit as a string because it may need two UTF-16 units; toUcs4 joins them into
    // one code point.
    if (!zero.isEmpty()) f.zeroDigit = zero.toUcs4().value(0, U'0');
    return f;
}

QString statusString(const StatusMessage& message, const QLocale& locale, const frontend::Language& language) {
    return QString::fromStdString(
        frontend::statusText(message, numberFormat(locale), frontend::Wording::keys, language));
}

}  // namespace vullo::ui
