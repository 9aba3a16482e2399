// The board's drawing surface (PaintBox1): paints the board picture's
// working image with the keyboard cursor over it, and passes mouse
// presses, moves, releases and the pointer leaving on.
#pragma once

#include <QPoint>
#include <QWidget>

namespace vullo::ui {

class BoardPicture;

class PaintBox : public QWidget {
    Q_OBJECT
public:
    PaintBox(const BoardPicture& picture, QWidget* parent);

    // The cell the keyboard cursor is drawn on; a null point: none. The
    // cursor is painted over the picture, never into it.
    void setCursorCell(QPoint cell);
    QPoint cursorCell() const { return cursorCell_; }

signals:
    // Positions in the surface's logical pixels; any button counts.
    void mouseDown(Qt::MouseButton button, QPoint pos);
    void mouseMove(QPoint pos);
    void mouseUp(Qt::MouseButton button, QPoint pos);
    void mouseLeave();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const BoardPicture& picture_;
    QPoint cursorCell_;
};

}  // namespace vullo::ui
