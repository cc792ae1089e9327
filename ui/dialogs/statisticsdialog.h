// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The statistics window: the figures of the record of rounds, a chart of
// the points of the latest rounds with their moving average, and a button
// that resets the statistics by moving the rounds file aside as a backup
// (after asking).

#include <QDialog>
#include <QString>

class QFormLayout;
class QLabel;
class QMessageBox;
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

private:
    void askToReset();
    void reset();

    QString roundsFile_;
    QFormLayout *figures_ = nullptr;
    QLabel *note_ = nullptr;
    QLabel *chartTitle_ = nullptr;
    PointsChart *chart_ = nullptr;
    QPushButton *resetButton_ = nullptr;
    QMessageBox *question_ = nullptr;
};
