// The record as pictures in the window (frontend/record_views.h): the
// calendar of the last weeks as a table a screen reader reads day by day
// (a click, or Enter, opens that day's puzzle), the times per size and
// level as a small plot, and the week's squares of the day's result card.
#pragma once

#include <QTableWidget>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "frontend/record_views.h"
#include "frontend/text_table.h"

namespace vullo::ui {

class CalendarTable : public QTableWidget {
    Q_OBJECT
public:
    explicit CalendarTable(QWidget* parent = nullptr);
    // One row a week, Monday first; each day shows its date's day of the
    // month and says its date and outcome.
    void showDays(const std::vector<frontend::CalendarDay>& days, const frontend::Language& language);

signals:
    void dayChosen(std::int64_t day);
};

class TimesPlot : public QWidget {
public:
    explicit TimesPlot(QWidget* parent = nullptr);
    // Best and average (and the last solves, where the record has them)
    // as bars a size and level; the lines in words for a screen reader.
    void showTimes(std::vector<frontend::SizeLevelTimes> times, const frontend::Language& language);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<frontend::SizeLevelTimes> times_;
    QStringList labels_;
};

class WeekStrip : public QWidget {
public:
    explicit WeekStrip(QWidget* parent = nullptr);
    void showWeek(std::vector<frontend::CalendarDay> week) {
        week_ = std::move(week);
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<frontend::CalendarDay> week_;
};

// The colours of a day's outcome: dark green with white text, light green,
// or the window's light grey, each with text at 4.5:1 or more.
QColor outcomeColour(frontend::DayOutcome outcome);
QColor outcomeTextColour(frontend::DayOutcome outcome);

}  // namespace vullo::ui
