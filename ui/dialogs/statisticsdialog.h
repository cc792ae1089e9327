// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The statistics window: the figures of the record of rounds (manual setups
// and practice rounds counted apart, and the daily games' streak), a chart
// of the points of the latest rounds that count with their moving average,
// and a button that resets the statistics by moving the rounds file aside
// as a backup (after asking).

#include "platform/safefile.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <optional>

struct CalendarDate;
namespace records {
enum class Figure;
struct FigureValue;
} // namespace records

class QFormLayout;
class QLabel;
class QPushButton;
class PointsChart;

class StatisticsDialog : public QDialog
{
    Q_OBJECT

public:
    // roundsFile: the rounds file's absolute path, which need not exist.
    explicit StatisticsDialog(const QString &roundsFile, QWidget *parent = nullptr);

    // Reads the file again and shows what it holds now.
    void reload();

    // The last round played could not be written to the record, and why:
    // the window says so beside the figures, which leave it out.
    void setUnsavedRound(const platform::FileProblem &problem);

    // The day the daily streak runs up to: today's UTC date unless set.
    void setToday(const CalendarDate &today);

    // A figure's name as the window shows it, translated, within its
    // group: the rounds that count, the daily games, the rounds not counted.
    static QString figureName(records::Figure figure);
    // A figure's value as the window shows it: "13", "6.55" ("6,55" in
    // German), "-" for an average of nothing.
    static QString figureText(const records::FigureValue &value);

private:
    void askToReset();
    void reset();

    QString roundsFile_;
    std::optional<int64_t> today_; // a day number (base/calendardate.h)
    QFormLayout *roundsForm_ = nullptr;
    QFormLayout *dailyForm_ = nullptr;
    QFormLayout *apartForm_ = nullptr;
    QLabel *note_ = nullptr;
    std::optional<platform::FileProblem> unsaved_;
    QLabel *chartTitle_ = nullptr;
    PointsChart *chart_ = nullptr;
    QPushButton *resetButton_ = nullptr;
};
