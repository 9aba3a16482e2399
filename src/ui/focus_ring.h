// The controls the Tab key visits, in the window's reading order, and
// round again: Tab goes forward, Shift+Tab back. The controls take the
// focus by key only (a click leaves it where it is).
#pragma once

#include <QWidget>
#include <vector>

namespace vullo::ui {

class FocusRing {
public:
    FocusRing() = default;
    // Gives every control Tab focus and Qt's tab order in this order.
    explicit FocusRing(std::vector<QWidget*> controls);

    // The control after `from` (forward) or before it; the first or the
    // last when `from` is none of the ring's (no control has the focus).
    // Null for an empty ring.
    QWidget* next(const QWidget* from, bool forward) const;
    bool contains(const QWidget* w) const;

private:
    std::vector<QWidget*> controls_;
};

}  // namespace vullo::ui
