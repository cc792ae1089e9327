// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/sharetext.h"

QString ShareText(const GameView &view)
{
    const QString day =
        view.dailyDate ? QString::fromStdString(FormatCalendarDate(*view.dailyDate)) : QStringLiteral("?");
    QString head = QStringLiteral("Tarrowin %1").arg(day);
    if (view.practice)
        head += QStringLiteral(" (practice)");
    QString result;
    if (!view.score)
        result = QStringLiteral("no answer");
    else if (view.score->distance == 0)
        result = QStringLiteral("%1 points (exact)").arg(view.score->points);
    else
        result = QStringLiteral("%1 points (%2 away)").arg(view.score->points).arg(view.score->distance);
    return QStringLiteral("%1: %2 in %3 s \u2014 %4")
        .arg(head, result)
        .arg(view.secondsUsed)
        .arg(QString::fromStdString(view.code));
}
