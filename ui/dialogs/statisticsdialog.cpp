// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/statisticsdialog.h"

#include "core/daily.h"
#include "records/roundstore.h"
#include "records/statistics.h"
#include "ui/dialogs/pointschart.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QFormLayout *FormOf(records::Figure figure, QFormLayout *rounds, QFormLayout *daily, QFormLayout *apart)
{
    switch (figure) {
    case records::Figure::DailyGames:
    case records::Figure::DailyStreak:
    case records::Figure::LongestDailyStreak:
    case records::Figure::DailyAveragePoints:
        return daily;
    case records::Figure::ManualRounds:
    case records::Figure::PracticeRounds:
        return apart;
    default:
        return rounds;
    }
}

} // namespace

StatisticsDialog::StatisticsDialog(const QString &roundsFile, QWidget *parent)
    : QDialog(parent), roundsFile_(roundsFile)
{
    setWindowTitle(QStringLiteral("Statistics"));
    auto *layout = new QVBoxLayout(this);
    // The rounds that count on the left; the daily games and the rounds
    // left out on the right.
    auto group = [this](const QString &title, const QString &name, QFormLayout *&form) {
        auto *box = new QGroupBox(title, this);
        box->setObjectName(name);
        form = new QFormLayout(box);
        return box;
    };
    auto *columns = new QHBoxLayout;
    columns->addWidget(group(tr("Rounds"), QStringLiteral("roundsGroup"), roundsForm_), 1);
    auto *right = new QVBoxLayout;
    right->addWidget(group(tr("Daily games"), QStringLiteral("dailyGroup"), dailyForm_));
    right->addWidget(group(tr("Not counted"), QStringLiteral("apartGroup"), apartForm_));
    right->addStretch(1);
    columns->addLayout(right, 1);
    layout->addLayout(columns);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    layout->addWidget(note_);
    chartTitle_ = new QLabel(this);
    layout->addWidget(chartTitle_);
    chart_ = new PointsChart(this);
    chart_->setObjectName(QStringLiteral("chart"));
    layout->addWidget(chart_, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    resetButton_ = buttons->addButton(QStringLiteral("&Reset statistics..."), QDialogButtonBox::ResetRole);
    resetButton_->setObjectName(QStringLiteral("resetButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(resetButton_, &QPushButton::clicked, this, &StatisticsDialog::askToReset);
    layout->addWidget(buttons);
    reload();
}

void StatisticsDialog::reload()
{
    const records::RoundsReading reading = records::ReadRounds(roundsFile_.toStdString());
    const records::Statistics stats =
        records::ComputeStatistics(reading.rounds, today_ ? DateOfDayNumber(*today_) : TodayUtc());

    for (QFormLayout *form : {roundsForm_, dailyForm_, apartForm_})
        while (form->rowCount() > 0)
            form->removeRow(0);
    int row = 0;
    for (const records::FigureValue &figure : records::StatisticsFigures(stats)) {
        auto *shown = new QLabel(QString::fromStdString(records::FigureText(figure)), this);
        shown->setObjectName(QStringLiteral("figure%1").arg(row++));
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        FormOf(figure.figure, roundsForm_, dailyForm_, apartForm_)
            ->addRow(tr("%1:").arg(figureName(figure.figure)), shown);
    }

    QString note;
    if (reading.state == records::RoundsReading::State::Unusable) {
        note = QString::fromStdString(reading.problem);
    } else if (reading.skippedLines > 0) {
        note = reading.skippedLines == 1
                   ? QStringLiteral("1 line of the record holds no round; it is kept but not counted.")
                   : QStringLiteral("%1 lines of the record hold no round; they are kept but not counted.")
                         .arg(reading.skippedLines);
    }
    note_->setText(note);
    note_->setVisible(!note.isEmpty());

    chart_->setRounds(std::vector<int>(stats.recentPoints.begin(), stats.recentPoints.end()),
                      stats.movingAverage, stats.firstRecentRound);
    chartTitle_->setText(
        stats.recentPoints.empty()
            ? QStringLiteral("Points per round")
            : QStringLiteral("Points per round over the last %1, with their average over %2 rounds")
                  .arg(stats.recentPoints.size() == 1
                           ? QStringLiteral("round")
                           : QStringLiteral("%1 rounds").arg(stats.recentPoints.size()))
                  .arg(records::kMovingAverageRounds));
    // What a screen reader says of the chart, which is only a picture.
    chart_->setAccessibleName(chartTitle_->text());
    chart_->setAccessibleDescription(
        stats.recentPoints.empty()
            ? QStringLiteral("No rounds yet.")
            : QStringLiteral("Latest round: %1 points; average over the last %2 rounds: %3.")
                  .arg(stats.recentPoints.back())
                  .arg(std::min<std::size_t>(stats.recentPoints.size(), records::kMovingAverageRounds))
                  .arg(QString::fromStdString(records::TwoDecimals(stats.movingAverage.back()))));
    resetButton_->setEnabled(reading.state == records::RoundsReading::State::Read);
}

void StatisticsDialog::setToday(const CalendarDate &today)
{
    today_ = DayNumber(today);
    reload();
}

QString StatisticsDialog::figureName(records::Figure figure)
{
    using records::Figure;
    switch (figure) {
    case Figure::RoundsPlayed:
        return tr("Rounds played");
    case Figure::ExactAnswers:
        return tr("Exact answers");
    case Figure::TotalPoints:
        return tr("Total points");
    case Figure::AveragePoints:
        return tr("Average points");
    case Figure::AverageDistance:
        return tr("Average distance");
    case Figure::BestStreak:
        return tr("Best streak of exact answers");
    case Figure::CurrentStreak:
        return tr("Current streak of exact answers");
    case Figure::ManualRounds:
        return tr("Manual setups");
    case Figure::PracticeRounds:
        return tr("Practice rounds");
    case Figure::DailyGames:
        return tr("Days played");
    case Figure::DailyStreak:
        return tr("Days in a row");
    case Figure::LongestDailyStreak:
        return tr("Longest run of days");
    case Figure::DailyAveragePoints:
        return tr("Average points");
    }
    return {};
}

void StatisticsDialog::askToReset()
{
    // Window-modal and answered through a signal: no event loop of its own.
    delete question_;
    question_ = new QMessageBox(QMessageBox::Question, QStringLiteral("Reset statistics"),
                                QStringLiteral("Start the statistics afresh?\n\nThe record of your rounds is "
                                               "kept as a backup beside it:\n%1")
                                    .arg(roundsFile_),
                                QMessageBox::Yes | QMessageBox::No, this);
    question_->setDefaultButton(QMessageBox::No);
    question_->setWindowModality(Qt::WindowModal);
    connect(question_, &QMessageBox::finished, this, [this](int answer) {
        question_->deleteLater();
        question_ = nullptr;
        if (answer == QMessageBox::Yes)
            reset();
    });
    question_->open();
}

void StatisticsDialog::reset()
{
    std::string problem;
    const std::optional<std::string> backup = records::MoveRoundsAside(roundsFile_.toStdString(), problem);
    reload();
    if (!backup) {
        note_->setText(QString::fromStdString(problem));
        note_->setVisible(true);
        return;
    }
    note_->setText(QStringLiteral("The old record was kept as %1.").arg(QString::fromStdString(*backup)));
    note_->setVisible(true);
}
