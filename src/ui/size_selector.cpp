/*
 * Caption and stored size change together, and a change reaches assistive technology once:
 * repeating the current size returns before the event.
 */
#include "ui/size_selector.h"

#include <QAccessible>

namespace vullo::ui {

QString SizeSelector::caption(int dim) { return QStringLiteral("%1 * %1").arg(dim); }

void SizeSelector::showDim(int dim) {
    if (dim == dim_) return;
    dim_ = dim;
    setText(caption(dim));
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, dim);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace vullo::ui
