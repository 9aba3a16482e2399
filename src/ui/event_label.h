// A label that reports presses, releases, clicks and the pointer entering
// and leaving it (the size selector and the logo).
#pragma once

#include <QLabel>

namespace vullo::ui {

class EventLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

signals:
    void pressed(Qt::MouseButton button);
    void released(Qt::MouseButton button);
    // A left press and release that both land on the label.
    void clicked();
    void entered();
    void left();
};

}  // namespace vullo::ui
