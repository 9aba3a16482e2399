// The status line (msgtext): a sunken label with the game's message. To
// assistive technology it is a status bar whose name is the message
// (accessible_controls.h), and every message shown is announced as a change
// of that name.
#pragma once

#include <QLabel>

namespace vullo::ui {

class StatusLine : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    void showMessage(const QString& text);
};

}  // namespace vullo::ui
