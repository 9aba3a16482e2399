/*
 * Draws the player's record in three widgets: a calendar grid of days, a bar plot of solving times
 * and a strip of coloured day squares. The calendar builds its table items when it is given days,
 * and a click or activation reads the day number back from the item to emit dayChosen. The plot
 * and the strip only store their data and draw it at the next paint event. The calendar and the
 * strip take their colours from outcomeColour(), so a day looks the same in both.
 */
#include "ui/record_pictures.h"

#include <QHeaderView>
#include <QPainter>
#include <algorithm>

#include "core/puzzle/daily_puzzle.h"
#include "frontend/puzzle_texts.h"

namespace vullo::ui {
namespace {

QString said(const frontend::Language& l, frontend::TextId id) { return QString::fromUtf8(frontend::text(l, id)); }

// The switch has no default, so a compiler can warn when a new outcome lacks words; missed, and a
// value outside the enum, reach the last return.
frontend::TextId outcomeWords(frontend::DayOutcome o) {
    switch (o) {
        case frontend::DayOutcome::solvedOnDay: return frontend::TextId::calendarSolvedOnDay;
        case frontend::DayOutcome::solvedLater: return frontend::TextId::calendarSolvedLater;
        case frontend::DayOutcome::missed: break;
    }
    return frontend::TextId::calendarMissed;
}

constexpr int cellSide = 26;

}  // namespace

QColor outcomeColour(frontend::DayOutcome o) {
    switch (o) {
        case frontend::DayOutcome::solvedOnDay: return QColor(0x1b, 0x6e, 0x35);
        case frontend::DayOutcome::solvedLater: return QColor(0xb7, 0xe1, 0xc2);
        case frontend::DayOutcome::missed: break;
    }
    return QColor(0xf0, 0xf0, 0xf0);
}

// Goes with outcomeColour(): only its dark green needs white text, so a change to a background
// there has to be checked here.
QColor outcomeTextColour(frontend::DayOutcome o) {
    return o == frontend::DayOutcome::solvedOnDay ? QColor(Qt::white) : QColor(Qt::black);
}

CalendarTable::CalendarTable(QWidget* parent) : QTableWidget(parent) {
    setColumnCount(7);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultSectionSize(cellSide + 6);
    verticalHeader()->setDefaultSectionSize(cellSide);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Cells before the first day and after the last have no item, and only items carrying a day
    // number under Qt::UserRole emit. Both signals lead here, so keyboard activation acts as a
    // click does.
    const auto choose = [this](QTableWidgetItem* item) {
        if (item && item->data(Qt::UserRole).isValid()) emit dayChosen(item->data(Qt::UserRole).toLongLong());
    };
    connect(this, &QTableWidget::itemClicked, this, choose);
    connect(this, &QTableWidget::itemActivated, this, choose);
}

void CalendarTable::showDays(const std::vector<frontend::CalendarDay>& days, const frontend::Language& l) {
    clearContents();
    // The weekday names are one text split at spaces, so a translation needs seven words without
    // inner spaces, in column order.
    setHorizontalHeaderLabels(said(l, frontend::TextId::calendarWeekdays).split(QLatin1Char(' ')));
    const int offset = days.empty() ? 0 : weekdayOf(days.front().day);
    const int cells = offset + static_cast<int>(days.size());
    // Rounds up to whole weeks: with offset 2 and 28 days, cells is 30 and (30 + 6) / 7 gives 5
    // rows. No days give 0 rows.
    setRowCount((cells + 6) / 7);
    for (std::size_t i = 0; i < days.size(); ++i) {
        const frontend::CalendarDay& d = days[i];
        const std::string date = dateText(d.day);
        // Keeps what follows the first eight characters, so a date text like 2024-05-17 shows 17.
        // substr() throws if the text is shorter than eight.
        auto* item = new QTableWidgetItem(QString::fromStdString(date.substr(8)));
        item->setTextAlignment(Qt::AlignCenter);
        item->setBackground(outcomeColour(d.outcome));
        item->setForeground(outcomeTextColour(d.outcome));
        const QString words =
            QString::fromStdString(frontend::fill(frontend::text(l, outcomeWords(d.outcome)), {date}));
        // A screen reader gets the full date and outcome instead of the bare day number the cell
        // shows.
        item->setData(Qt::AccessibleTextRole, words);
        item->setToolTip(words + QStringLiteral(" \u2014 ") + said(l, frontend::TextId::calendarOpen));
        item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(d.day));
        // The place comes from the index, not the date, so the days must be consecutive and in
        // ascending order. With offset 2, the first goes to row 0, column 2, and the 28th (29) to
        // row 4, column 1.
        const int at = offset + static_cast<int>(i);
        setItem(at / 7, at % 7, item);
    }
    setAccessibleName(said(l, frontend::TextId::calendarName));
    // The scroll bars are off, so the widget must be exactly as large as its content: 7 columns of
    // 32 pixels, and 26 for each row below the header.
    setFixedSize(7 * (cellSide + 6) + 2 * frameWidth(),
                 horizontalHeader()->sizeHint().height() + rowCount() * cellSide + 2 * frameWidth());
}

TimesPlot::TimesPlot(QWidget* parent) : QWidget(parent) { setMinimumSize(300, 40); }

void TimesPlot::showTimes(std::vector<frontend::SizeLevelTimes> times, const frontend::Language& l) {
    times_ = std::move(times);
    labels_.clear();
    for (const frontend::SizeLevelTimes& t : times_)
        labels_ << QString::fromStdString(
            frontend::fill(frontend::text(l, frontend::TextId::timesLine),
                           {std::to_string(t.dim), std::to_string(t.level), frontend::minutesSecondsText(t.bestMs),
                            frontend::minutesSecondsText(t.averageMs)}));
    // With no times there is still one label, the only case where labels_ is longer than times_;
    // paintEvent() then draws the text without bars.
    if (labels_.isEmpty()) labels_ << said(l, frontend::TextId::timesNone);
    setAccessibleName(said(l, frontend::TextId::timesName));
    setAccessibleDescription(labels_.join(QStringLiteral("; ")));
    // Each entry takes 34 pixels, the same step paintEvent() uses, plus 3 above and below: three
    // entries give 108.
    setFixedHeight(static_cast<int>(labels_.size()) * 34 + 6);
    update();
}

void TimesPlot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    // Starts at 1 so that the divisions below never divide by zero. One scale serves all entries,
    // which keeps their bars comparable.
    std::int64_t longest = 1;
    for (const frontend::SizeLevelTimes& t : times_) {
        longest = std::max({longest, t.averageMs, t.bestMs});
        for (std::int64_t ms : t.lastMs) longest = std::max(longest, ms);
    }
    const int barsWidth = width() - 8;
    for (int i = 0; i < labels_.size(); ++i) {
        const int top = 3 + i * 34;
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(4, top, width() - 8, 14), Qt::AlignLeft | Qt::AlignVCenter, labels_[i]);
        if (i >= static_cast<int>(times_.size())) continue;
        const frontend::SizeLevelTimes& t = times_[static_cast<std::size_t>(i)];
        const auto bar = [&](std::int64_t ms, int y, const QColor& c) {
            // Multiplies before dividing, in 64 bits, to keep the fraction: 300 pixels, 15000 ms
            // and a longest of 60000 give 75. At least 2 pixels are drawn, so a very short time
            // stays visible.
            p.fillRect(QRect(4, y, std::max(2, static_cast<int>(barsWidth * ms / longest)), 6), c);
        };
        bar(t.bestMs, top + 16, QColor(0x1b, 0x6e, 0x35));
        bar(t.averageMs, top + 24, QColor(0x1f, 0x4e, 0x9a));
        // The last solves as dots along the average's bar, where kept.
        for (std::int64_t ms : t.lastMs) {
            // Uses the bar's scale and left edge, so a dot is centred where a bar of that time
            // would end.
            const int x = 4 + static_cast<int>(barsWidth * ms / longest);
            p.fillRect(QRect(x - 1, top + 22, 3, 10), Qt::black);
        }
    }
}

// Room for seven squares at a step of 22 pixels, each 19 wide with a gap of 3; the seventh starts
// at 132.
WeekStrip::WeekStrip(QWidget* parent) : QWidget(parent) { setFixedSize(7 * 22, 20); }

void WeekStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (std::size_t i = 0; i < week_.size(); ++i) {
        const QRect square(static_cast<int>(i) * 22, 0, 19, 19);
        p.fillRect(square, outcomeColour(week_[i].outcome));
        p.setPen(QColor(0x76, 0x76, 0x76));
        // drawRect() with a one-pixel pen reaches one pixel past the rectangle's width and height,
        // so it is shrunk to keep the border on the filled square.
        p.drawRect(square.adjusted(0, 0, -1, -1));
    }
}

}  // namespace vullo::ui
