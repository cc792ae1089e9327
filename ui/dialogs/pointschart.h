// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A chart of points per round: one dot per round, and the moving average
// as a line over the dots. Passive: setRounds() stores and repaints.

#include <QString>
#include <QWidget>

#include <vector>

class PointsChart : public QWidget
{
    Q_OBJECT

public:
    explicit PointsChart(QWidget *parent = nullptr);

    // points and average hold one value per round, the first being round
    // number firstRound; the same length.
    void setRounds(std::vector<int> points, std::vector<double> average, long long firstRound);

    const std::vector<int> &points() const { return points_; }
    const std::vector<double> &average() const { return average_; }
    long long firstRound() const { return firstRound_; }

    QSize sizeHint() const override { return {560, 260}; }
    QSize minimumSizeHint() const override { return {320, 180}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<int> points_;
    std::vector<double> average_;
    long long firstRound_ = 1;
};
