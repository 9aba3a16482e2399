// The program's window, Form1: the board, the size selector, the command
// buttons, the step-mode box and the status line, with every handler of
// the game. The window owns the game (the board model, the state of a
// press, the keyboard cursor and the undo history), the board picture and
// the three search flags. Its handlers turn pixels and keys into calls of
// the game and show what the game says changed.
//
// A search runs inside solveBtnClick on this thread and lets events through
// only at its report points; handlers that run then see `busy` set. The
// window must stay alive while solveBtnClick is on the stack: close it,
// never delete it, from inside a search.
#pragma once

#include <QWidget>
#include <functional>

#include "core/board.h"
#include "core/game.h"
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

    // The rules of play by hand; `model` is its board, on which a search
    // also runs.
    vullo::Game game;
    vullo::BoardModel& model = game.board();
    vullo::ui::BoardPicture picture;

    // A search is running / the user asked it to stop / it waits for the
    // space bar.
    bool busy = false;
    bool stopRequested = false;
    bool stepWait = false;

    // The game's press on the board (see vullo::PressState), to read.
    const vullo::u8& pressMode = game.press().pressMode;
    const vullo::u8& hintSet = game.press().hintSet;
    const vullo::u8& hintX = game.press().hintX;
    const vullo::u8& hintY = game.press().hintY;
    const bool& draggingGreen = game.press().draggingGreen;
    const bool& laidThisPress = game.press().laidThisPress;

    // Opens a web address through the desktop; replaceable for tests. A
    // failure (false) is only reported in the status line.
    std::function<bool(const QUrl&)> openUrl;

    // Status line.
    void setStatus(const QString& text);
    void setStatus(const vullo::StatusMessage& message);

    // Size selector.
    // Its text for a board of side dim: "10 * 10".
    static QString sizeCaption(int dim);
    void dimlabelMouseDown(Qt::MouseButton button);
    void dimlabelMouseUp(Qt::MouseButton button);
    void dimlabelMouseEnter();
    void dimlabelMouseLeave();
    vullo::ui::FrameLook dimFrameLook() const { return dimFrameLook_; }

    // Board mouse play; X, Y in the board surface's pixels.
    void PaintBox1MouseDown(Qt::MouseButton button, int X, int Y);
    void PaintBox1MouseMove(int X, int Y);
    void PaintBox1MouseUp(Qt::MouseButton button, int X, int Y);
    void PaintBox1MouseLeave();
    void FormMouseMove();

    // Commands.
    void clearBtnClick();
    void solveBtnClick();
    void stopBtnClick();
    void CheckBox1Click();
    void helpBtnClick();
    void Image1Click();
    // Every key press of the window comes here first. Returns true when
    // the key was used up here. While a search runs only the space bar and
    // Escape do anything.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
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
    // Shows on the picture, the size selector, the cursor and the status
    // line what an input to the game changed.
    void showChanges(const vullo::GameChanges& changes);

    vullo::ui::FrameLook dimFrameLook_ = vullo::ui::FrameLook::flat;
};
