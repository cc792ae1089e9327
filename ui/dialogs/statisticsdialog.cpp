// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/statisticsdialog.h"

#include "base/calendardate.h"
#include "platform/safefile.h"
#include "records/roundstore.h"
#include "records/statistics.h"
#include "ui/dialogs/dialogservices.h"
#include "ui/dialogs/pointschart.h"
#include "ui/language.h"
#include "ui/recordproblem.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <cstring>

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

// An average as the command line rounds it, written with the language's
// decimal point: "6.55", "6,55".
QString TwoDecimals(double value)
{
    return QString::fromStdString(records::TwoDecimals(value))
        .replace(QLatin1Char('.'), language::NumberLocale().decimalPoint());
}

// The window's note when the record cannot be read, or a reset could not
// move it aside.
QString ReadingProblemText(const platform::FileProblem &problem)
{
    return StatisticsDialog::tr("The statistics cannot be read.") + QLatin1Char(' ') +
           RecordProblemSentence(problem, RecordAction::Reading);
}

QString ResetProblemText(const platform::FileProblem &problem)
{
    return StatisticsDialog::tr("The statistics were not reset.") + QLatin1Char(' ') +
           RecordProblemSentence(problem, RecordAction::Moving);
}

} // namespace

StatisticsDialog::StatisticsDialog(const QString &roundsFile, QWidget *parent)
    : QDialog(parent), roundsFile_(roundsFile)
{
    setWindowTitle(tr("Statistics"));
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
    resetButton_ = buttons->addButton(tr("&Reset statistics..."), QDialogButtonBox::ResetRole);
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
        auto *shown = new QLabel(figureText(figure), this);
        shown->setObjectName(QStringLiteral("figure%1").arg(row++));
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        FormOf(figure.figure, roundsForm_, dailyForm_, apartForm_)
            //: A figure's name before its value
            ->addRow(tr("%1:").arg(figureName(figure.figure)), shown);
    }

    QString note;
    if (reading.state == records::RoundsReading::State::Unusable) {
        note = ReadingProblemText(reading.why);
    } else if (reading.skippedLines > 0) {
        note = tr("%n lines of the record hold no round; they are kept but not counted.", nullptr,
                  reading.skippedLines);
    }
    if (unsaved_) {
        //: %1: why the last round played could not be written to the record of rounds
        const QString lost = tr("The last round played was not kept, so it is not counted here: %1")
                                 .arg(RecordProblemSentence(*unsaved_, RecordAction::Writing));
        note = note.isEmpty() ? lost : note + QLatin1Char(' ') + lost;
    }
    note_->setText(note);
    note_->setVisible(!note.isEmpty());

    chart_->setRounds(std::vector<int>(stats.recentPoints.begin(), stats.recentPoints.end()),
                      stats.movingAverage, stats.firstRecentRound);
    const int shown = int(stats.recentPoints.size());
    if (shown == 0)
        chartTitle_->setText(tr("Points per round"));
    else
        //: %1: how many rounds the moving average takes, 10
        chartTitle_->setText(
            tr("Points per round over the last %n round(s), with their average over %1 rounds", nullptr,
               shown)
                .arg(records::kMovingAverageRounds));
    // What a screen reader says of the chart, which is only a picture.
    chart_->setAccessibleName(chartTitle_->text());
    if (shown == 0)
        chart_->setAccessibleDescription(tr("No rounds yet."));
    else
        //: %1: the points of the latest round; %2: the moving average, with two decimals; the rounds it takes
        chart_->setAccessibleDescription(tr("Latest round: %1 points; average over the last %n rounds: %2.",
                                            nullptr, std::min(shown, records::kMovingAverageRounds))
                                             .arg(stats.recentPoints.back())
                                             .arg(TwoDecimals(stats.movingAverage.back())));
    resetButton_->setEnabled(reading.state == records::RoundsReading::State::Read);
}

void StatisticsDialog::setUnsavedRound(const platform::FileProblem &problem)
{
    unsaved_ = problem;
    reload();
}

void StatisticsDialog::setToday(const CalendarDate &today)
{
    today_ = DayNumber(today);
    reload();
}

QString StatisticsDialog::figureText(const records::FigureValue &value)
{
    switch (value.form) {
    case records::FigureValue::Form::Count:
        return language::Number(value.count);
    case records::FigureValue::Form::Average:
        return TwoDecimals(value.average);
    case records::FigureValue::Form::None:
        break;
    }
    //: The value of an average of nothing (no rounds yet)
    return tr("-");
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
    // Answered through a signal: no event loop of its own.
    auto *question =
        new QMessageBox(QMessageBox::Question, tr("Reset statistics"),
                        //: %1: the file of the record of rounds
                        tr("Start the statistics afresh?\n\nThe record of your rounds is kept as a backup "
                           "beside it:\n%1")
                            .arg(roundsFile_),
                        QMessageBox::Yes | QMessageBox::No, this);
    question->setDefaultButton(QMessageBox::No);
    connect(question, &QMessageBox::finished, this, [this](int answer) {
        if (answer == QMessageBox::Yes)
            reset();
    });
    OpenMessage(question);
}

void StatisticsDialog::reset()
{
    std::string problem;
    platform::FileProblem why;
    const std::optional<std::string> backup =
        records::MoveRoundsAside(roundsFile_.toStdString(), problem, &why);
    reload();
    if (!backup) {
        note_->setText(ResetProblemText(why));
        note_->setVisible(true);
        return;
    }
    //: %1: the file the old record of rounds was moved to
    note_->setText(tr("The old record was kept as %1.").arg(QString::fromStdString(*backup)));
    note_->setVisible(true);
}
