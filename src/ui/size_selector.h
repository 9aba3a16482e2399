// The size selector (dimlabel): a label showing the board's size, "10 * 10",
// that reports the mouse as an EventLabel does. To assistive technology it
// is a spin box (accessible_controls.h): its value is the size, "10 × 10",
// and its increase and decrease actions ask for the next size up or down.
#pragma once

#include "ui/event_label.h"

namespace vullo::ui {

class SizeSelector : public EventLabel {
    Q_OBJECT
public:
    using EventLabel::EventLabel;

    // The caption for a board of side dim: "10 * 10".
    static QString caption(int dim);

    // Shows the size, and tells assistive technology that its value changed.
    void showDim(int dim);
    int dim() const { return dim_; }

    // Asks for one size larger (+1) or smaller (-1): an accessibility action.
    void askStep(int step) { emit stepAsked(step); }

signals:
    void stepAsked(int step);

private:
    int dim_ = 0;
};

}  // namespace vullo::ui
