// Texts that fit their controls whatever font the desktop substitutes. The
// window's fonts are sized for Arial (or its metric twin, Liberation Sans);
// a wider fallback font would cut texts off at the controls' fixed sizes.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

namespace vullo::ui {

// The width a label, button or check box has for its text in `font`: the
// control's width less its frame, margins, indent or check mark, as its
// style lays it out. Other widgets: their whole width.
int textRoom(const QWidget* control, const QFont& font);

// True when each of `texts` in `font`, one line each, fits the control's
// text room and height.
bool textsFit(const QWidget* control, const QFont& font, const QStringList& texts);

// Leaves the control's font as it is when `texts` fit; else lowers its
// pixel size (never below 6) until they do. `texts` are all the texts the
// control will show.
void shrinkFontToFit(QWidget* control, const QStringList& texts);

// The text a label or button shows now.
QString controlText(const QWidget* control);

}  // namespace vullo::ui
