// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/difficulty.h"

#include "ui/language.h"

#include <QCoreApplication>

namespace {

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
        return {};
    }

    static QString word(solver::Difficulty difficulty)
    {
        switch (difficulty) {
        case solver::Difficulty::Gentle:
            //: The easiest of the five steps of difficulty, as a word on its own
            return tr("gentle");
        case solver::Difficulty::Fair:
            //: The second of the five steps of difficulty
            return tr("fair");
        case solver::Difficulty::Tricky:
            //: The middle step of difficulty
            return tr("tricky");
        case solver::Difficulty::Hard:
            //: The fourth of the five steps of difficulty
            return tr("hard");
        case solver::Difficulty::Fiendish:
            //: The hardest of the five steps of difficulty
            return tr("fiendish");
        }
        return {};
    }
};

std::optional<solver::Difficulty> Step(int step)
{
    if (step < 1 || step > solver::kDifficultySteps)
        return std::nullopt;
    return static_cast<solver::Difficulty>(step);
}

} // namespace

QString DifficultyText(solver::Difficulty difficulty)
{
    return Difficulty::name(difficulty);
}

QString DifficultyText(int step)
{
    const std::optional<solver::Difficulty> difficulty = Step(step);
    return difficulty ? Difficulty::name(*difficulty) : QString();
}

QString DifficultyWord(int step)
{
    const std::optional<solver::Difficulty> difficulty = Step(step);
    return difficulty ? Difficulty::word(*difficulty) : QString();
}

// No game is easier (the share is rounded down): "harder than 0 %" would
// read as a fault, so these say where the game stands instead.

QString HarderThanText(int percent)
{
    if (percent <= 0)
        //: Said of a game that no game is easier than
        return Difficulty::tr("among the easiest of all games");
    //: %1: a percentage, 1 to 99
    return Difficulty::tr("harder than %1 % of all games").arg(language::Number(percent));
}

QString DifficultySentence(int step, int harderThanPercent)
{
    if (harderThanPercent <= 0)
        //: %1: the game's step of difficulty (gentle), of a game that no game is easier than
        return Difficulty::tr("Difficulty: %1, among the easiest of all games.").arg(DifficultyWord(step));
    //: %1: the game's step of difficulty (tricky); %2: the share of all games that are easier, in per cent
    return Difficulty::tr("Difficulty: %1, harder than %2 % of all games.")
        .arg(DifficultyWord(step), language::Number(harderThanPercent));
}
