// Form1: puzzles by name and the record. Ctrl+C copies the name of the
// puzzle in play, Ctrl+V opens the one the clipboard names, a name on the
// command line opens at the start; a finished puzzle goes into the record
// (kept beside the game), which S shows in a small view of its own. A
// puzzle's time runs only while the window is shown.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/puzzle/daily_puzzle.h"
#include "core/puzzle/puzzle_name_read.h"
#include "frontend/record_texts.h"
#include "frontend/text_table.h"
#include "ui/Unit1.h"

using namespace vullo;

void TForm1::openPuzzleNamed(const QString& text) {
    const GameChanges changes = game_.openNamed(text.toStdString());
    showGame(changes);
    keepGame();
    if (game_.searching()) scheduleSearchSlice();
}

void TForm1::setCalendar(std::function<std::int64_t()> utcSeconds) {
    utcSeconds_ = utcSeconds;
    game_.setCalendar(std::move(utcSeconds));
}

std::int64_t TForm1::today() const { return dayOfClock(utcSeconds_ ? utcSeconds_() : clockSecondsNow()); }

void TForm1::followNamedPuzzles(const GameChanges& changes) {
    // The puzzle in play, named for a screen reader whatever the status line says now.
    const auto& inPlay = game_.puzzle();
    const QString described =
        inPlay ? QStringLiteral("puzzel ") + QString::fromStdString(puzzleNameToShare(*inPlay)) : QString();
    if (accessibleDescription() != described) setAccessibleDescription(described);
    if (changes.copyName) {
        if (const auto& name = game_.puzzle()) {
            QGuiApplication::clipboard()->setText(QString::fromStdString(puzzleNameToShare(*name)));
            setStatus({Status::nameCopied, 0, 0, *name});
        } else {
            setStatus({Status::noPuzzleInPlay});
        }
    }
    if (changes.solved) {
        record_.add(*changes.solved);
        if (recordFile_) recordFile_->write(record_);
        if (recordView_ && recordView_->isVisible()) showRecord();
    }
    if (changes.showRecord) showRecord();
    // Last: it is an input of its own.
    if (changes.pasteName) openPuzzleNamed(QGuiApplication::clipboard()->text());
}

void TForm1::showRecord() {
    const frontend::RecordTexts texts = frontend::recordTexts(record_, today(), language());
    if (!recordView_) {
        auto* view = new QDialog(this);
        view->setObjectName(QStringLiteral("recordView"));
        view->setModal(false);
        auto* layout = new QVBoxLayout(view);
        auto* body = new QLabel(view);
        body->setObjectName(QStringLiteral("recordText"));
        body->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        layout->addWidget(body);
        auto* close = new QPushButton(view);
        close->setObjectName(QStringLiteral("recordClose"));
        connect(close, &QPushButton::clicked, view, &QDialog::close);
        layout->addWidget(close, 0, Qt::AlignRight);
        recordView_ = view;
    }
    QStringList lines;
    for (const std::string& line : texts.lines) lines << QString::fromStdString(line);
    lines << QString() << QString::fromStdString(texts.daily);
    auto* body = recordView_->findChild<QLabel*>(QStringLiteral("recordText"));
    body->setText(lines.join(QLatin1Char('\n')));
    body->setAccessibleName(QString::fromStdString(texts.title));
    recordView_->setWindowTitle(QString::fromStdString(texts.title));
    recordView_->findChild<QPushButton*>(QStringLiteral("recordClose"))
        ->setText(QString::fromUtf8(frontend::text(language(), "record.close")));
    recordView_->show();
    recordView_->raise();
    recordView_->activateWindow();
}

void TForm1::showEvent(QShowEvent* event) {
    game_.setShown(!isMinimized());
    QWidget::showEvent(event);
}

void TForm1::hideEvent(QHideEvent* event) {
    game_.setShown(false);
    QWidget::hideEvent(event);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) game_.setShown(isVisible() && !isMinimized());
    QWidget::changeEvent(event);
}
