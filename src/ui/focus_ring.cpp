/*
 * Fixes the Tab order once, then answers from the same list which control follows another. It
 * holds plain pointers and deletes none, so the controls must outlive it.
 */
#include "ui/focus_ring.h"

#include <algorithm>

namespace vullo::ui {

FocusRing::FocusRing(std::vector<QWidget*> controls) : controls_(std::move(controls)) {
    for (QWidget* w : controls_) w->setFocusPolicy(Qt::TabFocus);
    for (std::size_t i = 1; i < controls_.size(); ++i) QWidget::setTabOrder(controls_[i - 1], controls_[i]);
}

QWidget* FocusRing::next(const QWidget* from, bool forward) const {
    if (controls_.empty()) return nullptr;
    const auto at = std::find(controls_.begin(), controls_.end(), from);
    const std::size_t n = controls_.size();
    if (at == controls_.end()) return forward ? controls_.front() : controls_.back();
    const std::size_t i = static_cast<std::size_t>(at - controls_.begin());
    // Adding n before taking 1 keeps the unsigned index from going below zero: with 3 controls,
    // back from 0 gives (0 + 3 - 1) % 3 = 2.
    return controls_[forward ? (i + 1) % n : (i + n - 1) % n];
}

bool FocusRing::contains(const QWidget* w) const {
    return std::find(controls_.begin(), controls_.end(), w) != controls_.end();
}

}  // namespace vullo::ui
