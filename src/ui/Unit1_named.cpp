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

#include "frontend/record_texts.h"
#include "frontend/text_table.h"
#include "ui/Unit1.h"
#include "ui/record_pictures.h"

using namespace vullo;

namespace {
// The weeks of dailies the record's calendar shows.
constexpr int recordWeeks = 6;
}  // namespace

void TForm1::openPuzzleNamed(const QString& text) {
    showGame(session_.openNamed(text.toStdString()));
    keepGame();
    if (game().searching()) scheduleSearchSlice();
}

void TForm1::followNamedPuzzles(const frontend::SessionAnswer& answer) {
    // The puzzle in play, named for a screen reader whatever the status line says now.
    const QString described = QString::fromStdString(session_.puzzleWords());
    if (accessibleDescription() != described) setAccessibleDescription(described);
    if (answer.copyName) {
        const std::string name = session_.copyName();
        if (!name.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(name));
        showStatus();
    }
    if (answer.recordChanged) {
        if (recordFile_) recordFile_->keep(session_.record());
        if (recordView_ && recordView_->isVisible()) showRecord();
    }
    if (answer.showRecord) showRecord();
    if (answer.dailySolved) showResultCard();
    // Last: it is an input of its own.
    if (answer.pasteName) openPuzzleNamed(QGuiApplication::clipboard()->text());
}

void TForm1::showRecord() {
    const frontend::RecordTexts texts = session_.recordTexts();
    if (!recordView_) {
        auto* view = new QDialog(this);
        view->setObjectName(QStringLiteral("recordView"));
        view->setModal(false);
        auto* layout = new QVBoxLayout(view);
        auto* body = new QLabel(view);
        body->setObjectName(QStringLiteral("recordText"));
        body->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        layout->addWidget(body);
        // The record as pictures: the calendar of the dailies, whose days
        // open their puzzles, and the times per size and level.
        auto* calendar = new ui::CalendarTable(view);
        calendar->setObjectName(QStringLiteral("recordCalendar"));
        connect(calendar, &ui::CalendarTable::dayChosen, this, [this](std::int64_t day) {
            showGame(session_.openDay(day));
            keepGame();
            if (game().searching()) scheduleSearchSlice();
        });
        layout->addWidget(calendar);
        auto* times = new ui::TimesPlot(view);
        times->setObjectName(QStringLiteral("recordTimes"));
        layout->addWidget(times);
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
    recordView_->findChild<ui::CalendarTable*>(QStringLiteral("recordCalendar"))
        ->showDays(session_.calendar(recordWeeks), language());
    recordView_->findChild<ui::TimesPlot*>(QStringLiteral("recordTimes"))->showTimes(session_.times(), language());
    recordView_->setWindowTitle(QString::fromStdString(texts.title));
    recordView_->findChild<QPushButton*>(QStringLiteral("recordClose"))
        ->setText(QString::fromUtf8(frontend::text(language(), frontend::TextId::recordClose)));
    recordView_->show();
    recordView_->raise();
    recordView_->activateWindow();
}

void TForm1::showEvent(QShowEvent* event) {
    session_.game().setShown(!isMinimized());
    QWidget::showEvent(event);
}

void TForm1::hideEvent(QHideEvent* event) {
    // A close has kept the game already (closeEvent()); a search it ended
    // since is not kept.
    session_.game().setShown(false);
    QWidget::hideEvent(event);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        session_.game().setShown(isVisible() && !isMinimized());
        // Minimised, the puzzle's time stops: what it has run is kept.
        if (isMinimized()) keepGame();
    }
    QWidget::changeEvent(event);
}
