// The board's drawing surface (PaintBox1): paints the board picture's
// working image and passes mouse presses, moves and releases on.
#pragma once

#include <QWidget>

namespace vullo::ui {

class BoardPicture;

class PaintBox : public QWidget {
    Q_OBJECT
public:
    PaintBox(const BoardPicture& picture, QWidget* parent);

signals:
    // Positions in the surface's logical pixels; any button counts.
    void mouseDown(Qt::MouseButton button, QPoint pos);
    void mouseMove(QPoint pos);
    void mouseUp(Qt::MouseButton button, QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const BoardPicture& picture_;
};

}  // namespace vullo::ui
