#include "ui/status_line.h"

#include <QAccessible>

namespace vullo::ui {

void StatusLine::showMessage(const QString& text) {
    // A label announces a new text itself; a message that repeats (a
    // second "geen oplossing") is news too, which it would not announce.
    const bool repeated = text == this->text();
    setText(text);
    if (repeated && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace vullo::ui
