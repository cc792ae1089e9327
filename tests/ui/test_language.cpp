// SPDX-License-Identifier: GPL-3.0-or-later
// The player's language: read from the desktop's variables as gettext reads
// them, matched to the catalogues the game has, put in force with Qt's own,
// and numbers written as the language writes them.
#include "ui/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

language::Environment Env(std::map<std::string, QString> values)
{
    return [values](const char *name) {
        const auto found = values.find(name);
        return found == values.end() ? QString() : found->second;
    };
}

TEST(Language, TheDesktopsLanguagesInTheOrderItWantsThem)
{
    const struct
    {
        std::map<std::string, QString> env;
        QStringList languages;
    } cases[] = {
        {{}, {}},
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE"}},
        // LANGUAGE first, then the first of LC_ALL, LC_MESSAGES and LANG.
        {{{"LANGUAGE", "fr:de"}, {"LANG", "es_ES.UTF-8"}}, {"fr", "de", "es_ES"}},
        {{{"LC_ALL", "de_AT.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "es_ES"}}, {"de_AT"}},
        {{{"LC_MESSAGES", "pt_BR.UTF-8@euro"}, {"LANG", "de_DE"}}, {"pt_BR"}},
        // The C locale is English; empty variables are not set.
        {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", "C.UTF-8"}, {"LANG", "de_DE"}}, {"en"}},
        {{{"LANG", "POSIX"}}, {"en"}},
        {{{"LANGUAGE", "de-AT::de:de"}, {"LANG", "de"}}, {"de_AT", "de"}},
    };
    for (const auto &c : cases) {
        QStringList set;
        for (const auto &[name, value] : c.env)
            set << QString::fromStdString(name) + '=' + value;
        EXPECT_EQ(language::DesktopLanguages(Env(c.env)), c.languages) << set.join(' ').toStdString();
    }
}

TEST(Language, TheFirstLanguageTheGameSpeaksOrEnglish)
{
    EXPECT_EQ(language::GameLanguages(), (QStringList{"de", "en", "es", "fr"}));
    const QStringList spoken = language::GameLanguages();
    const struct
    {
        QStringList wanted;
        const char *chosen;
    } cases[] = {
        {{}, "en"},
        {{"de_AT"}, "de"},
        {{"pt_BR", "fr_CA", "de"}, "fr"},
        {{"pt_BR", "it"}, "en"},
        {{"en_GB", "de"}, "en"},
        {{"es"}, "es"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(language::ChooseLanguage(c.wanted, spoken), QString::fromLatin1(c.chosen))
            << c.wanted.join(':').toStdString();
}

// Each language in force with Qt's own catalogue, its numbers grouped as it
// groups them; English, or a language the game does not speak, keeps the
// plain digits the game always wrote and Qt's texts as they are.
TEST(Language, InForceWithQtsOwnAndItsNumbers)
{
    const QLocale before;
    const struct
    {
        const char *asked, *inForce;
        const char *playAgain, *cancel, *grouped, *small, *foundOne, *foundMany;
    } cases[] = {
        {"de", "de", "NEUE RUNDE", "Abbrechen", "77.559", "7.559", "1 Lösung gefunden.",
         "77.559 Lösungen gefunden."},
        {"fr", "fr", "NOUVELLE MANCHE", "Annuler", "77 559", "7 559", "1 solution trouvée.",
         "77 559 solutions trouvées."},
        {"es", "es", "OTRA RONDA", "Cancelar", "77.559", "7559", "1 solución encontrada.",
         "77.559 soluciones encontradas."},
        // English keeps its "1 answers found." as the game always wrote it.
        {"it", "en", "PLAY AGAIN", "Cancel", "77559", "7559", "1 answers found.", "77559 answers found."},
        {"en", "en", "PLAY AGAIN", "Cancel", "77559", "7559", "1 answers found.", "77559 answers found."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(language::Install(QString::fromLatin1(c.asked)), QString::fromLatin1(c.inForce));
        EXPECT_EQ(language::Current(), QString::fromLatin1(c.inForce));
        EXPECT_EQ(language::Translated(), QString::fromLatin1(c.inForce) != "en");
        EXPECT_EQ(QCoreApplication::translate("TileBoard", "PLAY AGAIN"), QString::fromUtf8(c.playAgain));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.cancel));
        EXPECT_EQ(language::Number(77559), QString::fromUtf8(c.grouped));
        EXPECT_EQ(language::Number(7559), QString::fromUtf8(c.small));
        // A count in a plural form, grouped as the language groups it.
        EXPECT_EQ(QCoreApplication::translate("AnswerPanel", "%n answers found.", nullptr, 1),
                  QString::fromUtf8(c.foundOne));
        EXPECT_EQ(QCoreApplication::translate("AnswerPanel", "%n answers found.", nullptr, 77559),
                  QString::fromUtf8(c.foundMany));
    }
    EXPECT_EQ(QLocale(), before) << "English keeps the default locale it found";
}

} // namespace
