#include "ui/paint_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/board_picture.h"

namespace vullo::ui {

PaintBox::PaintBox(const BoardPicture& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PaintBox::paintEvent(QPaintEvent* event) {
    const QImage& work = picture_.workBmp;
    if (work.isNull()) return;
    QPainter p(this);
    const QRect r = event->rect() & picture_.boardRect();
    const int s = picture_.scale();
    p.drawImage(QRectF(r), work, QRectF(r.x() * s, r.y() * s, r.width() * s, r.height() * s));
    if (!cursorCell_.isNull()) BoardPicture::paintCursor(p, cursorCell_.x(), cursorCell_.y());
}

void PaintBox::setCursorCell(QPoint cell) {
    if (cell == cursorCell_) return;
    if (!cursorCell_.isNull()) update(BoardPicture::cellArea(cursorCell_.x(), cursorCell_.y()));
    cursorCell_ = cell;
    if (!cursorCell_.isNull()) update(BoardPicture::cellArea(cursorCell_.x(), cursorCell_.y()));
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(event->button(), event->position().toPoint());
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) { emit mouseMove(event->position().toPoint()); }

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseUp(event->button(), event->position().toPoint());
}

void PaintBox::leaveEvent(QEvent*) { emit mouseLeave(); }

}  // namespace vullo::ui
