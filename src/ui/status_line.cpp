#include "ui/status_line.h"

#include <QAccessible>

namespace vullo::ui {

void StatusLine::showMessage(const QString& text) {
    setText(text);
    // Said again when it repeats: a second "geen oplossing" is news too.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace vullo::ui
