// The program's window, Form1: the board, the size selector, the command
// buttons, the step-mode box and the status line. The window owns the game
// (the board, a press on it, the keyboard cursor, the undo history and a
// search run, in the session around it, frontend/session.h) and the board
// picture. Its handlers turn mouse events, keys and clicks into the game's
// commands and the session's actions, and paint what the game's view shows
// and the words the session keeps.
//
// A search runs in slices from the window's own event loop: each slice is
// a timer event of its own, so the window handles its events between two
// slices, and a step pause simply schedules no slice until the space bar.
// The first slice ends at the search's first progress report, the later
// ones after about searchSliceMs. Closing the window ends a running search
// at once.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "core/game/game.h"
#include "core/game/key_table.h"
#include "core/puzzle/play_record.h"
#include "core/game/status_message.h"
#include "frontend/session.h"
#include "frontend/text_table.h"
#include "ui/board_picture.h"
#include "ui/focus_ring.h"
#include "ui/frame_look.h"
#include "ui/game_file.h"
#include "ui/record_file.h"
#include "ui/window_clock.h"

class QCheckBox;
class QComboBox;
class QTimer;
class QKeyEvent;
class QLabel;
class QPushButton;
class QUrl;

namespace vullo::ui {
class EventLabel;
class PaintBox;
class SizeSelector;
class StatusLine;
}  // namespace vullo::ui

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // FormCreate: builds the images and controls, a 10 x 10 board with the
    // green tile on (5, 5), and greets the user.
    explicit TForm1(QWidget* parent = nullptr);
    // FormDestroy: frees the images.
    ~TForm1() override;

    // What the window shows, to read: the game and the board's picture.
    const vullo::Game& game() const { return session_.game(); }
    const vullo::ui::BoardPicture& picture() const { return picture_; }
    // Where the seeds of new puzzles come from (Game::seedPuzzles()): the
    // program gives a fresh one at its start; a window left alone makes the
    // same puzzles every time.
    void seedPuzzles(std::uint64_t seed) { session_.game().seedPuzzles(seed); }

    // Opens a web address; replaceable for tests. A failure (false) is only
    // reported in the status line. The window's own opener runs the
    // desktop's (xdg-open, ui/desktop_opener.h) and reports its failure,
    // even one that comes a while later, the same way.
    using PageOpener = std::function<bool(const QUrl&)>;
    void setPageOpener(PageOpener open) { openUrl_ = std::move(open); }

    // From now on the game in progress is kept in the file at path
    // (game_file.h): the game saved there is read and shown now, and every
    // change is written there, but none while a search runs.
    void keepGameIn(const QString& path);

    // The language of every text the window shows or speaks; Dutch until
    // the player chooses another (the key L, vullo --lang), which the game
    // keeps with its state. Choosing one shows it at once and keeps it.
    const vullo::frontend::Language& language() const { return session_.language(); }
    void chooseLanguage(const vullo::frontend::Language& language);

    // Opens the puzzle a text names (a name, a date or the page's link), as
    // Ctrl+V does with the clipboard's text: one step of the game, or one
    // line in the status line that says why the text names none.
    void openPuzzleNamed(const QString& text);
    // The record of finished puzzles, kept beside the game (keepGameIn()),
    // and its view (key S), when shown.
    const vullo::PlayRecord& record() const { return session_.record(); }
    QWidget* recordView() const { return recordView_; }
    // Where today comes from, for the puzzle of the day and the streaks:
    // seconds since 1970-01-01 UTC (the system's clock unless set).
    void setCalendar(std::function<std::int64_t()> utcSeconds) { session_.setCalendar(std::move(utcSeconds)); }

    // The day's result card, once a puzzle of the day is finished.
    QWidget* resultCardView() const { return resultCard_; }
    // The level the puzzle bar chose, which N asks for too.
    int puzzleLevel() const { return session_.puzzleLevel(); }

    // The window's own area, whose controls stand where they always have,
    // and the puzzle bar below it, which only adds to the window's height.
    static constexpr int areaWidth = 592;
    static constexpr int areaHeight = 514;
    static constexpr int barHeight = 40;

    // The size selector's text for a board of side dim: "10 * 10".
    static QString sizeCaption(int dim);

    // The longest a slice of a search runs before the window handles its
    // events and paints: about one screen refresh.
    static constexpr double searchSliceMs = 16;

signals:
    // Every text the status line is given, in order.
    void statusShown(const QString& text);
    // A search has ended; its result is in the status line.
    void searchEnded();
    // Every input the window hands the session (a command of the game or
    // a front-end action), in order, whether it acts on it or not: what an
    // input of the user's came to.
    void commandGiven(const vullo::KeyAction& input);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A puzzle's time runs only while the window is shown and not minimised.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab, from any control of the window: round the
    // controls in reading order (createControls).
    bool focusNextPrevChild(bool next) override;

private:
    void createControls();
    // Every control's accessible name, description and tooltip, from the
    // one table of them (frontend/control_texts.h), and the instruction,
    // in the window's language.
    void nameControls();
    // Shows every text in the language chosen: the controls', the
    // instruction, the status line's message and the board's cells.
    void retranslate();
    void makeNoControlActive();
    // After a control's click: a click by mouse leaves no control the
    // focus; one by key (the space bar on the focused control) keeps it.
    void leaveFocusAfterClick();
    // Moves the focus frame from the control that lost the focus to the
    // one that has it.
    void focusMoved(QWidget* old, QWidget* now);
    void setStatus(const QString& text);
    // Shows the session's status line, in the locale's numbers.
    void showStatus();
    void setStatus(const vullo::StatusMessage& message);
    void setDimFrame(vullo::ui::FrameLook look);

    // Size selector.
    void dimlabelMouseDown(Qt::MouseButton button);
    void dimlabelMouseUp(Qt::MouseButton button);
    void dimlabelMouseEnter();
    void dimlabelMouseLeave();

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
    // the game took the key.
    bool FormKeyDown(const QKeyEvent& key);

    // Hands an input to the session and shows what it says; returns that.
    vullo::frontend::SessionAnswer play(const vullo::KeyAction& input);
    // Paints the game's view, follows its size, and shows the status, the
    // texts and the help page the session's answer asks for.
    void showGame(const vullo::frontend::SessionAnswer& answer);
    // The next slice of a running search, as an event of its own, that
    // runs for about budgetMs.
    void scheduleSearchSlice(double budgetMs = searchSliceMs);
    void runSearchSlice();
    // Writes the game, if it is kept, has changed and no search runs;
    // whole: as a snapshot (the window closes).
    void keepGame(bool whole = false);
    // What an input asks of the window beside the board: copy the puzzle's
    // name, open the clipboard's, show the record, keep a finished puzzle.
    void followNamedPuzzles(const vullo::frontend::SessionAnswer& answer);
    void showRecord();

    // The puzzle bar below the window's area (Unit1_bar.cpp).
    void createPuzzleBar();
    void nameBar();
    void barClick(const vullo::KeyAction& action);
    void chooseLevel(int level);
    // Passes the day's result, or the puzzle's link, to the clipboard.
    void shareClick();
    void showResultCard();
    void nameResultCard();
    // The level kept in the window's settings beside the game.
    void readSettings(const QString& folder);

    vullo::ui::WindowClock clock_;
    vullo::frontend::Session session_{clock_};
    vullo::ui::BoardPicture picture_;
    PageOpener openUrl_;
    std::optional<vullo::ui::GameFile> gameFile_;
    std::optional<vullo::ui::RecordFile> recordFile_;
    QWidget* recordView_ = nullptr;
    bool sliceScheduled_ = false;
    double sliceBudgetMs_ = searchSliceMs;
    vullo::ui::FrameLook dimFrameLook_ = vullo::ui::FrameLook::flat;
    vullo::ui::FocusRing focusRing_;
    // The last input the window saw was a key, not a mouse button.
    bool lastInputByKey_ = false;

    // Controls, at fixed positions in a 592 x 514 client area; each carries
    // its name as its object name.
    vullo::ui::EventLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* helpBtn = nullptr;
    QLabel* Label1 = nullptr;
    vullo::ui::PaintBox* PaintBox1 = nullptr;
    vullo::ui::SizeSelector* dimlabel = nullptr;
    QPushButton* clearBtn = nullptr;
    QPushButton* solveBtn = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* stopBtn = nullptr;
    vullo::ui::StatusLine* msgtext = nullptr;

    // The puzzle bar, in Tab order after the controls above.
    QPushButton* puzzleBtn = nullptr;
    QComboBox* levelBox = nullptr;
    QPushButton* dailyBtn = nullptr;
    QPushButton* statsBtn = nullptr;
    QPushButton* hintBtn = nullptr;
    QPushButton* undoBtn = nullptr;
    QPushButton* redoBtn = nullptr;
    QPushButton* shareBtn = nullptr;
    QWidget* resultCard_ = nullptr;
    QTimer* countdown_ = nullptr;
    QString settingsFile_;
};
