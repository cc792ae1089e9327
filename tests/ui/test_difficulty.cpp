// SPDX-License-Identifier: GPL-3.0-or-later
// How the windows name a game's difficulty: the steps as names and as words
// within a sentence, in English and in the player's language, and the
// easiest games, which no game is easier than.
#include "tests/support/gamelanguages.h"
#include "ui/difficulty.h"
#include "ui/language.h"

#include <gtest/gtest.h>

namespace {

TEST(DifficultyTexts, TheStepsTheirShareAndTheEasiestGames)
{
    const struct
    {
        int step, percent;
        const char *name, *sentence, *harderThan;
    } cases[] = {
        {1, 0, "Gentle", "Difficulty: gentle, among the easiest of all games.",
         "among the easiest of all games"},
        {1, 1, "Gentle", "Difficulty: gentle, harder than 1 % of all games.", "harder than 1 % of all games"},
        {3, 45, "Tricky", "Difficulty: tricky, harder than 45 % of all games.",
         "harder than 45 % of all games"},
        {5, 99, "Fiendish", "Difficulty: fiendish, harder than 99 % of all games.",
         "harder than 99 % of all games"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(DifficultyText(c.step), QString::fromUtf8(c.name));
        EXPECT_EQ(DifficultySentence(c.step, c.percent), QString::fromUtf8(c.sentence));
        EXPECT_EQ(HarderThanText(c.percent), QString::fromUtf8(c.harderThan));
    }
    // A step the record does not know has no name.
    for (int step : {0, 6, -1}) {
        EXPECT_TRUE(DifficultyText(step).isEmpty()) << step;
        EXPECT_TRUE(DifficultyWord(step).isEmpty()) << step;
    }
}

TEST(DifficultyTexts, TheSameTermAsANameAndWithinASentence)
{
    for (const char *l : kGameLanguages) {
        ASSERT_EQ(language::Install(QString::fromLatin1(l)), QString::fromLatin1(l));
        for (int step = 1; step <= solver::kDifficultySteps; ++step) {
            const QString name = DifficultyText(step), word = DifficultyWord(step);
            EXPECT_FALSE(name.isEmpty());
            EXPECT_EQ(name.toLower(), word.toLower()) << l << " " << step;
            EXPECT_TRUE(DifficultySentence(step, 0).contains(word)) << l << " " << step;
        }
    }
    language::Install(language::kSourceLanguage);
}

} // namespace
