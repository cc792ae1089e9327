// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/statisticsdialog.h"

#include "records/roundstore.h"
#include "records/statistics.h"
#include "ui/dialogs/pointschart.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

StatisticsDialog::StatisticsDialog(const QString &roundsFile, QWidget *parent)
    : QDialog(parent), roundsFile_(roundsFile)
{
    setWindowTitle(QStringLiteral("Statistics"));
    auto *layout = new QVBoxLayout(this);
    figures_ = new QFormLayout;
    layout->addLayout(figures_);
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
    const records::Statistics stats = records::ComputeStatistics(reading.rounds);

    while (figures_->rowCount() > 0)
        figures_->removeRow(0);
    int row = 0;
    for (const auto &[label, value] : records::StatisticsFigures(stats)) {
        auto *shown = new QLabel(QString::fromStdString(value), this);
        shown->setObjectName(QStringLiteral("figure%1").arg(row++));
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        figures_->addRow(QString::fromStdString(label) + QLatin1Char(':'), shown);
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
