// The program's window, Form1: the board, the size selector, the command
// buttons, the step-mode box and the status line, with every handler of
// the game. The window owns the board model, the board picture, the
// interaction state of a press on the board and the three search flags.
//
// A search runs inside solveBtnClick on this thread and lets events through
// only at its report points; handlers that run then see `busy` set. The
// window must stay alive while solveBtnClick is on the stack: close it,
// never delete it, from inside a search.
#pragma once

#include <QWidget>
#include <functional>

#include "core/board.h"
#include "core/status_message.h"
#include "ui/board_picture.h"
#include "ui/frame_look.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QUrl;

namespace vullo::ui {
class EventLabel;
class PaintBox;
}  // namespace vullo::ui

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // FormCreate: builds the images and controls, a 10 x 10 board with the
    // green tile on (5, 5), and greets the user.
    explicit TForm1(QWidget* parent = nullptr);
    // FormDestroy: frees the images.
    ~TForm1() override;

    // Controls, at fixed positions in a 592 x 514 client area.
    vullo::ui::EventLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* helpBtn = nullptr;
    QLabel* Label1 = nullptr;
    vullo::ui::PaintBox* PaintBox1 = nullptr;
    vullo::ui::EventLabel* dimlabel = nullptr;
    QPushButton* clearBtn = nullptr;
    QPushButton* solveBtn = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* stopBtn = nullptr;
    QLabel* msgtext = nullptr;

    vullo::BoardModel model;
    vullo::ui::BoardPicture picture;

    // A search is running / the user asked it to stop / it waits for the
    // space bar.
    bool busy = false;
    bool stopRequested = false;
    bool stepWait = false;

    // A press on the board: 0 none, 1 on an empty cell (a drag may lay a
    // tile), 2 the press lifted a tile. hintSet/hintX/hintY: the marks
    // drawn on the board now (an empty set: none).
    vullo::u8 pressMode = 0;
    vullo::u8 hintSet = 0;
    vullo::u8 hintX = 0;
    vullo::u8 hintY = 0;
    bool draggingGreen = false;
    bool laidThisPress = false;

    // Opens a web address through the desktop; replaceable for tests. A
    // failure (false) is only reported in the status line.
    std::function<bool(const QUrl&)> openUrl;

    // Status line.
    void setStatus(const QString& text);
    void setStatus(const vullo::StatusMessage& message);
    void showMoveCount();

    // Size selector.
    void dimlabelMouseDown(Qt::MouseButton button);
    void dimlabelMouseUp(Qt::MouseButton button);
    void dimlabelMouseEnter();
    void dimlabelMouseLeave();
    vullo::ui::FrameLook dimFrameLook() const { return dimFrameLook_; }

    // Board mouse play; X, Y in the board surface's pixels.
    void PaintBox1MouseDown(Qt::MouseButton button, int X, int Y);
    void PaintBox1MouseMove(int X, int Y);
    void PaintBox1MouseUp(Qt::MouseButton button, int X, int Y);
    void FormMouseMove();

    // Commands.
    void clearBtnClick();
    void solveBtnClick();
    void stopBtnClick();
    void CheckBox1Click();
    void helpBtnClick();
    void Image1Click();
    // Returns true when the key was used up here.
    bool FormKeyDown(int key);
    // Blocks, handling events, until the space bar or closing the window
    // ends the pause.
    void waitForStep();

signals:
    // Every text the status line is given, in order.
    void statusShown(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void makeNoControlActive();
    void resizeBoard();
    void setDimFrame(vullo::ui::FrameLook look);
    void placeGreen(int x, int y);
    void layTileInDirection(vullo::u8 d);
    void liftTileAt(int x, int y);
    void eraseHint();

    vullo::ui::FrameLook dimFrameLook_ = vullo::ui::FrameLook::flat;
};
