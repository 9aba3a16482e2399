#include "ui/time_text.h"

namespace vullo::ui {

QString msecsText(std::int64_t microseconds, const QLocale& locale) {
    QLocale loc = locale;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    // Doubles hold whole microseconds exactly up to 2^53 (about 285 years).
    QString text = loc.toString(static_cast<double>(microseconds) * 0.001, 'f', 3);
    const QString point = loc.decimalPoint();
    const QString zero = loc.zeroDigit();
    if (text.contains(point)) {
        while (text.endsWith(zero)) text.chop(zero.size());
        if (text.endsWith(point)) text.chop(point.size());
    }
    return text + QStringLiteral(" msecs");
}

}  // namespace vullo::ui
