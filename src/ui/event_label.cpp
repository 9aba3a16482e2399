/*
 * Turns the mouse and pointer events Qt sends a label into signals; presses and releases are
 * accepted, so they go no further to the parent widget.
 */
#include "ui/event_label.h"

#include <QMouseEvent>

namespace vullo::ui {

void EventLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit pressed(event->button());
}

void EventLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    emit released(event->button());
    // Qt sends the release here even after a drag off the label, hence the rect test; released
    // comes before clicked.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void EventLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    emit entered();
}

void EventLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    emit left();
}

}  // namespace vullo::ui
