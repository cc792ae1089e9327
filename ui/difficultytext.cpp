// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/difficultytext.h"

#include "ui/language.h"

#include <QCoreApplication>

namespace {

// Gives the text for a step of difficulty and for the share of easier games. The class holds the
// tr() calls, so that they share the translation context "Difficulty"; the free functions below
// forward to it.
class Difficulty
{
    Q_DECLARE_TR_FUNCTIONS(Difficulty)

public:
    static QString name(solver::Difficulty difficulty)
    {
        switch (difficulty) {
        case solver::Difficulty::Gentle:
            //: The easiest of the five steps of difficulty
            return tr("Gentle");
        case solver::Difficulty::Fair:
            return tr("Fair");
        case solver::Difficulty::Tricky:
            return tr("Tricky");
        case solver::Difficulty::Hard:
            return tr("Hard");
        case solver::Difficulty::Fiendish:
            //: The hardest of the five steps of difficulty
            return tr("Fiendish");
        }
        // Reached only by a value that is none of the enumerators.
        return {};
    }

    static QString harderThan(int percent)
    {
        //: %1: a percentage, 0 to 100
        return tr("harder than %1 % of all games").arg(language::Number(percent));
    }
};

} // namespace

QString DifficultyText(solver::Difficulty difficulty)
{
    return Difficulty::name(difficulty);
}

QString DifficultyText(int step)
{
    // Checked before the cast, so a step of 0 gives an empty string and never becomes an
    // enumerator.
    if (step < 1 || step > solver::kDifficultySteps)
        return {};
    return Difficulty::name(static_cast<solver::Difficulty>(step));
}

QString HarderThanText(int percent)
{
    return Difficulty::harderThan(percent);
}
