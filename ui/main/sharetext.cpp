// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/sharetext.h"

#include "ui/difficulty.h"

#include <QCoreApplication>

QString ShareText(const GameView &view)
{
    const QString day =
        view.dailyDate ? QString::fromStdString(FormatCalendarDate(*view.dailyDate)) : QStringLiteral("?");
    // How hard the day's game was goes with it, once the game has said so.
    const QString difficulty =
        view.best && view.best->rating ? DifficultyWord(view.best->rating->Step()) : QString();
    QString head;
    if (view.practice && !difficulty.isEmpty())
        //: %1: the day of the daily game, 2026-12-15, played again for practice; %2: its difficulty (tricky)
        head = QCoreApplication::translate("ShareText", "Tarrowin %1 (%2, practice)").arg(day, difficulty);
    else if (view.practice)
        //: %1: the day of the daily game, 2026-12-15, played again for practice
        head = QCoreApplication::translate("ShareText", "Tarrowin %1 (practice)").arg(day);
    else if (!difficulty.isEmpty())
        //: %1: the day of the daily game, 2026-12-15; %2: its difficulty (tricky)
        head = QCoreApplication::translate("ShareText", "Tarrowin %1 (%2)").arg(day, difficulty);
    else
        //: %1: the day of the daily game, 2026-12-15
        head = QCoreApplication::translate("ShareText", "Tarrowin %1").arg(day);
    QString result;
    if (!view.score)
        result = QCoreApplication::translate("ShareText", "no answer");
    else if (view.score->distance == 0)
        result = QCoreApplication::translate("ShareText", "%n point(s) (exact)", nullptr, view.score->points);
    else
        //: %1: how far the answer was from the target
        result =
            QCoreApplication::translate("ShareText", "%n point(s) (%1 away)", nullptr, view.score->points)
                .arg(view.score->distance);
    //: The shared line: %1 the game and day, %2 the points, %3 the seconds taken, %4 the game code
    return QCoreApplication::translate("ShareText", "%1: %2 in %3 s \u2014 %4")
        .arg(head, result)
        .arg(view.secondsUsed)
        .arg(QString::fromStdString(view.code));
}
