// The board's drawing surface (PaintBox1): paints the board picture's
// working image with the keyboard cursor over it, and passes mouse
// presses, moves, releases and the pointer leaving on. It keeps the view it
// shows, which assistive technology reads as a table (board_accessible.h).
// Its tooltip shows once each time the pointer comes onto the board, and
// goes with the pointer's next move, so it never stands over the play.
#pragma once

#include <QPoint>
#include <QWidget>

#include "core/game/board_view.h"
#include "frontend/text_table.h"

namespace vullo::ui {

class BoardPicture;

class PaintBox : public QWidget {
    Q_OBJECT
public:
    PaintBox(const BoardPicture& picture, QWidget* parent);

    // Shows the game's view: the picture is painted apart (BoardPicture);
    // this draws the view's cursor and tells assistive technology what
    // changed.
    void showView(const BoardView& view);
    const BoardView& view() const { return view_; }

    // The cell the keyboard cursor is drawn on; a null point: none. The
    // cursor is painted over the picture, never into it.
    QPoint cursorCell() const { return cursorCell_; }

    // What a screen reader hears of the cells: the language, the
    // directions in which a tile fits from the cursor's cell, and a short
    // note of a key that changed nothing there (empty: none), said once as
    // a change of the cursor cell's description.
    void setSpeech(const frontend::Language& language, u8 fitsFromCursor);
    void sayUnchanged(const QString& note);
    const frontend::Language& language() const { return *language_; }
    u8 fitsFromCursor() const { return fits_; }
    const QString& note() const { return note_; }

signals:
    // Positions in the surface's logical pixels; any button counts.
    void mouseDown(Qt::MouseButton button, QPoint pos);
    void mouseMove(QPoint pos);
    void mouseUp(Qt::MouseButton button, QPoint pos);
    void mouseLeave();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setCursorCell(QPoint cell);

    const BoardPicture& picture_;
    BoardView view_;
    QPoint cursorCell_;
    const frontend::Language* language_ = &frontend::defaultLanguage();
    u8 fits_ = 0;
    QString note_;
    bool tipShownThisVisit_ = false;
};

}  // namespace vullo::ui
