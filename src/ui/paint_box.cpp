/*
 * Draws the board picture and the cursor over it, and turns pointer events into signals. A new
 * view goes through showView, which keeps it, repaints the cursor's cells and then announces the
 * difference. The picture is only referenced, so it must outlive the widget.
 */
#include "ui/paint_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/board_accessible.h"
#include "ui/board_picture.h"

namespace vullo::ui {

PaintBox::PaintBox(const BoardPicture& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is held, and mouseMove would miss
    // plain hovering.
    setMouseTracking(true);
}

void PaintBox::paintEvent(QPaintEvent* event) {
    const QImage& work = picture_.workImage();
    if (work.isNull()) return;
    QPainter p(this);
    const QRect r = event->rect() & picture_.boardRect();
    const int s = picture_.scale();
    // The working image is scale times the logical size: at scale 2, the area at (10, 20) of 30 by
    // 40 is read from (20, 40), 60 by 80.
    p.drawImage(QRectF(r), work, QRectF(r.x() * s, r.y() * s, r.width() * s, r.height() * s));
    if (!cursorCell_.isNull()) BoardPicture::paintCursor(p, cursorCell_.x(), cursorCell_.y());
}

void PaintBox::showView(const BoardView& view) {
    const BoardView before = view_;
    view_ = view;
    QPoint cursor;
    for (int y = 1; y <= view.dim; ++y)
        for (int x = 1; x <= view.dim; ++x)
            if (view.at(x, y) & lookCursor) cursor = QPoint(x, y);
    // Cells count from 1, so a point still at (0, 0) means that the view has no cursor.
    setCursorCell(cursor);
    announceBoardChanges(this, before, view_);
}

void PaintBox::setSpeech(const frontend::Language& language, u8 fitsFromCursor) {
    // Only the address is kept, so the language must outlive its use here.
    language_ = &language;
    fits_ = fitsFromCursor;
    note_.clear();
}

void PaintBox::sayUnchanged(const QString& note) {
    note_ = note;
    announceCursorDescription(this);
}

bool PaintBox::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // Returning true ends the event here, so no second tip appears until leaveEvent clears the
        // flag.
        if (tipShownThisVisit_) return true;
        tipShownThisVisit_ = true;
    }
    return QWidget::event(event);
}

void PaintBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    announceCurrentCell(this);
}

void PaintBox::setCursorCell(QPoint cell) {
    if (cell == cursorCell_) return;
    if (!cursorCell_.isNull()) update(BoardPicture::cellArea(cursorCell_.x(), cursorCell_.y()));
    cursorCell_ = cell;
    if (!cursorCell_.isNull()) update(BoardPicture::cellArea(cursorCell_.x(), cursorCell_.y()));
}

void PaintBox::mousePressEvent(QMouseEvent* event) { emit mouseDown(event->button(), event->position().toPoint()); }

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    if (tipShownThisVisit_ && QToolTip::isVisible()) QToolTip::hideText();
    emit mouseMove(event->position().toPoint());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) { emit mouseUp(event->button(), event->position().toPoint()); }

void PaintBox::leaveEvent(QEvent*) {
    tipShownThisVisit_ = false;
    emit mouseLeave();
}

}  // namespace vullo::ui
