// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/difficulty.h"

#include <QCoreApplication>

QString DifficultyWord(int step)
{
    switch (step) {
    case 1:
        //: The easiest of the five steps of difficulty, as a word on its own
        return QCoreApplication::translate("Difficulty", "gentle");
    case 2:
        //: The second of the five steps of difficulty
        return QCoreApplication::translate("Difficulty", "fair");
    case 3:
        //: The middle step of difficulty
        return QCoreApplication::translate("Difficulty", "tricky");
    case 4:
        //: The fourth of the five steps of difficulty
        return QCoreApplication::translate("Difficulty", "hard");
    case 5:
        //: The hardest of the five steps of difficulty
        return QCoreApplication::translate("Difficulty", "fiendish");
    default:
        return {};
    }
}

QString DifficultySentence(int step, int harderThanPercent)
{
    //: %1: the game's step of difficulty (tricky); %2: the share of all games that are easier, in per cent
    return QCoreApplication::translate("Difficulty", "Difficulty: %1, harder than %2 % of all games.")
        .arg(DifficultyWord(step))
        .arg(harderThanPercent);
}
