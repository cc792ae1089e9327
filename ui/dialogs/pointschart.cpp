// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/pointschart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Draws one dot per round and the average as a line, scaled to the widget's current size.
// setRounds() stores the series and asks for an update, and paintEvent() later draws from the
// stored values. PlotArea() gives the rectangle, and two mappings inside it, x() from a round's
// index and y() from a value, place the grid, dots and line so that they agree. Painting runs from
// back to front: grid, round numbers, dots, average, legend.
constexpr double kMostPoints = 10.0;

// The plot area inside the widget: room on the left for the points labels,
// below for the round numbers, above for the legend.
QRectF PlotArea(const QRect &widget, const QFontMetrics &fm)
{
    // The labels end 6 pixels short of the plot, so 8 of these 14 remain as slack beside the
    // widest label.
    const double left = fm.horizontalAdvance(QStringLiteral("10")) + 14;
    const double top = fm.height() + 12;
    const double bottom = fm.height() + 10;
    return QRectF(widget).adjusted(left, top, -12, -bottom);
}

} // namespace

PointsChart::PointsChart(QWidget *parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PointsChart::setRounds(std::vector<int> points, std::vector<double> average, long long firstRound)
{
    points_ = std::move(points);
    average_ = std::move(average);
    firstRound_ = firstRound;
    update();
}

void PointsChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm = fontMetrics();
    const QRectF area = PlotArea(rect(), fm);
    const QColor text = palette().color(QPalette::Text);
    const QColor grid = palette().color(QPalette::Mid);
    const QColor dots = QColor(0x2a, 0x6f, 0xdb);
    const QColor line = QColor(0xe0, 0x6c, 0x1f);

    const size_t n = points_.size();
    // There are n - 1 gaps between n dots: 5 rounds over 400 pixels stand 100 apart. A single
    // round would divide by zero, so it takes step 0 and x() centres it.
    const double step = n > 1 ? area.width() / static_cast<double>(n - 1) : 0.0;
    auto x = [&](size_t k) {
        return n > 1 ? area.left() + step * static_cast<double>(k) : area.center().x();
    };
    // Widget coordinates grow downwards, hence the subtraction: 0 lies on the bottom edge, 5
    // halfway, 10 on the top.
    auto y = [&](double v) { return area.bottom() - area.height() * v / kMostPoints; };

    // Grid lines at the score bands' points, labelled.
    for (int v : {0, 5, 7, 10}) {
        p.setPen(QPen(grid, 1, v == 0 ? Qt::SolidLine : Qt::DotLine));
        p.drawLine(QPointF(area.left(), y(v)), QPointF(area.right(), y(v)));
        p.setPen(text);
        const QRectF label(0, y(v) - fm.height() / 2.0, area.left() - 6, fm.height());
        p.drawText(label, Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }

    if (n == 0) {
        p.setPen(text);
        p.drawText(area, Qt::AlignCenter, tr("No rounds recorded yet"));
        return;
    }

    // Round numbers at the ends and about every tenth.
    p.setPen(text);
    // Rounded up, which keeps the labels to ten at most: 25 rounds give (25 + 9) / 10 = 3, so
    // indexes 0, 3, ... 24 are labelled.
    const size_t every = std::max<size_t>(1, (n + 9) / 10);
    for (size_t k = 0; k < n; k += every) {
        const QString label = QString::number(firstRound_ + static_cast<long long>(k));
        const double w = fm.horizontalAdvance(label);
        // Centred under its dot, but pushed inwards where half the label would stick out of the
        // widget.
        p.drawText(QPointF(std::clamp(x(k) - w / 2, 0.0, width() - w), height() - 4.0), label);
    }

    p.setPen(Qt::NoPen);
    p.setBrush(dots);
    // Dots shrink as rounds crowd together: a step of 9 gives radius 3. The lower limit also
    // covers a single round, whose step is 0.
    const double r = std::clamp(step / 3, 2.0, 4.0);
    for (size_t k = 0; k < n; ++k)
        p.drawEllipse(QPointF(x(k), y(points_[k])), r, r);

    QPainterPath path;
    for (size_t k = 0; k < average_.size() && k < n; ++k) {
        const QPointF at(x(k), y(average_[k]));
        if (k == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    // Without this the dots' brush would fill the area enclosed by the path.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(line, 2));
    p.drawPath(path);

    // The legend, top right.
    //: The chart's legend: the line of the average of the last rounds
    const QString averageName = tr("moving average");
    //: The chart's legend: the dots of each round's points
    const QString pointsName = tr("points");
    // The legend is laid out from the right edge: 16 pixels of sample line, a gap of 4, the text,
    // then 4 to spare.
    double lx = area.right() - fm.horizontalAdvance(averageName) - 24;
    const double ly = fm.height() / 2.0 + 4;
    p.drawLine(QPointF(lx, ly), QPointF(lx + 16, ly));
    p.setPen(text);
    p.drawText(QPointF(lx + 20, ly + fm.ascent() / 2.0 - 1), averageName);
    lx -= fm.horizontalAdvance(pointsName) + 36;
    p.setPen(Qt::NoPen);
    p.setBrush(dots);
    p.drawEllipse(QPointF(lx + 8, ly), 4, 4);
    p.setPen(text);
    p.drawText(QPointF(lx + 20, ly + fm.ascent() / 2.0 - 1), pointsName);
}
